// Whole trees against a hand calculation of the same rules: flows summed towards the root,
// sizes from catalogues, losses, the main path, the balancing of every junction with its
// diaphragms, and the gravity check.
#include "network/NetworkCalculation.h"
#include "NetworkBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

// Runs whole trees through CalculateNetwork and compares the results with fixed numbers. A builder
// function per tree returns a TreeCase with the input project, its catalogues and the expected
// results; TreeTest checks the flows and losses first, then the balance, the issues and the
// gravity result. The NetworkWarnings tests reuse these trees, with a field changed where needed,
// and look at the remarks that follow. Sections are expected in ascending id order whatever their
// order in the project, so a new tree must list its expected sections that way.
struct ExpectedSection {
    int id;
    double Q;
    std::string size;
    double dP;
    double crit;
    bool main;
};

// zeta is the pressure the branch has to spare divided by the dynamic pressure in its section, f
// the open share of the section, and F0 the open area in m². For the fork's section 3, 13.649 /
// 16.571 Pa = 0.8237 and 0.7459 · 0.031416 m² = 0.02343 m². d0, the diameter of that opening, is
// expected for round sections and left empty for rectangular ones.
struct ExpectedDiaphragm {
    double zeta;
    double f;
    double F0;
    std::optional<double> d0;
};

// The imbalance is (reference loss − branch loss) / reference loss, each loss counted from the
// junction to the branch's far end. In the fork, (34.033 − 20.384) / 34.033 = 0.401. In the
// natural draught tree reference and branch hold the same id: there the loss of a whole path is
// set against the available draught, so the value can be negative.
struct ExpectedBranch {
    int junction;
    int reference;
    int branch;
    double imbalance;
    bool ok;
    std::optional<ExpectedDiaphragm> diaphragm;
};

// The main path runs from the far end to the root. Catalogues stay empty in trees whose sizes are
// typed, and gravity stays empty where the project asks for no check.
struct TreeCase {
    std::string name;
    NetworkProject project;
    NetworkCatalogues catalogues;
    std::vector<int> mainPath;
    double total;
    std::vector<ExpectedSection> sections;
    std::vector<ExpectedBranch> balance;
    std::vector<std::optional<int>> issueSections; // of the warnings, in order
    std::optional<GravityResult> gravity;
};

// The allowance is relative with a small absolute part: 27049.79 may be off by about 2.7e-6, while
// an expected 0, such as the tie's imbalance, still gets 1e-13 instead of demanding an exact
// match.
void ExpectClose(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-10 + 1e-13) << what;
}

// Entries are in metres and ascend, so the first one that meets the limits is also the smallest,
// and the last one is the fallback for flows too large for the list. The results name sizes in
// millimetres: {0.25, 0.3} comes back as "250x300".
NetworkCatalogues SmallCatalogues() {
    NetworkCatalogues catalogues;
    for (const double d : {0.1, 0.125, 0.16, 0.2, 0.25, 0.315, 0.4}) {
        catalogues.round.push_back({d, 0});
    }
    catalogues.rect = {{0.1, 0.15}, {0.15, 0.15}, {0.15, 0.2}, {0.2, 0.2},
                       {0.2, 0.25}, {0.25, 0.3},  {0.3, 0.4}};
    return catalogues;
}

