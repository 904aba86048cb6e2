// The diaphragm proposed for a section, with a warning when it would close nearly all of it.
#pragma once

#include "NetworkCalculation.h"

#include <vector>

namespace flowsizer {

// The diaphragm in `section` that adds `excess` Pa; an opening under 5 % of the section
// adds a warning naming it to `issues`.
Diaphragm FitDiaphragm(const SectionResult& section, double excess, char decimalSeparator,
                       std::vector<NetworkIssue>& issues);

} // namespace flowsizer
