// Natural draught floor by floor on the storey template's five-storey block: every path
// against the gravitational pressure of its own height, the critical path, the balancing
// of each path against its own pressure, and the old one-height check kept.
//
// Expected values: a separate hand calculation (python3, outside the project) of the same
// rules: ρ = 0.4643·p/1.33/(t + 273) − 0.002 (20 °C inside, +5 °C outside as SP 60.13330
// asks for the check, 990 hPa); brick Δ = 4 mm; De = 2ab/(a + b); λ = 0.11·(Δ/De + 68/Re)^0.25;
// ΔP = λ/De·ρV²/2·l + ζ·ρV²/2; ΔPe = 9.81·H·(ρн − ρв); reserve = (ΔPe − ΣΔP)/ΔPe.
// Channels 140x140 of 60 m³/h with ζ 3.2 rise 13, 10, 7, 4 and 1 m; the collector 270x400,
// 2 m, ζ 1.2; the shaft 270x540, 2.5 m up, ζ 1.3. Path heights 15.5 … 3.5 m.
#include "network/NaturalDraught.h"
#include "network/StoreyChannels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

struct ExpectedPath {
    int leaf;
    double height;
    double available;
    double losses;
    double reserve;
    bool ok;
};

// The paths of the five-storey block with 140x140 channels on every floor.
const std::vector<ExpectedPath> kFiveStoreys = {
    {1, 15.5, 9.677468929139563, 4.0800502494208075, 0.5783969672963268, true},
    {2, 12.5, 7.804410426725454, 3.639518021761271, 0.5336588130606137, true},
    {3, 9.5, 5.931351924311345, 3.198985794101734, 0.46066498246550264, true},
    {4, 6.5, 4.058293421897236, 2.758453566442197, 0.3202922313210584, true},
    {5, 3.5, 2.1852349194831273, 2.3179213387826603, -0.06071952178529035, false},
};

// The pressure each path may lose, ΔPe·(1 − 0.1), and the ζ of the diaphragm in its channel
// that brings its losses up to it: (allowed − ΣΔP)/Pd, Pd = 0.42572875 Pa in 140x140.
struct ExpectedBalance {
    int leaf;
    double allowed;
    double imbalance;
    std::optional<double> zeta;
};

const std::vector<ExpectedBalance> kFiveStoreysBalance = {
    {1, 8.709722036225607, 0.5315521858848077, 10.874698544594883},
    {2, 7.023969384052909, 0.4818431256229041, 7.94978348328364},
    {3, 5.338216731880211, 0.40073886940611403, 5.0248684219723945},
    {4, 3.6524640797075127, 0.24476914591228716, 2.0999533606611513},
    {5, 1.9667114275348145, -0.1785772464281004, std::nullopt},
};

void ExpectClose(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * 1e-10 + 1e-12) << what;
}

NetworkResult Calculate(const NetworkProject& project) {
    NetworkExpressions expressions;
    NetworkResult result = CalculateNetwork(project, {}, expressions);
    EXPECT_TRUE(result.computed) << (result.issues.empty() ? "" : result.issues.front().text);
    return result;
}

void ExpectPaths(const NetworkResult& result, const std::vector<ExpectedPath>& expected) {
    ASSERT_TRUE(result.gravity);
    ASSERT_EQ(result.gravity->paths.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DraughtPath& path = result.gravity->paths[i];
        SCOPED_TRACE("path from " + std::to_string(expected[i].leaf));
        EXPECT_EQ(path.leaf, expected[i].leaf);
        ExpectClose(path.height, expected[i].height, "height");
        ExpectClose(path.available, expected[i].available, "available");
        ExpectClose(path.losses, expected[i].losses, "losses");
        ExpectClose(path.reserve, expected[i].reserve, "reserve");
        EXPECT_EQ(path.ok, expected[i].ok);
    }
}

TEST(NaturalDraught, TheTopFloorFailsWhereTheGroundFloorsHeightWouldPass) {
    const NetworkResult result = Calculate(StoreyChannelsProject({}));
    ExpectPaths(result, kFiveStoreys);
    // The critical path is the top floor's, not the ground floor's of largest loss.
    EXPECT_EQ(result.mainPath, (std::vector<int>{5, 6, 7}));
    ExpectClose(result.total, kFiveStoreys[4].losses, "total");
    ExpectClose(result.gravity->pressure, kFiveStoreys[4].available, "pressure");
    ExpectClose(result.gravity->reserve, kFiveStoreys[4].reserve, "reserve");
    EXPECT_FALSE(result.gravity->ok);
    for (const SectionResult& section : result.sections) {
        EXPECT_EQ(section.main, section.id >= 5) << section.id;
    }
    // One issue, on the top floor's channel, naming its floor and what it lacks:
    // 2.3179 − 1.9667 = 0.35121 Pa, 17.858 % of what it may lose.
    ASSERT_EQ(result.issues.size(), 1u);
    EXPECT_EQ(result.issues[0].section, 5);
    for (const char* part : {"Путь от участка 5 («этаж 5»)", "не хватает 0.35121 Па (17.858 %)"}) {
        EXPECT_NE(result.issues[0].text.find(part), std::string::npos) << result.issues[0].text;
    }
}

