// The catalogues of a network read once from one folder, and when a note can be made.
#include "NetworkSession.h"

#include "SectionCatalogue.h"

#include "catalog/CatalogueFile.h"
#include "platform/Errors.h"
#include "platform/InOutErrors.h"

namespace flowsizer {

const NetworkCatalogueLoader::Loaded& NetworkCatalogueLoader::Catalogue(const std::string& name,
                                                                        CatalogueKind kind) const {
    // The kind is part of the key because it sets the numbers per line, so one file name asked for
    // as two kinds is read twice. The entry goes in before the reading, and a read that ends in a
    // stored error leaves its list empty.
    auto [it, added] = loaded_.try_emplace({kind, name});
    if (added) {
        const std::filesystem::path path = CataloguePath(folder_, name);
        try {
            it->second.entries = ReadCatalogue(path, CatalogueInfo(kind).numbersPerLine);
        } catch (const EInOutError& error) {
            it->second.error = "Каталог " + path.string() + ": " + InOutErrorInWords(error);
        } catch (const Exception& error) {
            it->second.error = "Каталог " + path.string() + ": " + error.Message();
        }
    }
    // The reference stays valid while other catalogues load, since a std::map does not move its
    // elements on insertion.
    return it->second;
}

NetworkCatalogues NetworkCatalogueLoader::For(const NetworkProject& project,
                                              std::vector<std::string>& errors) const {
    // Returns a copy, so the caller's catalogues are independent of the stored ones. A stored
    // error is appended again at each call, though the file is not read again.
    const auto entries = [this, &errors](const std::string& name, CatalogueKind kind) {
        const Loaded& loaded = Catalogue(name, kind);
        if (!loaded.error.empty()) {
            errors.push_back(loaded.error);
        }
        return loaded.entries;
    };
    NetworkCatalogues catalogues;
    for (const CatalogueKind kind : kCatalogueKinds) {
        if (NeedsCatalogue(project, kind)) {
            CatalogueEntriesOf(catalogues, kind) =
                entries(CatalogueFileOf(project.autosize, kind), kind);
        }
    }
    return catalogues;
}

// Must select the kinds by the same test as For, or the two would disagree on which files the
// project uses.
std::vector<std::filesystem::path>
NetworkCatalogueLoader::Files(const NetworkProject& project) const {
    std::vector<std::filesystem::path> files;
    for (const CatalogueKind kind : kCatalogueKinds) {
        if (NeedsCatalogue(project, kind)) {
            files.push_back(CataloguePath(folder_, CatalogueFileOf(project.autosize, kind)));
        }
    }
    return files;
}

// Input issues come before a stopped calculation, and just the first message is quoted. Issues in
// a computed result do not refuse the note.
std::optional<std::string> NoteRefusal(const NetworkResult& result,
                                       const std::vector<std::string>& inputIssues) {
    constexpr std::string_view kRefused = "Расчётная записка не составлена. ";
    if (!inputIssues.empty()) {
        return std::string(kRefused) + inputIssues.front();
    }
    if (!result.computed) {
        return std::string(kRefused) +
               (result.issues.empty() ? "сеть не рассчитана" : result.issues.front().text);
    }
    return std::nullopt;
}

} // namespace flowsizer
