// The recalculation on every change: worked grids, flow pairing, early stops and faults.
#include "FormFixture.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace flowsizer {
namespace {

using Column = std::array<std::string, 10>; // rows 1 to 10

class RecalculationTest : public FormFixture {
protected:
    Column Cells(int column) {
        Column cells;
        for (int row = 1; row <= 10; ++row) {
            cells[static_cast<std::size_t>(row - 1)] = Controls().Cell("DuctSG", row, column);
        }
        return cells;
    }
};

const Column kRectangle = {"4.63",   "1.11", "0.24", "12.619", "23.675",
                           "79.316", "0",    "0",    "10.08",  "0.06"};
const Column kRectangleWithPdopAndCoating = {"4.63",   "1.11",  "0.24",   "12.619", "28.675",
                                             "79.316", "10.88", "0.1048", "10.08",  "0.06"};
// R with 3 decimals, Pd with 2 and the coating volume with 5, unlike the rectangle.
const Column kRoundWithCoating = {"5.66",   "1.518", "0.25",   "18.85", "34.033",
                                  "62.046", "8.545", "0.0902", "7.917", "0.049"};

TEST_F(RecalculationTest, WorkedGridsWithTheirRowDecimals) {
    struct Case {
        const char* pdop;
        const char* coating;
        int column;
        const Column& expected;
    };
    const Case cases[] = {
        {"0", "0", 1, kRectangle},
        {"5", "10", 1, kRectangleWithPdopAndCoating},
        {"0", "10", 2, kRoundWithCoating},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Pdop ") + c.pdop + ", coating " + c.coating);
        StartWorkedRun();
        Form().Edit("PdopLe", c.pdop);
        Form().Edit("PokrLe", c.coating);
        EXPECT_EQ(Cells(c.column), c.expected);
    }
}

TEST_F(RecalculationTest, MetreSizesUnderADecimalComma) {
    WriteFile("settings.ini", "[main]\nmm=0\n");
    SetUserDecimalSeparator(',');
    Start();
    Form().Edit("LLe", "10");
    Form().Edit("KMSLe", "1");
    Form().Edit("DuctCb", "0,2x0,3");
    Form().Edit("DEdit", "0,25");
    Form().Edit("Qedit", "1000");
    EXPECT_EQ(Controls().Cell("DuctSG", 1, 1), "4,63");
    EXPECT_EQ(Controls().Cell("DuctSG", 5, 1), "23,675");
    EXPECT_EQ(Controls().Cell("DuctSG", 3, 2), "0,25");
}

// The window's controls, counting the writes of the results grid's cells.
class CellWriteCounter : public StoredControls {
public:
    void SetCell(GridId grid, int row, int column, const std::string& text) override {
        resultWrites += grid == Ctl::DuctSG ? 1 : 0;
        StoredControls::SetCell(grid, row, column, text);
    }
    int resultWrites = 0;
};

// One change writes each of the twenty value cells once, though the run writes fields
// (the other flow, the heat and water flows, the bore) that are themselves inputs.
TEST_F(RecalculationTest, OneKeystrokeRunsOneRecalculation) {
    CellWriteCounter controls;
    MainFormLogic logic(controls, Paths());
    logic.Create();
    for (const auto& [field, text] : {std::pair<TextId, const char*>{Ctl::LLe, "10"},
                                      {Ctl::KMSLe, "1"},
                                      {Ctl::DuctCb, "200x300"},
                                      {Ctl::DEdit, "250"}}) {
        controls.SetText(field, text);
        logic.UserChanged(field);
    }
    controls.SetFocus(Ctl::Qedit);
    for (const char* flow : {"1000", "10005"}) {
        SCOPED_TRACE(flow);
        controls.SetText(Ctl::Qedit, flow);
        controls.resultWrites = 0;
        logic.UserChanged(Ctl::Qedit);
        EXPECT_EQ(controls.resultWrites, 20);
    }
    EXPECT_EQ(controls.Text("LEdit"), "2779.167");
    EXPECT_EQ(controls.Cell("DuctSG", 1, 2), "56.62");
}

TEST_F(RecalculationTest, FlowFieldsFollowEachOtherButNeverTheFocusedOne) {
    struct Case {
        const char* field;
        const char* text;
        const char* other;
        const char* otherText;
    };
    const Case cases[] = {
        {"LEdit", "100", "Qedit", "360"},
        {"Qedit", "360", "LEdit", "100"},
        {"Qedit", "1000", "LEdit", "277.778"},
        // The edited field keeps the user's text.
        {"Qedit", "1000.0", "LEdit", "277.778"},
        {"LEdit", "2*50", "Qedit", "360"},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        Form().Edit(c.field, c.text);
        EXPECT_EQ(Text(c.field), c.text);
        EXPECT_EQ(Text(c.other), c.otherText);
    }
}

TEST_F(RecalculationTest, FlowNotAboveZeroEmptiesRowsOneToNine) {
    Start();
    EXPECT_EQ(Cells(1), Column{}) << "row 10 stays empty at start: nothing wrote it";
    StartWorkedRun();
    for (const char* flow : {"0", "-5"}) {
        Form().Edit("Qedit", "1000");
        Form().Edit("Qedit", flow);
        const Column emptied = {"", "", "", "", "", "", "", "", "", "0.06"};
        EXPECT_EQ(Cells(1), emptied) << flow;
        EXPECT_EQ(Cells(2)[0], "") << flow;
        EXPECT_EQ(Cells(2)[9], "0.049") << flow;
    }
}

TEST_F(RecalculationTest, InvalidRectangleEmptiesItsColumnAndTheRoundOneGoesOn) {
    StartWorkedRun();
    const Column before = Cells(2);
    for (const char* size : {"", "200", "200x", "x300", "200X300", "-200x300", "0.0x300"}) {
        SCOPED_TRACE(size);
        Form().Edit("DuctCb", "200x300");
        Form().Edit("DEdit", "200");
        Form().Edit("DuctCb", size);
        EXPECT_EQ(Cells(1), (Column{"", "", "", "", "", "", "", "", "", "0.06"}));
        Form().Edit("DEdit", "250");
        EXPECT_EQ(Cells(2), before);
    }
}

TEST_F(RecalculationTest, NoDiameterEmptiesTheRoundColumn) {
    StartWorkedRun();
    for (const char* diameter : {"", "0", "-5", "0,"}) {
        SCOPED_TRACE(std::string("DEdit '") + diameter + "'");
        Form().Edit("DEdit", "250");
        Form().Edit("DEdit", diameter);
        EXPECT_EQ(Cells(2), (Column{"", "", "", "", "", "", "", "", "", "0.049"}));
        EXPECT_EQ(Cells(1), kRectangle);
    }
}

// An invalid rectangle is emptied before the temperature test ends the run.
TEST_F(RecalculationTest, DashOrEmptyTemperatureEndsTheRun) {
    for (const char* temperature : {"-", ""}) {
        SCOPED_TRACE(std::string("tEdit '") + temperature + "'");
        StartWorkedRun();
        Form().Edit("tEdit", temperature);
        Form().Edit("RaznHEdit", "10");
        const std::string pressure = Text("NaporLe");
        const std::string heat = Text("RashodteplotiLe");
        Form().Edit("DEdit", "315");
        Form().Edit("OutTempLe", "-20");
        Form().Edit("DuctCb", "200");
        EXPECT_EQ(Controls().Cell("DuctSG", 3, 2), "0.25");
        EXPECT_EQ(Controls().Cell("DuctSG", 1, 1), "");
        EXPECT_EQ(Text("NaporLe"), pressure);
        EXPECT_EQ(Text("RashodteplotiLe"), heat);
    }
}

TEST_F(RecalculationTest, EmptiedLengthAndCoatingAreRefilledWithZero) {
    StartWorkedRun();
    Form().Edit("LLe", "");
    EXPECT_EQ(Text("LLe"), "0");
    EXPECT_EQ(Controls().Cell("DuctSG", 5, 1), "12.619") << "P is Pd alone without a length";
    Form().Edit("PokrLe", "");
    EXPECT_EQ(Text("PokrLe"), "0");
}

TEST_F(RecalculationTest, RejectedLossExpressionStopsBeforeTheColumns) {
    for (const char* field : {"KMSLe", "PdopLe"}) {
        SCOPED_TRACE(field);
        StartWorkedRun();
        Form().Edit(field, "");
        Form().Edit("DEdit", "315");
        EXPECT_EQ(Controls().Cell("DuctSG", 3, 2), "0.25");
        EXPECT_EQ(Text(field), "");
    }
}

TEST_F(RecalculationTest, HalfTypedThicknessCountsAsNone) {
    struct Case {
        const char* field;
        const char* text;
        int row;
        const char* shown;
    };
    const Case cases[] = {
        {"DeltaLe", "0.", 6, "0"}, {"DeltaLe", "0,", 6, "0"}, {"DeltaLe", "0.", 9, "10"},
        {"PokrLe", "0.", 7, "0"},  {"PokrLe", "0,", 8, "0"},  {"DeltaLe", "2", 6, "159.264"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        StartWorkedRun();
        Form().Edit("PokrLe", "10");
        Form().Edit(c.field, c.text);
        EXPECT_EQ(Controls().Cell("DuctSG", c.row, 1), c.shown);
    }
}

TEST_F(RecalculationTest, OnlySteelHasMetalMass) {
    StartWorkedRun();
    Form().Select("MaterialCb", 2);
    Form().Select("MaterialDCb", 4);
    EXPECT_EQ(Controls().Cell("DuctSG", 6, 1), "0");
    EXPECT_EQ(Controls().Cell("DuctSG", 6, 2), "0");
    EXPECT_EQ(Controls().Cell("DuctSG", 9, 1), "10.08") << "paint area needs no metal";
}

// A zero diameter divides by zero: the round column and everything after it keep
// their texts, while the rectangle before it is recalculated.
TEST_F(RecalculationTest, ZeroDiameterFaultKeepsTheRoundColumnAndTheLaterSteps) {
    for (const char* diameter : {"0.", "0.0"}) {
        SCOPED_TRACE(diameter);
        StartWorkedRun();
        const Column round = Cells(2);
        const std::string pressure = Text("NaporLe");
        const std::string heat = Text("RashodteplotiLe");
        const std::string water = Text("RashodVodiLe");
        Form().Edit("DEdit", diameter);
        Form().Edit("RaznHEdit", "10");
        Form().Edit("OutTempLe", "-20");
        Form().Edit("DuctCb", "300x200");
        Form().Edit("LLe", "20");
        EXPECT_EQ(Cells(1)[5], "158.632") << "the rectangle of the new length";
        EXPECT_EQ(Cells(2), round);
        EXPECT_EQ(Text("NaporLe"), pressure);
        EXPECT_EQ(Text("RashodteplotiLe"), heat);
        EXPECT_EQ(Text("RashodVodiLe"), water);
    }
}

TEST_F(RecalculationTest, GravitationalStepByDirection) {
    StartWorkedRun();
    Form().Edit("RaznHEdit", "10");
    Form().Edit("Qedit", "900");
    EXPECT_EQ(Text("NaporLe"), "28.867");
    Form().Select("RaznVis_GravDavl", 1);
    Form().Edit("NaporLe", "30");
    Form().Edit("Qedit", "1000");
    EXPECT_EQ(Text("RaznHEdit"), "10.393");
}

TEST_F(RecalculationTest, EqualTemperaturesStopTheHeightButWriteTheHeat) {
    StartWorkedRun();
    Form().Select("RaznVis_GravDavl", 1);
    Form().Edit("NaporLe", "30");
    Form().Edit("Qedit", "900");
    ASSERT_EQ(Text("RaznHEdit"), "10.393");
    const std::string water = Text("RashodVodiLe");
    Form().Edit("OutTempLe", "20");
    EXPECT_EQ(Text("RashodteplotiLe"), "0");
    EXPECT_EQ(Text("RaznHEdit"), "10.393");
    EXPECT_EQ(Text("RashodVodiLe"), water) << "the heater steps after the fault do not run";
}

} // namespace
} // namespace flowsizer
