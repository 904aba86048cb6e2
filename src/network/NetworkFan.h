// A fan as its maker gives it: a name and points of its curve, with the reserves the
// project applies when it is chosen.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace flowsizer {

struct FanCurvePoint {
    double flow = 0;                  // m³/h
    double pressure = 0;              // total pressure, Pa
    std::optional<double> efficiency; // fraction, (0, 1]
    std::optional<double> power;      // shaft power, kW
};

// Points by strictly increasing flow with pressures that never rise; efficiency at every
// point or at none, power likewise, never both.
struct Fan {
    std::string name;
    std::vector<FanCurvePoint> points;
    nlohmann::ordered_json extras = nlohmann::ordered_json::object();
};

// The fan of a project and what the required point adds to the network's design point.
struct ProjectFan {
    Fan fan;
    double pressureReserve = 0.1; // fraction added to the network's loss
    double leakage = 0;           // fraction added to the design flow for the ducts' leaks
};

} // namespace flowsizer
