// The library functions that work on a list of values.
#pragma once

#include <span>
#include <vector>

namespace flowsizer {

// Values rounded to 32-bit integers (halves to even; what does not fit gives -2^31).
std::vector<double> RoundedToInt32(std::span<const double> Values);

// Coefficients[0] + Coefficients[1] x + Coefficients[2] x^2 + ...
double Poly(double X, std::span<const double> Coefficients);
double Sum(std::span<const double> Values);
// The sum of the values as a 32-bit integer; NaN when it does not fit.
double SumInt(std::span<const double> Values);
double Mean(std::span<const double> Values);
double SumOfSquares(std::span<const double> Values);
double MinValue(std::span<const double> Values);
double MaxValue(std::span<const double> Values);
// The sum of the squared deviations from the mean.
double TotalVariance(std::span<const double> Values);
// Divisor n - 1; NaN for a single value.
double Variance(std::span<const double> Values);
double PopnVariance(std::span<const double> Values);
double Norm(std::span<const double> Values);

} // namespace flowsizer
