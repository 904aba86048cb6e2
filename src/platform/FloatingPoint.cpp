// The display rounding, which turns a pending fault into an error.
#include "FloatingPoint.h"

#include "Errors.h"
#include "NotedFloatFaults.h"

#include <array>
#include <cmath>

namespace flowsizer {
namespace {

// Exact powers of ten that decimals up to 15 need, as the nearest doubles.
constexpr std::array<double, 16> kNegativePowers = {1e0,   1e-1,  1e-2,  1e-3, 1e-4,  1e-5,
                                                    1e-6,  1e-7,  1e-8,  1e-9, 1e-10, 1e-11,
                                                    1e-12, 1e-13, 1e-14, 1e-15};

double NegativePowerOfTen(int decimals) {
    if (decimals >= 0 && decimals < static_cast<int>(kNegativePowers.size())) {
        return kNegativePowers[static_cast<std::size_t>(decimals)];
    }
    return std::pow(10.0, -decimals);
}

} // namespace

double RoundDecimals(double x, int decimals) {
    RaisePendingFloatFault();
    if (!std::isfinite(x)) {
        return x;
    }
    const double factor = NegativePowerOfTen(decimals);
    const double rounded = std::nearbyint(x / factor) * factor;
    if (kNotedFloatFaults && std::isinf(rounded)) {
        NoteFloatFaults(feOverflow);
    }
    RaisePendingFloatFault();
    return rounded;
}

} // namespace flowsizer
