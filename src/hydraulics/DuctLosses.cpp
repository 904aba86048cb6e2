// Pressure loss and gravitational pressure formulas.
#include "DuctLosses.h"

namespace flowsizer {
namespace {

// Turns a flow state into pressure loss, and a height into draught and back.
constexpr double kGravity = 9.81;

} // namespace

double TotalLoss(const TDuctFlow& flow, double sumKms, double length, double additionalPressure) {
    return flow.Pd * sumKms + flow.R * length + additionalPressure;
}

double TotalLoss(const TDuctFlow& flow, double sumKms, double length) {
    return flow.Pd * sumKms + flow.R * length;
}

double RequiredArea(double flow, double maxVelocity) {
    return flow / (maxVelocity * 3600);
}

double GravitationalPressure(double height, double outsideDensity, double insideDensity) {
    // Positive when the outside air is denser: 10 m at 1.25 against 1.20 kg/m³ gives about 4.9 Pa.
    return height * kGravity * (outsideDensity - insideDensity);
}

double HeightDifference(double pressure, double outsideDensity, double insideDensity) {
    // Equal densities make the divisor zero, so the two must differ.
    return pressure / ((outsideDensity - insideDensity) * kGravity);
}

} // namespace flowsizer
