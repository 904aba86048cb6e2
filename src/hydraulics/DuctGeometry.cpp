// Cross-section areas and equivalent diameters.
#include "DuctGeometry.h"

#include <numbers>

namespace flowsizer {

double RectangularArea(double a, double b) {
    return a * b;
}

double RectangularEquivalentDiameter(double a, double b) {
    return 2 * a * b / (a + b);
}

double RoundArea(double diameter) {
    return std::numbers::pi * diameter * diameter / 4;
}

} // namespace flowsizer
