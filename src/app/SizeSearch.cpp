// Catalogue and step searches of the size selection.
#include "SizeSearch.h"

#include "hydraulics/DuctGeometry.h"

namespace flowsizer {
namespace {

// Sums of steps drift by a few units in the last place; a side meant to be 10 m counts.
constexpr double kGrownSideLimit = kLargestGrownSide * (1 + 1e-12);

} // namespace

TSection RoundSection(double diameter) {
    return {RoundArea(diameter), diameter};
}

TSection RectangularSection(double a, double b) {
    return {RectangularArea(a, b), RectangularEquivalentDiameter(a, b)};
}

TSection RoundSectionOf(const CatalogueEntry& entry) {
    return RoundSection(entry.a);
}

TSection RectangularSectionOf(const CatalogueEntry& entry) {
    return RectangularSection(entry.a, entry.b);
}

std::size_t CatalogueChoice(const std::vector<CatalogueEntry>& entries,
                            TSection (*sectionOf)(const CatalogueEntry&), const SectionTest& test) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (test(sectionOf(entries[i])) == TSectionFit::Passes) {
            return i;
        }
    }
    return entries.size() - 1;
}

TStepResult GrowSide(double step, const std::function<TSectionFit(double side)>& fits) {
    if (!(step > 0)) {
        return {TStepOutcome::NoStep};
    }
    int tried = 0;
    // The sum is accumulated, not multiplied, so the sides are those of adding steps by hand.
    for (double side = step; side <= kGrownSideLimit; side += step) {
        if (tried++ == kMostSteps) {
            return {TStepOutcome::TooManySteps};
        }
        switch (fits(side)) {
        case TSectionFit::Passes:
            return {TStepOutcome::Found, side};
        case TSectionFit::Undefined:
            return {TStepOutcome::Undefined};
        case TSectionFit::Fails:
            break;
        }
    }
    return {TStepOutcome::TooLarge};
}

} // namespace flowsizer
