// A fan as its maker gives it: a name and points of its curve, with the reserves the
// project applies when it is chosen.
#pragma once

#include "KeptJson.h"

#include <optional>
#include <string>
#include <vector>

namespace flowsizer {

struct FanCurvePoint {
    double flow = 0;                  // m³/h
    double pressure = 0;              // total pressure, Pa
    std::optional<double> efficiency; // fraction, (0, 1]
    std::optional<double> power;      // shaft power, kW
    bool operator==(const FanCurvePoint&) const = default;
};

// Points by strictly increasing flow with pressures that never rise; efficiency at every
// point or at none, power likewise, never both.
struct Fan {
    std::string name;
    std::vector<FanCurvePoint> points;
    KeptJson extras{}; // keys this version does not know
    bool operator==(const Fan&) const = default;
};

// The fan of a project and what the required point adds to the network's design point.
struct ProjectFan {
    Fan fan;
    double pressureReserve = 0.1; // fraction added to the network's loss
    double leakage = 0;           // fraction added to the design flow for the ducts' leaks
    bool operator==(const ProjectFan&) const = default;
};

// Throws ENetworkFileError, naming the place of the first point or key that breaks the rules
// above as the project file names it ("fan.points[1].P").
void CheckFan(const Fan& fan, const std::string& place);

} // namespace flowsizer
