// Writing and reading size texts.
#include "SizeText.h"

#include "platform/NumberText.h"

namespace flowsizer {
namespace {

constexpr double kMillimetresPerMetre = 1000;

std::string SideText(double metres, bool millimetres) {
    return FormatGeneral(millimetres ? metres * kMillimetresPerMetre : metres);
}

double SideValue(const std::string& text, bool millimetres) {
    const double value = ReadNumber(text);
    return millimetres ? value / kMillimetresPerMetre : value;
}

// A part that is empty, "0" or starts with a character below "0" (a sign, a point, a blank)
// holds no size. Byte order of UTF-8 agrees with code point order, so comparing bytes gives
// the same answer as comparing characters.
bool IsNoSize(const std::string& part) {
    return part <= "0";
}

} // namespace

std::string FormatSizeText(double first, double second, bool millimetres) {
    return SideText(first, millimetres) + "x" + SideText(second, millimetres);
}

std::string FormatDiameterText(double diameter, bool millimetres) {
    return SideText(diameter, millimetres);
}

DuctSides ParseSizeText(const std::string& text, bool millimetres) {
    if (text.size() < 2) {
        return {};
    }
    // The separator is sought from the second character on: a leading x belongs to the first part.
    const std::size_t separator = text.find('x', 1);
    const std::string first = text.substr(0, separator);
    const std::string second = separator == std::string::npos ? "" : text.substr(separator + 1);
    if (IsNoSize(first) || IsNoSize(second)) {
        return {};
    }
    const double a = SideValue(first, millimetres);
    const double b = SideValue(second, millimetres);
    return {a, b};
}

std::optional<double> ParseDiameterText(const std::string& text, bool millimetres) {
    if (IsNoSize(text) || text == "0,") {
        return std::nullopt;
    }
    return SideValue(text, millimetres);
}

} // namespace flowsizer
