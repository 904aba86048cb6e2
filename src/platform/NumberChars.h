// Doubles to and from C-syntax texts, free of the process locale: the shortest texts that
// read back to the same number, in the forms and bytes of std::to_chars.
#pragma once

#include <string>
#include <system_error>

namespace flowsizer {

// std::to_chars(value): fixed or scientific, whichever is shorter (fixed on a tie).
std::string ShortestChars(double value);
// std::to_chars(value, std::chars_format::scientific): "2.8e-01".
std::string ShortestScientificChars(double value);
// std::to_chars(value, std::chars_format::fixed): an integer part past the shortest digits
// is written exactly.
std::string ShortestFixedChars(double value);
// std::to_chars(value, std::chars_format::scientific, precision), rounded correctly.
std::string ScientificChars(double value, int precision);

struct DoubleChars {
    const char* end; // one past the last character read
    std::errc error;
};
// std::from_chars(first, last, value) for a double in the general format.
DoubleChars DoubleFromChars(const char* first, const char* last, double& value);

} // namespace flowsizer
