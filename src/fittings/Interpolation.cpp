// Linear interpolation in a published table, clamped at its ends.
#include "fittings/Interpolation.h"

namespace flowsizer::fittings {

double Interpolate(std::span<const TablePoint> table, double x) {
    if (x <= table.front().x) {
        return table.front().y;
    }
    for (std::size_t i = 1; i < table.size(); ++i) {
        const TablePoint& right = table[i];
        if (x <= right.x) {
            const TablePoint& left = table[i - 1];
            return left.y + (right.y - left.y) * (x - left.x) / (right.x - left.x);
        }
    }
    return table.back().y;
}

} // namespace flowsizer::fittings
