// The catalogues as the window finds them: by kind, in its catalogue folder.
#pragma once

#include "Form.h"

#include "catalog/CatalogueFile.h"
#include "catalog/CatalogueKinds.h"

#include <filesystem>
#include <vector>

namespace flowsizer {

// The catalogue of the rectangular size list, by the size type switch: brick channels
// on its second item, ducts otherwise.
CatalogueKind RectangularKind(const Form& form);

// A catalogue as the start-up load and the size selection read it.
std::vector<CatalogueEntry> ReadListCatalogue(const Form& form, CatalogueKind kind);

// The file that the catalogue editor loads and saves.
std::filesystem::path EditedCataloguePath(const Form& form, CatalogueKind kind);

} // namespace flowsizer
