// Air density, flow units, gravitational pressure and height, and the order of evaluation.
#include "hydraulics/AirProperties.h"
#include "hydraulics/DuctFlow.h"
#include "hydraulics/DuctGeometry.h"
#include "hydraulics/DuctLosses.h"
#include "platform/Errors.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

#include <gtest/gtest.h>

namespace flowsizer {
namespace {

std::string Shown(double value, int decimals) {
    return FormatGeneral(RoundDecimals(value, decimals));
}

TEST(AirDensity, MatchesTheWorkedDensities) {
    EXPECT_NEAR(AirDensity(20, 990), 1.1775452795812056, 1e-15);
    EXPECT_NEAR(AirDensity(-38.5, 990), 1.471802843996986, 1e-15);
}

TEST(FlowUnits, ConvertBetweenCubicMetresPerHourAndLitresPerSecond) {
    EXPECT_EQ(Shown(FlowFromLitresPerSecond(100), 3), "360");
    EXPECT_EQ(Shown(LitresPerSecondFromFlow(360), 3), "100");
    EXPECT_EQ(Shown(LitresPerSecondFromFlow(100), 3), "27.778");
}

class GravitationalTest : public ::testing::Test {
protected:
    void SetUp() override { ClearFloatFaults(); }
    const double inside = AirDensity(20, 990);
    const double outside = AirDensity(-38.5, 990);
};

TEST_F(GravitationalTest, PressureFromHeightAndBack) {
    const double pressure = GravitationalPressure(10, outside, inside);
    EXPECT_NEAR(pressure, 28.866667069188054, 1e-12);
    EXPECT_EQ(Shown(pressure, 3), "28.867");
    const double height = HeightDifference(30, outside, inside);
    EXPECT_NEAR(height, 10.392609554852855, 1e-12);
    EXPECT_EQ(Shown(height, 3), "10.393");
}

TEST_F(GravitationalTest, EqualDensitiesMakeTheHeightAFault) {
    const double height = HeightDifference(30, inside, inside);
    EXPECT_THROW(RoundDecimals(height, 3), EZeroDivide);
}

// Each formula is evaluated in its written order. These inputs give a different last bit
// under the obvious rewrites (a fused denominator, a regrouped product), so a rewrite of
// any of them shows here.
TEST(EvaluationOrder, KeepsTheLastBitOfTheWrittenOrder) {
    EXPECT_EQ(AirDensity(-50, 948), 0x1.7b6812b368c9ep+0);
    EXPECT_EQ(GravitationalPressure(5, AirDensity(-39, 1000), AirDensity(18, 1000)),
              0x1.caabfb3e62157p+3);
    EXPECT_EQ(HeightDifference(5, AirDensity(-40, 990), AirDensity(18, 990)), 0x1.b958b132967cdp+0);
    const double area = RectangularArea(0.1, 0.2);
    EXPECT_EQ(DuctFlow(500, area, RectangularEquivalentDiameter(0.1, 0.2), 0.0001, 1.2).V,
              0x1.bc71c71c71c70p+2);
}

} // namespace
} // namespace flowsizer
