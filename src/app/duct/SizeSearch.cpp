// Catalogue and step searches of the size selection.
#include "SizeSearch.h"

#include "hydraulics/DuctGeometry.h"

namespace flowsizer {
namespace {

// Sums of steps drift by a few units in the last place; a side meant to be 10 m counts.
constexpr double kGrownSideLimit = kLargestGrownSide * (1 + 1e-12);

} // namespace

CrossSection RoundSection(double diameter) {
    return {RoundArea(diameter), diameter};
}

CrossSection RectangularSection(double a, double b) {
    return {RectangularArea(a, b), RectangularEquivalentDiameter(a, b)};
}

CrossSection RoundSectionOf(const CatalogueEntry& entry) {
    return RoundSection(entry.a);
}

CrossSection RectangularSectionOf(const CatalogueEntry& entry) {
    return RectangularSection(entry.a, entry.b);
}

std::size_t CatalogueChoice(const std::vector<CatalogueEntry>& entries,
                            CrossSection (*sectionOf)(const CatalogueEntry&),
                            const SectionTest& test) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (test(sectionOf(entries[i])) == SectionFit::Passes) {
            return i;
        }
    }
    return entries.size() - 1;
}

StepResult GrowSide(double step, const std::function<SectionFit(double side)>& fits) {
    if (!(step > 0)) {
        return {StepOutcome::NoStep};
    }
    int tried = 0;
    // The sum is accumulated, not multiplied, so the sides are those of adding steps by hand.
    for (double side = step; side <= kGrownSideLimit; side += step) {
        if (tried++ == kMostSteps) {
            return {StepOutcome::TooManySteps};
        }
        switch (fits(side)) {
        case SectionFit::Passes:
            return {StepOutcome::Found, side};
        case SectionFit::Undefined:
            return {StepOutcome::Undefined};
        case SectionFit::Fails:
            break;
        }
    }
    return {StepOutcome::TooLarge};
}

} // namespace flowsizer