TEST(NaturalDraught, AWiderTopChannelPassesAndTheLeastReserveIsCritical) {
    StoreyChannels building;
    NetworkProject project = StoreyChannelsProject(building);
    project.sections[4].size = "140x270";
    const NetworkResult result = Calculate(project);
    std::vector<ExpectedPath> expected = kFiveStoreys;
    expected[4].losses = 1.2043967383335195;
    expected[4].reserve = 0.4488479350227504;
    expected[4].ok = true;
    ExpectPaths(result, expected);
    EXPECT_TRUE(result.gravity->ok);
    EXPECT_TRUE(result.issues.empty());
    // The fourth floor keeps the least reserve, 32.0 %.
    EXPECT_EQ(result.mainPath, (std::vector<int>{4, 6, 7}));
    ExpectClose(result.gravity->reserve, kFiveStoreys[3].reserve, "reserve");
}

TEST(NaturalDraught, LowerFloorsAreThrottledAndAShortPathNever) {
    const NetworkResult result = Calculate(StoreyChannelsProject({}));
    ASSERT_EQ(result.balance.size(), kFiveStoreysBalance.size());
    for (std::size_t i = 0; i < kFiveStoreysBalance.size(); ++i) {
        const ExpectedBalance& expected = kFiveStoreysBalance[i];
        const BranchBalance& balance = result.balance[i];
        SCOPED_TRACE("path from " + std::to_string(expected.leaf));
        EXPECT_EQ(balance.junction, 7);
        EXPECT_EQ(balance.branch, expected.leaf);
        ExpectClose(balance.pPar, expected.allowed, "allowed");
        ExpectClose(balance.pBranch, kFiveStoreys[i].losses, "losses");
        ExpectClose(balance.imbalance, expected.imbalance, "imbalance");
        EXPECT_EQ(balance.ok, false);
        ASSERT_EQ(balance.diaphragm.has_value(), expected.zeta.has_value());
        if (expected.zeta) {
            ExpectClose(balance.diaphragm->zeta, *expected.zeta, "zeta");
            EXPECT_FALSE(balance.diaphragm->d0);
        }
    }
}

TEST(NaturalDraught, ADiaphragmLeavesExactlyTheRequiredReserve) {
    const NetworkResult before = Calculate(StoreyChannelsProject({}));
    for (const int floor : {1, 4}) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        NetworkProject project = StoreyChannelsProject({});
        const Diaphragm& diaphragm = *before.balance[floor - 1].diaphragm;
        char zeta[64];
        std::snprintf(zeta, sizeof zeta, "%.17g", diaphragm.zeta);
        project.sections[floor - 1].kms += std::string("+") + zeta;
        const NetworkResult after = Calculate(project);
        ExpectClose(after.gravity->paths[floor - 1].reserve, 0.1, "reserve");
        const BranchBalance& balance = after.balance[floor - 1];
        EXPECT_TRUE(balance.ok);
        EXPECT_FALSE(balance.diaphragm);
        EXPECT_NEAR(balance.imbalance, 0, 1e-12);
    }
}

// Without rises every path has the project's one height, as before: the ground floor's
// 15.5 m passes the whole block at the 57.8 % of its path of largest loss.
TEST(NaturalDraught, WithoutRisesTheProjectsHeightServesEveryPath) {
    NetworkProject project = StoreyChannelsProject({});
    for (NetworkSection& section : project.sections) {
        section.rise.clear();
    }
    project.gravity->height = 15.5;
    const NetworkResult result = Calculate(project);
    EXPECT_EQ(result.mainPath, (std::vector<int>{1, 6, 7}));
    ExpectClose(result.total, kFiveStoreys[0].losses, "total");
    ExpectClose(result.gravity->pressure, kFiveStoreys[0].available, "pressure");
    ExpectClose(result.gravity->reserve, 0.5783969672963268, "reserve");
    EXPECT_TRUE(result.gravity->ok);
    // The top floor's path: (9.6775 − 2.3179)/9.6775.
    ExpectClose(result.gravity->paths[4].reserve, 0.7604826886291279, "top reserve");
    EXPECT_TRUE(result.issues.empty());
}

