// `flowsizer-cli form`: the main window without a display, driven by steps.
#pragma once

#include <string>
#include <vector>

namespace flowsizer {

// args are the words after "form". Prints the state on stdout; 2 for a bad step.
int RunFormCommand(const std::vector<std::string>& args);

} // namespace flowsizer
