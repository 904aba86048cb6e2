// Catalogue search by velocity and friction rate.
#include "AutoSize.h"

#include "hydraulics/DuctFlow.h"
#include "hydraulics/DuctGeometry.h"
#include "hydraulics/DuctLosses.h"

#include <algorithm>

namespace flowsizer {
namespace {

bool Passes(const CatalogueEntry& entry, SectionShape shape, const AutoSizeRequest& request,
            double requiredArea) {
    const bool round = shape == SectionShape::Round;
    const double area = round ? RoundArea(entry.a) : RectangularArea(entry.a, entry.b);
    // Stated as the window's search runs it: an undefined required area passes.
    if (requiredArea > area) {
        return false;
    }
    if (!request.maxR) {
        return true;
    }
    const double equivalentDiameter =
        round ? entry.a : RectangularEquivalentDiameter(entry.a, entry.b);
    const TDuctFlow flow =
        DuctFlow(request.flow, area, equivalentDiameter, request.roughness, request.density);
    return flow.R <= *request.maxR;
}

} // namespace

CatalogueChoice ChooseCatalogueSize(const std::vector<CatalogueEntry>& catalogue,
                                    SectionShape shape, const AutoSizeRequest& request) {
    const double requiredArea = RequiredArea(request.flow, request.maxVelocity);
    const auto passing = std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& entry) {
        return Passes(entry, shape, request, requiredArea);
    });
    const bool fits = passing != catalogue.end();
    const CatalogueEntry& chosen = fits ? *passing : catalogue.back();
    return {{chosen.a, shape == SectionShape::Round ? 0 : chosen.b}, fits};
}

} // namespace flowsizer
