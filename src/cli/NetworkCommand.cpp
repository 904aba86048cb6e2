// A network project file calculated and printed as a table or as JSON.
#include "Command.h"
#include "FanChartFile.h"
#include "HeadlessPdf.h"
#include "SchematicFile.h"

#include "app/kit/FilePlaces.h"
#include "network/FanList.h"
#include "network/NetworkAnalysis.h"
#include "network/NetworkCalculation.h"
#include "network/NetworkFile.h"
#include "network/NetworkReport.h"
#include "network/NetworkSession.h"
#include "platform/DecimalSeparators.h"
#include "platform/OutputOverInput.h"
#include "render/NoteOdtPictures.h"
#include "render/NotePdf.h"
#include "report/NetworkNote.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

namespace flowsizer {
namespace {

// Loads a network project, calculates it and writes the result as a table, JSON, a note, a fan
// chart or a schematic. Run goes in one direction: project and chosen fan, catalogues,
// calculation, analysis, then output, and a failure at any stage ends it with a message and an
// exit code. Asking for a file replaces the table, but several files can be written in one run.
// The drawings share one application object, which is created before the first of them and lives
// until Run returns.
constexpr int kComputed = 0;
constexpr int kInvalidProject = 1;
constexpr int kFileError = 3;
constexpr int kMostDigits = 15;

// The options with their defaults settled; Run also hands the raw options to the helpers that need
// the optional outputs.
struct NetworkRequest {
    std::filesystem::path file;
    std::filesystem::path catalogueFolder = std::filesystem::current_path();
    bool json = false;
    TableOptions table;
};

// The command line as parsed.
struct NetworkOptions {
    std::filesystem::path file;
    std::string format = "tsv";
    std::optional<int> digits;
    std::optional<std::filesystem::path> catalogueFolder;
    std::optional<std::filesystem::path> pdf;
    std::optional<std::filesystem::path> odt;
    std::optional<std::filesystem::path> fanChart;
    std::optional<std::filesystem::path> schematic;
    std::optional<std::string> fanName;
    std::optional<std::filesystem::path> fanList;
    bool actual = false;
    std::optional<double> tOut;
    bool noDiaphragms = false;
};

// The fan of the project, or the one named from the user's list with the project's reserves.
void ChooseFan(const NetworkOptions& options, NetworkProject& project) {
    if (!options.fanName) {
        return;
    }
    const std::filesystem::path path =
        options.fanList.value_or(UserFanListPath(SystemFilePlaces({}).dataHome));
    const FanList list = LoadFanList(path);
    const Fan* fan = FindFan(list, *options.fanName);
    if (!fan) {
        // Run catches this in the same place as a project that fails to load, so an unknown fan
        // name ends with the file error code.
        throw ENetworkFileError(path.string() + ": нет вентилятора «" + *options.fanName + "»");
    }
    // Only the fan itself is replaced in a copy of the project's entry, so the other settings of
    // that entry survive. A project without a fan gets default settings instead.
    ProjectFan chosen = project.fan.value_or(ProjectFan{});
    chosen.fan = *fan;
    project.fan = chosen;
}

// The fan's points and the actual flows, of a network that calculated.
NetworkAnalysisResult Analyse(const NetworkOptions& options, const NetworkProject& project,
                              const NetworkCatalogues& catalogues, NetworkExpressions& expressions,
                              const NetworkResult& result) {
    std::optional<ActualFlowOptions> actual;
    // Without --actual the options stay empty and are passed on that way. The flag says "no
    // diaphragms" while the first field is the opposite, hence the negation; an outside
    // temperature that was not given stays empty.
    if (options.actual) {
        actual = ActualFlowOptions{!options.noDiaphragms, options.tOut};
    }
    return AnalyseNetwork(project, result, catalogues, expressions, actual);
}

// The fan chart, when asked for: an empty text, or why it was not written. Needs the
// application object.
std::string FanChart(const NetworkOptions& options, const NetworkAnalysisResult& analysis,
                     const std::vector<std::filesystem::path>& inputs) {
    // Checked first because WriteFanChart takes the operation itself and the optional may be
    // dereferenced only when it is set. Run looks at the same condition to choose the exit code.
    if (!analysis.fan) {
        return options.file.string() + ": в проекте нет вентилятора («fan») для графика";
    }
    // The output is compared with the inputs before anything is written, so a mistyped name can't
    // replace the project or a catalogue with a picture.
    if (const auto error = OutputOverInputError(*options.fanChart, inputs)) {
        return *error;
    }
    return WriteFanChart(*analysis.fan, *options.fanChart);
}

// The schematic, when asked for: an empty text, or why it was not written. Needs the
// application object.
std::string DrawSchematic(const NetworkOptions& options, const NetworkRequest& request,
                          const NetworkProject& project, const NetworkResult& result,
                          const std::vector<std::filesystem::path>& inputs) {
    if (const auto error = OutputOverInputError(*options.schematic, inputs)) {
        return *error;
    }
    return WriteSchematic(project, result, request.table.decimalSeparator,
                          "Схема сети " + request.file.stem().string(), *options.schematic);
}

NetworkRequest MakeRequest(const NetworkOptions& options) {
    NetworkRequest request;
    request.file = options.file;
    // The parser admits only tsv, csv and json. For tsv neither test matches and the table keeps
    // its default format; for json the table's format is not used.
    request.json = options.format == "json";
    if (options.format == "csv") {
        request.table.format = TableFormat::Csv;
    }
    request.table.digits = options.digits;
    request.catalogueFolder = options.catalogueFolder.value_or(std::filesystem::current_path());
    request.table.decimalSeparator = UserDecimalSeparator();
    return request;
}

int Run(const NetworkOptions& options) {
    const NetworkRequest request = MakeRequest(options);
    // Used twice: to load the catalogues the project needs, and later to name their files so that
    // no output overwrites them.
    const NetworkCatalogueLoader loader(request.catalogueFolder);
    NetworkProject project;
    NetworkCatalogues catalogues;
    try {
        project = LoadNetworkProject(request.file);
        ChooseFan(options, project);
    } catch (const Exception& error) {
        std::cerr << error.Message() << '\n';
        return kFileError;
    }
    std::vector<std::string> catalogueErrors;
    catalogues = loader.For(project, catalogueErrors);
    // Only the first message is printed; the calculation doesn't start with a catalogue that
    // failed to load.
    if (!catalogueErrors.empty()) {
        std::cerr << catalogueErrors.front() << '\n';
        return kFileError;
    }
    // One object serves both the calculation and the analysis after it, so it must outlive both
    // calls.
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, catalogues, expressions);
    const bool note = options.pdf || options.odt;
    if (!result.computed) {
        // A requested note adds its own refusal line ahead of the issues. The dereference relies
        // on NoteRefusal returning a text for every result that was not computed.
        if (note) {
            std::cerr << *NoteRefusal(result, {}) << '\n';
        }
        for (const NetworkIssue& issue : result.issues) {
            std::cerr << request.file.string() << ": " << issue.text << '\n';
        }
        return kInvalidProject;
    }
    const NetworkAnalysisResult analysis =
        Analyse(options, project, catalogues, expressions, result);
    // The project file joins the catalogue files, so the checks below protect everything in this
    // one list.
    std::vector<std::filesystem::path> inputs = loader.Files(project);
    inputs.insert(inputs.begin(), request.file);
    // One application object for every drawing: Qt allows one per process at a time. An
    // OpenDocument note draws the fan's chart.
    const bool drawing =
        options.fanChart || options.schematic || options.pdf || (options.odt && analysis.fan);
    // Plain tables and JSON skip the application object. It must stay in this scope, since the
    // schematic, the chart and the notes below all draw with it.
    const auto application = drawing ? std::make_unique<HeadlessPdf>() : nullptr;
    if (options.schematic) {
        if (const std::string error = DrawSchematic(options, request, project, result, inputs);
            !error.empty()) {
            std::cerr << error << '\n';
            return kFileError;
        }
        // The schematic takes the table's place, so the run ends here unless a chart or a note is
        // still to be written. With --schematic and --pdf together, both files are made in turn.
        if (!note && !options.fanChart) {
            return kComputed;
        }
    }
    if (options.fanChart) {
        if (const std::string error = FanChart(options, analysis, inputs); !error.empty()) {
            std::cerr << error << '\n';
            // A project without a fan is the project's problem and gives 1; with a fan present,
            // the failure concerns the output file and gives 3.
            return analysis.fan ? kFileError : kInvalidProject;
        }
        if (!note) {
            return kComputed;
        }
    }
    if (note) {
        // Both names are checked before either note is written: with a good --pdf and an --odt
        // that names the project file, the run stops with no PDF made.
        for (const auto& output : {options.pdf, options.odt}) {
            if (!output) {
                continue;
            }
            if (const auto error = OutputOverInputError(*output, inputs)) {
                std::cerr << *error << '\n';
                return kFileError;
            }
        }
        // Built once, so the PDF and the OpenDocument text come from the same content and the same
        // date.
        const NoteDocument document = NetworkNote(project, result, request.file.stem().string(),
                                                  TodayText(), analysis.View());
        try {
            if (options.pdf) {
                WriteNotePdf(document, *options.pdf);
            }
            if (options.odt) {
                WriteNoteOdtWithCharts(document, *options.odt);
            }
        } catch (const Exception& error) {
            std::cerr << error.Message() << '\n';
            return kFileError;
        }
        return kComputed;
    }
    try {
        // The whole text is made before any of it is sent, so an exception here leaves standard
        // output empty.
        std::cout << (request.json ? NetworkJson(result, analysis.View())
                                   : NetworkTable(result, request.table, analysis.View()));
    } catch (const Exception& error) {
        // A value too large for the display rounding of its column.
        std::cerr << request.file.string() << ": " << error.Message() << '\n';
        return kInvalidProject;
    }
    // Reached only when the table or JSON was printed. Actual flows that were not solved still
    // leave that output in place, but the issues go to standard error and the code becomes 1.
    if (analysis.actual && !analysis.actual->solved) {
        for (const NetworkIssue& issue : analysis.actual->issues) {
            std::cerr << request.file.string() << ": " << issue.text << '\n';
        }
        return kInvalidProject;
    }
    return kComputed;
}

} // namespace

