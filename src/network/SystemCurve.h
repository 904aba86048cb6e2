// The network's curve (the pressure it needs when all design flows change together), the
// fan's required point with the reserves, and the operating point where the curves meet.
#pragma once

#include "BuiltNetwork.h"
#include "FanCurves.h"

#include <optional>
#include <string>
#include <vector>

namespace flowsizer {

// The network recalculated with every design flow times `scale`, the sizes as built: the
// largest loss of a path from a far end to the root, Pa.
double SystemPressure(const BuiltNetwork& network, double scale);

// The scale of the design flows at which the fan's pressure meets the network's, found
// from 0.001 upwards; nullopt when the fan is weaker than the network from the start.
std::optional<double> OperatingScale(const BuiltNetwork& network, const FanCurves& curves);

struct CurvePoint {
    double flow = 0;     // m³/h
    double pressure = 0; // Pa
};

struct FanOperation {
    std::string fanName;
    CurvePoint design;                        // the root's design flow and the network's loss
    CurvePoint required;                      // with the leakage allowance and the pressure reserve
    std::optional<double> pressureAtRequired; // the fan's at the required flow
    std::optional<FanPoint> operating;        // nullopt when the curves do not meet
    std::vector<CurvePoint> systemCurve;      // for the chart, from zero flow
    std::vector<CurvePoint> fanCurve;         // the fan's given range, interpolated
    std::vector<std::string> messages;        // Russian sentences
};

// `designTotal` is the design calculation's total loss.
FanOperation OperateFan(const BuiltNetwork& network, const ProjectFan& fan, double designTotal,
                        char decimalSeparator);

} // namespace flowsizer
