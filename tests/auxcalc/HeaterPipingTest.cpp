// Heater piping formulas and the choice of the standard bore.
#include "auxcalc/HeaterPiping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace flowsizer {
namespace {

TEST(HeaterPiping, WorkedHeatAndWaterFlows) {
    EXPECT_NEAR(HeatFlow(1000, 1.2, 20, -26), 15345.6, 1e-9);
    EXPECT_NEAR(WaterFlow(10000, 95, 70), 9.5465e-5, 1e-9);
    EXPECT_NEAR(RequiredBore(0.0955, 1), 11.027, 0.001);
    EXPECT_NEAR(WaterVelocity(0.0955, 15), 0.5404, 0.0001);
}

TEST(HeaterPiping, SelectsTheFirstBoreNotSmallerThanRequired) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    struct Case {
        double required;
        int bore;
    };
    const Case cases[] = {
        {0, 10},  {-5, 10},     {9.99, 10}, {10, 10},        {10.0001, 15},    {11.03, 15},
        {32, 32}, {100.5, 125}, {125, 125}, {125.0001, 125}, {kInfinity, 125}, {kNaN, 125},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SelectBore(c.required), c.bore) << c.required;
    }
}

// A maximum velocity of 0 needs an infinite bore, a negative one an undefined bore.
TEST(HeaterPiping, NoPositiveMaximumVelocityEndsAtTheLargestBore) {
    EXPECT_EQ(SelectBore(RequiredBore(0.1, 0)), 125);
    EXPECT_TRUE(std::isnan(RequiredBore(0.1, -1)));
    EXPECT_EQ(SelectBore(RequiredBore(0.1, -1)), 125);
    EXPECT_EQ(SelectBore(RequiredBore(0, 1)), 10);
}

} // namespace
} // namespace flowsizer
