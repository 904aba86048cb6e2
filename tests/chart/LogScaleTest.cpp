// Logarithmic spacing and cutting polylines to the box on log-log axes.
#include "chart/LogScale.h"

#include <gtest/gtest.h>

namespace flowsizer {
namespace {

TEST(LogScaleTest, LogSpacedKeepsARatioAndExactEnds) {
    const std::vector<double> values = LogSpaced(0.05, 2.5, 64);
    ASSERT_EQ(values.size(), 64u);
    EXPECT_EQ(values.front(), 0.05);
    EXPECT_EQ(values.back(), 2.5);
    // The ratio between neighbours is 50^(1/63) = 1.06406…
    for (std::size_t i = 1; i < values.size(); ++i) {
        EXPECT_NEAR(values[i] / values[i - 1], 1.064064067859974, 1e-13);
    }
    EXPECT_EQ(LogSpaced(3, 7, 1), std::vector<double>{3});
    EXPECT_TRUE(LogSpaced(3, 7, 0).empty());
}

struct ClipCase {
    const char* what;
    ChartPolyline polyline;
    ChartPolyline expected;
};

TEST(LogScaleTest, ClipToBoxCutsOnTheEdges) {
    const ChartBox box{{10, 1000}, {1, 100}};
    const ClipCase cases[] = {
        {"inside", {{10, 1}, {100, 10}, {1000, 100}}, {{10, 1}, {100, 10}, {1000, 100}}},
        // log L 2→3, log R 1→3: the top edge log R 2 is halfway, at L 10^2.5.
        {"leaves at the top", {{100, 10}, {1000, 1000}}, {{100, 10}, {316.22776601683796, 100}}},
        // log L 0→3, log R 2→−1: enters at a third, leaves at two thirds.
        {"crosses the box", {{1, 100}, {1000, 0.1}}, {{10, 10}, {100, 1}}},
        // Hand value: log R from log 50 to 3 reaches 2 at t 0.2313782, log L 2.5981037.
        {"leaves in the middle of a longer polyline",
         {{100, 10}, {300, 50}, {1000, 1000}, {2000, 2000}},
         {{100, 10}, {300, 50}, {396.3729459724609, 100}}},
        {"outside", {{1, 0.1}, {5, 0.5}, {2000, 0.9}}, {}},
        {"a single point inside", {{50, 5}}, {{50, 5}}},
    };
    for (const ClipCase& c : cases) {
        const ChartPolyline clipped = ClipToBox(c.polyline, box);
        ASSERT_EQ(clipped.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < clipped.size(); ++i) {
            EXPECT_NEAR(clipped[i].flow, c.expected[i].flow, c.expected[i].flow * 1e-12) << c.what;
            EXPECT_NEAR(clipped[i].loss, c.expected[i].loss, c.expected[i].loss * 1e-12) << c.what;
        }
    }
}

TEST(LogScaleTest, EndsOnAnEdgeLieExactlyOnIt) {
    const ChartBox box;
    const ChartPolyline clipped = ClipToBox({{5, 0.003}, {300000, 90}}, box);
    ASSERT_EQ(clipped.size(), 2u);
    // Whichever edge each end lies on carries the box's own value, not a near one.
    EXPECT_TRUE(clipped.front().flow == 10 || clipped.front().loss == 0.01);
    EXPECT_TRUE(clipped.back().flow == 100000 || clipped.back().loss == 30);
    EXPECT_TRUE(box.Contains(clipped.front()));
    EXPECT_TRUE(box.Contains(clipped.back()));
}

} // namespace
} // namespace flowsizer
