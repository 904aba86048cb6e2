// Actual flows and the fan's operating point against calculations outside the program: a
// hand calculation for the symmetric fork, and for the others a separate script (python3
// with python3-fluids' Altshul friction factor, scipy's fsolve on the path equations and
// its PchipInterpolator for the fan) that shares no code with the program.
#include "network/ActualFlows.h"
#include "NetworkBuilder.h"
#include "network/ActualFlowCalculation.h"
#include "network/BuiltNetwork.h"
#include "network/SystemCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

void ExpectRelative(double actual, double expected, double tolerance, const std::string& what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * tolerance) << what;
}

ProjectFan FanThrough(std::vector<std::pair<double, double>> points) {
    ProjectFan fan;
    fan.fan.name = "test fan";
    for (const auto& [flow, pressure] : points) {
        fan.fan.points.push_back({flow, pressure, std::nullopt, std::nullopt});
    }
    return fan;
}

struct Calculated {
    NetworkProject project;
    NetworkResult design;
    NetworkExpressions expressions;
};

void Calculate(Calculated& c) {
    c.design = CalculateNetwork(c.project, {}, c.expressions);
    ASSERT_TRUE(c.design.computed);
}

std::map<int, double> ActualById(const ActualFlowResult& result) {
    std::map<int, double> flows;
    for (const ActualSectionFlow& section : result.sections) {
        flows[section.id] = section.actual;
    }
    return flows;
}

// Two equal branches of 250 mm, 10 m, ζ 1 under a 400 mm, 5 m, ζ 0.5 trunk. By symmetry
// (hand calculation) each branch carries half of the trunk. The script's operating
// point: 2176.8344345504806 m³/h at 50.02687128935612 Pa; the design loss 42.47030051505814 Pa.
TEST(ActualFlows, SymmetricForkSplitsEquallyAtTheFansPoint) {
    Calculated c;
    c.project.sections = {Section(1, std::nullopt, "", "5", kRound, "400", "0.5"),
                          Section(2, 1, "1000", "10", kRound, "250", "1"),
                          Section(3, 1, "1000", "10", kRound, "250", "1")};
    c.project.fan = FanThrough({{1000, 60}, {2000, 52}, {3000, 38}, {4000, 20}});
    Calculate(c);
    ExpectRelative(c.design.total, 42.47030051505814, 1e-9, "design loss");

    const ActualFlowResult actual =
        CalculateActualFlows(c.project, c.design, {}, c.expressions, {});
    ASSERT_TRUE(actual.solved);
    const auto flows = ActualById(actual);
    EXPECT_NEAR(flows.at(2), flows.at(3), flows.at(1) * 1e-9);
    ExpectRelative(flows.at(2), flows.at(1) / 2, 1e-9, "half the trunk");
    ExpectRelative(flows.at(1), 2176.8344345504806, 1e-7, "operating flow");
    ASSERT_TRUE(actual.operatingPoint);
    ExpectRelative(actual.operatingPoint->pressure, 50.02687128935612, 1e-7, "operating pressure");
    EXPECT_TRUE(actual.issues.empty());

    // The system curve of a symmetric fork is its actual curve: the same point.
    std::vector<NetworkIssue> issues;
    const auto built = BuildNetwork(c.project, c.design, {}, c.expressions, true, issues);
    ASSERT_TRUE(built);
    const FanOperation operation = OperateFan(*built, *c.project.fan, c.design.total, '.');
    ASSERT_TRUE(operation.operating);
    ExpectRelative(operation.operating->flow, 2176.8344345504806, 1e-9, "system curve's point");
}

// Branch 2 (1000 m³/h, 20 m, ζ 1.5) loses more than branch 3 (800 m³/h, 4 m, ζ 0.5), both
// 250 mm under a 400 mm, 5 m, ζ 0.5 trunk; the fan's curve passes through the design point
// (1800 m³/h, 65.51469023972027 Pa by the script). Tolerance 0: branch 3 gets a diaphragm.
class UnbalancedFork : public ::testing::Test {
protected:
    void SetUp() override {
        c.project.tolerance = 0;
        c.project.sections = {Section(1, std::nullopt, "", "5", kRound, "400", "0.5"),
                              Section(2, 1, "1000", "20", kRound, "250", "1.5"),
                              Section(3, 1, "800", "4", kRound, "250", "0.5")};
        c.project.fan =
            FanThrough({{900, 85.169097}, {1800, 65.51469023972027}, {2700, 39.308814}});
        Calculate(c);
    }

    Calculated c;
};

