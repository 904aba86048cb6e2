// Evaluating an expression every way the evaluator offers, requiring that all agree.
#pragma once

#include "parser/Parser.h"

#include <optional>
#include <string>
#include <string_view>

namespace flowsizer::testing_support {

// Whether two values agree; two NaNs agree.
bool SameValue(double a, double b);

// Compiles and executes Text, executes the same script again, optimises it and executes the
// result, and optimises that once more; records a failure unless the three values agree and
// the second optimisation changes nothing. With Constant the optimised script must be a
// single constant. Returns the value.
double EvaluateAllWays(TParser& Parser, std::string_view Text, bool Constant = true);

// The message of the error that compiling and executing Text raises, or nullopt. When the
// text compiles, optimising and executing must raise the same message.
std::optional<std::string> ErrorOf(TParser& Parser, std::string_view Text);

} // namespace flowsizer::testing_support
