// The results of a network as text: a table (TSV or CSV) rounded as the results grid
// rounds, and JSON with every value unrounded.
#pragma once

#include "ActualFlowCalculation.h"
#include "NetworkCalculation.h"
#include "SystemCurve.h"

#include <optional>
#include <string>

namespace flowsizer {

enum class TableFormat { Tsv, Csv };

struct TableOptions {
    TableFormat format = TableFormat::Tsv;
    // Decimals of every value instead of each column's own.
    std::optional<int> digits;
    // Of the numbers in a TSV table; a CSV table always uses "." between its commas.
    char decimalSeparator = '.';
};

// What was asked beyond the design calculation: the fan's points, the actual flows.
struct NetworkAnalysis {
    const FanOperation* fan = nullptr;
    const ActualFlowResult* actual = nullptr;
};

// A caption row, one row per section by ascending id, then "#" lines with the density,
// the main path, the total, the gravity check and the issues. Actual flows add two columns
// (the flow and its deviation from the design), the fan its points as "#" lines.
std::string NetworkTable(const NetworkResult& result, const TableOptions& options,
                         const NetworkAnalysis& analysis = {});

// One JSON document; every number is the shortest text that reads back to the same double.
// Actual flows add "Qactual" and "deviation" to every section and "actual" to the result;
// a fan adds "fan" and "operatingPoint" (the actual one when the flows are).
std::string NetworkJson(const NetworkResult& result, const NetworkAnalysis& analysis = {});

} // namespace flowsizer
