// Where the window's catalogues are and how the size lists read them.
#include "Catalogues.h"

#include <string>

namespace flowsizer {

CatalogueKind RectangularKind(const Form& form) {
    return form.ItemIndex(Ctl::TiporazmerRg) == 1 ? CatalogueKind::Brick
                                                  : CatalogueKind::Rectangular;
}

std::vector<CatalogueEntry> ReadListCatalogue(const Form& form, CatalogueKind kind) {
    const CatalogueKindInfo& info = CatalogueInfo(kind);
    return ReadCatalogue(
        CataloguePath(form.Paths().catalogueFolder, std::string(info.listFileName)),
        info.numbersPerLine);
}

std::filesystem::path EditedCataloguePath(const Form& form, CatalogueKind kind) {
    return CataloguePath(form.Paths().catalogueFolder, std::string(CatalogueInfo(kind).fileName));
}

} // namespace flowsizer
