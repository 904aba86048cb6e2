// The two process-wide decimal separators: the user's (numbers in fields) and the
// system default locale's (asked for by the key filter). Set once at start-up.
#pragma once

#include <string>

namespace flowsizer {

char UserDecimalSeparator();
void SetUserDecimalSeparator(char separator);

// May be empty when the system could not tell it.
std::string SystemDecimalSeparator();
void SetSystemDecimalSeparator(const std::string& separator);

} // namespace flowsizer
