// The cache's checks of the settings it was filled for.
#include "CalculationCache.h"

namespace flowsizer {
namespace {

bool SameSettings(const NetworkProject& l, const NetworkProject& r) {
    return l.decimalSeparator == r.decimalSeparator && l.air.t == r.air.t && l.air.p == r.air.p &&
           l.autosize.maxVelocity == r.autosize.maxVelocity && l.autosize.maxR == r.autosize.maxR &&
           l.autosize.roundCatalogue == r.autosize.roundCatalogue &&
           l.autosize.rectCatalogue == r.autosize.rectCatalogue &&
           l.autosize.brickCatalogue == r.autosize.brickCatalogue;
}

} // namespace

void CalculationCache::ForgetSection(std::size_t index) {
    if (filled && index < stale.size()) {
        stale[index] = true;
    }
}

bool CalculationCache::Fits(const NetworkProject& project, const NetworkCatalogues& with) const {
    return filled && stale.size() == project.sections.size() && SameSettings(settings, project) &&
           catalogues.round == with.round && catalogues.rect == with.rect &&
           catalogues.brick == with.brick;
}

} // namespace flowsizer
