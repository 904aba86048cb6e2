// Random draws from the generator seeded at first use.
#include "MathRandom.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace flowsizer {
namespace {

// Draws whole numbers, positions and normal values from one function-local generator, which is
// seeded from the clock on the first draw of any kind and advances with each later one. Every
// routine builds its distribution anew, so only the generator carries state between calls.
std::mt19937_64& Generator() {
    static std::mt19937_64 generator(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

} // namespace

std::int64_t RandomInteger(std::int64_t Range) {
    if (Range < 1) {
        return 0;
    }
    return std::uniform_int_distribution<std::int64_t>(0, Range - 1)(Generator());
}

// The arguments may come in either order: (5, 2) draws from 2, 3 or 4.
std::int64_t RandomRange(std::int64_t A, std::int64_t B) {
    const auto [low, high] = std::minmax(A, B);
    if (low == high) {
        return low;
    }
    return std::uniform_int_distribution<std::int64_t>(low, high - 1)(Generator());
}

std::size_t RandomPosition(std::size_t Count) {
    return std::uniform_int_distribution<std::size_t>(0, Count - 1)(Generator());
}

double RandomGauss(double Mean, double StdDev) {
    return Mean + StdDev * std::normal_distribution<double>(0.0, 1.0)(Generator());
}

} // namespace flowsizer