// A junction with four branches: one unbalanced, one within the tolerance, one so small
// that its diaphragm would close almost the whole section.
TreeCase Fork() {
    TreeCase c;
    c.name = "fork";
    // The root's flow is left empty and so becomes the sum of its branches: 1000 + 600 + 950 + 60
    // = 2610 m³/h.
    c.project.sections = {
        Section(1, std::nullopt, "", "5", kRound, "400", "0.5"),
        Section(2, 1, "1000", "10", kRound, "250", "1"),
        Section(3, 1, "600", "4", kRound, "200", "0.8"),
        Section(4, 1, "950", "10", kRound, "250", "1"),
        Section(5, 1, "60", "1", kRect, "300x200", "0"),
    };
    c.mainPath = {2, 1};
    c.total = 48.20276209228909;
    // The columns are id, Q, size, own loss, crit and main. crit is a section's own loss plus the
    // largest crit among its children: 14.169 + 34.033 = 48.203 Pa for the root, which is also the
    // total of the tree.
    c.sections = {
        {1, 2610, "400", 14.1693266360422, 48.20276209228909, true},
        {2, 1000, "250", 34.03343545624689, 34.03343545624689, true},
        {3, 600, "200", 20.384488556524047, 20.384488556524047, false},
        {4, 950, "250", 30.82966830415853, 30.82966830415853, false},
        {5, 60, "300x200", 0.007372489669397602, 0.007372489669397602, false},
    };
    // Branch 4 has 9.4 % to spare, within the tolerance of 10 %, and gets no diaphragm. Branch 5
    // needs one that leaves 5.96 % of the section open, still enough to raise no warning.
    c.balance = {
        {1, 2, 3, 0.40104522851564073, false,
         ExpectedDiaphragm{0.8236709898454807, 0.7459416879442242, 0.02343444926851945,
                           0.17273583159775788}},
        {1, 2, 4, 0.09413587283032586, true, std::nullopt},
        {1, 2, 5, 0.9997833750965612, false,
         ExpectedDiaphragm{748.978037097101, 0.05960675757889326, 0.0035764054547335958,
                           std::nullopt}},
    };
    return c;
}

// Junctions inside a branch are balanced against their own reference.
TreeCase NestedFork() {
    TreeCase c;
    c.name = "nested fork";
    // Empty flows are summed over two levels: section 2 carries 500 + 400 = 900, and the root 900
    // + 700 = 1600.
    c.project.sections = {
        Section(1, std::nullopt, "", "6", kRect, "400x300", "0.3"),
        Section(2, 1, "", "8", kRound, "250", "0.4"),
        Section(3, 1, "700", "3", kRound, "200", "1.2"),
        Section(4, 2, "500", "12", kRound, "200", "2"),
        Section(5, 2, "400", "3", kRound, "160", "0.5"),
    };
    c.mainPath = {4, 2, 1};
    c.total = 59.6979322474394;
    c.sections = {
        {1, 1600, "400x300", 5.251041338491614, 59.6979322474394, true},
        {2, 900, "250", 16.116192182905266, 54.44689090894778, true},
        {3, 700, "200", 34.164714127243094, 34.164714127243094, false},
        {4, 500, "200", 38.33069872604251, 38.33069872604251, true},
        {5, 400, "160", 16.606081889405115, 16.606081889405115, false},
    };
    // At junction 1 the reference is the whole of branch 2, not just its first section: 16.116 +
    // 38.331 = 54.447 Pa, and (54.447 − 34.165) / 54.447 = 0.3725. Junction 2 compares its own two
    // children, 4 and 5.
    c.balance = {
        {1, 2, 3, 0.37251303872654223, false,
         ExpectedDiaphragm{0.899239986604403, 0.7340937053430419, 0.02306223391752211,
                           0.1713585370319252}},
        {2, 4, 5, 0.5667680882080381, false,
         ExpectedDiaphragm{1.2082288942394661, 0.6927363607974264, 0.013928290956516631,
                           0.13316925634850604}},
    };
    return c;
}

// Two equal branches, listed against their order: the lower id is the reference.
TreeCase Tie() {
    TreeCase c;
    c.name = "tie";
    c.project.sections = {
        Section(3, 1, "400", "5", kRound, "160", "1"),
        Section(1, std::nullopt, "", "2", kRound, "250", "0"),
        Section(2, 1, "400", "5", kRound, "160", "1"),
    };
    c.mainPath = {2, 1};
    c.total = 32.690325526006866;
    // Though both branches lose the same, one alone is marked main, so that the main path stays a
    // single line from an end to the root.
    c.sections = {
        {1, 800, "250", 2.0167644861418754, 32.690325526006866, true},
        {2, 400, "160", 30.67356103986499, 30.67356103986499, true},
        {3, 400, "160", 30.67356103986499, 30.67356103986499, false},
    };
    c.balance = {{1, 2, 3, 0, true, std::nullopt}};
    return c;
}

