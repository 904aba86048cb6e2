// The selection sort's arrangement, found group of equal keys by group.
//
// While the sort fills positions with the rows of one key, the earliest of them is always
// the next to come, and the row it displaces has a larger key and takes its place. So the
// rows of each key arrive in the order of the positions they hold when their turn comes,
// and only the displaced rows of larger keys move in between.
#include "SelectionSortOrder.h"

#include <algorithm>
#include <numeric>

namespace flowsizer {

std::vector<std::size_t> SelectionSortOrder(std::span<const double> keys) {
    std::vector<std::size_t> byKey(keys.size());
    std::iota(byKey.begin(), byKey.end(), std::size_t{0});
    std::sort(byKey.begin(), byKey.end(),
              [keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });

    std::vector<std::size_t> rowAt = byKey;
    std::iota(rowAt.begin(), rowAt.end(), std::size_t{0});
    std::vector<std::size_t> positionOf = rowAt;
    std::size_t next = 0;
    for (auto group = byKey.begin(); group != byKey.end();) {
        const auto groupEnd = std::find_if(
            group, byKey.end(), [&](std::size_t row) { return keys[*group] < keys[row]; });
        std::sort(group, groupEnd, [&positionOf](std::size_t a, std::size_t b) {
            return positionOf[a] < positionOf[b];
        });
        for (; group != groupEnd; ++group, ++next) {
            const std::size_t row = *group;
            const std::size_t from = positionOf[row];
            const std::size_t displaced = rowAt[next];
            rowAt[from] = displaced;
            positionOf[displaced] = from;
            rowAt[next] = row;
            positionOf[row] = next;
        }
    }
    return rowAt;
}

} // namespace flowsizer
