// The two searches of the size selection: the first catalogue entry that fits, and the
// growing side of a non-standard rectangle.
#pragma once

#include "catalog/CatalogueFile.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace flowsizer {

// A candidate cross-section in metres.
struct CrossSection {
    double Area = 0;
    double EquivalentDiameter = 0;
};

CrossSection RoundSection(double diameter);
CrossSection RectangularSection(double a, double b);

// How a section fares against the selection's criterion. Undefined (a loss that is no
// number) fails in a catalogue, and stops a step search, which could never end with it.
enum class SectionFit { Passes, Fails, Undefined };

using SectionTest = std::function<SectionFit(const CrossSection&)>;

// The first entry in file order whose section passes, or the last entry when none does.
// `entries` must not be empty; `sectionOf` makes the section of one entry.
std::size_t CatalogueChoice(const std::vector<CatalogueEntry>& entries,
                            CrossSection (*sectionOf)(const CatalogueEntry&),
                            const SectionTest& test);
CrossSection RoundSectionOf(const CatalogueEntry& entry);
CrossSection RectangularSectionOf(const CatalogueEntry& entry);

// Bounds that let every step search end: the growing side in metres, and the number of
// sides tried (a very small step would otherwise take practically forever).
inline constexpr double kLargestGrownSide = 10;
inline constexpr int kMostSteps = 100000;

enum class StepOutcome { Found, NoStep, Undefined, TooLarge, TooManySteps };

struct StepResult {
    StepOutcome Outcome = StepOutcome::TooLarge;
    double Side = 0; // the grown side when found, m
};

// Grows a side from one step by adding a step at a time until `fits` passes for it.
// A step of 0 or less is refused; sides beyond kLargestGrownSide are not tried.
StepResult GrowSide(double step, const std::function<SectionFit(double side)>& fits);

} // namespace flowsizer
