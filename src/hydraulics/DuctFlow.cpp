// Velocity, Reynolds number, Altshul's friction factor, dynamic pressure and specific loss.
#include "DuctFlow.h"

#include <cmath>

namespace flowsizer {

// Turns an air flow into the flow state of a duct: velocity, then Reynolds number, friction factor
// and loss per metre, each from the ones before.
double DynamicPressure(double velocity, double density) {
    return velocity * velocity * (0.5 * density);
}

TDuctFlow DuctFlow(double flow, double area, double equivalentDiameter, double roughness,
                   double density) {
    TDuctFlow result;
    result.V = flow / (area * 3600);
    result.Re = result.V * equivalentDiameter / KinematicViscosity;
    // Needs a positive flow: at zero, 68 / Re is infinite and R becomes NaN.
    result.Lambda = 0.11 * std::pow(roughness / equivalentDiameter + 68 / result.Re, 0.25);
    result.Pd = DynamicPressure(result.V, density);
    result.R = result.Lambda * result.Pd / equivalentDiameter;
    return result;
}

} // namespace flowsizer
