// Double to integer conversions with a fixed result for what does not fit.
#include "IntegerRounding.h"

#include "platform/NotedFloatFaults.h"

#include <cmath>
#include <limits>

namespace flowsizer {
namespace {

constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo31 = 2147483648.0;

// The processor's comparison of a NaN below is an invalid operation.
void NoteNaN(double x) {
    if (kNotedFloatFaults && std::isnan(x)) {
        NoteFloatFaults(feInvalid);
    }
}

std::int64_t ToInt64(double integral) {
    NoteNaN(integral);
    if (!(integral >= -kTwoTo63 && integral < kTwoTo63)) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(integral);
}

} // namespace

std::int64_t RoundToInt64(double x) {
    return ToInt64(std::nearbyint(x));
}

std::int64_t TruncToInt64(double x) {
    return ToInt64(std::trunc(x));
}

std::int32_t ToInt32(double integral) {
    NoteNaN(integral);
    if (!(integral >= -kTwoTo31 && integral < kTwoTo31)) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(integral);
}

} // namespace flowsizer
