// The pseudo-random draws of the library, from one process-wide generator seeded once from
// the clock.
#pragma once

#include <cstddef>
#include <cstdint>

namespace flowsizer {

// 0 ... Range - 1; 0 when Range is below 1.
std::int64_t RandomInteger(std::int64_t Range);
// From the smaller of A and B up to but not including the larger; A when they are equal.
std::int64_t RandomRange(std::int64_t A, std::int64_t B);
// One of Count positions with equal chances; Count must be above 0.
std::size_t RandomPosition(std::size_t Count);
// Normally distributed with the given mean and standard deviation.
double RandomGauss(double Mean, double StdDev);

} // namespace flowsizer
