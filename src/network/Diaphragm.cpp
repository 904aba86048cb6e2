// The diaphragm that closes a branch's gap: the orifice formula inverted by bisection.
#include "Diaphragm.h"

#include "fittings/Diaphragm.h"

#include <cmath>

namespace flowsizer {
namespace {

constexpr double kRatioTolerance = 1e-12;

} // namespace

double OrificeOpeningRatio(double zeta) {
    // The coefficient falls from infinity near 0 to 0 at 1: bisection keeps the root inside.
    double open = 1;   // coefficient 0, never above zeta
    double closed = 0; // coefficient infinite
    while (open - closed > kRatioTolerance) {
        const double middle = closed + (open - closed) / 2;
        if (fittings::DiaphragmZeta(middle) > zeta) {
            closed = middle;
        } else {
            open = middle;
        }
    }
    return closed + (open - closed) / 2;
}

Diaphragm SizeDiaphragm(double excess, double pd, double area, std::optional<double> diameter,
                        std::optional<OpeningSides> sides) {
    Diaphragm diaphragm;
    diaphragm.zeta = excess / pd;
    diaphragm.f = OrificeOpeningRatio(diaphragm.zeta);
    diaphragm.F0 = diaphragm.f * area;
    if (diameter) {
        diaphragm.d0 = *diameter * std::sqrt(diaphragm.f);
    }
    if (sides) {
        // Both sides scaled alike keep the duct's proportions and give the area f·F.
        const double scale = std::sqrt(diaphragm.f);
        diaphragm.a0b0 = OpeningSides{sides->a0 * scale, sides->b0 * scale};
    }
    return diaphragm;
}

} // namespace flowsizer