// Every size chosen by velocity: a section's own maximum velocity, a rectangle from its
// catalogue, and a flow no entry carries, which takes the last entry.
TreeCase AllAuto() {
    TreeCase c;
    c.name = "all auto";
    c.catalogues = SmallCatalogues();
    // The typed 500 of section 3 stands although its child carries 100000, and the root therefore
    // sums 1000 + 500 = 1500.
    c.project.sections = {
        Section(1, std::nullopt, "", "5", kRound, "auto", "0.5"),
        Section(2, 1, "1000", "10", kRect, "auto", "1"),
        Section(3, 1, "500", "4", kRound, "auto", "0.8"),
        Section(4, 3, "100000", "4", kRound, "auto", "0.8"),
    };
    // With the limit of 3 m/s, 200 mm is refused at 4.42 m/s and 250 mm is taken at 2.83 m/s. The
    // project's limit of 5 m/s would have let 200 mm through, so the expected "250" shows that the
    // section's own value wins.
    c.project.sections[2].maxVelocity = 3;
    c.mainPath = {4, 3, 1};
    c.total = 27049.791476567454;
    // For the rectangle, 200x250 gives 1000/3600/0.05 = 5.56 m/s and is refused, while 250x300
    // gives 3.70 m/s and passes.
    c.sections = {
        {1, 1500, "400", 4.826722311480966, 27049.791476567454, true},
        {2, 1000, "250x300", 14.350891803266517, 14.350891803266517, false},
        {3, 500, "250", 5.489404244272021, 27044.964754255972, true},
        {4, 100000, "400", 27039.4753500117, 27039.4753500117, true},
    };
    c.balance = {{1, 3, 2, 0.9994693691807822, false,
                  ExpectedDiaphragm{3346.846672891632, 0.028873725348189744, 0.0021655294011142306,
                                    std::nullopt}}};
    // The remark on section 4's oversized flow comes with its losses, before the balancing.
    c.issueSections = {4, 2};
    return c;
}

// Sizing by friction rate too: the rectangle that passes the velocity test has too high an R.
TreeCase AutoWithMaxR() {
    TreeCase c = AllAuto();
    c.name = "auto with maximum R";
    // Without section 4 the tree has no oversized flow, so neither the remark nor the huge loss
    // remains. Section 3 keeps its typed flow and the root its 1500.
    c.project.sections.pop_back();
    c.project.autosize.maxR = 0.6;
    c.mainPath = {3, 1};
    c.total = 10.316126555752987;
    // The rectangle moves up from 250x300 to 300x400, and its loss falls from 14.35 to 5.17 Pa.
    // That brings it within the tolerance of section 3: (5.489 − 5.172) / 5.489 = 0.058.
    c.sections = {
        {1, 1500, "400", 4.826722311480966, 10.316126555752987, true},
        {2, 1000, "300x400", 5.171871654362802, 5.171871654362802, false},
        {3, 500, "250", 5.489404244272021, 5.489404244272021, true},
    };
    c.balance = {{1, 3, 2, 0.05784463591664834, true, std::nullopt}};
    c.issueSections = {};
    return c;
}

// Brick channels on natural draught whose one height (no rises) does not cover the losses.
TreeCase BrickDraught() {
    TreeCase c;
    c.name = "brick natural draught";
    c.project.sections = {
        Section(1, std::nullopt, "", "3", kRect, "270x270", "1.5", "0", 2),
        Section(2, 1, "150", "4", kRect, "140x270", "2.5", "0", 2),
        Section(3, 1, "100", "2", kRect, "140x140", "2", "0", 2),
    };
    c.project.gravity = GravityCheck{.height = 6, .tOut = 5, .reserve = 0.1};
    c.mainPath = {3, 1};
    c.total = 4.2046065947120566;
    c.sections = {
        {1, 250, "270x270", 1.0431555591465596, 4.2046065947120566, true},
        {2, 150, "140x270", 2.4785995715356473, 2.4785995715356473, false},
        {3, 100, "140x140", 3.1614510355654972, 3.1614510355654972, true},
    };
    // Each path against its own 0.9·3.7461 = 3.3715 Pa: both are short of it (3.5218 and
    // 4.2046 Pa), so neither is throttled and each gets its issue.
    c.balance = {{1, 2, 2, -0.04456461217580176, false, std::nullopt},
                 {1, 3, 3, -0.2471006909859849, false, std::nullopt}};
    c.issueSections = {2, 3};
    // The reserve is (draught − total loss) / draught: (3.7461 − 4.2046) / 3.7461 = −0.1224, short
    // of the 0.1 the project asks for.
    c.gravity = GravityResult{3.7461170048282177, -0.12239062188738639, false, {}};
    return c;
}

