// A network project file calculated and printed as a table or as JSON.
#include "Command.h"
#include "HeadlessPdf.h"
#include "OutputOverInput.h"

#include "network/NetworkCalculation.h"
#include "network/NetworkFile.h"
#include "network/NetworkReport.h"
#include "network/NetworkSession.h"
#include "platform/DecimalSeparators.h"
#include "render/NotePdf.h"
#include "report/NetworkNote.h"
#include "report/NoteOdt.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

namespace flowsizer {
namespace {

constexpr int kComputed = 0;
constexpr int kInvalidProject = 1;
constexpr int kFileError = 3;
constexpr int kMostDigits = 15;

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
};

NetworkRequest MakeRequest(const NetworkOptions& options) {
    NetworkRequest request;
    request.file = options.file;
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
    const NetworkCatalogueLoader loader(request.catalogueFolder);
    NetworkProject project;
    NetworkCatalogues catalogues;
    try {
        project = LoadNetworkProject(request.file);
    } catch (const Exception& error) {
        std::cerr << error.Message() << '\n';
        return kFileError;
    }
    std::vector<std::string> catalogueErrors;
    catalogues = loader.For(project, catalogueErrors);
    if (!catalogueErrors.empty()) {
        std::cerr << catalogueErrors.front() << '\n';
        return kFileError;
    }
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, catalogues, expressions);
    const bool note = options.pdf || options.odt;
    if (!result.computed) {
        if (note) {
            std::cerr << *NoteRefusal(result, {}) << '\n';
        }
        for (const NetworkIssue& issue : result.issues) {
            std::cerr << request.file.string() << ": " << issue.text << '\n';
        }
        return kInvalidProject;
    }
    if (note) {
        std::vector<std::filesystem::path> inputs = loader.Files(project);
        inputs.insert(inputs.begin(), request.file);
        for (const auto& output : {options.pdf, options.odt}) {
            if (!output) {
                continue;
            }
            if (const auto error = OutputOverInputError(*output, inputs)) {
                std::cerr << *error << '\n';
                return kFileError;
            }
        }
        const NoteDocument document =
            NetworkNote(project, result, request.file.stem().string(), TodayText());
        try {
            if (options.pdf) {
                const HeadlessPdf application;
                WriteNotePdf(document, *options.pdf);
            }
            if (options.odt) {
                WriteNoteOdt(document, *options.odt);
            }
        } catch (const Exception& error) {
            std::cerr << error.Message() << '\n';
            return kFileError;
        }
        return kComputed;
    }
    try {
        std::cout << (request.json ? NetworkJson(result) : NetworkTable(result, request.table));
    } catch (const Exception& error) {
        // A value too large for the display rounding of its column.
        std::cerr << request.file.string() << ": " << error.Message() << '\n';
        return kInvalidProject;
    }
    return kComputed;
}

} // namespace

CommandRun DeclareNetworkCommand(CLI::App& command) {
    auto options = std::make_shared<NetworkOptions>();
    command.add_option("file", options->file, "The network project (.fsnet)")->required();
    command.add_option("--format", options->format, "tsv (the default), csv or json")
        ->check(CLI::IsMember({"tsv", "csv", "json"}));
    command.add_option("--digits", options->digits, "Decimal places of the table's values")
        ->check(CLI::Range(0, kMostDigits));
    command.add_option("--dir", options->catalogueFolder,
                       "The folder of the catalogues of \"auto\" sizes (the working folder)");
    command.add_option("--pdf", options->pdf,
                       "Print the calculation note to this PDF file instead of the table");
    command.add_option("--odt", options->odt,
                       "Write the calculation note to this OpenDocument text (.odt) instead of "
                       "the table");
    command.footer("Example: flowsizer-cli network project.fsnet --format json");
    return [options] { return Run(*options); };
}

} // namespace flowsizer
