// A fitting's parameters and ζ in words and sensible digits, as people read them.
#pragma once

#include "fittings/FittingKind.h"

#include <string>

namespace flowsizer::fittings {

// A parameter's value: up to 6 significant digits, no trailing zeros ("319,154", "90").
std::string ParameterValueText(double value, char separator);
// "Угол поворота δ = 90°", "Общий расход qc = 1600 м³/ч".
std::string ParameterWords(const ParameterRule& rule, double value, char separator);
// The parameters set in `values`, in the kind's order, joined by "; ".
std::string ParametersInWords(const FittingKind& kind, const ParameterValues& values,
                              char separator);

// ζ rounded to 3 decimals; below 0.0005, which that would write as 0, to 3 significant
// digits.
double RoundedZeta(double zeta);
// RoundedZeta written out: "0,21", "0,000123".
std::string ZetaText(double zeta, char separator);

} // namespace flowsizer::fittings
