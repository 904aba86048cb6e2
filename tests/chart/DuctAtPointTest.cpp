// The round duct under the cursor: the diameter and velocity that give a point's loss.
#include "chart/DuctAtPoint.h"

#include <gtest/gtest.h>

namespace flowsizer {
namespace {

constexpr double kDensityAt20 = 1.1775452795812056; // t 20 °C, p 990 hPa

struct PointCase {
    ChartPoint point;
    int material;
    double diameter;
    double velocity;
};

TEST(DuctAtPointTest, FindsTheDiameterOfHandCalculatedPoints) {
    const PointCase cases[] = {
        // 250 mm steel at 1000 m³/h, and at 4 m/s.
        {{1000, 1.5179465043270643}, 0, 0.25, 5.6588424210451675},
        {{706.8583470577034, 0.804622856918764}, 0, 0.25, 4},
        // 500 mm brick at 5000 m³/h.
        {{5000, 1.9555241336458749}, 2, 0.5, 7.07355302630646},
    };
    for (const PointCase& c : cases) {
        const auto duct = RoundDuctAt(c.point, DuctMaterials[c.material], kDensityAt20);
        ASSERT_TRUE(duct) << c.point.flow;
        EXPECT_NEAR(duct->diameter, c.diameter, c.diameter * 1e-12);
        EXPECT_NEAR(duct->velocity, c.velocity, c.velocity * 1e-11);
    }
}

TEST(DuctAtPointTest, NoDuctOutsideTheSearchedDiameters) {
    const TDuctMaterial steel = DuctMaterials[0];
    EXPECT_FALSE(RoundDuctAt({0, 1}, steel, kDensityAt20));
    EXPECT_FALSE(RoundDuctAt({1000, 0}, steel, kDensityAt20));
    // Losses a 1 mm duct cannot reach.
    EXPECT_FALSE(RoundDuctAt({10, 1e12}, steel, kDensityAt20));
}

} // namespace
} // namespace flowsizer
