// Fault flags, exception mask and the display rounding.
#include "FloatingPoint.h"

#include "Errors.h"

#include <array>
#include <cfenv>
#include <cmath>

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

namespace flowsizer {
namespace {

constexpr int kPendingFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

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

#if defined(__x86_64__) || defined(__i386__)
// The SSE control register holds the masks in bits 7 to 12 in the order of our bits.
unsigned FloatExceptionMask() {
    return (_mm_getcsr() >> 7) & kAllFloatExceptions;
}

void SetFloatExceptionMask(unsigned mask) {
    const unsigned csr = _mm_getcsr() & ~(kAllFloatExceptions << 7);
    _mm_setcsr(csr | ((mask & kAllFloatExceptions) << 7));
}
#else
unsigned FloatExceptionMask() {
    return kAllFloatExceptions;
}
void SetFloatExceptionMask(unsigned) {}
#endif

void ClearFloatFaults() {
    std::feclearexcept(FE_ALL_EXCEPT);
}

void RaisePendingFloatFault() {
    const int pending = std::fetestexcept(kPendingFaults);
    if (pending == 0) {
        return;
    }
    ClearFloatFaults();
    if (pending & FE_INVALID) {
        throw EInvalidOp();
    }
    if (pending & FE_DIVBYZERO) {
        throw EZeroDivide();
    }
    throw EOverflow();
}

double RoundDecimals(double x, int decimals) {
    RaisePendingFloatFault();
    if (!std::isfinite(x)) {
        return x;
    }
    const double factor = NegativePowerOfTen(decimals);
    const double rounded = std::nearbyint(x / factor) * factor;
    RaisePendingFloatFault();
    return rounded;
}

} // namespace flowsizer
