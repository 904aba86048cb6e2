// The fault flags and the exception mask of the processor's floating-point unit.
#include "NotedFloatFaults.h"

#include "Errors.h"

#include <cfenv>

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

namespace flowsizer {
namespace {

constexpr int kPendingFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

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

// The processor notes every fault itself.
void NoteFloatFaults(unsigned) {}

} // namespace flowsizer
