// Rows as tab-separated text, as spreadsheets put them on the clipboard and take them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace flowsizer {

using TsvRows = std::vector<std::vector<std::string>>;

// Cells joined by tabs, rows ended by a line break; a cell holding a tab, a line break
// or a quote is quoted, its quotes doubled.
std::string TsvText(const TsvRows& rows);

// The cells of TSV text: CR LF or LF between rows, quoted cells as spreadsheets write
// them; the line break after the last row adds no empty row.
TsvRows ParseTsv(std::string_view text);

// A cell that is a plain number written with one decimal separator, rewritten with
// another; any other text unchanged.
std::string WithDecimalSeparator(const std::string& cell, char from, char to);

} // namespace flowsizer