TEST_F(UnbalancedFork, WithItsDiaphragmCarriesTheDesignFlows) {
    ExpectRelative(c.design.total, 65.51469023972027, 1e-9, "design loss");
    const ActualFlowResult actual =
        CalculateActualFlows(c.project, c.design, {}, c.expressions, {});
    ASSERT_TRUE(actual.solved);
    for (const ActualSectionFlow& section : actual.sections) {
        // Within 1 % as asked; the fitted diaphragm makes it exact to the solver's tolerance.
        ExpectRelative(section.actual, section.design, 1e-6,
                       "section " + std::to_string(section.id));
        EXPECT_LT(std::abs(section.deviation), 1e-4);
    }
    ASSERT_TRUE(actual.operatingPoint);
    ExpectRelative(actual.operatingPoint->flow, 1800, 1e-6, "operating flow");
    ExpectRelative(actual.operatingPoint->pressure, 65.51469023972027, 1e-6, "operating pressure");
}

TEST_F(UnbalancedFork, FanThroughTheDesignPointMeetsTheSystemCurveThere) {
    std::vector<NetworkIssue> issues;
    const auto built = BuildNetwork(c.project, c.design, {}, c.expressions, true, issues);
    ASSERT_TRUE(built);
    EXPECT_EQ(SystemPressure(*built, 1), c.design.total);
    const FanOperation operation = OperateFan(*built, *c.project.fan, c.design.total, '.');
    ASSERT_TRUE(operation.operating);
    ExpectRelative(operation.operating->flow, 1800, 1e-9, "flow");
    ExpectRelative(operation.operating->pressure, 65.51469023972027, 1e-9, "pressure");
    // Required: +10 % on the pressure, no leakage given.
    EXPECT_DOUBLE_EQ(operation.required.flow, 1800);
    ExpectRelative(operation.required.pressure, 65.51469023972027 * 1.1, 1e-9, "required");
    // The fan gives only the design pressure at the design flow: short of the reserve.
    ASSERT_EQ(operation.messages.size(), 1U);
    EXPECT_NE(operation.messages[0].find("не обеспечивает требуемую точку"), std::string::npos);
}

TEST_F(UnbalancedFork, WithoutDiaphragmsTheLighterBranchTakesMore) {
    ActualFlowOptions options;
    options.diaphragms = false;
    const ActualFlowResult actual =
        CalculateActualFlows(c.project, c.design, {}, c.expressions, options);
    ASSERT_TRUE(actual.solved);
    const auto flows = ActualById(actual);
    ExpectRelative(flows.at(1), 2375.52952455, 1e-8, "trunk");
    ExpectRelative(flows.at(2), 794.392186873, 1e-8, "heavier branch");
    ExpectRelative(flows.at(3), 1581.13733767, 1e-8, "lighter branch");
    EXPECT_GT(flows.at(3) / flows.at(1), 800.0 / 1800);
    ASSERT_TRUE(actual.operatingPoint);
    ExpectRelative(actual.operatingPoint->pressure, 49.550732101959255, 1e-7, "fan pressure");
}

// Five storeys of brick channels (roughness 4 mm) into one 400×400 shaft: floor k's
// 140×140 branch (2 m, ζ 30, 22, 14, 7, 2 from the bottom) joins the shaft at its floor;
// 3 m shaft lengths with ζ 0.2, the top one ζ 1.3 with a fixed 0.5 Pa back-pressure at the
// roof outlet (Pdop), which does not fall with the draught. Paths 14, 11, 8, 5 and 2 m
// high, inside 20 °C, 990 hPa. The script's flows, m³/h, at +5 °C and at +15 °C.
class FiveStoreys : public ::testing::Test {
protected:
    void SetUp() override {
        c.project.sections = {Section(1, std::nullopt, "", "3", kRect, "400x400", "1.3", "0.5", 2),
                              Section(2, 1, "", "3", kRect, "400x400", "0.2", "0", 2),
                              Section(3, 2, "", "3", kRect, "400x400", "0.2", "0", 2),
                              Section(4, 3, "", "3", kRect, "400x400", "0.2", "0", 2),
                              Section(11, 4, "60", "2", kRect, "140x140", "30", "0", 2),
                              Section(12, 4, "60", "2", kRect, "140x140", "22", "0", 2),
                              Section(13, 3, "60", "2", kRect, "140x140", "14", "0", 2),
                              Section(14, 2, "60", "2", kRect, "140x140", "7", "0", 2),
                              Section(15, 1, "60", "2", kRect, "140x140", "2", "0", 2)};
        Calculate(c);
        std::vector<NetworkIssue> issues;
        built = BuildNetwork(c.project, c.design, {}, c.expressions, false, issues);
        ASSERT_TRUE(built);
    }

