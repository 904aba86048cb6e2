// A network with a faulty section still calculates every part that does not depend on it.
#include "network/ValidSections.h"

#include "NetworkBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace flowsizer {
namespace {

// 1 ← 2 ← {3, 4}, and 1 ← 5: a fault in 4 leaves 3 and 5 calculable, not 2 and 1.
NetworkProject TwoLevels(const std::string& flowOf4) {
    // flowOf4 is the flow as typed text, not a number, so a test can pass an unfinished expression
    // such as "5*" and put the fault in section 4 alone.
    NetworkProject project;
    // Sections 1 and 2 leave their flow blank and take the sum of what joins them. With 500 on
    // section 4, section 2 carries 700 + 500 = 1200 and section 1 carries 1200 + 900 = 2100, which
    // is why a fault in 4 blocks both.
    project.sections = {
        Section(1, std::nullopt, "", "10", kRound, "400", "0"),
        Section(2, 1, "", "5", kRound, "315", "0"),
        Section(3, 2, "700", "3", kRound, "200", "0.5"),
        Section(4, 2, flowOf4, "3", kRound, "200", "0.5"),
        Section(5, 1, "900", "8", kRound, "250", "1"),
    };
    return project;
}

// Keeps the order of the result, so comparing with a list checks the order of the sections as well
// as which ones are there.
std::vector<int> Ids(const NetworkResult& result) {
    std::vector<int> ids;
    for (const SectionResult& section : result.sections) {
        ids.push_back(section.id);
    }
    return ids;
}

TEST(ValidSections, AValidNetworkIsTheWholeCalculation) {
    NetworkExpressions expressions;
    const NetworkResult result = CalculateValidSections(TwoLevels("500"), {}, expressions, {});
    EXPECT_TRUE(result.computed);
    EXPECT_EQ(Ids(result), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(result.mainPath.empty());
}

TEST(ValidSections, TheSubtreesFreeOfTheFaultAreCalculatedAsBefore) {
    NetworkExpressions expressions;
    const NetworkResult whole = CalculateValidSections(TwoLevels("500"), {}, expressions, {});
    const NetworkResult part = CalculateValidSections(TwoLevels("5*"), {}, expressions, {});
    EXPECT_FALSE(part.computed);
    EXPECT_TRUE(part.mainPath.empty());
    EXPECT_EQ(Ids(part), (std::vector<int>{3, 5}));
    // Compared exactly, without a tolerance: leaving out the faulty part must not change a single
    // bit of what remains. Section 3 still names 2 as its next, although 2 itself is not in the
    // result.
    for (const SectionResult& section : part.sections) {
        const auto same = std::find_if(whole.sections.begin(), whole.sections.end(),
                                       [&](const SectionResult& s) { return s.id == section.id; });
        EXPECT_EQ(section.V, same->V) << section.id;
        EXPECT_EQ(section.dP, same->dP) << section.id;
        EXPECT_EQ(section.next, same->next) << section.id;
        EXPECT_FALSE(section.main);
    }
    // Only the fault itself is reported; sections 2 and 1, left out because of it, add no issues
    // of their own.
    ASSERT_EQ(part.issues.size(), 1u);
    EXPECT_EQ(part.issues.front().section, 4);
}

TEST(ValidSections, SectionsNamedInvalidAreLeftOutWithTheirDownstream) {
    NetworkExpressions expressions;
    const NetworkResult part = CalculateValidSections(TwoLevels("500"), {}, expressions, {5});
    EXPECT_EQ(Ids(part), (std::vector<int>{2, 3, 4}));
    // The junction 2 is balanced within its own part.
    ASSERT_EQ(part.balance.size(), 1u);
    EXPECT_EQ(part.balance.front().junction, 2);
}

TEST(ValidSections, NothingIsCalculatedWithoutATree) {
    NetworkProject project = TwoLevels("500");
    // Index 4 is section 5. No section 9 exists, so the links form no tree, and even sections 3
    // and 4, sound in themselves, are not calculated.
    project.sections[4].next = 9;
    NetworkExpressions expressions;
    const NetworkResult result = CalculateValidSections(project, {}, expressions, {});
    EXPECT_TRUE(result.sections.empty());
    EXPECT_FALSE(result.issues.empty());
}

} // namespace
} // namespace flowsizer