TEST(NaturalDraught, RisesAndTheProjectsHeightTogetherWarnThatTheRisesServe) {
    NetworkProject project = StoreyChannelsProject({});
    project.gravity->height = 15.5;
    const NetworkResult result = Calculate(project);
    ExpectPaths(result, kFiveStoreys);
    ASSERT_EQ(result.issues.size(), 2u);
    EXPECT_FALSE(result.issues[0].section);
    EXPECT_NE(result.issues[0].text.find("высота проекта 15.5 м не учитывается"),
              std::string::npos);
}

// A path that does not climb (its rises sum to 0 or less) has no draught at all: it is the
// worst whatever its losses, and it gets no diaphragm.
TEST(NaturalDraught, APathThatDoesNotClimbHasNoDraught) {
    NetworkProject project = StoreyChannelsProject({});
    project.sections[0].rise = "-2.5"; // −2.5 + 0 + 2.5
    const NetworkResult result = Calculate(project);
    const DraughtPath& path = result.gravity->paths[0];
    EXPECT_EQ(path.available, 0);
    EXPECT_TRUE(std::isinf(path.reserve) && path.reserve < 0);
    EXPECT_FALSE(path.ok);
    EXPECT_EQ(result.mainPath.front(), 1);
    EXPECT_FALSE(result.balance[0].diaphragm);
    EXPECT_FALSE(result.balance[0].ok);
    EXPECT_EQ(result.balance[0].imbalance, -1);
}

// A section's rise is an expression; a bad one stops the calculation naming the field.
TEST(NaturalDraught, ABadRiseIsNamed) {
    NetworkProject project = StoreyChannelsProject({});
    project.sections[2].rise = "7*";
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, {}, expressions);
    EXPECT_FALSE(result.computed);
    ASSERT_FALSE(result.issues.empty());
    EXPECT_EQ(result.issues[0].section, 3);
    EXPECT_NE(result.issues[0].text.find("«Δh» = «7*»"), std::string::npos);
}

// A fan-driven project ignores rises: its branches are balanced against the main one as
// ever (the same result with and without them).
TEST(NaturalDraught, AFanProjectIsUnchangedByRises) {
    NetworkProject project = StoreyChannelsProject({});
    project.gravity.reset();
    const NetworkResult without = Calculate(project);
    for (NetworkSection& section : project.sections) {
        section.rise = "100";
    }
    const NetworkResult with = Calculate(project);
    EXPECT_FALSE(with.gravity);
    EXPECT_EQ(with.mainPath, (std::vector<int>{1, 6, 7}));
    ExpectClose(with.total, kFiveStoreys[0].losses, "total");
    ASSERT_EQ(with.balance.size(), 4u);
    for (std::size_t i = 0; i < with.balance.size(); ++i) {
        EXPECT_EQ(with.balance[i].junction, 6);
        EXPECT_EQ(with.balance[i].reference, 1);
        EXPECT_EQ(with.balance[i].imbalance, without.balance[i].imbalance);
        EXPECT_EQ(with.balance[i].diaphragm->zeta, without.balance[i].diaphragm->zeta);
    }
    // Floor 5 against floor 1 at the collector: (3.2713 − 1.5092)/3.2713.
    ExpectClose(with.balance[3].imbalance, 0.5386623756709328, "imbalance");
}

