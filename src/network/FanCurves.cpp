// The fan's curves through its points; efficiency and power convert into each other by
// N = Q·P / η (Q in m³/s, N in W).
#include "FanCurves.h"

namespace flowsizer {
namespace {

constexpr double kSecondsPerHour = 3600;
constexpr double kWattsPerKilowatt = 1000;

template <typename Value> PchipCurve CurveOf(const Fan& fan, Value value) {
    std::vector<double> flows;
    std::vector<double> values;
    for (const FanCurvePoint& point : fan.points) {
        flows.push_back(point.flow);
        values.push_back(value(point));
    }
    return PchipCurve(std::move(flows), std::move(values));
}

} // namespace

FanCurves::FanCurves(const Fan& fan)
    : pressure_(CurveOf(fan, [](const FanCurvePoint& point) { return point.pressure; })) {
    if (fan.points.front().efficiency) {
        efficiency_ = CurveOf(fan, [](const FanCurvePoint& point) { return *point.efficiency; });
    }
    if (fan.points.front().power) {
        power_ = CurveOf(fan, [](const FanCurvePoint& point) { return *point.power; });
    }
}

FanPoint FanCurves::At(double flow) const {
    FanPoint point;
    point.flow = flow;
    point.pressure = Pressure(flow);
    point.inRange = flow >= FirstFlow() && flow <= LastFlow();
    if (!point.inRange) {
        return point;
    }
    const double usefulPower = flow / kSecondsPerHour * point.pressure / kWattsPerKilowatt;
    if (efficiency_) {
        point.efficiency = (*efficiency_)(flow);
        point.power = usefulPower / *point.efficiency;
    } else if (power_) {
        point.power = (*power_)(flow);
        point.efficiency = usefulPower / *point.power;
    }
    return point;
}

} // namespace flowsizer
