// The controls of the main window as the logic sees them.
#include "ControlTable.h"

#include "catalog/CatalogueKinds.h"
#include "hydraulics/DuctMaterials.h"

#include <algorithm>
#include <array>

namespace flowsizer {
namespace {

std::vector<std::string> MaterialCaptions() {
    std::vector<std::string> captions;
    for (const TDuctMaterial& material : DuctMaterials) {
        captions.emplace_back(material.Caption);
    }
    return captions;
}

std::vector<std::string> CatalogueCaptions() {
    std::vector<std::string> captions;
    for (const CatalogueKind kind : kCatalogueKinds) {
        captions.emplace_back(CatalogueInfo(kind).caption);
    }
    return captions;
}

std::array<ControlDeclaration, kControlCount> BuildDeclarations() {
    return {{
#define CONTROL(name, kind, ...) {ControlDesign{__VA_ARGS__}, Ctl::name, #name, ControlKind::kind},
#include "ControlList.def"
#undef CONTROL
    }};
}

} // namespace

std::span<const ControlDeclaration> ControlDeclarations() {
    static const std::array<ControlDeclaration, kControlCount> declarations = BuildDeclarations();
    return declarations;
}

const ControlDeclaration& DeclarationOf(AnyControlId control) {
    return ControlDeclarations()[control.Index()];
}

std::optional<AnyControlId> FindControl(std::string_view name) {
    const auto all = ControlDeclarations();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const ControlDeclaration& c) { return c.name == name; });
    if (it == all.end()) {
        return std::nullopt;
    }
    return it->id;
}

} // namespace flowsizer
