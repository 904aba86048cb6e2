// The catalogue of a section's shape and material.
#include "SectionCatalogue.h"

#include "SectionSize.h"

#include "hydraulics/DuctMaterials.h"

#include <algorithm>

namespace flowsizer {
namespace {

// Walls laid of masonry blocks: their channels come in the brick catalogue's sizes.
bool IsMasonry(int material) {
    // The match is on the exact caption text, so renaming either material in the table would move
    // its ducts to the sheet-metal catalogue.
    const std::string_view caption = DuctMaterialAt(material).Caption;
    return caption == "Кирпичный" || caption == "Шлакобетонный";
}

} // namespace

CatalogueKind SectionCatalogueKind(SectionShape shape, int material) {
    // Shape is decided first; a round duct of brick still takes the round catalogue.
    if (shape == SectionShape::Round) {
        return CatalogueKind::Round;
    }
    return IsMasonry(material) ? CatalogueKind::Brick : CatalogueKind::Rectangular;
}

CatalogueKind SectionCatalogueKind(const NetworkSection& section) {
    return SectionCatalogueKind(section.shape, section.material);
}

const std::string& CatalogueFileOf(const AutosizeRule& rule, CatalogueKind kind) {
    switch (kind) {
    case CatalogueKind::Round:
        return rule.roundCatalogue;
    case CatalogueKind::Brick:
        return rule.brickCatalogue;
    case CatalogueKind::Rectangular:
        // Leaves the switch for the return below, so the function returns a reference on every
        // path.
        break;
    }
    return rule.rectCatalogue;
}

const std::vector<CatalogueEntry>& CatalogueEntriesOf(const NetworkCatalogues& catalogues,
                                                      CatalogueKind kind) {
    // The cast only selects the other overload, which picks a member and changes nothing, and the
    // result is const again on return. That overload must stay free of writes for this to hold.
    return CatalogueEntriesOf(const_cast<NetworkCatalogues&>(catalogues), kind);
}

std::vector<CatalogueEntry>& CatalogueEntriesOf(NetworkCatalogues& catalogues, CatalogueKind kind) {
    switch (kind) {
    case CatalogueKind::Round:
        return catalogues.round;
    case CatalogueKind::Brick:
        return catalogues.brick;
    case CatalogueKind::Rectangular:
        break;
    }
    return catalogues.rect;
}

bool NeedsCatalogue(const NetworkProject& project, CatalogueKind kind) {
    return std::any_of(project.sections.begin(), project.sections.end(),
                       [kind](const NetworkSection& section) {
                           // The size is tested first, so a section with a fixed size needs no
                           // material lookup. A project without sections needs no catalogue.
                           return IsAutoSize(section.size) && SectionCatalogueKind(section) == kind;
                       });
}

} // namespace flowsizer
