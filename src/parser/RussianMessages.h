// The evaluator's messages in Russian words, for the windows that speak Russian about
// their fields (the main window keeps the evaluator's own texts).
#pragma once

#include <string>

namespace flowsizer {

// The Russian wording of an evaluator or number-conversion message; any other message
// is returned as it is.
std::string EvaluatorMessageInRussian(const std::string& message);

} // namespace flowsizer
