// `flowsizer-cli chart`: the friction chart as TSV, SVG, PNG or PDF.
#pragma once

#include <string>
#include <vector>

namespace flowsizer {

// args are the words after "chart". 0 done; 2 a bad option or value, or an unreadable
// catalogue; 3 an output file that cannot be written.
int RunChartCommand(const std::vector<std::string>& args);

} // namespace flowsizer
