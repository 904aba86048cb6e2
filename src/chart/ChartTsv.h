// The chart's polylines as tab-separated text, one line per point.
#pragma once

#include "ChartTypes.h"

#include <ostream>

namespace flowsizer {

// "D<TAB>diameter mm<TAB>L<TAB>R" for every point of every diameter's curve, then
// "V<TAB>velocity m/s<TAB>L<TAB>R" for the velocity lines; numbers unrounded.
void WriteChartTsv(std::ostream& out, const FrictionChart& chart);

} // namespace flowsizer
