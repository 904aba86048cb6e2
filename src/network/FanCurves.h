// A fan's curves as smooth functions of the flow: pressure, and efficiency and power when
// the maker gives one of them.
#pragma once

#include "NetworkFan.h"
#include "PchipCurve.h"

#include <optional>

namespace flowsizer {

// A point of the fan's curve: its flow and pressure, and where the curve's given range
// covers it, its efficiency and shaft power.
struct FanPoint {
    double flow = 0;     // m³/h
    double pressure = 0; // Pa
    std::optional<double> efficiency;
    std::optional<double> power; // kW
    bool inRange = true;         // within the flows the maker gives
};

class FanCurves {
public:
    explicit FanCurves(const Fan& fan);

    // Beyond the given flows the pressure follows the end slope.
    double Pressure(double flow) const { return pressure_(flow); }
    double PressureSlope(double flow) const { return pressure_.Slope(flow); }
    double FirstFlow() const { return pressure_.First(); }
    double LastFlow() const { return pressure_.Last(); }

    FanPoint At(double flow) const;

private:
    PchipCurve pressure_;
    std::optional<PchipCurve> efficiency_;
    std::optional<PchipCurve> power_;
};

} // namespace flowsizer
