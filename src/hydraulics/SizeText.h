// The texts of duct sizes in the size boxes: "AxB" for a rectangle, one number for a circle.
#pragma once

#include <optional>
#include <string>

namespace flowsizer {

// Sides of a rectangular size in metres; (0, 0) when a text holds no valid size.
struct DuctSides {
    double A = 0;
    double B = 0;
    bool operator==(const DuctSides&) const = default;
};

// Numbers are shown in millimetres when `millimetres` is set, otherwise in metres.
std::string FormatSizeText(double first, double second, bool millimetres);
std::string FormatDiameterText(double diameter, bool millimetres);

// Throw EConvertError when a text passes the size test but a part is no number.
DuctSides ParseSizeText(const std::string& text, bool millimetres);
// nullopt when the text holds no diameter.
std::optional<double> ParseDiameterText(const std::string& text, bool millimetres);

} // namespace flowsizer
