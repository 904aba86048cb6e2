// Total pressure loss, required area and the gravitational (natural-draught) pressure.
#pragma once

#include "DuctFlow.h"

namespace flowsizer {

// Local losses plus friction over `length` m plus an additional pressure, Pa.
double TotalLoss(const TDuctFlow& flow, double sumKms, double length, double additionalPressure);
// The same without an additional pressure, as the gravitational size selection counts it.
double TotalLoss(const TDuctFlow& flow, double sumKms, double length);

// Free area in m² that carries `flow` m³/h at `maxVelocity` m/s.
double RequiredArea(double flow, double maxVelocity);

// Pressure in Pa of a height difference `height` m between outside and inside air.
double GravitationalPressure(double height, double outsideDensity, double insideDensity);
// Height difference in m that yields the gravitational pressure `pressure` Pa.
double HeightDifference(double pressure, double outsideDensity, double insideDensity);

} // namespace flowsizer
