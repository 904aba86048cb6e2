// Plain-number and integer readers and the general, "=" key and catalogue formats.
#include "NumberText.h"

#include "DecimalSeparators.h"
#include "Errors.h"
#include "FloatingPoint.h"
#include "NumberChars.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace flowsizer {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Converts an ASCII number in C syntax without depending on the process locale. from_chars
// rounds as strtod does and is much faster; strtod gives the results out of its range, the
// infinities of an overflow and the zeros and subnormals of an underflow.
double CStringToDouble(const std::string& text) {
    const std::string_view digits = text.starts_with('+') ? std::string_view(text).substr(1) : text;
    double value = 0;
    const auto [end, error] = DoubleFromChars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc() && end == digits.data() + digits.size()) {
        return value;
    }
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(text.c_str(), nullptr, cLocale);
}

// Rewrites a plain number into C syntax, or returns false when it is none.
bool NormalisePlainNumber(std::string_view text, char separator, std::string& out) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') {
        ++i;
    }
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        out += text[i++];
    }
    bool haveDigit = false;
    bool haveSeparator = false;
    for (; i < n; ++i) {
        if (IsDigit(text[i])) {
            haveDigit = true;
            out += text[i];
        } else if (text[i] == separator && !haveSeparator) {
            haveSeparator = true;
            out += '.';
        } else {
            break;
        }
    }
    if (!haveDigit) {
        return false;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            out += text[i++];
        }
        const std::size_t exponentStart = i;
        while (i < n && IsDigit(text[i])) {
            out += text[i++];
        }
        if (i == exponentStart) {
            return false;
        }
    }
    while (i < n && text[i] == ' ') {
        ++i;
    }
    return i == n;
}

struct DecimalDigits {
    std::string digits; // significant digits without trailing zeros, at least one
    int exponent = 0;   // value = d.ddd x 10^exponent
};

DecimalDigits ToDecimalDigits(double magnitude, int precision) {
    const std::string written = ScientificChars(magnitude, precision - 1);
    const std::string_view text = written;
    const std::size_t e = text.find('e');
    DecimalDigits result;
    for (const char c : text.substr(0, e)) {
        if (IsDigit(c)) {
            result.digits += c;
        }
    }
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    result.exponent);
    while (result.digits.size() > 1 && result.digits.back() == '0') {
        result.digits.pop_back();
    }
    return result;
}

std::string FixedNotation(const DecimalDigits& d, char separator) {
    std::string text;
    if (d.exponent < 0) {
        text = "0";
        text += separator;
        text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        text += d.digits;
        return text;
    }
    const auto integerDigits = static_cast<std::size_t>(d.exponent) + 1;
    text = d.digits.substr(0, integerDigits);
    if (d.digits.size() <= integerDigits) {
        text.append(integerDigits - d.digits.size(), '0');
    } else {
        text += separator;
        text.append(d.digits, integerDigits);
    }
    return text;
}

std::string ScientificNotation(const DecimalDigits& d, int minExponentDigits, char separator) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        text += separator;
        text.append(d.digits, 1);
    }
    text += d.exponent < 0 ? "E-" : "E";
    const std::string exponent = std::to_string(std::abs(d.exponent));
    if (static_cast<int>(exponent.size()) < minExponentDigits) {
        text.append(static_cast<std::size_t>(minExponentDigits) - exponent.size(), '0');
    }
    return text + exponent;
}

std::optional<int> ReadDigits(std::string_view digits, int base, bool negative) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : digits) {
        const int digit = IsDigit(c) ? c - '0'
                          : (base == 16 && std::isxdigit(static_cast<unsigned char>(c)))
                              ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                              : -1;
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * base + digit;
        if (value > 0xFFFFFFFFLL) {
            return std::nullopt;
        }
    }
    if (negative) {
        value = -value;
    }
    if (base == 16) {
        // Hexadecimal covers the whole 32-bit pattern, as the settings file may hold $FFFFFFFF.
        return static_cast<int>(static_cast<std::uint32_t>(value));
    }
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

std::optional<double> TryReadNumber(std::string_view text, char decimalSeparator) {
    ClearFloatFaults();
    std::string normalised;
    std::optional<double> result;
    if (NormalisePlainNumber(text, decimalSeparator, normalised)) {
        const double value = CStringToDouble(normalised);
        if (std::isfinite(value)) {
            result = value;
        }
    }
    ClearFloatFaults();
    return result;
}

std::optional<double> TryReadNumber(std::string_view text) {
    return TryReadNumber(text, UserDecimalSeparator());
}

double ReadNumber(std::string_view text) {
    if (const auto value = TryReadNumber(text)) {
        return *value;
    }
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

std::optional<int> TryReadInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
    }
    const std::string_view rest = text.substr(i);
    if (rest.starts_with('$')) {
        return ReadDigits(rest.substr(1), 16, negative);
    }
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        return ReadDigits(rest.substr(2), 16, negative);
    }
    return ReadDigits(rest, 10, negative);
}

int ReadInteger(std::string_view text) {
    if (const auto value = TryReadInteger(text)) {
        return *value;
    }
    throw EConvertError("''" + std::string(text) + "'' is not a valid integer value");
}

std::string FormatGeneral(double value, int precision, int minExponentDigits, char separator) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value == 0) {
        return "0";
    }
    const DecimalDigits d = ToDecimalDigits(std::fabs(value), precision);
    const bool fixed = d.exponent >= -4 && d.exponent < precision;
    std::string text = value < 0 ? "-" : "";
    text +=
        fixed ? FixedNotation(d, separator) : ScientificNotation(d, minExponentDigits, separator);
    return text;
}

std::string FormatGeneral(double value, int precision, int minExponentDigits) {
    return FormatGeneral(value, precision, minExponentDigits, UserDecimalSeparator());
}

std::string FormatEqualsKey(double value) {
    return FormatGeneral(value, 7, 2);
}

std::string FormatCatalogueNumber(double value) {
    if (!std::isfinite(value)) {
        std::string text(23, ' ');
        const std::string name = FormatGeneral(value, 15, 0, '.');
        return text.replace(text.size() - name.size(), name.size(), name);
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14E", std::fabs(value));
    const std::string mantissaAndExponent = buffer; // "1.00000000000000E-01"
    const std::size_t e = mantissaAndExponent.find('E');
    const int exponent = std::atoi(mantissaAndExponent.c_str() + e + 1);
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "%c%04d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    std::string text = value < 0 ? "-" : " ";
    text.append(mantissaAndExponent, 0, e);
    text += 'E';
    return text + exponentText;
}

} // namespace flowsizer
