// Non-trapping arithmetic with sticky fault flags, and the display rounding that
// turns a pending fault into an error.
#pragma once

#include <cfenv>

namespace flowsizer {

// The six exception flags of the floating-point unit, as a mask bit set.
enum FloatException : unsigned {
    feInvalid = 1u << 0,
    feDenormal = 1u << 1,
    feZeroDivide = 1u << 2,
    feOverflow = 1u << 3,
    feUnderflow = 1u << 4,
    feInexact = 1u << 5,
};
inline constexpr unsigned kAllFloatExceptions = 0x3F;

// Which exceptions are masked (do not trap) on this thread.
unsigned FloatExceptionMask();
void SetFloatExceptionMask(unsigned mask);

void ClearFloatFaults();
// Throws EInvalidOp, EZeroDivide or EOverflow for a pending fault of that kind
// (in that order of precedence) and clears the flags; does nothing otherwise.
void RaisePendingFloatFault();

// Keeps the pending faults of the enclosing arithmetic as they were over a scope whose own
// arithmetic is no business of the display rounding (drawing, say).
class KeptFloatFaults {
public:
    KeptFloatFaults() { std::fegetexceptflag(&flags_, FE_ALL_EXCEPT); }
    ~KeptFloatFaults() { std::fesetexceptflag(&flags_, FE_ALL_EXCEPT); }
    KeptFloatFaults(const KeptFloatFaults&) = delete;
    KeptFloatFaults& operator=(const KeptFloatFaults&) = delete;

private:
    std::fexcept_t flags_{};
};

// x rounded to `decimals` decimals, halves to even. Raises a pending fault first,
// and an overflow of its own; an infinity or NaN with no pending fault passes.
double RoundDecimals(double x, int decimals);

} // namespace flowsizer
