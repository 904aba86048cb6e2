// What the network window's table shows in each cell: texts, the bold main path, a red
// imbalance and its tooltip.
#pragma once

#include "NetworkRows.h"

#include "network/ActualFlowCalculation.h"
#include "network/NetworkCalculation.h"

#include <array>
#include <string>
#include <vector>

namespace flowsizer {

struct NetworkCell {
    std::string text;
    std::string tooltip;
    bool bold = false;  // the row is on the main path
    bool alert = false; // an unbalanced branch's imbalance
    // An input left to the calculation (a flow left empty, a size «авто»): the cell shows the
    // value calculated, which is no text of the project.
    bool computed = false;
    bool operator==(const NetworkCell&) const = default;
};

using NetworkCellRow = std::array<NetworkCell, kNetworkColumns>;

// The cells of one row: `result`, `branch` and `actual` are the section's (nullptr for none).
NetworkCellRow NetworkRowCells(const NetworkRow& row, const NetworkSection& section,
                               const SectionResult* result, const BranchBalance* branch,
                               const ActualSectionFlow* actual, char projectSeparator,
                               char decimalSeparator);

// The main path written out whole: "5 → 2 → 1".
std::string MainPathText(const std::vector<int>& path);
// The main path as the summary shows it: whole up to kWholeMainPath sections, beyond that
// its first and last sections and the count, "31 → … → 1 (12 участков)".
inline constexpr std::size_t kWholeMainPath = 6;
std::string ShortMainPath(const std::vector<int>& path);

// A remark of the calculation, written with the project's separator, with its numbers in
// the user's as the cells and the summary have them; what it quotes in «…» stays as typed.
std::string RemarkShown(std::string text, char projectSeparator, char decimalSeparator);

// The summary under the table (one line, the main path shortened): main path, total loss, gravity
// reserve, count of issues.
std::string NetworkSummary(const NetworkResult& result, std::size_t rowIssues, bool empty,
                           char decimalSeparator);

} // namespace flowsizer
