// The key filter of the numeric fields and the "=" key of the expression fields.
#pragma once

#include "ControlIds.h"
#include "Form.h"

#include <optional>
#include <string>

namespace flowsizer {

// The fields that carry the key filter.
bool HasKeyFilter(AnyControlId field);

// `key` is one typed character (UTF-8); the result is the character to insert, or
// nothing when the key is discarded. "=" in a focused expression field replaces
// its text by its value; evaluator errors pass to the caller.
std::optional<std::string> LEditKeyPress(Form& form, AnyControlId sender, const std::string& key);

} // namespace flowsizer