class TreeTest : public testing::TestWithParam<TreeCase> {};

TEST_P(TreeTest, FlowsLossesMainPathBalanceAndGravity) {
    const TreeCase& c = GetParam();
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(c.project, c.catalogues, expressions);
    // Fatal, because the rest reads the results; the first issue is printed to show why the
    // calculation stopped.
    ASSERT_TRUE(result.computed) << (result.issues.empty() ? "" : result.issues.front().text);

    // One density serves the whole suite, since no tree changes the project's default air. A tree
    // with air of its own would need an expected rho in TreeCase.
    ExpectClose(result.rho, 1.1775452795812056, "rho");
    EXPECT_EQ(result.mainPath, c.mainPath);
    ExpectClose(result.total, c.total, "total");

    ASSERT_EQ(result.sections.size(), c.sections.size());
    for (std::size_t i = 0; i < c.sections.size(); ++i) {
        const ExpectedSection& expected = c.sections[i];
        const SectionResult& actual = result.sections[i];
        SCOPED_TRACE("section " + std::to_string(expected.id));
        EXPECT_EQ(actual.id, expected.id);
        ExpectClose(actual.Q, expected.Q, "Q");
        EXPECT_EQ(actual.size, expected.size);
        ExpectClose(actual.dP, expected.dP, "dP");
        // The three parts must add up to the section's loss, so a part left out of dP or counted
        // twice shows here.
        ExpectClose(actual.Rl + actual.Z + actual.Pdop, expected.dP, "R·l + Z + Pdop");
        ExpectClose(actual.crit, expected.crit, "crit");
        EXPECT_EQ(actual.main, expected.main);
    }

    // The sizes are asserted before the loop because it indexes both lists side by side.
    ASSERT_EQ(result.balance.size(), c.balance.size());
    for (std::size_t i = 0; i < c.balance.size(); ++i) {
        const ExpectedBranch& expected = c.balance[i];
        const BranchBalance& actual = result.balance[i];
        SCOPED_TRACE("branch " + std::to_string(expected.branch));
        EXPECT_EQ(actual.junction, expected.junction);
        EXPECT_EQ(actual.reference, expected.reference);
        EXPECT_EQ(actual.branch, expected.branch);
        ExpectClose(actual.imbalance, expected.imbalance, "imbalance");
        EXPECT_EQ(actual.ok, expected.ok);
        ASSERT_EQ(actual.diaphragm.has_value(), expected.diaphragm.has_value());
        if (expected.diaphragm) {
            ExpectClose(actual.diaphragm->zeta, expected.diaphragm->zeta, "zeta");
            EXPECT_NEAR(actual.diaphragm->f, expected.diaphragm->f, 1e-11);
            EXPECT_NEAR(actual.diaphragm->F0, expected.diaphragm->F0, 1e-11);
            ASSERT_EQ(actual.diaphragm->d0.has_value(), expected.diaphragm->d0.has_value());
            if (expected.diaphragm->d0) {
                EXPECT_NEAR(*actual.diaphragm->d0, *expected.diaphragm->d0, 1e-11);
            }
        }
    }

    // Compared as a whole, so that an extra, missing or reordered issue fails, not just a wrong
    // section.
    std::vector<std::optional<int>> issueSections;
    for (const NetworkIssue& issue : result.issues) {
        issueSections.push_back(issue.section);
    }
    EXPECT_EQ(issueSections, c.issueSections);

    ASSERT_EQ(result.gravity.has_value(), c.gravity.has_value());
    if (c.gravity) {
        ExpectClose(result.gravity->pressure, c.gravity->pressure, "gravitational pressure");
        ExpectClose(result.gravity->reserve, c.gravity->reserve, "reserve");
        EXPECT_EQ(result.gravity->ok, c.gravity->ok);
    }
}

