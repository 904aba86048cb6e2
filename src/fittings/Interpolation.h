// Linear interpolation in a published table, clamped at its ends.
#pragma once

#include <span>

namespace flowsizer::fittings {

struct TablePoint {
    double x;
    double y;
};

// The table's x ascend. Below the first x the first y, above the last x the last y.
double Interpolate(std::span<const TablePoint> table, double x);

} // namespace flowsizer::fittings
