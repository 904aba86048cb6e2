// The friction chart on the command line: options, the round catalogue, the output.
#include "ChartCommand.h"
#include "Command.h"

#include "catalog/CatalogueFile.h"
#include "catalog/CatalogueKinds.h"
#include "chart/ChartTsv.h"
#include "chart/FrictionChartModel.h"
#include "chart/RoundCatalogue.h"
#include "chart/ShortestText.h"
#include "platform/OutputOverInput.h"
#include "render/ChartExport.h"

#include <QGuiApplication>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>

namespace flowsizer {
namespace {

// Turns the words after `chart` into one friction chart, written as TSV to standard output or
// drawn to a file. ParseRequest fills a ChartRequest and throws UsageError at the first thing it
// cannot accept; RunChartCommand then adds the catalogue's diameters, builds the chart and picks
// the output. Options and catalogue are read before anything is written, so a failure there leaves
// standard output and the target file untouched. DeclareChartCommand passes the words on without
// declaring them as options.
constexpr int kBadUsage = 2;
constexpr int kCannotWrite = 3;

constexpr const char* kUsage =
    "usage: flowsizer-cli chart [--t T] [--p P] [--material N] [--dir DIR] [--size WxH]\n"
    "                           (--svg FILE | --png FILE | --pdf FILE | --tsv)\n";

// A bad option or value, with the message that says which.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An empty `format` stands both for TSV and for no choice yet, so `hasOutput` is what tells the
// two apart.
struct ChartRequest {
    ChartConditions conditions;
    std::filesystem::path folder = std::filesystem::current_path();
    QSize size{800, 600};
    std::optional<ChartFileFormat> format; // nothing for the TSV
    std::string file;
    bool hasOutput = false;
};

// A whole word read as a number with "." as the decimal separator.
template <typename Number> Number ParseWhole(const std::string& option, const std::string& text) {
    // from_chars skips no blanks and takes no plus sign, and `stop` must reach the end: "20" is
    // read, while " 20", "+20", "20C", an empty text and an int out of range are refused. A double
    // may still come out as inf or nan.
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        throw UsageError("Bad value for " + option + ": '" + text + "'");
    }
    return value;
}

QSize ParseSize(const std::string& text) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        throw UsageError("Bad value for --size: '" + text + "' (WIDTHxHEIGHT)");
    }
    // The text is split at the first 'x': "800x600" gives 800 and 600, while "800x600x2" leaves
    // "600x2" for the height, which ParseWhole refuses.
    const int width = ParseWhole<int>("--size", text.substr(0, x));
    const int height = ParseWhole<int>("--size", text.substr(x + 1));
    constexpr int kSmallest = 200;
    constexpr int kLargest = 10000;
    if (width < kSmallest || height < kSmallest || width > kLargest || height > kLargest) {
        throw UsageError("Bad value for --size: '" + text + "' (each side from 200 to 10000)");
    }
    return {width, height};
}

TDuctMaterial ParseMaterial(const std::string& text) {
    const int index = ParseWhole<int>("--material", text);
    // The size is cast to int to keep the comparison signed. With negatives refused here, the cast
    // to an unsigned index below cannot wrap.
    if (index < 0 || index >= static_cast<int>(DuctMaterials.size())) {
        throw UsageError("Bad value for --material: '" + text + "' (0 to " +
                         std::to_string(DuctMaterials.size() - 1) + ")");
    }
    return DuctMaterials[static_cast<std::size_t>(index)];
}

void SetOutput(ChartRequest& request, std::optional<ChartFileFormat> format,
               const std::string& file) {
    // A second output option is refused even when it repeats the first, as in `--tsv --tsv`.
    if (request.hasOutput) {
        throw UsageError("Only one of --svg, --png, --pdf and --tsv");
    }
    request.hasOutput = true;
    request.format = format;
    request.file = file;
}

