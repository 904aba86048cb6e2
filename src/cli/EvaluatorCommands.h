// `flowsizer-cli eval` and `flowsizer-cli compile`: an expression through the window's
// evaluator.
#pragma once

#include <string>
#include <vector>

namespace flowsizer {

// eval [--digits 7|15] EXPR: prints the value; 1 and the message on stderr for an error.
int RunEvalCommand(const std::vector<std::string>& args);
// compile [--optimize] EXPR: prints the script as lowercase hex bytes separated by blanks.
int RunCompileCommand(const std::vector<std::string>& args);

} // namespace flowsizer
