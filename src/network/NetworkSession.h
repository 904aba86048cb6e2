// What the command line and the network window share around a calculation: the catalogues
// of the "auto" sizes, read from one folder with one set of messages, and the one rule for
// when a calculation note can be made.
#pragma once

#include "NetworkCalculation.h"

#include "catalog/CatalogueKinds.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace flowsizer {

class NetworkCatalogueLoader {
public:
    explicit NetworkCatalogueLoader(std::filesystem::path folder) : folder_(std::move(folder)) {}

    struct Loaded {
        std::vector<CatalogueEntry> entries;
        std::string error; // «Каталог PATH: WHY» for a file that cannot be read
    };
    // The catalogue file `name` of `kind` in the folder: read once, then kept, its error too.
    const Loaded& Catalogue(const std::string& name, CatalogueKind kind) const;
    // The catalogues the "auto" sizes of `project` need; the error of each one that cannot
    // be read is appended to `errors`.
    NetworkCatalogues For(const NetworkProject& project, std::vector<std::string>& errors) const;
    // The files For reads for `project`.
    std::vector<std::filesystem::path> Files(const NetworkProject& project) const;
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    mutable std::map<std::pair<CatalogueKind, std::string>, Loaded> loaded_;
};

// Why no calculation note can be made; nothing when one can. A note is the document an
// engineer signs, so it is made only of a network calculated in full: none while an input
// could not be read (`inputIssues`) or the calculation stopped.
std::optional<std::string> NoteRefusal(const NetworkResult& result,
                                       const std::vector<std::string>& inputIssues);

} // namespace flowsizer
