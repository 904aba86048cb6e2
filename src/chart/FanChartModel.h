// The fan chart as plain data: the fan's curve and the network's on linear axes of flow
// and pressure, with the design, required and operating points.
#pragma once

#include "ChartTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace flowsizer {

// Points use ChartPoint's `flow` (m³/h) and `loss` for the pressure (Pa).
struct FanChartInputs {
    std::string fanName;
    ChartPolyline fanCurve;
    ChartPolyline systemCurve;
    ChartPoint design;
    ChartPoint required;
    std::optional<ChartPoint> operating;
};

enum class FanMarkKind { Design, Required, Operating };

struct FanChartMark {
    FanMarkKind kind = FanMarkKind::Design;
    ChartPoint point;
    std::string label;
};

struct FanChart {
    std::string title;
    ChartBox box; // linear on both axes, from zero
    ChartAxis flowAxis;
    ChartAxis pressureAxis;
    ChartPolyline fanCurve;
    ChartPolyline systemCurve; // cut where it leaves the box
    std::vector<FanChartMark> marks;
};

// Grid values for a linear axis from 0 to about `largest`: steps of 1, 2 or 5 times a
// power of ten, five to ten of them; the last value is at or above `largest`.
std::vector<double> LinearGrid(double largest);

FanChart BuildFanChart(const FanChartInputs& inputs);

} // namespace flowsizer
