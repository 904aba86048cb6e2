// Results columns of the worked rectangular and round ducts, materials and faults.
#include "hydraulics/DuctResults.h"
#include "hydraulics/AirProperties.h"
#include "hydraulics/DuctFlow.h"
#include "hydraulics/DuctGeometry.h"
#include "platform/Errors.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

#include <gtest/gtest.h>

namespace flowsizer {
namespace {

// Compares the figures computed for a rectangular and a round duct with worked numbers, both raw
// and as rounded for display. One builder supplies the air, length and losses, and a table gives
// the parameterised test its sizes and expected columns; smaller tests look at the Reynolds
// number, friction factor, materials and zero sizes. Floating-point faults are held as state that
// rounding turns into an exception, so the tests that round clear that state beforehand.
constexpr TDuctMaterial kSteel = DuctMaterials[0];

// Q 1000 m³/h, 20 °C, 990 hPa, 10 m, ΣKMS 1, 1 mm sheet; Pdop and coating vary by case.
DuctRun WorkedRun(double pdop, double coatingThickness) {
    DuctRun run;
    run.Q = 1000;
    run.Density = AirDensity(20, 990);
    run.Length = 10;
    run.SumKms = 1;
    run.Pdop = pdop;
    // In metres. The sheet lies outside the nominal size, so 0.2 x 0.3 becomes 0.202 x 0.302, and
    // over 10 m its outer surface is 2·(0.202 + 0.302)·10 = 10.08, the ninth figure of both
    // rectangular cases.
    run.SheetThickness = 0.001;
    run.CoatingThickness = coatingThickness;
    return run;
}

struct ColumnCase {
    const char* name;
    double a;
    double b; // 0 for a round duct of diameter a
    double pdop;
    double coatingThickness;
    // Both arrays follow the order of Rows(), so a row moved there must move in raw and shown of
    // each case.
    std::array<double, 10> raw;
    std::array<const char*, 10> shown;
};

class WorkedColumnTest : public ::testing::TestWithParam<ColumnCase> {
protected:
    // A fault left by earlier arithmetic would otherwise surface at this test's first
    // RoundDecimals.
    void SetUp() override { ClearFloatFaults(); }
};

TEST_P(WorkedColumnTest, ShowsTheWorkedFigures) {
    const ColumnCase& c = GetParam();
    const DuctRun run = WorkedRun(c.pdop, c.coatingThickness);
    const bool round = c.b == 0;
    const TDuctResults results =
        round ? RoundDuctResults(c.a, kSteel, run) : RectangularDuctResults(c.a, c.b, kSteel, run);
    // The two shapes do not share their decimals: the fourth row shows 12.619 for the rectangle
    // but 18.85 for the round duct, whose raw value is 18.85397.
    const std::array<int, 10>& decimals = round ? kRoundColumnDecimals : kRectangularColumnDecimals;
    const std::array<double, 10> rows = results.Rows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row + 1));
        // The tolerance is relative above 1 and absolute below it: about 7.9e-12 for 79.316, but
        // 1e-13 for 0.06.
        EXPECT_NEAR(rows[row], c.raw[row], 1e-13 * std::max(1.0, std::abs(c.raw[row])));
        EXPECT_EQ(FormatGeneral(RoundDecimals(rows[row], decimals[row])), c.shown[row]);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Columns, WorkedColumnTest,
    ::testing::Values(
        ColumnCase{"RectangleWithoutCoating", 0.2, 0.3, 0, 0,
                   {4.62962962962963, 1.1055153187848474, 0.24, 12.619441010601056,
                    23.674594198449533, 79.31600000000039, 0, 0, 10.08, 0.06},
                   {"4.63", "1.11", "0.24", "12.619", "23.675", "79.316", "0", "0", "10.08",
                    "0.06"}},
        ColumnCase{"RectangleWithPdopAndCoating", 0.2, 0.3, 5, 0.01,
                   {4.62962962962963, 1.1055153187848474, 0.24, 12.619441010601056,
                    28.674594198449533, 79.31600000000039, 10.88, 0.10480000000000003, 10.08,
                    0.06},
                   {"4.63", "1.11", "0.24", "12.619", "28.675", "79.316", "10.88", "0.1048",
                    "10.08", "0.06"}},
        // The coating volume subtracts the inner circle D², not the sheet's outer circle.
        ColumnCase{"RoundWithCoating", 0.25, 0, 0, 0.01,
                   {5.6588424210451675, 1.5179465043270643, 0.25, 18.85397041297625,
                    34.03343545624689, 62.04645490839847, 8.545132017764237,
                    0.09019512508456301, 7.916813487046279, 0.04908738521234052},
                   {"5.66", "1.518", "0.25", "18.85", "34.033", "62.046", "8.545", "0.0902",
                    "7.917", "0.049"}}),
    [](const ::testing::TestParamInfo<ColumnCase>& info) { return info.param.name; });