CommandRun DeclareNetworkCommand(CLI::App& command) {
    // Shared with the returned lambda, because parsing fills the fields after this function has
    // ended.
    auto options = std::make_shared<NetworkOptions>();
    command.add_option("file", options->file, "The network project (.fsnet)")->required();
    command.add_option("--format", options->format, "tsv (the default), csv or json")
        ->check(CLI::IsMember({"tsv", "csv", "json"}));
    // The parser refuses numbers outside 0 to 15, so the table code gets no negative count of
    // places.
    command.add_option("--digits", options->digits, "Decimal places of the table's values")
        ->check(CLI::Range(0, kMostDigits));
    command.add_option("--dir", options->catalogueFolder,
                       "The folder of the catalogues of \"auto\" sizes (the working folder)");
    command.add_option("--pdf", options->pdf,
                       "Print the calculation note to this PDF file instead of the table");
    command.add_option("--odt", options->odt,
                       "Write the calculation note to this OpenDocument text (.odt) instead of "
                       "the table");
    command.add_option("--fan-chart", options->fanChart,
                       "Draw the fan's and the network's curves to this .svg, .png or .pdf "
                       "file instead of the table");
    command.add_option("--schematic", options->schematic,
                       "Draw the network's schematic to this .svg or .pdf file instead of the "
                       "table");
    command.add_option("--fan", options->fanName,
                       "Use this fan of the user's list instead of the project's");
    command.add_option("--fans", options->fanList,
                       "The list of fans (the per-user data folder's fans.fsfan)");
    auto* actual = command.add_flag("--actual", options->actual,
                                    "Add the actual flows through the project's sizes");
    // Both this option and --no-diaphragms mean something only for the actual flows, so the parser
    // rejects either without --actual.
    command
        .add_option("--t-out", options->tOut,
                    "Outside temperature of the actual flows, °C (the project's gravity tOut)")
        ->needs(actual);
    command
        .add_flag("--no-diaphragms", options->noDiaphragms,
                  "Actual flows without the balancing diaphragms")
        ->needs(actual);
    command.footer("Example: flowsizer-cli network project.fsnet --format json\n"
                   "         flowsizer-cli network project.fsnet --actual --t-out 15\n"
                   "         flowsizer-cli network project.fsnet --schematic scheme.pdf");
    return [options] { return Run(*options); };
}

} // namespace flowsizer
