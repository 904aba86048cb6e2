// A network project file calculated and printed as a table or as JSON.
#include "NetworkCommand.h"

#include "catalog/CatalogueFile.h"
#include "network/NetworkCalculation.h"
#include "network/NetworkFile.h"
#include "network/NetworkReport.h"
#include "platform/DecimalSeparators.h"
#include "platform/NumberText.h"

#include <filesystem>
#include <iostream>
#include <optional>

namespace flowsizer {
namespace {

constexpr int kComputed = 0;
constexpr int kInvalidProject = 1;
constexpr int kUsage = 2;
constexpr int kFileError = 3;
constexpr int kMostDigits = 15;

struct NetworkRequest {
    std::filesystem::path file;
    std::filesystem::path catalogueFolder = std::filesystem::current_path();
    bool json = false;
    TableOptions table;
};

std::optional<NetworkRequest> ParseNetworkRequest(const std::vector<std::string>& args) {
    NetworkRequest request;
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        const bool hasValue = i + 1 < args.size();
        if (word == "--format" && hasValue) {
            const std::string& format = args[++i];
            request.json = format == "json";
            if (format == "csv") {
                request.table.format = TableFormat::Csv;
            } else if (format != "tsv" && format != "json") {
                return std::nullopt;
            }
        } else if (word == "--digits" && hasValue) {
            const std::optional<int> digits = TryReadInteger(args[++i]);
            if (!digits || *digits < 0 || *digits > kMostDigits) {
                return std::nullopt;
            }
            request.table.digits = digits;
        } else if (word == "--dir" && hasValue) {
            request.catalogueFolder = args[++i];
        } else if (word.starts_with("--") || haveFile) {
            return std::nullopt;
        } else {
            request.file = word;
            haveFile = true;
        }
    }
    if (!haveFile) {
        return std::nullopt;
    }
    request.table.decimalSeparator = UserDecimalSeparator();
    return request;
}

std::vector<CatalogueEntry> Catalogue(const std::filesystem::path& folder, const std::string& name,
                                      int numbersPerLine) {
    try {
        return ReadCatalogue(CataloguePath(folder, name), numbersPerLine);
    } catch (const Exception& error) {
        throw ENetworkFileError((folder / name).string() + ": " + error.Message());
    }
}

NetworkCatalogues LoadCatalogues(const NetworkProject& project,
                                 const std::filesystem::path& folder) {
    NetworkCatalogues catalogues;
    if (NeedsRoundCatalogue(project)) {
        catalogues.round = Catalogue(folder, project.autosize.roundCatalogue, 1);
    }
    if (NeedsRectCatalogue(project)) {
        catalogues.rect = Catalogue(folder, project.autosize.rectCatalogue, 2);
    }
    return catalogues;
}

} // namespace

int RunNetworkCommand(const std::vector<std::string>& args) {
    const std::optional<NetworkRequest> request = ParseNetworkRequest(args);
    if (!request) {
        std::cerr << "usage: flowsizer-cli network FILE [--format tsv|csv|json] [--digits N] "
                     "[--dir DIR]\n";
        return kUsage;
    }
    NetworkProject project;
    NetworkCatalogues catalogues;
    try {
        project = LoadNetworkProject(request->file);
        catalogues = LoadCatalogues(project, request->catalogueFolder);
    } catch (const Exception& error) {
        std::cerr << error.Message() << '\n';
        return kFileError;
    }
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, catalogues, expressions);
    if (!result.computed) {
        for (const NetworkIssue& issue : result.issues) {
            std::cerr << request->file.string() << ": " << issue.text << '\n';
        }
        return kInvalidProject;
    }
    try {
        std::cout << (request->json ? NetworkJson(result) : NetworkTable(result, request->table));
    } catch (const Exception& error) {
        // A value too large for the display rounding of its column.
        std::cerr << request->file.string() << ": " << error.Message() << '\n';
        return kInvalidProject;
    }
    return kComputed;
}

} // namespace flowsizer