// clang-format on

TEST(DuctFlow, GivesReynoldsNumberAndFrictionFactor) {
    const double density = AirDensity(20, 990);
    const TDuctFlow rectangle = DuctFlow(1000, RectangularArea(0.2, 0.3),
                                         RectangularEquivalentDiameter(0.2, 0.3), 0.0001, density);
    // Re is V·D over a viscosity of 1.5e-5: 4.62963·0.24/1.5e-5 = 74074.07 here, and
    // 5.65884·0.25/1.5e-5 = 94314.04 for the round duct below.
    EXPECT_NEAR(rectangle.Re, 74074.07407407407, 1e-9);
    EXPECT_NEAR(rectangle.Lambda, 0.021024994394401163, 1e-16);
    const TDuctFlow round = DuctFlow(1000, RoundArea(0.25), 0.25, 0.0001, density);
    EXPECT_NEAR(round.Re, 94314.0403507528, 1e-9);
    EXPECT_NEAR(round.Lambda, 0.02012767697039475, 1e-16);
}

TEST(DuctMaterials, OnlySteelHasMetalMass) {
    // With a 10 mm coating present, a zero Mass also shows that the coating adds nothing to it.
    const DuctRun run = WorkedRun(0, 0.01);
    EXPECT_GT(RectangularDuctResults(0.2, 0.3, DuctMaterialAt(0), run).Mass, 0);
    EXPECT_GT(RoundDuctResults(0.25, DuctMaterialAt(0), run).Mass, 0);
    // 1 to 4 are the other materials; -1 and 5 stand for a box text that is none of its items.
    for (const int index : {1, 2, 3, 4, -1, 5}) {
        SCOPED_TRACE("material " + std::to_string(index));
        EXPECT_EQ(RectangularDuctResults(0.2, 0.3, DuctMaterialAt(index), run).Mass, 0);
        EXPECT_EQ(RoundDuctResults(0.25, DuctMaterialAt(index), run).Mass, 0);
    }
}

TEST(DuctMaterials, UnknownItemHasNoRoughness) {
    EXPECT_EQ(DuctMaterialAt(-1).Roughness, 0);
    // size() is the first index past the table and stays so if materials are added, unlike the
    // literal 5 in the test above.
    EXPECT_EQ(DuctMaterialAt(static_cast<int>(DuctMaterials.size())).Roughness, 0);
}

// A zero size divides by zero; the fault waits for the first rounding of the column.
TEST(DuctResults, ZeroSizeFaultsAtTheFirstRounding) {
    const DuctRun run = WorkedRun(0, 0);
    ClearFloatFaults();
    const TDuctResults round = RoundDuctResults(0, kSteel, run);
    EXPECT_THROW(RoundDecimals(round.V, kRoundColumnDecimals[0]), EMathError);
    // Cleared again, so the fault expected from the rectangle cannot be one left over from the
    // round duct.
    ClearFloatFaults();
    const TDuctResults rectangle = RectangularDuctResults(0, 0.3, kSteel, run);
    EXPECT_THROW(RoundDecimals(rectangle.V, kRectangularColumnDecimals[0]), EMathError);
}

} // namespace
} // namespace flowsizer
