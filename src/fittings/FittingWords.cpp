// A fitting's parameters and ζ in words and sensible digits.
#include "fittings/FittingWords.h"

#include "platform/NumberText.h"

#include <cmath>

namespace flowsizer::fittings {

std::string ParameterValueText(double value, char separator) {
    constexpr int kParameterDigits = 6;
    return FormatGeneral(value, kParameterDigits, 0, separator);
}

std::string ParameterWords(const ParameterRule& rule, double value, char separator) {
    // A degree sign follows its number; other units stand apart.
    const std::string unit = rule.unit.empty() || rule.unit == "°" ? std::string(rule.unit)
                                                                   : " " + std::string(rule.unit);
    return std::string(rule.caption) + " = " + ParameterValueText(value, separator) + unit;
}

std::string ParametersInWords(const FittingKind& kind, const ParameterValues& values,
                              char separator) {
    std::string text;
    for (const ParameterRule& rule : kind.parameters) {
        if (const double* value = OptionalValue(values, rule.name)) {
            text += (text.empty() ? "" : "; ") + ParameterWords(rule, *value, separator);
        }
    }
    return text;
}

double RoundedZeta(double zeta) {
    constexpr double kSmallestThreeDecimals = 0.0005; // rounds to 0.001
    if (zeta == 0 || std::abs(zeta) >= kSmallestThreeDecimals) {
        return std::round(zeta * 1000) / 1000;
    }
    // Three decimals would write 0: three significant digits keep the term.
    const double scale = std::pow(10.0, 2 - std::floor(std::log10(std::abs(zeta))));
    return std::round(zeta * scale) / scale;
}

std::string ZetaText(double zeta, char separator) {
    return FormatGeneral(RoundedZeta(zeta), 15, 0, separator);
}

} // namespace flowsizer::fittings
