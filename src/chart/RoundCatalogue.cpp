// Reading the round catalogue through the one catalogue reader.
#include "RoundCatalogue.h"

#include "catalog/CatalogueFile.h"
#include "catalog/CatalogueKinds.h"

#include <string>

namespace flowsizer {

// Takes the round kind's file name and numbers per line from the catalogue table, reads the file
// through the shared reader and keeps field `a` of each entry, unsorted and unchecked here.
std::vector<double> ReadRoundDiameters(const std::filesystem::path& folder) {
    std::vector<double> diameters;
    const CatalogueKindInfo& round = CatalogueInfo(CatalogueKind::Round);
    for (const CatalogueEntry& entry :
         ReadCatalogue(CataloguePath(folder, std::string(round.fileName)), round.numbersPerLine)) {
        diameters.push_back(entry.a);
    }
    return diameters;
}

} // namespace flowsizer