    // Gravitational pressures of the paths from floors 1 to 5, Pa (the script's).
    std::map<int, double> Solve(const std::vector<double>& pressures) {
        FlowDrivers drivers;
        drivers.pathPressure.assign(built->sections.size(), 0);
        for (std::size_t i = 0; i < built->sections.size(); ++i) {
            const int id = built->sections[i].id;
            if (id > 10) {
                drivers.pathPressure[i] = pressures[static_cast<std::size_t>(id - 11)];
            }
        }
        const ActualFlowSolution solution = SolveActualFlows(*built, drivers, 0.8);
        EXPECT_TRUE(solution.solved);
        std::map<int, double> flows;
        for (std::size_t i = 0; i < built->sections.size(); ++i) {
            flows[built->sections[i].id] = solution.flows[i];
        }
        return flows;
    }

    Calculated c;
    std::optional<BuiltNetwork> built;
};

TEST_F(FiveStoreys, EveryFloorDrawsAtPlusFive) {
    const auto flows = Solve({8.74093967793251, 6.8678811755184, 4.994822673104291,
                              3.1217641706901817, 1.2487056682760727});
    const std::map<int, double> expected = {
        {1, 238.935222498},  {2, 196.092688983},  {3, 144.462408103},
        {4, 94.8384473652},  {11, 46.9940402256}, {12, 47.8444071395},
        {13, 49.6239607376}, {14, 51.6302808799}, {15, 42.8425335148}};
    for (const auto& [id, flow] : expected) {
        ExpectRelative(flows.at(id), flow, 1e-8, "section " + std::to_string(id));
    }
}

TEST_F(FiveStoreys, TopFloorReversesAtPlusFifteen) {
    const auto flows = Solve({2.812478276001413, 2.209804359715396, 1.607130443429379,
                              1.0044565271433619, 0.40178261085734474});
    const std::map<int, double> expected = {
        {1, 78.7851122304},  {2, 97.6464346844},  {3, 74.817579442},
        {4, 49.9871725984},  {11, 25.0306047615}, {12, 24.9565678369},
        {13, 24.8304068436}, {14, 22.8288552424}, {15, -18.8613224539}};
    for (const auto& [id, flow] : expected) {
        ExpectRelative(flows.at(id), flow, 1e-8, "section " + std::to_string(id));
    }
}

// The same storeys described by the sections' rises (the shaft's 3 m lengths, 2 m above
// the top junction, floor 1's channel 3 m up to the first junction), the draught computed
// by the program at the outside temperature asked for: the script's flows at +15 °C, and
// the top floor's reversal warned of by its section.
TEST_F(FiveStoreys, RisesOfTheProjectDriveEachFloor) {
    for (auto& [id, rise] :
         std::map<int, std::string>{{1, "2"}, {2, "3"}, {3, "3"}, {4, "3"}, {11, "3"}}) {
        for (NetworkSection& section : c.project.sections) {
            if (section.id == id) {
                section.rise = rise;
            }
        }
    }
    c.project.gravity = GravityCheck{0, 5, 0.1, {}};
    Calculate(c);
    ActualFlowOptions options;
    options.diaphragms = false;
    options.tOut = 15;
    const ActualFlowResult actual =
        CalculateActualFlows(c.project, c.design, {}, c.expressions, options);
    ASSERT_TRUE(actual.solved);
    const auto flows = ActualById(actual);
    ExpectRelative(flows.at(11), 25.0306047615, 1e-8, "floor 1");
    ExpectRelative(flows.at(15), -18.8613224539, 1e-8, "floor 5");
    ASSERT_FALSE(actual.issues.empty());
    EXPECT_EQ(actual.issues.back().section, 15);
    EXPECT_NE(actual.issues.back().text.find("опрокидывание тяги"), std::string::npos);
}

// The project's one gravity height drives every path; a reversed section is named.
TEST(ActualFlows, ReversedSectionIsWarnedOfByName) {
    Calculated c;
    c.project.sections = {Section(1, std::nullopt, "", "3", kRect, "400x400", "1.3", "0", 2),
                          Section(2, 1, "60", "2", kRect, "140x140", "2", "0", 2)};
    c.project.gravity = GravityCheck{10, 5, 0.1, {}};
    Calculate(c);
    ActualFlowOptions warm;
    warm.tOut = 30; // warmer outside than inside: the whole draught reverses
    const ActualFlowResult actual =
        CalculateActualFlows(c.project, c.design, {}, c.expressions, warm);
    ASSERT_TRUE(actual.solved);
    EXPECT_LT(ActualById(actual).at(2), 0);
    ASSERT_EQ(actual.issues.size(), 2U);
    EXPECT_EQ(actual.issues[1].section, 2);
    EXPECT_NE(actual.issues[1].text.find("Участок 2: опрокидывание тяги"), std::string::npos);
}

