// From the fan's operation to the inputs of the chart kit.
#include "FanChartOf.h"

namespace flowsizer {
namespace {

// Copies a fan's operation into the chart kit's input types, flow as the first coordinate and
// pressure as the second, and has BuildFanChart make the chart.
ChartPolyline Polyline(const std::vector<CurvePoint>& points) {
    ChartPolyline polyline;
    for (const CurvePoint& point : points) {
        polyline.push_back({point.flow, point.pressure});
    }
    return polyline;
}

} // namespace

FanChart FanChartOf(const FanOperation& operation) {
    FanChartInputs inputs;
    inputs.fanName = operation.fanName;
    inputs.fanCurve = Polyline(operation.fanCurve);
    inputs.systemCurve = Polyline(operation.systemCurve);
    inputs.design = {operation.design.flow, operation.design.pressure};
    inputs.required = {operation.required.flow, operation.required.pressure};
    // Without an operating point the input stays unset, so no false point at zero flow is passed
    // on.
    if (operation.operating) {
        inputs.operating = ChartPoint{operation.operating->flow, operation.operating->pressure};
    }
    return BuildFanChart(inputs);
}

} // namespace flowsizer
