// The remark on a diaphragm whose duct runs below the Reynolds numbers of its formula.
#pragma once

#include "NetworkCalculation.h"

namespace flowsizer {

// Adds a remark for every diaphragm fitted in a section with Re below kDiaphragmLeastRe:
// there the plate loses more than the formula says, so the branch ends up throttled more.
void NoteDiaphragmsBelowTheirRange(NetworkResult& network, char decimalSeparator);

} // namespace flowsizer
