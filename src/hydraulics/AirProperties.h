// Air density from temperature and barometric pressure, and the two units of air flow.
#pragma once

namespace flowsizer {

// Density of air in kg/m³ at `temperature` °C and `pressure` hPa.
double AirDensity(double temperature, double pressure);

// Air flow in m³/h from l/s, and back.
double FlowFromLitresPerSecond(double litresPerSecond);
double LitresPerSecondFromFlow(double flow);

} // namespace flowsizer
