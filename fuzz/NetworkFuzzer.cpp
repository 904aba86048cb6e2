// libFuzzer target: every input is a network project file. A file that reads is calculated
// as `flowsizer-cli network` calculates it, on the bundled catalogues, and its table, JSON
// and calculation note are made; then its text must read back and give the same text again.
// Reading may refuse a file only with ENetworkFileError; the calculation never throws and
// gives finite values or issues; the table, the JSON and the note may refuse a value only
// with our own Exception.
#include "catalog/CatalogueFile.h"
#include "catalog/CatalogueKinds.h"
#include "network/NetworkCalculation.h"
#include "network/NetworkFile.h"
#include "network/NetworkReport.h"
#include "network/SectionCatalogue.h"
#include "platform/Errors.h"
#include "report/NetworkNote.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace flowsizer {
namespace {

[[noreturn]] void Fail(std::string_view text, const std::string& what) {
    std::fprintf(stderr, "%s for the project file:\n%.*s\n", what.c_str(),
                 static_cast<int>(text.size()), text.data());
    std::abort();
}

std::string Lowercase(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A bundled file's lowercase name (the folder lookup the command uses ignores the case of
// a name) and the numbers per line of the kind it is read as.
using CatalogueKey = std::pair<std::string, int>;

// Every bundled file read once as each kind's catalogue: a project may name any of them
// for its round or its rectangular sizes.
const std::map<CatalogueKey, std::vector<CatalogueEntry>>& BundledCatalogues() {
    static const auto catalogues = [] {
        std::map<CatalogueKey, std::vector<CatalogueEntry>> read;
        const std::filesystem::path folder = FLOWSIZER_DATA_DIR;
        for (const CatalogueKind file : kCatalogueKinds) {
            const std::string name(CatalogueInfo(file).fileName);
            for (const CatalogueKind kind : kCatalogueKinds) {
                const int numbersPerLine = CatalogueInfo(kind).numbersPerLine;
                read[{Lowercase(name), numbersPerLine}] =
                    ReadCatalogue(CataloguePath(folder, name), numbersPerLine);
            }
        }
        return read;
    }();
    return catalogues;
}

// The catalogue a project names for `kind`, or none where the command would stop on a
// file error.
std::optional<std::vector<CatalogueEntry>> Catalogue(const std::string& name, CatalogueKind kind) {
    const auto& catalogues = BundledCatalogues();
    const auto found = catalogues.find({Lowercase(name), CatalogueInfo(kind).numbersPerLine});
    if (found == catalogues.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<NetworkCatalogues> CataloguesOf(const NetworkProject& project) {
    NetworkCatalogues catalogues;
    for (const CatalogueKind kind : kCatalogueKinds) {
        if (!NeedsCatalogue(project, kind)) {
            continue;
        }
        auto entries = Catalogue(CatalogueFileOf(project.autosize, kind), kind);
        if (!entries) {
            return std::nullopt;
        }
        CatalogueEntriesOf(catalogues, kind) = std::move(*entries);
    }
    return catalogues;
}

// Runs `step`; our own errors are a fine outcome, any other exception a fault.
template <class Step> void AllowingOwnErrors(std::string_view text, const char* name, Step&& step) {
    try {
        step();
    } catch (const Exception&) {
    } catch (const std::exception& e) {
        Fail(text, std::string(name) + " threw a foreign exception: " + e.what());
    }
}

// What the table shows of a calculated network: a value that is no number or infinite
// needs an issue that stops the calculation instead.
void CheckFinite(std::string_view text, const NetworkProject& project,
                 const NetworkResult& result) {
    const auto check = [&](double value, int section, const char* name) {
        if (!std::isfinite(value)) {
            Fail(text, "the calculated network has " + std::string(name) + " = " +
                           std::to_string(value) + " in section " + std::to_string(section));
        }
    };
    for (const SectionResult& s : result.sections) {
        for (const auto& [value, name] : {std::pair{s.Q, "Q"},
                                          {s.F, "F"},
                                          {s.De, "De"},
                                          {s.V, "V"},
                                          {s.R, "R"},
                                          {s.Rl, "Rl"},
                                          {s.Pd, "Pd"},
                                          {s.Z, "Z"},
                                          {s.dP, "dP"},
                                          {s.crit, "crit"}}) {
            check(value, s.id, name);
        }
    }
    for (const BranchBalance& b : result.balance) {
        check(b.pBranch, b.branch, "the balancing's pBranch");
        check(b.imbalance, b.branch, "the balancing's imbalance");
    }
    check(result.total, 0, "the total");
    // Every figure the natural-draught check prints: its pressure and reserve, each path's
    // height, pressure, losses and reserve (−∞ for a path without draught), and the required
    // reserve as a percentage.
    if (result.gravity) {
        check(result.gravity->pressure, 0, "the gravitational pressure");
        check(project.gravity->reserve * 100, 0, "the required gravity reserve in percent");
        for (const DraughtPath& path : result.gravity->paths) {
            check(path.height, path.leaf, "a draught path's height");
            check(path.available, path.leaf, "a draught path's pressure");
            check(path.losses, path.leaf, "a draught path's losses");
            if (path.reserve != -std::numeric_limits<double>::infinity()) {
                check(path.reserve * 100, path.leaf, "a draught path's reserve in percent");
            }
        }
    }
}

void Calculate(std::string_view text, const NetworkProject& project) {
    const std::optional<NetworkCatalogues> catalogues = CataloguesOf(project);
    if (!catalogues) {
        return;
    }
    NetworkExpressions expressions;
    NetworkResult result;
    try {
        result = CalculateNetwork(project, *catalogues, expressions);
    } catch (const std::exception& e) {
        Fail(text, std::string("the calculation threw: ") + e.what());
    }
    AllowingOwnErrors(text, "the note",
                      [&] { NetworkNote(project, result, "fuzz", "01.01.2026"); });
    if (!result.computed) {
        return;
    }
    CheckFinite(text, project, result);
    AllowingOwnErrors(text, "the table", [&] { NetworkTable(result, {}); });
    TableOptions csv;
    csv.format = TableFormat::Csv;
    AllowingOwnErrors(text, "the CSV table", [&] { NetworkTable(result, csv); });
    AllowingOwnErrors(text, "the JSON", [&] { NetworkJson(result); });
}

void CheckRoundTrip(std::string_view text, const NetworkProject& project) {
    std::string written;
    std::string rewritten;
    try {
        written = NetworkProjectText(project);
        rewritten = NetworkProjectText(ParseNetworkProject(written));
    } catch (const std::exception& e) {
        Fail(text, std::string("the written project does not read back: ") + e.what());
    }
    if (rewritten != written) {
        Fail(text, "the written project reads back to another text:\n" + written + "\nthen\n" +
                       rewritten);
    }
}

void Check(std::string_view text) {
    NetworkProject project;
    try {
        project = ParseNetworkProject(text);
    } catch (const ENetworkFileError&) {
        return;
    } catch (const std::exception& e) {
        Fail(text, std::string("reading threw something else than ENetworkFileError: ") + e.what());
    }
    Calculate(text, project);
    CheckRoundTrip(text, project);
}

} // namespace
} // namespace flowsizer

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    flowsizer::BundledCatalogues();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    flowsizer::Check({reinterpret_cast<const char*>(data), size});
    return 0;
}
