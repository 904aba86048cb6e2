// Formatting the chart's texts.
#include "ChartTexts.h"

#include "platform/NumberText.h"

#include <cmath>

namespace flowsizer {
namespace {

constexpr int kLabelDigits = 3;
constexpr int kDensityDigits = 4;

std::string Millimetres(double metres) {
    return FormatGeneral(metres * 1000);
}

} // namespace

std::string SignificantText(double value, int digits) {
    if (value == 0 || !std::isfinite(value)) {
        return FormatGeneral(value);
    }
    const int shift = digits - 1 - static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // Scaling by an exact power of ten in the direction that keeps it an integer.
    const double rounded =
        shift >= 0 ? std::round(value * std::pow(10.0, shift)) / std::pow(10.0, shift)
                   : std::round(value / std::pow(10.0, -shift)) * std::pow(10.0, -shift);
    return FormatGeneral(rounded);
}

std::string GridLabel(double value) {
    return FormatGeneral(value);
}

std::string DiameterLabel(double diameter) {
    return Millimetres(diameter);
}

std::string VelocityLabel(double velocity, double dynamicPressure) {
    return FormatGeneral(velocity) + " м/с · " + SignificantText(dynamicPressure, kLabelDigits) +
           " Па";
}

std::string ChartTitle(double temperature, double pressure, double density,
                       const TDuctMaterial& material) {
    std::string title = "t = " + FormatGeneral(temperature) +
                        " °C, p = " + FormatGeneral(pressure) +
                        " гПа, ρ = " + SignificantText(density, kDensityDigits) + " кг/м³, ";
    const std::string roughness = "Δ = " + Millimetres(material.Roughness) + " мм";
    if (material.Caption.empty()) {
        return title + roughness;
    }
    return title + std::string(material.Caption) + " (" + roughness + ")";
}

std::string RoundMarkLabel(double diameter) {
    return "D " + Millimetres(diameter);
}

std::string RectangularMarkLabel(double a, double b, double equivalentDiameter) {
    return Millimetres(a) + "×" + Millimetres(b) + ", De " +
           FormatGeneral(std::round(equivalentDiameter * 1000));
}

std::string HoverText(double flow, double loss, double velocity, double diameter) {
    return "L = " + SignificantText(flow, kLabelDigits) +
           " м³/ч\nR = " + SignificantText(loss, kLabelDigits) +
           " Па/м\nV = " + SignificantText(velocity, kLabelDigits) +
           " м/с\nD = " + SignificantText(diameter * 1000, kLabelDigits) + " мм";
}

} // namespace flowsizer
