// How results are shown: the sheet's decimals, never fewer than three significant digits,
// and an imbalance with the digits that show its verdict against the tolerance.
#include "network/ResultColumns.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace flowsizer {
namespace {

struct ShownCase {
    const char* key;
    SectionShape shape;
    double value;
    std::optional<int> digits;
    const char* shown;
};

TEST(ResultText, KeepsThreeSignificantDigitsOverTheColumnsDecimals) {
    const ShownCase cases[] = {
        // A rectangle's R has two decimals: 0.0137 would show as «0.01», and R·l as shown
        // would not be R × l as shown.
        {"R", SectionShape::Rect, 0.013712, std::nullopt, "0.0137"},
        {"R", SectionShape::Round, 0.81234, std::nullopt, "0.812"},
        {"V", SectionShape::Round, 5.6588, std::nullopt, "5.66"},
        {"F", SectionShape::Round, 0.04908738521234052, std::nullopt, "0.0491"},
        {"Q", SectionShape::Round, 1000, std::nullopt, "1000"},
        {"Z", SectionShape::Round, 0, std::nullopt, "0"},
        {"Pd", SectionShape::Rect, 0.00012345, std::nullopt, "0.000123"},
        // Decimals asked for on the command line are kept as asked.
        {"R", SectionShape::Rect, 0.013712, 1, "0"},
    };
    for (const ShownCase& c : cases) {
        SectionResult section;
        section.shape = c.shape;
        section.R = c.value;
        section.V = c.value;
        section.F = c.value;
        section.Q = c.value;
        section.Z = c.value;
        section.Pd = c.value;
        EXPECT_EQ(ResultText(ResultColumnOf(c.key), {section}, '.', c.digits), c.shown)
            << c.key << " " << c.value;
    }
}

struct VerdictCase {
    double imbalance; // fraction
    bool ok;
    const char* shown;
    const char* verdict;
};

TEST(ResultText, AnImbalanceShowsWhichSideOfTheToleranceItIs) {
    const VerdictCase cases[] = {
        {0.1004, false, "10.04", "10.04 % > 10 %"},
        {0.099996, true, "10", "10 % ≤ 10 %"},
        {0.1000004, false, "10.00004", "10.00004 % > 10 %"},
        {0.12345, false, "12.3", "12.3 % > 10 %"},
        {0.1, true, "10", "10 % ≤ 10 %"},
    };
    for (const VerdictCase& c : cases) {
        SectionResult section;
        BranchBalance branch;
        branch.imbalance = c.imbalance;
        branch.tolerance = 0.1;
        branch.ok = c.ok;
        const SectionRecord record{section, &branch};
        EXPECT_EQ(ResultText(ResultColumnOf("imbalance"), record, '.'), c.shown) << c.imbalance;
        EXPECT_EQ(BalanceVerdictText(record, '.'), c.verdict) << c.imbalance;
    }
}

} // namespace
} // namespace flowsizer
