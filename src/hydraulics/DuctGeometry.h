// Free area and equivalent diameter of rectangular and round cross-sections (metres).
#pragma once

namespace flowsizer {

double RectangularArea(double a, double b);
// Hydraulic diameter 2ab / (a + b): the friction of a rectangle is that of this circle.
double RectangularEquivalentDiameter(double a, double b);
double RoundArea(double diameter);

} // namespace flowsizer
