// `flowsizer-cli network`: the calculation of a network project file.
#pragma once

#include <string>
#include <vector>

namespace flowsizer {

// args are the words after "network". 0 computed (warnings may be listed), 1 when the
// project has problems that stop the calculation, 2 for bad usage, 3 for a file error.
int RunNetworkCommand(const std::vector<std::string>& args);

} // namespace flowsizer
