// Conversions of doubles to integers shared by the operators and the function library.
#pragma once

#include <cstdint>

namespace flowsizer {

// x rounded to the nearest integer, halves to even; NaN, infinities and values outside the
// signed 64-bit range give -2^63.
std::int64_t RoundToInt64(double x);
// x truncated toward zero, with the same rule for values it cannot hold.
std::int64_t TruncToInt64(double x);
// An integral value as a 32-bit integer; NaN and values outside the range give -2^31.
std::int32_t ToInt32(double integral);

} // namespace flowsizer
