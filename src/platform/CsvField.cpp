// CSV fields quoted where needed and kept from running as formulas.
#include "CsvField.h"

#include <cctype>

namespace flowsizer {
namespace {

// Builds one cell in two steps: a text that would run as a formula gets its apostrophe first, and
// the result is then checked for characters that force quoting, so the apostrophe ends up inside
// the quotes. IsPlainNumber is what lets signed numbers pass RunsAsFormula unchanged.
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A sign, digits with "." or "," between them, and an exponent: "-0,5", "+7", "1E-5".
bool IsPlainNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        ++digits;
    }
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            ++digits;
        }
    }
    // Digits on one side of the separator are enough: "-.5" and "5." pass, while "-" or "+," has
    // none and fails.
    if (digits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        const std::size_t exponentStart = i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
        if (i == exponentStart) {
            return false;
        }
    }
    // Leftover characters disqualify the text: "-1+2" stops at its second sign, so it still gets
    // the apostrophe.
    return i == text.size();
}

bool RunsAsFormula(std::string_view text) {
    constexpr std::string_view kFormulaStarts = "=+-@\t\r";
    return !text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos &&
           !IsPlainNumber(text);
}

} // namespace

std::string CsvField(std::string_view text, char delimiter) {
    // With ';' as delimiter, =A1;"x" first becomes '=A1;"x" and then "'=A1;""x""".
    const std::string plain = RunsAsFormula(text) ? "'" + std::string(text) : std::string(text);
    if (plain.find_first_of(std::string{delimiter, '"', '\r', '\n'}) == std::string::npos) {
        return plain;
    }
    std::string quoted = "\"";
    for (const char c : plain) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

} // namespace flowsizer