INSTANTIATE_TEST_SUITE_P(Trees, TreeTest,
                         testing::Values(Fork(), NestedFork(), Tie(), AllAuto(), AutoWithMaxR(),
                                         BrickDraught()),
                         [](const testing::TestParamInfo<TreeCase>& info) {
                             // GoogleTest does not accept spaces in these names, so "nested fork"
                             // becomes nested_fork. The cast keeps isalnum defined for negative
                             // char values. Names must stay distinct after the replacement.
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });

// The fork's small branch needs a diaphragm under 5 % once the tolerance is that tight
// and its flow that small; the warning names the branch and the calculation still stands.
TEST(NetworkWarnings, TinyDiaphragmAndEnoughDraught) {
    // Index 4 is section 5. At 60 m³/h its diaphragm leaves 5.96 % open; at 20 the section loses
    // still less at a far lower dynamic pressure, so the opening shrinks below 5 %.
    TreeCase fork = Fork();
    fork.project.sections[4].flow = "20";
    NetworkExpressions expressions;
    const NetworkResult tiny = CalculateNetwork(fork.project, {}, expressions);
    ASSERT_TRUE(tiny.computed);
    ASSERT_EQ(tiny.issues.size(), 1u);
    EXPECT_EQ(tiny.issues[0].section, 5);
    EXPECT_NE(tiny.issues[0].text.find("Участок 5"), std::string::npos);
    EXPECT_LT(tiny.balance.back().diaphragm->f, 0.05);

    TreeCase brick = BrickDraught();
    // Doubling the height doubles the draught to 7.492 Pa. Less the reserve of 10 % that is 6.743
    // Pa, above the 4.205 Pa of the worst path, so both issues go away.
    brick.project.gravity->height = 12;
    const NetworkResult enough = CalculateNetwork(brick.project, {}, expressions);
    ASSERT_TRUE(enough.computed);
    EXPECT_TRUE(enough.gravity->ok);
    ExpectClose(enough.gravity->pressure, 2 * 3.7461170048282177, "pressure");
    EXPECT_TRUE(enough.issues.empty());
}

// "auto" that finds no size within the limits takes the last one and says so, with the
// velocity it gives: 100000 m³/h in 400 mm is 100000/3600/(π·0.2²) = 221.05 m/s.
TEST(NetworkWarnings, AutoSizeBeyondTheCatalogueIsRemarked) {
    const TreeCase all = AllAuto();
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(all.project, all.catalogues, expressions);
    ASSERT_TRUE(result.computed);
    ASSERT_FALSE(result.issues.empty());
    EXPECT_EQ(result.issues[0].section, 4);
    // The text up to the semicolon states the limits that were missed and is matched in full; what
    // follows names the size taken.
    EXPECT_EQ(result.issues[0].text.substr(0, result.issues[0].text.find(";")),
              "Участок 4: «auto» — ни один размер RoundDuct.txt не даёт скорость до 5 м/с");
    EXPECT_NE(result.issues[0].text.find("взят последний, 400: V = 221 м/с"), std::string::npos)
        << result.issues[0].text;

    TreeCase limitedR = AllAuto();
    // With a friction limit set as well, the remark has to name both limits.
    limitedR.project.autosize.maxR = 0.6;
    const NetworkResult withR = CalculateNetwork(limitedR.project, all.catalogues, expressions);
    ASSERT_FALSE(withR.issues.empty());
    EXPECT_NE(withR.issues[0].text.find("скорость до 5 м/с и R до 0.6 Па/м"), std::string::npos)
        << withR.issues[0].text;
}

} // namespace
} // namespace flowsizer
