// `flowsizer-cli fitting`: the ζ of one local resistance, or the list of kinds.
#pragma once

#include <string>
#include <vector>

namespace flowsizer {

// fitting CODE NAME=VALUE... [--section FLOW SIZE] [--json] | fitting --list.
// 1 and the message on stderr for a bad kind or parameter, 2 for a malformed command line.
int RunFittingCommand(const std::vector<std::string>& args);

} // namespace flowsizer
