// The ten values of one results column, computed for a rectangular or a round duct.
#pragma once

#include "DuctMaterials.h"

#include <array>

namespace flowsizer {

// In the order of the rows of the results grid.
struct TDuctResults {
    double V = 0;             // velocity, m/s
    double R = 0;             // specific friction loss, Pa/m
    double De = 0;            // equivalent diameter (the diameter of a round duct), m
    double Pd = 0;            // dynamic pressure, Pa
    double P = 0;             // total loss with the additional pressure, Pa
    double Mass = 0;          // sheet-metal mass, kg
    double CoatingArea = 0;   // m²
    double CoatingVolume = 0; // m³
    double PaintArea = 0;     // m²
    double F = 0;             // free cross-section, m²

    std::array<double, 10> Rows() const;
};

// Decimals each row is displayed with; the two columns differ in R, Pd and coating volume.
inline constexpr std::array<int, 10> kRectangularColumnDecimals = {2, 2, 3, 3, 3, 3, 3, 4, 3, 3};
inline constexpr std::array<int, 10> kRoundColumnDecimals = {2, 3, 3, 2, 3, 3, 3, 5, 3, 3};

// The inputs both columns share.
struct DuctRun {
    double Q = 0;                // air flow, m³/h
    double Density = 0;          // inside air density, kg/m³
    double Length = 0;           // m
    double SumKms = 0;           // sum of local loss coefficients
    double Pdop = 0;             // additional pressure, Pa
    double SheetThickness = 0;   // m
    double CoatingThickness = 0; // m
};

TDuctResults RectangularDuctResults(double a, double b, const TDuctMaterial& material,
                                    const DuctRun& run);
TDuctResults RoundDuctResults(double diameter, const TDuctMaterial& material, const DuctRun& run);

} // namespace flowsizer
