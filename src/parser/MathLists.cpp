// Sums, extremes and spreads of value lists.
#include "MathLists.h"

#include "IntegerRounding.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace flowsizer {

// Reduces lists of doubles to single numbers, with the statistics built on one another: Variance
// and PopnVariance divide TotalVariance, which takes its centre from Mean, which divides Sum.
// RoundedToInt32 is the exception, returning a new list, still of doubles, for SumInt to add up.
// The functions share no state and leave their input unchanged. An empty list gives 0 from the
// plain sums, but MinValue and MaxValue need at least one value.
std::vector<double> RoundedToInt32(std::span<const double> Values) {
    std::vector<double> rounded;
    rounded.reserve(Values.size());
    for (const double value : Values) {
        rounded.push_back(ToInt32(std::nearbyint(value)));
    }
    return rounded;
}

double Poly(double X, std::span<const double> Coefficients) {
    double result = 0;
    for (auto c = Coefficients.rbegin(); c != Coefficients.rend(); ++c) {
        // Horner's scheme from the highest coefficient down: 1, 2, 3 at X = 2 gives 3, then 3 * 2
        // + 2 = 8, then 8 * 2 + 1 = 17.
        result = result * X + *c;
    }
    return result;
}

double Sum(std::span<const double> Values) {
    double sum = 0;
    for (const double value : Values) {
        sum += value;
    }
    return sum;
}

double SumInt(std::span<const double> Values) {
    std::int64_t sum = 0;
    for (const double value : RoundedToInt32(Values)) {
        sum += static_cast<std::int64_t>(value);
        // Tested after each addition, so a partial sum out of range gives NaN even if later values
        // would bring it back: 2147483647, 1, -1 is NaN.
        if (sum < std::numeric_limits<std::int32_t>::min() ||
            sum > std::numeric_limits<std::int32_t>::max()) {
            return std::numeric_limits<double>::quiet_NaN();
        }
    }
    return static_cast<double>(sum);
}

double Mean(std::span<const double> Values) {
    return Sum(Values) / static_cast<double>(Values.size());
}

double SumOfSquares(std::span<const double> Values) {
    double sum = 0;
    for (const double value : Values) {
        sum += value * value;
    }
    return sum;
}

double MinValue(std::span<const double> Values) {
    double result = Values.front();
    for (const double value : Values) {
        // Comparisons with NaN are false: a NaN in front stays the result, a later one is skipped.
        if (result > value) {
            result = value;
        }
    }
    return result;
}

double MaxValue(std::span<const double> Values) {
    double result = Values.front();
    for (const double value : Values) {
        if (result < value) {
            result = value;
        }
    }
    return result;
}

double TotalVariance(std::span<const double> Values) {
    const double mean = Mean(Values);
    double sum = 0;
    for (const double value : Values) {
        // For 1, 2, 3, 6 the mean is 3 and the sum 4 + 1 + 0 + 9 = 14.
        sum += (value - mean) * (value - mean);
    }
    return sum;
}

double Variance(std::span<const double> Values) {
    // Also catches the empty list, whose unsigned size less 1 would wrap to a huge divisor.
    if (Values.size() < 2) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return TotalVariance(Values) / static_cast<double>(Values.size() - 1);
}

double PopnVariance(std::span<const double> Values) {
    return TotalVariance(Values) / static_cast<double>(Values.size());
}

double Norm(std::span<const double> Values) {
    return std::sqrt(SumOfSquares(Values));
}

} // namespace flowsizer
