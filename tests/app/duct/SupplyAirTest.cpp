// The supply-air calculation of "Рассчитать" and the switch of the kind of surplus.
#include "FormFixture.h"

#include "platform/NumberText.h"

#include <string>
#include <vector>

namespace flowsizer {
namespace {

class SupplyAirTest : public FormFixture {
protected:
    // Removed air 20 °C and 50 %, supply air 15 °C and 60 %, 990 hPa.
    void StartWithWorkedStates() {
        Start();
        Form().Edit("tUdEdit", "20");
        Form().Edit("PhiEdit", "50");
        Form().Edit("OutTEdit", "15");
        Form().Edit("OutPhiEdit", "60");
    }

    double Result() { return ReadNumber(Text("RashPritVozdEdit")); }
};

TEST_F(SupplyAirTest, AllThreeSurplusFieldsAreEnabledAtStart) {
    Start();
    EXPECT_TRUE(Controls().Enabled("TeploEdit"));
    EXPECT_TRUE(Controls().Enabled("VlagaEdit"));
    EXPECT_TRUE(Controls().Enabled("kindOfTeploRg"));
}

TEST_F(SupplyAirTest, SensibleTotalAndMoistureFlowsOfTheWorkedRoom) {
    StartWithWorkedStates();
    Form().Edit("TeploEdit", "1000");
    Form().Select("kindOfTeploRg", 0);
    Form().Click("RaschetVozduhaBtn");
    EXPECT_EQ(Text("RashPritVozdEdit"), "600");

    Form().Select("kindOfTeploRg", 1);
    Form().Click("RaschetVozduhaBtn");
    EXPECT_NEAR(Result(), 402.37, 0.005);
    EXPECT_GT(Text("RashPritVozdEdit").size(), 10u) << "written unrounded";

    Form().Select("VidRasschetaRg", 1);
    Form().Edit("VlagaEdit", "500");
    Form().Click("RaschetVozduhaBtn");
    EXPECT_NEAR(Result(), 445.46, 0.005);
    EXPECT_TRUE(Controls().Notices().empty());
}

TEST_F(SupplyAirTest, WarmerSupplyAirGivesANegativeFlowWrittenUnchanged) {
    StartWithWorkedStates();
    Form().Edit("OutTEdit", "25");
    Form().Edit("TeploEdit", "1000");
    Form().Select("kindOfTeploRg", 0);
    Form().Click("RaschetVozduhaBtn");
    EXPECT_EQ(Text("RashPritVozdEdit"), "-600");
}

TEST_F(SupplyAirTest, EqualTemperaturesWriteAnInfiniteFlow) {
    StartWithWorkedStates();
    Form().Edit("OutTEdit", "20");
    Form().Edit("TeploEdit", "1000");
    Form().Select("kindOfTeploRg", 0);
    Form().Click("RaschetVozduhaBtn");
    EXPECT_EQ(Text("RashPritVozdEdit"), "INF");
    EXPECT_TRUE(Controls().Notices().empty());
}

// Every state field is read, also those the chosen formula does not need.
TEST_F(SupplyAirTest, TextThatIsNoNumberStopsTheCalculation) {
    for (const char* field : {"PBarEdit", "PhiEdit", "OutPhiEdit", "TeploEdit"}) {
        SCOPED_TRACE(field);
        StartWithWorkedStates();
        Form().Select("kindOfTeploRg", 0);
        Form().Edit(field, "x");
        Form().Click("RaschetVozduhaBtn");
        EXPECT_EQ(Controls().Notices(),
                  (std::vector<std::string>{
                      "box: Flowsizer 2.5 | 'x' is not a valid floating point value."}));
        EXPECT_EQ(Text("RashPritVozdEdit"), "0");
    }
}

TEST_F(SupplyAirTest, KindOfSurplusEnablesItsFieldAndZeroesTheOther) {
    Start();
    Form().Edit("TeploEdit", "1000");
    Form().Select("VidRasschetaRg", 1);
    EXPECT_FALSE(Controls().Enabled("TeploEdit"));
    EXPECT_FALSE(Controls().Enabled("kindOfTeploRg"));
    EXPECT_EQ(Text("TeploEdit"), "0");
    EXPECT_TRUE(Controls().Enabled("VlagaEdit"));

    Form().Edit("VlagaEdit", "500");
    Form().Select("VidRasschetaRg", 0);
    EXPECT_TRUE(Controls().Enabled("TeploEdit"));
    EXPECT_TRUE(Controls().Enabled("kindOfTeploRg"));
    EXPECT_FALSE(Controls().Enabled("VlagaEdit"));
    EXPECT_EQ(Text("VlagaEdit"), "0");
}

} // namespace
} // namespace flowsizer
