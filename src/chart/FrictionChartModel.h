// The friction chart for one state of the air and one wall material, built from the same
// formulas as the results grid.
#pragma once

#include "ChartTypes.h"

#include "hydraulics/DuctMaterials.h"

#include <array>
#include <optional>
#include <vector>

namespace flowsizer {

// The air and the wall the chart is drawn for.
struct ChartConditions {
    double temperature = 20; // °C
    double pressure = 990;   // hPa
    TDuctMaterial material = DuctMaterials[0];
};

// The ducts of the results grid, marked at their flow.
struct ChartRoundDuct {
    double flow = 0;     // m³/h
    double diameter = 0; // m
};
struct ChartRectangularDuct {
    double flow = 0; // m³/h
    double a = 0;    // m
    double b = 0;    // m
    TDuctMaterial material;
};

struct ChartInputs {
    ChartConditions conditions;
    std::vector<double> diameters; // the round catalogue, m
    std::optional<ChartRoundDuct> roundDuct;
    std::optional<ChartRectangularDuct> rectangularDuct;
};

inline constexpr std::array<double, 11> kChartVelocities = {1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20};
// Each diameter's curve runs between these velocities, m/s.
inline constexpr double kCurveLowestVelocity = 0.5;
inline constexpr double kCurveHighestVelocity = 25;
// Each velocity line runs over these diameters, m.
inline constexpr double kLineSmallestDiameter = 0.05;
inline constexpr double kLineLargestDiameter = 2.5;
// Points computed along every curve and line before it is cut to the box.
inline constexpr int kChartSamples = 64;

double ChartDensity(const ChartConditions& conditions);

// Specific friction loss, Pa/m, of `flow` m³/h in a round duct, as the results grid has it.
double RoundDuctLoss(double flow, double diameter, const TDuctMaterial& material, double density);

FrictionChart BuildFrictionChart(const ChartInputs& inputs);

} // namespace flowsizer
