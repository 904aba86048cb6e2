// The result columns of a section, declared once: the key of its JSON value, its caption
// with the unit, its decimals (by shape where they differ) and how its value is read. The
// command line's tables, the network window and the calculation note all show them so.
#pragma once

#include "NetworkCalculation.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace flowsizer {

struct ActualSectionFlow;

// A section's result with the balancing of the branch it begins, if it begins one, and its
// actual flow when those were asked.
struct SectionRecord {
    const SectionResult& section;
    const BranchBalance* branch = nullptr;
    const ActualSectionFlow* actual = nullptr;
};

struct ResultColumn {
    std::string_view key;     // as in the JSON results: "V", "crit", "zeta", ... (JSON gives
                              // Δ in m, d0 in m and the imbalance as a fraction)
    std::string_view caption; // with the unit: "V, м/с"
    int roundDecimals = 3;
    int rectDecimals = 3;
    // The value as shown (an imbalance in %); none where the section has none.
    std::optional<double> (*value)(const SectionRecord& record) = nullptr;

    int Decimals(SectionShape shape) const {
        return shape == SectionShape::Round ? roundDecimals : rectDecimals;
    }
};

// Shown values keep at least this many significant digits (0.0137, not 0.01), whatever
// the decimals of their column.
inline constexpr int kSignificantDigits = 3;
inline constexpr int kMostDecimals = 12;

// The decimals that `value` is shown with in a column of `decimals`: more where it would
// keep fewer than kSignificantDigits.
int ShownDecimals(double value, int decimals);

// Every result column, in the order of the command line's table.
std::span<const ResultColumn> ResultColumns();
// The column of `key`; every key a caller names is declared, so a wrong one is a fault.
const ResultColumn& ResultColumnOf(std::string_view key);

// The value rounded to the column's decimals, with kSignificantDigits at least, and an
// imbalance with the digits that show its verdict against the tolerance (or every value to
// `digits`), written with `separator`; empty where the section has none. Throws the display
// rounding's error for a value too large to round.
std::string ResultText(const ResultColumn& column, const SectionRecord& record, char separator,
                       std::optional<int> digits = std::nullopt);

// A diaphragm fitted in a duct whose Re is below kDiaphragmLeastRe, the range of Idelchik's
// formula: its ζ is approximate there.
bool DiaphragmBelowFormulaRange(const SectionRecord& record);

// A branch's imbalance against the tolerance, as its verdict was decided: «10.04 % > 10 %»,
// «9.9996 % ≤ 10 %».
std::string BalanceVerdictText(const SectionRecord& record, char separator);

} // namespace flowsizer
