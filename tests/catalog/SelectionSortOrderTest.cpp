// The editor's sort order: the arrangement of an exchanging selection sort, ties included.
#include "catalog/SelectionSortOrder.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace flowsizer {
namespace {

// The sort as the editor did it, one exchange per position: the reference to match.
std::vector<std::size_t> ExchangingSelectionSort(const std::vector<double>& keys) {
    std::vector<std::size_t> rows(keys.size());
    std::iota(rows.begin(), rows.end(), std::size_t{0});
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::size_t smallest = r;
        for (std::size_t k = r; k < rows.size(); ++k) {
            if (keys[rows[k]] < keys[rows[smallest]]) {
                smallest = k;
            }
        }
        std::swap(rows[r], rows[smallest]);
    }
    return rows;
}

TEST(SelectionSortOrder, MovesEqualKeysAsTheExchangesDo) {
    struct Case {
        const char* what;
        std::vector<double> keys;
        std::vector<std::size_t> order; // worked out by hand
    };
    const std::vector<Case> cases = {
        {"no rows", {}, {}},
        {"one row", {0.5}, {0}},
        {"the smallest brought forward", {0.05, 0.015, 0.05}, {1, 0, 2}},
        {"the first 0.05 sent behind the second", {0.05, 0.05, 0.015}, {2, 1, 0}},
        {"all equal stay", {0.1, 0.1, 0.1}, {0, 1, 2}},
        {"negative zero equals zero", {0.0, -0.0, -1}, {2, 1, 0}},
        {"descending", {4, 3, 2, 1}, {3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SelectionSortOrder(c.keys), c.order);
    }
}

TEST(SelectionSortOrder, MatchesTheExchangingSortOnRandomKeysWithManyTies) {
    struct Case {
        std::size_t rows;
        int distinctKeys;
    };
    for (const Case& c : {Case{2, 1}, Case{7, 2}, Case{50, 3}, Case{200, 5}, Case{500, 1},
                          Case{1000, 20}, Case{300, 1000}}) {
        for (unsigned seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.distinctKeys
                                            << " distinct keys, seed " << seed);
            std::mt19937 random(seed);
            std::uniform_int_distribution<int> pick(1, c.distinctKeys);
            std::vector<double> keys(c.rows);
            for (double& key : keys) {
                key = pick(random) * 0.005;
            }
            EXPECT_EQ(SelectionSortOrder(keys), ExchangingSelectionSort(keys));
        }
    }
}

} // namespace
} // namespace flowsizer