TEST(ActualFlows, NothingToDriveTheAirIsSaid) {
    Calculated c;
    c.project.sections = {Section(1, std::nullopt, "100", "3", kRound, "200", "1")};
    Calculate(c);
    const ActualFlowResult actual =
        CalculateActualFlows(c.project, c.design, {}, c.expressions, {});
    EXPECT_FALSE(actual.solved);
    ASSERT_EQ(actual.issues.size(), 1U);
    EXPECT_NE(actual.issues[0].text.find("ни вентилятора"), std::string::npos);
}

TEST(FanOperation, CurvesThatDoNotMeetAndPointsOffTheRangeAreSaid) {
    Calculated c;
    // A fixed 100 Pa (Pdop) that the system curve starts from.
    c.project.sections = {Section(1, std::nullopt, "1000", "10", kRound, "200", "2", "100")};
    Calculate(c);
    std::vector<NetworkIssue> issues;
    const auto built = BuildNetwork(c.project, c.design, {}, c.expressions, true, issues);
    ASSERT_TRUE(built);
    const double total = c.design.total;

    // Below the fixed pressure at any flow: the curves never meet.
    const FanOperation weak = OperateFan(*built, FanThrough({{0, 90}, {1500, 0}}), total, '.');
    EXPECT_FALSE(weak.operating);
    EXPECT_NE(weak.messages.back().find("не пересекаются"), std::string::npos);

    // They meet below the fan's first given flow, and beyond its last one.
    for (const auto& points :
         {std::vector<std::pair<double, double>>{{1500, 150}, {3000, 0}},
          std::vector<std::pair<double, double>>{{100, 10 * total}, {500, 5 * total}}}) {
        const FanOperation off = OperateFan(*built, FanThrough(points), total, '.');
        ASSERT_TRUE(off.operating);
        EXPECT_FALSE(off.operating->inRange);
        EXPECT_FALSE(off.operating->efficiency);
        EXPECT_NE(off.messages.back().find("вне заданного диапазона"), std::string::npos);
    }
}

// Forty sections, three branches to a junction (section i+1 flows into (i−1)/3+1): far ends
// 100 + 50·(i mod 7) m³/h; 500 mm trunk, 400, 315 and 200 mm below; lengths 2 + i mod 5 m;
// ζ 0.3 + 0.2·(i mod 3); driven by a fan through (2000, 80), (4000, 72), (6000, 60),
// (8000, 42), (10000, 20) without diaphragms. The script's flows, m³/h.
TEST(ActualFlows, LargerTreeMatchesTheIndependentSolution) {
    Calculated c;
    for (int i = 0; i < 40; ++i) {
        const bool leaf = 3 * i + 1 >= 40;
        int depth = 0;
        for (int j = i; j > 0; j = (j - 1) / 3) {
            ++depth;
        }
        const char* size = depth == 0 ? "500" : depth == 1 ? "400" : depth == 2 ? "315" : "200";
        c.project.sections.push_back(
            Section(i + 1, i == 0 ? std::nullopt : std::optional((i - 1) / 3 + 1),
                    leaf ? std::to_string(100 + 50 * (i % 7)) : "", std::to_string(2 + i % 5),
                    kRound, size, std::to_string(0.3 + 0.2 * (i % 3))));
    }
    c.project.fan = FanThrough({{2000, 80}, {4000, 72}, {6000, 60}, {8000, 42}, {10000, 20}});
    Calculate(c);
    ExpectRelative(c.design.total, 44.53024542026023, 1e-9, "design loss");
    ActualFlowOptions options;
    options.diaphragms = false;
    const ActualFlowResult actual =
        CalculateActualFlows(c.project, c.design, {}, c.expressions, options);
    ASSERT_TRUE(actual.solved);
    const std::vector<double> expected = {
        7674.68833267, 2607.93003133, 2305.61047647, 2761.14782488, 818.498144941, 826.78945075,
        962.642435636, 757.792108346, 734.841979474, 812.976388648, 946.830625319, 873.441851015,
        940.875348544, 245.778012032, 214.975781429, 357.74435148,  293.077407429, 248.499892346,
        285.212150974, 272.326994773, 313.265513315, 377.049927547, 267.147804651, 230.407777476,
        260.236526219, 262.884432689, 218.077776353, 253.879770433, 244.107107026, 213.517375278,
        355.351906344, 335.201512801, 284.2565911,   327.372521418, 246.702720605, 284.818158044,
        341.920972367, 331.131933644, 285.546921571, 324.196493329};
    const auto flows = ActualById(actual);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ExpectRelative(flows.at(static_cast<int>(i) + 1), expected[i], 1e-8,
                       "section " + std::to_string(i + 1));
    }
}

} // namespace
} // namespace flowsizer
