// What the network window's table shows in each cell: texts, the bold main path, a red
// imbalance and its tooltip.
#pragma once

#include "NetworkRows.h"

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
    bool operator==(const NetworkCell&) const = default;
};

using NetworkCellRow = std::array<NetworkCell, kNetworkColumns>;

// One row of cells per row of the table; a row the calculation has no result for shows
// its inputs and empty results. Numbers with `decimalSeparator`, inputs that are plain
// numbers too (other inputs, expressions among them, as typed).
std::vector<NetworkCellRow> NetworkCells(const std::vector<NetworkRow>& rows,
                                         const NetworkProject& project, const NetworkResult& result,
                                         char decimalSeparator);

// The summary under the table: main path, total loss, gravity reserve, count of issues.
std::string NetworkSummary(const NetworkResult& result, std::size_t rowIssues, bool empty,
                           char decimalSeparator);

} // namespace flowsizer
