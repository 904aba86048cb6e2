// The shortest round-trip form of a number, independent of the C locale.
#include "ShortestText.h"

#include "platform/NumberChars.h"

#include <cstdlib>
#include <string_view>

namespace flowsizer {

std::string ShortestText(double value) {
    return ShortestChars(value);
}

std::string MillimetresText(double metres) {
    const std::string scientific = ShortestScientificChars(metres);
    const std::string_view text = scientific;
    if (text.find_first_of("ni") != std::string_view::npos) {
        return std::string(text); // inf or nan
    }
    // "-2.8e-01": sign, digits around the point, exponent.
    const std::size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    const bool negative = mantissa.front() == '-';
    if (negative) {
        mantissa.remove_prefix(1);
    }
    std::string digits;
    for (char c : mantissa) {
        if (c != '.') {
            digits += c;
        }
    }
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str()) + 3;
    // The value is 0.digits × 10^(exponent + 1): the point goes after exponent + 1 digits.
    const int point = exponent + 1;
    std::string fixed;
    if (point <= 0) {
        fixed = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (static_cast<std::size_t>(point) >= digits.size()) {
        fixed = digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    } else {
        fixed = digits.substr(0, static_cast<std::size_t>(point)) + "." +
                digits.substr(static_cast<std::size_t>(point));
    }
    if (digits == "0") {
        fixed = "0";
    }
    return negative ? "-" + fixed : fixed;
}

} // namespace flowsizer
