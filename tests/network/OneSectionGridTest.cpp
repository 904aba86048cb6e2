// A network of one section gives exactly the values of the window's results grid for the
// same inputs: the same functions, the same order of operations, the same bits.
#include "NetworkBuilder.h"
#include "app/duct/FormFixture.h"
#include "network/NetworkCalculation.h"

#include "hydraulics/AirProperties.h"
#include "hydraulics/DuctResults.h"
#include "hydraulics/SizeText.h"
#include "platform/FloatingPoint.h"
#include "platform/NumberText.h"

#include <gtest/gtest.h>

namespace flowsizer {
namespace {

struct GridCase {
    SectionShape shape;
    const char* size;
    const char* pdop;
    int column;
    double dP; // by hand from the formulas
};

class OneSectionGridTest : public FormFixture {};

TEST_F(OneSectionGridTest, EqualsTheResultsGridToTheBit) {
    const GridCase cases[] = {
        {kRound, "250", "0", 2, 34.03343545624689},
        {kRect, "200x300", "5", 1, 28.674594198449533},
        {kRound, "160", "2*sin(1)+1/3", 2, 0},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.size);
        Start();
        Form().Edit("LLe", "10");
        Form().Edit("KMSLe", "1");
        Form().Edit("PdopLe", c.pdop);
        Form().Edit(c.shape == kRound ? "DEdit" : "DuctCb", c.size);
        Form().Edit("Qedit", "1000");

        flowsizer::Form& window = Form().Logic().GetForm();
        NetworkProject project;
        project.air.t = window.Number(Ctl::tEdit);
        project.air.p = window.Number(Ctl::PBarEdit);
        const ComboBoxId materialBox = c.shape == kRound ? Ctl::MaterialDCb : Ctl::MaterialCb;
        project.sections = {Section(1, std::nullopt, Text("Qedit"), Text("LLe"), c.shape, c.size,
                                    Text("KMSLe"), Text("PdopLe"),
                                    window.ComboItemIndex(materialBox))};
        NetworkExpressions expressions;
        const NetworkResult network = CalculateNetwork(project, {}, expressions);
        ASSERT_TRUE(network.computed);
        const SectionResult& section = network.sections.front();

        DuctRun run;
        run.Q = window.Expression(Ctl::Qedit);
        run.Length = window.Expression(Ctl::LLe);
        run.SumKms = window.Expression(Ctl::KMSLe);
        run.Pdop = window.Expression(Ctl::PdopLe);
        run.Density = AirDensity(project.air.t, project.air.p);
        const TDuctMaterial material = DuctMaterialAt(window.ComboItemIndex(materialBox));
        const DuctSides sides = ParseSizeText(Text("DuctCb"), window.Millimetres());
        const TDuctResults grid =
            c.shape == kRound
                ? RoundDuctResults(*ParseDiameterText(Text("DEdit"), window.Millimetres()),
                                   material, run)
                : RectangularDuctResults(sides.A, sides.B, material, run);
        EXPECT_EQ(network.rho, run.Density);
        EXPECT_EQ(section.V, grid.V);
        EXPECT_EQ(section.R, grid.R);
        EXPECT_EQ(section.De, grid.De);
        EXPECT_EQ(section.Pd, grid.Pd);
        EXPECT_EQ(section.dP, grid.P);
        EXPECT_EQ(section.F, grid.F);
        EXPECT_EQ(network.total, grid.P);

        // What the grid shows is the network's value rounded as the grid rounds it.
        const std::array<int, 10>& decimals =
            c.shape == kRound ? kRoundColumnDecimals : kRectangularColumnDecimals;
        const std::array<double, 10> rows = grid.Rows();
        for (const int row : {1, 2, 3, 4, 5, 10}) {
            SCOPED_TRACE(row);
            const std::size_t r = static_cast<std::size_t>(row - 1);
            EXPECT_EQ(Controls().Cell("DuctSG", row, c.column),
                      FormatGeneral(RoundDecimals(rows[r], decimals[r])));
        }
        if (c.dP != 0) {
            EXPECT_NEAR(section.dP, c.dP, 1e-12);
        }
    }
}

// The worked example of the round duct, value by value.
TEST_F(OneSectionGridTest, WorkedRoundExample) {
    NetworkProject project;
    project.sections = {Section(1, std::nullopt, "1000", "10", kRound, "250", "1", "0")};
    NetworkExpressions expressions;
    const NetworkResult network = CalculateNetwork(project, {}, expressions);
    ASSERT_TRUE(network.computed);
    const SectionResult& section = network.sections.front();
    EXPECT_NEAR(network.rho, 1.17754528, 1e-8);
    EXPECT_NEAR(section.V, 5.658842421, 1e-9);
    EXPECT_NEAR(section.R, 1.517946504, 1e-9);
    EXPECT_NEAR(section.dP, 34.03343546, 1e-8);
    EXPECT_EQ(network.mainPath, std::vector<int>{1});
    EXPECT_TRUE(network.balance.empty());
}

} // namespace
} // namespace flowsizer
