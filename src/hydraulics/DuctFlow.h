// The flow state of one duct cross-section: velocity, Reynolds number, friction, losses.
#pragma once

namespace flowsizer {

// Kinematic viscosity of air in m²/s, taken as constant whatever the temperature.
inline constexpr double KinematicViscosity = 15e-6;

struct TDuctFlow {
    double V = 0;      // mean velocity, m/s
    double Re = 0;     // Reynolds number
    double Lambda = 0; // friction factor
    double Pd = 0;     // dynamic pressure, Pa
    double R = 0;      // specific friction loss, Pa/m
};

// Pressure of the air's motion, Pa, at `velocity` m/s and `density` kg/m³.
double DynamicPressure(double velocity, double density);

// Flow state for `flow` m³/h through the free area `area` m² with the equivalent
// diameter `equivalentDiameter` m, wall roughness `roughness` m and air density `density`.
TDuctFlow DuctFlow(double flow, double area, double equivalentDiameter, double roughness,
                   double density);

} // namespace flowsizer
