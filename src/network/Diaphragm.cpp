// The orifice formula and its inverse by bisection.
#include "Diaphragm.h"

#include <cmath>

namespace flowsizer {
namespace {

constexpr double kRatioTolerance = 1e-12;

} // namespace

double OrificeZeta(double openingRatio) {
    const double closed = 1 - openingRatio;
    const double loss = closed + 0.707 * std::pow(closed, 0.375);
    return loss * loss / (openingRatio * openingRatio);
}

double OrificeOpeningRatio(double zeta) {
    // The coefficient falls monotonically, so bisection keeps the root between the bounds.
    double open = 1;   // coefficient 0, never above zeta
    double closed = 0; // coefficient infinite
    while (open - closed > kRatioTolerance) {
        const double middle = closed + (open - closed) / 2;
        if (OrificeZeta(middle) > zeta) {
            closed = middle;
        } else {
            open = middle;
        }
    }
    return closed + (open - closed) / 2;
}

Diaphragm SizeDiaphragm(double excess, double pd, double area, std::optional<double> diameter) {
    Diaphragm diaphragm;
    diaphragm.zeta = excess / pd;
    diaphragm.f = OrificeOpeningRatio(diaphragm.zeta);
    diaphragm.F0 = diaphragm.f * area;
    if (diameter) {
        diaphragm.d0 = *diameter * std::sqrt(diaphragm.f);
    }
    return diaphragm;
}

} // namespace flowsizer
