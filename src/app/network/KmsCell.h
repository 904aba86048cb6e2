// The ΣKMS cell of a section with a list of fittings: the total, and its breakdown in the
// tooltip.
#pragma once

#include "NetworkCells.h"

namespace flowsizer {

// Over a calculated list the cell shows the section's total ΣKMS, and its tooltip each
// fitting (kind, parameters in words, count, ζ on the section's velocity), the typed
// remainder and the total; over a list not calculated, the typed text and why. A section
// without a list keeps its cell as typed.
void FillKmsCell(const NetworkSection& section, const SectionResult* result, char separator,
                 NetworkCell& cell);

} // namespace flowsizer
