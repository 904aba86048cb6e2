// The table of the three catalogues.
#include "CatalogueKinds.h"

namespace flowsizer {
namespace {

constexpr std::array<CatalogueKindInfo, 3> kInfo = {{
    {"Duct.txt", "Duct.txt", 2, "Прямоугольный"},
    {"BrickDuct.txt", "BrickDuct.txt", 2, "Кирп. канал"},
    {"RoundDuct.txt", "Roundduct.txt", 1, "Круглый"},
}};

} // namespace

const CatalogueKindInfo& CatalogueInfo(CatalogueKind kind) {
    return kInfo[static_cast<std::size_t>(kind)];
}

} // namespace flowsizer
