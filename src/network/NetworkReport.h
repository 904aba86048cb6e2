// The results of a network as text: a table (TSV or CSV) rounded as the results grid
// rounds, and JSON with every value unrounded.
#pragma once

#include "NetworkCalculation.h"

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

// A caption row, one row per section by ascending id, then "#" lines with the density,
// the main path, the total, the gravity check and the issues.
std::string NetworkTable(const NetworkResult& result, const TableOptions& options);

// One JSON document; every number is the shortest text that reads back to the same double.
std::string NetworkJson(const NetworkResult& result);

} // namespace flowsizer
