// Reading the round catalogue through the one catalogue reader.
#include "RoundCatalogue.h"

#include "catalog/CatalogueFile.h"

namespace flowsizer {

std::vector<double> ReadRoundDiameters(const std::filesystem::path& folder) {
    std::vector<double> diameters;
    for (const CatalogueEntry& entry : ReadCatalogue(CataloguePath(folder, "RoundDuct.txt"), 1)) {
        diameters.push_back(entry.a);
    }
    return diameters;
}

} // namespace flowsizer
