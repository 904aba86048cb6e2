// The fan curve's interpolation against scipy's PchipInterpolator (Fritsch–Butland slopes,
// the same scheme), run outside the program on the points below; the efficiency and power
// of a fan by hand.
#include "network/PchipCurve.h"
#include "network/FanCurves.h"

#include <gtest/gtest.h>

#include <cmath>

namespace flowsizer {
namespace {

TEST(PchipCurve, MatchesScipyInsideAndFollowsTheEndSlopeBeyond) {
    const PchipCurve curve({1000, 2000, 2500, 4000, 6000}, {500, 480, 400, 390, 100});
    struct Case {
        double x, value, slope;
    };
    // scipy.interpolate.PchipInterpolator(x, y)(v) and .derivative()(v).
    const Case cases[] = {
        {1000, 500.0, 0.0},
        {1200, 499.1654054054054, -0.008302702702702702},
        {1999, 480.03890107999996, -0.03888324000000001},
        {2200, 449.7635071291764, -0.22089193445413915},
        {3000, 395.4052329048973, -0.004816672238939042},
        {3999, 390.0122036218993, -0.012190600071570804},
        {5000, 297.95774227444235, -0.15843393275063283},
        {6000, 100.00000000000007, -0.22404761904761902},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(curve(c.x), c.value, 1e-11 * c.value);
        EXPECT_NEAR(curve.Slope(c.x), c.slope, 1e-11 + 1e-10 * std::abs(c.slope));
    }
    // Monotone data give a monotone curve: no overshoot between 2500 and 4000.
    for (double x = 1000; x <= 6000; x += 10) {
        EXPECT_LE(curve(x + 10), curve(x) + 1e-9) << x;
    }
    // Beyond the points: straight on with the end slopes.
    EXPECT_DOUBLE_EQ(curve(500), 500);
    EXPECT_NEAR(curve(7000), 100 - 0.22404761904761902 * 1000, 1e-9);
}

TEST(PchipCurve, TwoPointsAreAStraightLine) {
    const PchipCurve line({0, 10}, {5, 0});
    EXPECT_DOUBLE_EQ(line(2.5), 3.75);
    EXPECT_DOUBLE_EQ(line.Slope(7), -0.5);
}

// 3600 m³/h = 1 m³/s at 500 Pa is 500 W of air power: at η 0.5 the shaft takes 1 kW; a
// shaft power of 1.25 kW means η 0.4.
TEST(FanCurves, EfficiencyAndPowerConvertIntoEachOther) {
    Fan byEfficiency;
    byEfficiency.points = {{1800, 600, 0.4, std::nullopt}, {5400, 400, 0.6, std::nullopt}};
    const FanPoint a = FanCurves(byEfficiency).At(3600);
    ASSERT_TRUE(a.efficiency && a.power);
    EXPECT_DOUBLE_EQ(a.pressure, 500);
    EXPECT_DOUBLE_EQ(*a.efficiency, 0.5);
    EXPECT_DOUBLE_EQ(*a.power, 1);

    Fan byPower;
    byPower.points = {{1800, 600, std::nullopt, 1}, {5400, 400, std::nullopt, 1.5}};
    const FanPoint b = FanCurves(byPower).At(3600);
    EXPECT_DOUBLE_EQ(*b.power, 1.25);
    EXPECT_DOUBLE_EQ(*b.efficiency, 0.4);

    const FanPoint outside = FanCurves(byPower).At(6000);
    EXPECT_FALSE(outside.inRange);
    EXPECT_FALSE(outside.efficiency);
    EXPECT_DOUBLE_EQ(outside.pressure, 400 - 200.0 / 3600 * 600);
}

} // namespace
} // namespace flowsizer
