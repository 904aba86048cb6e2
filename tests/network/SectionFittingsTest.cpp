// Fittings listed on a section add their ζ, unrounded, to its ΣKMS; a tee takes its combined
// flow and size from the section downstream. Expected values: the tees by python3-fluids'
// K_branch_diverging_Crane converted to the section's velocity by (Vc/Vs)², the elbows by
// hand from Idelchik's table (45°: A1 = 0.60, R/D 1.5: B1 = 0.17).
#include "NetworkBuilder.h"
#include "network/NetworkCalculation.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

using Json = nlohmann::ordered_json;

// A root of 315 mm (or the given size) with two branches; section 3 (200 mm, 600 m³/h)
// carries a supply tee's branch whose combined side is left to the root.
NetworkProject TeeProject(const std::string& branchTwoFlow, SectionShape rootShape,
                          const std::string& rootSize, Json teeParameters) {
    NetworkProject project;
    project.sections = {
        Section(1, std::nullopt, "", "5", rootShape, rootSize, "0.5"),
        Section(2, 1, branchTwoFlow, "10", kRound, "250", "1"),
        Section(3, 1, "600", "4", kRound, "200", "0.8"),
    };
    project.sections[2].fittings =
        Json::array({{{"code", "tee.supply.branch"}, {"parameters", std::move(teeParameters)}}});
    return project;
}

const SectionResult& SectionById(const NetworkResult& result, int id) {
    for (const SectionResult& section : result.sections) {
        if (section.id == id) {
            return section;
        }
    }
    throw std::out_of_range("no section " + std::to_string(id));
}

struct TeeCase {
    std::string name;
    std::string branchTwoFlow; // with 600 on section 3, the root's flow
    SectionShape rootShape;
    std::string rootSize;
    Json parameters;
    double teeZeta; // on section 3's velocity
};

TEST(NetworkFittings, ATeeTakesItsCombinedFlowAndSizeFromDownstream) {
    const Json branch = {{"qb", 600}, {"db", 200}};
    const std::vector<TeeCase> cases = {
        {"root of 1600 m³/h", "1000", kRound, "315", branch, 2.1556204858530683},
        {"branch two grows, the root with it", "1400", kRound, "315", branch, 2.8056570091454196},
        // dc of a rectangle: the circle of the same area, so Vc is the root's velocity.
        {"rectangular root", "1000", kRect, "400x300", branch, 1.4873878716587339},
        // Typed values within 1 % of the network's stay; further off, the network's are used.
        {"qc and dc typed far off give way to the network's",
         "1000",
         kRound,
         "315",
         {{"qb", 600}, {"db", 200}, {"qc", 3000}, {"dc", 315}},
         2.1556204858530683},
        {"a branch tee's qb typed far off gives way to its section's flow",
         "1000",
         kRound,
         "315",
         {{"qb", 500}, {"db", 200}},
         2.1556204858530683},
    };
    for (const TeeCase& c : cases) {
        SCOPED_TRACE(c.name);
        NetworkExpressions expressions;
        const NetworkResult result = CalculateNetwork(
            TeeProject(c.branchTwoFlow, c.rootShape, c.rootSize, c.parameters), {}, expressions);
        ASSERT_TRUE(result.computed) << result.issues.front().text;
        const SectionResult& tee = SectionById(result, 3);
        EXPECT_NEAR(tee.sumKms, 0.8 + c.teeZeta, 1e-12);
        EXPECT_DOUBLE_EQ(tee.Z, tee.Pd * tee.sumKms);
        EXPECT_DOUBLE_EQ(tee.dP, tee.Rl + tee.Z + tee.Pdop);
        EXPECT_DOUBLE_EQ(SectionById(result, 2).sumKms, 1);
    }
}

TEST(NetworkFittings, ATeeFollowsTheNetworkAndSaysWhereATypedValueDiffered) {
    // The run of the supply tee at junction 1 on section 2 (1000 m³/h in 250 mm), the branch
    // 200 mm. By the network qb = 1600 − 1000 = 600 m³/h: q = 0.375, (db/dc)² = 0.4031 > 0.4,
    // so Crane's M = 2·(2q − 1) = −0.5 and ζ on the combined velocity −0.5·q² = −0.0703125;
    // on section 2's velocity ×(Vc/Vs)² = (1600/315² / (1000/250²))² = 1.015683:
    // −0.07141514538123976. The typed qb = 500 would give −0.07439077643879141.
    NetworkProject project = TeeProject("1000", kRound, "315", {{"qb", 600}, {"db", 200}});
    project.sections[1].fittings =
        Json::array({{{"code", "tee.supply.run"}, {"parameters", {{"qb", 500}, {"db", 200}}}}});
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, {}, expressions);
    ASSERT_TRUE(result.computed) << result.issues.front().text;
    EXPECT_NEAR(SectionById(result, 2).sumKms, 1 - 0.07141514538123976, 1e-12);
    ASSERT_EQ(SectionById(result, 2).fittings.size(), 1u);
    EXPECT_DOUBLE_EQ(SectionById(result, 2).fittings.front().values.at("qb"), 600);
    // Beside any remark of the balancing, the warning names the section, the fitting and both.
    EXPECT_NE(std::find(result.issues.begin(), result.issues.end(),
                        NetworkIssue{2, "Участок 2: Тройник на притоке: проход: qb = 500 введено, "
                                        "по сети 600 — взято по сети"}),
              result.issues.end());

    // A root that carries less than the branch: no tee can split it so.
    project.sections[0].flow = "900";
    const NetworkResult broken = CalculateNetwork(project, {}, expressions);
    EXPECT_FALSE(broken.computed);
    ASSERT_FALSE(broken.issues.empty());
    EXPECT_NE(broken.issues.front().text.find("больше общего расхода 900 м³/ч"), std::string::npos)
        << broken.issues.front().text;
}

TEST(NetworkFittings, CountsMultiplyAndTheSumStaysUnrounded) {
    NetworkProject project = TeeProject("1000", kRound, "315", {{"qb", 600}, {"db", 200}});
    Json fittings = project.sections[2].fittings.Value();
    fittings.push_back(
        {{"code", "elbow.round"}, {"parameters", {{"angle", 45}, {"rd", 1.5}}}, {"count", 2}});
    project.sections[2].fittings = std::move(fittings);
    project.sections[0].fittings = Json::array({{{"code", "exit.free"}, {"note", "kept"}}});
    NetworkExpressions expressions;
    const NetworkResult result = CalculateNetwork(project, {}, expressions);
    ASSERT_TRUE(result.computed) << result.issues.front().text;
    EXPECT_NEAR(SectionById(result, 3).sumKms, 0.8 + 2.1556204858530683 + 2 * 0.60 * 0.17, 1e-12);
    EXPECT_DOUBLE_EQ(SectionById(result, 1).sumKms, 0.5 + 1.0);
}

} // namespace
} // namespace flowsizer