ChartRequest ParseRequest(const std::vector<std::string>& args) {
    ChartRequest request;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // Handled ahead of the others because it takes no value: as the last word it would
        // otherwise be reported as missing one.
        if (option == "--tsv") {
            SetOutput(request, std::nullopt, "");
            continue;
        }
        if (i + 1 >= args.size()) {
            throw UsageError(option.starts_with("--") ? "Missing value for " + option
                                                      : "Unknown option: " + option);
        }
        // The next word is the value whatever it looks like, so `--t -5` reads minus five.
        // Stepping `i` here keeps the loop from reading the value as an option.
        const std::string& value = args[++i];
        if (option == "--t") {
            request.conditions.temperature = ParseWhole<double>(option, value);
        } else if (option == "--p") {
            request.conditions.pressure = ParseWhole<double>(option, value);
        } else if (option == "--material") {
            request.conditions.material = ParseMaterial(value);
        } else if (option == "--dir") {
            request.folder = value;
        } else if (option == "--size") {
            request.size = ParseSize(value);
        } else if (option == "--svg") {
            SetOutput(request, ChartFileFormat::Svg, value);
        } else if (option == "--png") {
            SetOutput(request, ChartFileFormat::Png, value);
        } else if (option == "--pdf") {
            SetOutput(request, ChartFileFormat::Pdf, value);
        } else {
            throw UsageError("Unknown option: " + option);
        }
    }
    if (!request.hasOutput) {
        throw UsageError("One of --svg, --png, --pdf and --tsv is needed");
    }
    // Checked after the loop because the density needs both temperature and pressure, and the
    // options come in any order. isfinite is needed besides the comparison, since nan <= 0 is
    // false and would pass.
    const double density = ChartDensity(request.conditions);
    if (!std::isfinite(density) || density <= 0) {
        throw UsageError("No positive air density at --t " +
                         ShortestText(request.conditions.temperature) + " and --p " +
                         ShortestText(request.conditions.pressure));
    }
    return request;
}

// Qt's own notes (a missing runtime folder and the like) are no business of the command's
// user; its errors are reported by the command itself.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << message.toStdString() << '\n';
    }
}

// The drawing needs a GUI application for its fonts, never a display.
int WriteFile(const FrictionChart& chart, const ChartRequest& request) {
    // Qt keeps using argc and argv for as long as the application object lives, and may remove the
    // options it has consumed; hence writable arrays, declared before the application. argc leaves
    // out the closing nullptr.
    static char name[] = "flowsizer-cli";
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* argv[] = {name, platformOption, offscreen, nullptr};
    int argc = 3;
    // Installed before the application is constructed, so that messages from Qt's start-up go
    // through it too.
    qInstallMessageHandler(KeepQtQuiet);
    const QGuiApplication application(argc, argv);
    // `format` is set here, because RunChartCommand has already returned for the TSV.
    const QString error =
        SaveChart(chart, *request.format, request.size, std::filesystem::path(request.file));
    if (!error.isEmpty()) {
        std::cerr << error.toStdString() << '\n';
        return kCannotWrite;
    }
    return 0;
}

} // namespace

int RunChartCommand(const std::vector<std::string>& args) {
    // The two optional ducts stay empty, so the inputs carry no duct to mark.
    ChartInputs inputs;
    ChartRequest request;
    try {
        request = ParseRequest(args);
        inputs.conditions = request.conditions;
        inputs.diameters = ReadRoundDiameters(request.folder);
    } catch (const UsageError& error) {
        // UsageError derives from std::exception, so its handler has to come first; otherwise a
        // bad option would be reported as an unreadable catalogue.
        std::cerr << error.what() << '\n' << kUsage;
        return kBadUsage;
    } catch (const std::exception& error) {
        std::cerr << "Cannot read the round catalogue in " << request.folder.string() << ": "
                  << error.what() << '\n';
        return kBadUsage;
    }
    const FrictionChart chart = BuildFrictionChart(inputs);
    if (!request.format) {
        WriteChartTsv(std::cout, chart);
        return 0;
    }
    // Checks the target against the catalogue just read, before anything is drawn, so that a chart
    // does not replace its own input.
    const std::string round(CatalogueInfo(CatalogueKind::Round).fileName);
    if (const auto error =
            OutputOverInputError(request.file, {CataloguePath(request.folder, round)})) {
        std::cerr << *error << '\n';
        return kCannotWrite;
    }
    return WriteFile(chart, request);
}

// The chart reads its own options, so that a bad value gets the chart's own message.
CommandRun DeclareChartCommand(CLI::App& command) {
    // Without this CLI11 would reject `--t` and the rest as unknown; with it they are kept for
    // remaining(). The returned function holds `command` by reference and reads the words when it
    // runs, so `command` must outlive it and be parsed first.
    command.allow_extras();
    command.footer(kUsage);
    return [&command] { return RunChartCommand(command.remaining()); };
}

} // namespace flowsizer