// A published worked example, the top floor's three channels of a course project
// («Отопление и вентиляция жилого здания», studbase.com/file/2378, p. 33): brick 140x270
// (dg = 184.4 mm), l = H = 5.915 m, Σξ = 3.4, ρ = 1.2 kg/m³, V = 0.646, 0.695 and 0.52 m/s
// (87.9, 94.6 and 70.8 m³/h); it finds Pd = 0.25, 0.29, 0.16 Pa and Δp = 0.89, 0.99, 0.58 Pa
// with R = 0.005 Pa/m from a nomogram times βш = 1.4 for every channel. Air at 21.3 °C and
// 1013 hPa gives its ρ (1.1996); Pd agrees to its two decimals, ζ·Pd to its rounding. The friction
// does not: Altshul's λ with Δ = 4 mm gives R = 0.041 … 0.072 Pa/m (the hand calculation
// of the header), ten times the example's 0.007, whose one R for three velocities reads
// like a nomogram in kgf/m² per metre (0.005 kgf/m² = 0.049 Pa); so Δp is 0.79 … 1.41 Pa.
TEST(NaturalDraught, PublishedTopFloorChannels) {
    struct Channel {
        const char* flow;
        double pdBook;
        double rl; // hand calculation
        double dP; // hand calculation
    };
    const std::vector<Channel> channels = {
        {"0.646*0.14*0.27*3600", 0.25, 0.36837562945445845, 1.2194288730545555},
        {"0.695*0.14*0.27*3600", 0.29, 0.42423558658031535, 1.4092924571291001},
        {"0.52*0.14*0.27*3600", 0.16, 0.24268004326715764, 0.7941201919062374},
    };
    for (const Channel& channel : channels) {
        SCOPED_TRACE(channel.flow);
        NetworkProject project;
        project.air = {.t = 21.3, .p = 1013};
        NetworkSection section;
        section.id = 1;
        section.flow = channel.flow;
        section.length = "5.915";
        section.shape = SectionShape::Rect;
        section.size = "140x270";
        section.material = 2;
        section.kms = "3.4";
        project.sections = {section};
        const NetworkResult result = Calculate(project);
        ASSERT_EQ(result.sections.size(), 1u);
        const SectionResult& s = result.sections[0];
        EXPECT_NEAR(s.De, 0.1844, 5e-5);
        EXPECT_NEAR(s.Pd, channel.pdBook, 0.005);
        // The example multiplies its rounded Pd by Σξ.
        EXPECT_NEAR(s.Z, 3.4 * channel.pdBook, 3.4 * 0.005);
        ExpectClose(s.Rl, channel.rl, "R·l");
        ExpectClose(s.dP, channel.dP, "ΔP");
    }
}

// The template's sections: floor i's channel is section i, named in its note, and climbs
// from its grille to the attic; the collector lies flat, the shaft climbs above the roof.
TEST(StoreyTemplate, SectionsWithTheirRisesAndFloors) {
    StoreyChannels building;
    building.floors = 2;
    building.floorHeight = 2.8;
    building.grilleHeight = 2.1;
    const NetworkProject project = StoreyChannelsProject(building);
    ASSERT_EQ(project.sections.size(), 4u);
    const std::vector<std::vector<std::string>> expected = {
        {"1", "3", "60", "3.5", "этаж 1"}, // 2·2.8 − 2.1
        {"2", "3", "60", "0.7", "этаж 2"}, // 2.8 − 2.1
        {"3", "4", "", "0", "сборный короб на чердаке"},
        {"4", "", "", "2.5", "шахта"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const NetworkSection& section = project.sections[i];
        EXPECT_EQ((std::vector<std::string>{std::to_string(section.id),
                                            section.next ? std::to_string(*section.next) : "",
                                            section.flow, section.rise, section.note}),
                  expected[i]);
    }
    EXPECT_EQ(project.sections[0].length, project.sections[0].rise);
    EXPECT_EQ(project.sections[3].shape, SectionShape::Rect);
    EXPECT_EQ(project.gravity->height, 0);
}

TEST(StoreyTemplate, NumbersThatMakeNoBuildingAreNamed) {
    struct Case {
        void (*spoil)(StoreyChannels&);
        const char* problem;
    };
    const std::vector<Case> cases = {
        {[](StoreyChannels& b) { b.floors = 0; }, "число этажей 0 вне пределов от 1 до 100"},
        {[](StoreyChannels& b) { b.floorHeight = 0; }, "высота этажа должна быть больше 0"},
        {[](StoreyChannels& b) { b.grilleHeight = 3; }, "высота решётки над полом 3 м"},
        {[](StoreyChannels& b) { b.flow = -60; }, "расход с этажа должен быть больше 0, а не -60"},
        {[](StoreyChannels& b) { b.channelSize = "140x"; }, "размер канала «140x» не прочитан"},
        {[](StoreyChannels& b) { b.shaftSize = "авто"; }, "размер шахты «авто» не прочитан"},
        {[](StoreyChannels& b) { b.material = 5; }, "материал 5 неизвестен"},
        {[](StoreyChannels& b) { b.reserve = 1; }, "запас 1 должен быть от 0 до 1"},
    };
    EXPECT_TRUE(StoreyChannelsProblems({}).empty());
    for (const Case& c : cases) {
        StoreyChannels building;
        c.spoil(building);
        const std::vector<std::string> problems = StoreyChannelsProblems(building);
        ASSERT_FALSE(problems.empty()) << c.problem;
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
}

} // namespace
} // namespace flowsizer
