// The words of a command whose arguments are an expression, parted from its options.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace flowsizer {

// `words` (those after the command's name) as the command-line parser should see them: every
// option of `command` with its value, then "--" and the other words joined by blanks as one
// word. An expression may start with "-" ("-(1+2)*3") or be bracketed ("[1;2]"); the parser
// would take the first for an option and strip the brackets of the second. After a "--" every
// word belongs to the expression.
std::vector<std::string> WithVerbatimExpression(const CLI::App& command,
                                                const std::vector<std::string>& words);

} // namespace flowsizer
