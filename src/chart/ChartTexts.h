// The texts on the chart: title, labels of the grid, curves and marks, the hover text.
// Numbers use the user's decimal separator.
#pragma once

#include "hydraulics/DuctMaterials.h"

#include <string>

namespace flowsizer {

// `value` rounded to `digits` significant digits, in the general number format.
std::string SignificantText(double value, int digits);

std::string GridLabel(double value);
// The diameter in millimetres: "250".
std::string DiameterLabel(double diameter);
// "4 м/с · 9.42 Па".
std::string VelocityLabel(double velocity, double dynamicPressure);
// "t = 20 °C, p = 990 гПа, ρ = 1.178 кг/м³, Стальной (Δ = 0.1 мм)".
std::string ChartTitle(double temperature, double pressure, double density,
                       const TDuctMaterial& material);
// "D 250" and "200×300, De 240", sizes in millimetres.
std::string RoundMarkLabel(double diameter);
std::string RectangularMarkLabel(double a, double b, double equivalentDiameter);
// The flow and loss under the cursor and the round duct that has them, one per line.
std::string HoverText(double flow, double loss, double velocity, double diameter);

} // namespace flowsizer
