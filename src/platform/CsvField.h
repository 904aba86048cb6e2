// One cell of a CSV file as a spreadsheet reads it back.
#pragma once

#include <string>
#include <string_view>

namespace flowsizer {

// `text` as a CSV field: quoted, its quotes doubled, where the delimiter, a quote or a line
// break is in it. A text that a spreadsheet would take for a formula (one that starts with
// "=", "+", "-", "@", a tab or a carriage return, and is no plain number) gets an
// apostrophe before it, so that opening the file runs nothing; numbers stay as they are.
std::string CsvField(std::string_view text, char delimiter);

} // namespace flowsizer
