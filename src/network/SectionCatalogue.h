// Which catalogue an "auto" size is chosen from: by the section's shape and its material.
#pragma once

#include "NetworkCalculation.h"

#include "catalog/CatalogueKinds.h"

#include <string>
#include <vector>

namespace flowsizer {

// Round ducts from the round catalogue; rectangular channels of brick or slag concrete
// from the brick channels (their sides are multiples of a brick, 140×140, 140×270 …),
// other rectangular ducts from the sheet-metal catalogue.
CatalogueKind SectionCatalogueKind(SectionShape shape, int material);
CatalogueKind SectionCatalogueKind(const NetworkSection& section);

// The file of `kind` that the project names.
const std::string& CatalogueFileOf(const AutosizeRule& rule, CatalogueKind kind);
const std::vector<CatalogueEntry>& CatalogueEntriesOf(const NetworkCatalogues& catalogues,
                                                      CatalogueKind kind);
std::vector<CatalogueEntry>& CatalogueEntriesOf(NetworkCatalogues& catalogues, CatalogueKind kind);

// Some "auto" section of `project` chooses from the catalogue of `kind`.
bool NeedsCatalogue(const NetworkProject& project, CatalogueKind kind);

} // namespace flowsizer
