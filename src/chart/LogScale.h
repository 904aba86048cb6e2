// Points spaced evenly on a logarithmic scale, and polylines cut to the chart's box.
#pragma once

#include "ChartTypes.h"

#include <vector>

namespace flowsizer {

// `count` values from `first` to `last` (both positive) with a constant ratio between
// neighbours; the ends are exactly `first` and `last`.
std::vector<double> LogSpaced(double first, double last, int count);

// The part of `polyline` inside `box`, its segments taken as straight lines on the
// log-log axes; where it leaves the box it ends on the box's edge. Each curve of the
// chart is monotone in both coordinates, so its inside part is one piece.
ChartPolyline ClipToBox(const ChartPolyline& polyline, const ChartBox& box);

} // namespace flowsizer
