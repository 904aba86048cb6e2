// Moist-air states and the three supply-air formulas on the worked room.
#include "auxcalc/SupplyAirFlow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace flowsizer {
namespace {

constexpr double kPressure = 99000; // 990 hPa

TEST(MoistAirState, GivesVapourPressureMoistureAndEnthalpy) {
    struct Case {
        double temperature;
        double humidity;
        double saturationPressure;
        double moistureContent;
        double enthalpy;
    };
    const Case cases[] = {
        {20, 50, 2337.0, 7.429, 38.94},
        {15, 60, 1704.8, 6.494, 31.49},
        // Dry air holds no moisture and its enthalpy is that of the air alone.
        {20, 0, 2337.0, 0, 20.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.temperature) + " °C, " + std::to_string(c.humidity) + " %");
        const MoistAir state = MoistAirState(c.temperature, c.humidity, kPressure);
        EXPECT_NEAR(state.SaturationPressure, c.saturationPressure, 0.1);
        EXPECT_NEAR(state.MoistureContent, c.moistureContent, 0.001);
        EXPECT_NEAR(state.Enthalpy, c.enthalpy, 0.01);
    }
}

TEST(SupplyAirFlow, AssimilatesHeatOrMoistureOfTheWorkedRoom) {
    const MoistAir removed = MoistAirState(20, 50, kPressure);
    const MoistAir supply = MoistAirState(15, 60, kPressure);
    EXPECT_EQ(SensibleHeatAirFlow(1000, 20, 15), 600);
    EXPECT_NEAR(TotalHeatAirFlow(1000, removed.Enthalpy, supply.Enthalpy), 402.37, 0.01);
    EXPECT_NEAR(MoistureAirFlow(500, removed.MoistureContent, supply.MoistureContent), 445.46,
                0.01);
}

TEST(SupplyAirFlow, WarmerSupplyAirGivesANegativeFlow) {
    EXPECT_EQ(SensibleHeatAirFlow(1000, 15, 20), -600);
}

// No guard: equal states divide by zero and the result is infinite or undefined.
TEST(SupplyAirFlow, EqualStatesGiveNoFiniteFlow) {
    EXPECT_TRUE(std::isinf(SensibleHeatAirFlow(1000, 20, 20)));
    EXPECT_TRUE(std::isnan(MoistureAirFlow(0, 7, 7)));
}

} // namespace
} // namespace flowsizer
