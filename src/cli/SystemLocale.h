// The decimal separators of the system locale (LC_ALL, LC_NUMERIC or LANG).
#pragma once

namespace flowsizer {

// Sets the user's and the system's decimal separator from the system locale.
void UseSystemDecimalSeparators();

} // namespace flowsizer
