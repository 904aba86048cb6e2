// The heater piping unit: heat and water flow at the end of the recalculation, the bore
// selection of "Подбор" and the water velocity.
#include "FormFixture.h"

#include <string>

namespace flowsizer {
namespace {

using HeaterUnitTest = FormFixture;

TEST_F(HeaterUnitTest, RecalculationEndsWithHeatWaterFlowBoreAndVelocity) {
    Start();
    // 0.278 · Q · ρ(20 °C, 990 hPa) · 58.5 K rounds to 10000 W for this flow.
    Form().Edit("Qedit", "522.1817894275141");
    EXPECT_EQ(Text("RashodteplotiLe"), "10000");
    EXPECT_EQ(Text("RashodVodiLe"), "0.0955");
    EXPECT_EQ(Text("DtrubiCb"), "15");
    EXPECT_EQ(Text("VVodiLe"), "0.54");
}

TEST_F(HeaterUnitTest, HeatFlowOfAirAtTwelveTenthsKilogramPerCubicMetre) {
    Start();
    Form().Edit("OutTempLe", "-26");
    // The pressure at which air of 20 °C weighs 1.2 kg/m³.
    Form().Edit("PBarEdit", "1008.8463924186948");
    Form().Edit("Qedit", "1000");
    EXPECT_EQ(Text("RashodteplotiLe"), "15345.6");
}

TEST_F(HeaterUnitTest, EqualTemperaturesGiveNoHeatAndTheSmallestBore) {
    Start();
    Form().Edit("RashodVodiLe", "1");
    Form().Click("btn_diam");
    ASSERT_EQ(Text("DtrubiCb"), "40");
    Form().Edit("Qedit", "1000");
    Form().Edit("OutTempLe", "20");
    EXPECT_EQ(Text("RashodteplotiLe"), "0");
    EXPECT_EQ(Text("RashodVodiLe"), "0");
    EXPECT_EQ(Text("DtrubiCb"), "10");
    EXPECT_EQ(Text("VVodiLe"), "0");
}

// With no air flow the recalculation stops early, so the button works on the typed flow.
TEST_F(HeaterUnitTest, BoreButtonSelectsTheFirstBoreThatIsLargeEnough) {
    struct Case {
        const char* waterFlow;
        const char* maxVelocity;
        const char* bore;
        const char* velocity;
    };
    const Case cases[] = {
        {"0.0955", "1", "15", "0.54"},
        {"0", "1", "10", "0"},
        // Just within 25 mm at 1 m/s.
        {"0.490873852123405", "1", "25", "1"},
        {"20", "1", "125", "1.63"},
        {"0.0955", "0", "125", "0.008"},
        {"0.0955", "-1", "125", "0.008"},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.waterFlow) + " l/s at " + c.maxVelocity + " m/s");
        Form().Edit("DtrubiCb", "65");
        Form().Edit("VOgrVodiLe", c.maxVelocity);
        Form().Edit("RashodVodiLe", c.waterFlow);
        Form().Click("btn_diam");
        EXPECT_EQ(Text("DtrubiCb"), c.bore);
        EXPECT_EQ(Text("VVodiLe"), c.velocity);
    }
    EXPECT_TRUE(Controls().Notices().empty());
}

TEST_F(HeaterUnitTest, BoreButtonReportsATextThatIsNoNumber) {
    Start();
    Form().Edit("VVodiLe", "old");
    Form().Edit("VOgrVodiLe", "1,5");
    Form().Click("btn_diam");
    EXPECT_EQ(Controls().Notices(),
              (std::vector<std::string>{"box: Flowsizer 2.5 | '1,5' is not a valid floating "
                                        "point value."}));
    EXPECT_EQ(Text("VVodiLe"), "old");
}

TEST_F(HeaterUnitTest, EqualWaterTemperaturesStopSilently) {
    Start();
    Form().Edit("Qedit", "1000");
    const std::string water = Text("RashodVodiLe");
    const std::string bore = Text("DtrubiCb");
    Form().Edit("TVodiVihodLe", "95");
    EXPECT_EQ(Text("RashodVodiLe"), water);
    EXPECT_EQ(Text("DtrubiCb"), bore);
    EXPECT_TRUE(Controls().Notices().empty());
}

} // namespace
} // namespace flowsizer
