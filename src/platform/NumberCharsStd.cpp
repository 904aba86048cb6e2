// The number texts of NumberChars.h through the standard library's <charconv>.
#include "NumberChars.h"

#include <charconv>

namespace flowsizer {
namespace {

// The longest fixed text of a double: 309 integer digits, a sign, the point and 767 decimals.
constexpr std::size_t kLongestText = 1100;

template <class... Format> std::string Chars(double value, Format... format) {
    char buffer[kLongestText];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, format...);
    return {buffer, written.ptr};
}

} // namespace

std::string ShortestChars(double value) {
    return Chars(value);
}

std::string ShortestScientificChars(double value) {
    return Chars(value, std::chars_format::scientific);
}

std::string ShortestFixedChars(double value) {
    return Chars(value, std::chars_format::fixed);
}

std::string ScientificChars(double value, int precision) {
    return Chars(value, std::chars_format::scientific, precision);
}

DoubleChars DoubleFromChars(const char* first, const char* last, double& value) {
    const auto [end, error] = std::from_chars(first, last, value);
    return {end, error};
}

} // namespace flowsizer
