// The number texts of NumberChars.h for a standard library without floating-point
// <charconv> (the browser build's): the shortest digits from {fmt}, the reading from
// fast_float, laid out in std::to_chars's forms.
#include "NumberChars.h"

#include <cmath>
#include <cstdlib>
#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace flowsizer {
namespace {

// A finite value as sign, significant digits and exponent: ±d.ddd × 10^exponent.
struct Digits {
    bool negative = false;
    std::string digits; // no leading or trailing zeros; "0" for a zero
    int exponent = 0;
};

// Reads {fmt}'s shortest text, in whichever notation it chose, back into its digits.
Digits ShortestDigits(double value) {
    const std::string text = fmt::format("{}", value);
    Digits result;
    std::size_t i = 0;
    if (text[0] == '-') {
        result.negative = true;
        i = 1;
    }
    std::string mantissa;
    int point = -1;
    int exponent = 0;
    for (; i < text.size(); ++i) {
        if (text[i] == '.') {
            point = static_cast<int>(mantissa.size());
        } else if (text[i] == 'e') {
            exponent = std::atoi(text.c_str() + i + 1);
            break;
        } else {
            mantissa += text[i];
        }
    }
    if (point < 0) {
        point = static_cast<int>(mantissa.size());
    }
    std::size_t leading = 0;
    while (leading + 1 < mantissa.size() && mantissa[leading] == '0') {
        ++leading;
    }
    // The value is 0.mantissa × 10^point.
    result.exponent = point - 1 - static_cast<int>(leading) + exponent;
    mantissa.erase(0, leading);
    while (mantissa.size() > 1 && mantissa.back() == '0') {
        mantissa.pop_back();
    }
    if (mantissa == "0") {
        result.exponent = 0;
    }
    result.digits = mantissa;
    return result;
}

std::string Scientific(const Digits& d) {
    std::string text = d.negative ? "-" : "";
    text += d.digits[0];
    if (d.digits.size() > 1) {
        text += '.';
        text += d.digits.substr(1);
    }
    const int magnitude = std::abs(d.exponent);
    text += d.exponent < 0 ? "e-" : "e+";
    if (magnitude < 10) {
        text += '0';
    }
    return text + std::to_string(magnitude);
}

std::string Fixed(const Digits& d, double value) {
    const auto count = static_cast<int>(d.digits.size());
    if (d.exponent + 1 >= count) {
        return fmt::format("{:.0f}", value); // every integer digit, as the standard asks
    }
    std::string text = d.negative ? "-" : "";
    if (d.exponent < 0) {
        return text + "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
    const auto point = static_cast<std::size_t>(d.exponent + 1);
    return text + d.digits.substr(0, point) + "." + d.digits.substr(point);
}

// "inf", "-inf", "nan" or "-nan", as std::to_chars writes them in every format.
std::string NonFinite(double value) {
    return std::string(std::signbit(value) ? "-" : "") + (std::isnan(value) ? "nan" : "inf");
}

} // namespace

std::string ShortestChars(double value) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    const Digits digits = ShortestDigits(value);
    std::string fixed = Fixed(digits, value);
    std::string scientific = Scientific(digits);
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

std::string ShortestScientificChars(double value) {
    return std::isfinite(value) ? Scientific(ShortestDigits(value)) : NonFinite(value);
}

std::string ShortestFixedChars(double value) {
    return std::isfinite(value) ? Fixed(ShortestDigits(value), value) : NonFinite(value);
}

std::string ScientificChars(double value, int precision) {
    return std::isfinite(value) ? fmt::format("{:.{}e}", value, precision) : NonFinite(value);
}

DoubleChars DoubleFromChars(const char* first, const char* last, double& value) {
    const auto [end, error] = fast_float::from_chars(first, last, value);
    return {end, error};
}

} // namespace flowsizer
