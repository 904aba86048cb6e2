// The friction chart model as JSON for the page: the same curves, labels and marks as the
// window's chart, which the page draws as SVG.
#pragma once

#include "chart/ChartTypes.h"

#include <string>

namespace flowsizer {

std::string ChartJson(const FrictionChart& chart);

} // namespace flowsizer
