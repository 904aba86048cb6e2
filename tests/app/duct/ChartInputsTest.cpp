// The chart's inputs read from the window's fields, and its redraw after each recalculation.
#include "FormFixture.h"

#include "app/duct/ChartInputs.h"

#include <cfenv>

namespace flowsizer {
namespace {

class ChartInputsTest : public FormFixture {
protected:
    std::optional<ChartInputs> Read() { return ReadChartInputs(Form().Logic().GetForm()); }

    HeadlessForm& StartWithDucts() {
        Start();
        Form().Edit("DuctCb", "200x300");
        Form().Edit("DEdit", "250");
        Form().Edit("Qedit", "1000");
        return Form();
    }
};

TEST_F(ChartInputsTest, TheAirTheRoundWallTheCatalogueAndBothDucts) {
    StartWithDucts();
    Form().Edit("tEdit", "-20");
    Form().Edit("PBarEdit", "1013");
    Form().RunStep("MaterialDCb:=2");
    const std::optional<ChartInputs> inputs = Read();
    ASSERT_TRUE(inputs);
    EXPECT_EQ(inputs->conditions.temperature, -20);
    EXPECT_EQ(inputs->conditions.pressure, 1013);
    EXPECT_EQ(inputs->conditions.material.Caption, "Кирпичный");
    EXPECT_EQ(inputs->diameters, (std::vector<double>{0.1, 0.2}));
    ASSERT_TRUE(inputs->roundDuct);
    EXPECT_EQ(inputs->roundDuct->flow, 1000);
    EXPECT_EQ(inputs->roundDuct->diameter, 0.25);
    ASSERT_TRUE(inputs->rectangularDuct);
    EXPECT_EQ(inputs->rectangularDuct->a, 0.2);
    EXPECT_EQ(inputs->rectangularDuct->b, 0.3);
    EXPECT_EQ(inputs->rectangularDuct->material.Caption, "Стальной");
}

struct FieldCase {
    const char* field;
    const char* text;
    bool chart;
    bool roundDuct;
    bool rectangularDuct;
};

TEST_F(ChartInputsTest, FieldsThatHoldNoValue) {
    const FieldCase cases[] = {
        {"tEdit", "-", false, false, false},    {"PBarEdit", "99O", false, false, false},
        {"tEdit", "-273", false, false, false}, // no density
        {"Qedit", "2*", true, false, false},    {"Qedit", "0", true, false, false},
        {"DEdit", "", true, false, true},       {"DEdit", "0.", true, false, true},
        {"DuctCb", "200x", true, true, false},  {"DuctCb", "200x300x400", true, true, false},
    };
    for (const FieldCase& c : cases) {
        StartWithDucts();
        Form().Edit(c.field, c.text);
        const std::optional<ChartInputs> inputs = Read();
        ASSERT_EQ(inputs.has_value(), c.chart) << c.field << "=" << c.text;
        if (inputs) {
            EXPECT_EQ(inputs->roundDuct.has_value(), c.roundDuct) << c.field << "=" << c.text;
            EXPECT_EQ(inputs->rectangularDuct.has_value(), c.rectangularDuct)
                << c.field << "=" << c.text;
        }
    }
}

TEST_F(ChartInputsTest, AMissingCatalogueLeavesTheChartWithoutCurves) {
    StartWithDucts();
    std::filesystem::remove(folder_ / "RoundDuct.txt");
    const std::optional<ChartInputs> inputs = Read();
    ASSERT_TRUE(inputs);
    EXPECT_TRUE(inputs->diameters.empty());
    EXPECT_TRUE(inputs->roundDuct);
}

TEST_F(ChartInputsTest, PendingFaultsOfTheWindowStayAsTheyWere) {
    StartWithDucts();
    Form().Edit("Qedit", "1/0"); // the chart reads an infinite flow: no marks
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double zero = 0;
    volatile double infinite = 1 / zero;
    (void)infinite;
    ASSERT_TRUE(std::fetestexcept(FE_DIVBYZERO));
    const std::optional<ChartInputs> inputs = Read();
    ASSERT_TRUE(inputs);
    EXPECT_FALSE(inputs->roundDuct);
    EXPECT_TRUE(std::fetestexcept(FE_DIVBYZERO));
    EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_OVERFLOW));
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_TRUE(Read());
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW));
}

TEST_F(ChartInputsTest, EveryRecalculationTellsTheChart) {
    Start();
    int recalculations = 0;
    Form().Logic().GetForm().SetRecalculatedHandler([&] { ++recalculations; });
    Form().Edit("tEdit", "25");
    EXPECT_GT(recalculations, 0);
    recalculations = 0;
    Form().Edit("tEdit", "-"); // a run that stops early tells it too
    EXPECT_GT(recalculations, 0);
    recalculations = 0;
    Form().Edit("NaporLe", "5"); // no recalculation
    EXPECT_EQ(recalculations, 0);
}

} // namespace
} // namespace flowsizer
