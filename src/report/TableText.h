// Tables as tab-separated text and HTML (the clipboard) and as CSV (a file).
#pragma once

#include "ReportTable.h"

#include <string>
#include <vector>

namespace flowsizer {

// One line per row, cells joined by tabs; the header row first; tables apart by an
// empty line, each after its title when it has one. Tabs and line breaks inside a
// cell become blanks, so every cell stays in its place.
std::string TabSeparatedText(const std::vector<ReportTable>& tables);

// The same tables as HTML, for a word processor or a spreadsheet to paste.
std::string HtmlText(const std::vector<ReportTable>& tables);

// UTF-8 with a byte-order mark, cells separated by ";" and quoted where they must be,
// lines ended by CR LF, as spreadsheets of a comma-decimal locale read it.
std::string CsvText(const std::vector<ReportTable>& tables);

} // namespace flowsizer
