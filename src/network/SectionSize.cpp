// Size texts of sections.
#include "SectionSize.h"

#include "platform/NumberText.h"

namespace flowsizer {
namespace {

std::optional<double> Side(std::string_view text, char decimalSeparator) {
    const std::optional<double> millimetres = TryReadNumber(text, decimalSeparator);
    if (!millimetres || !(*millimetres > 0)) {
        return std::nullopt;
    }
    return *millimetres / 1000;
}

std::string SideText(double metres, char decimalSeparator) {
    return FormatGeneral(metres * 1000, 15, 0, decimalSeparator);
}

} // namespace

bool IsAutoSize(std::string_view text) {
    return text == "auto";
}

std::optional<SectionSides> ParseSectionSize(std::string_view text, SectionShape shape,
                                             char decimalSeparator) {
    const std::size_t x = text.find('x');
    if (shape == SectionShape::Round) {
        if (x != std::string_view::npos) {
            return std::nullopt;
        }
        const auto diameter = Side(text, decimalSeparator);
        if (!diameter) {
            return std::nullopt;
        }
        return SectionSides{*diameter, 0};
    }
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const auto a = Side(text.substr(0, x), decimalSeparator);
    const auto b = Side(text.substr(x + 1), decimalSeparator);
    if (!a || !b) {
        return std::nullopt;
    }
    return SectionSides{*a, *b};
}

std::string FormatSectionSize(const SectionSides& sides, SectionShape shape,
                              char decimalSeparator) {
    if (shape == SectionShape::Round) {
        return SideText(sides.a, decimalSeparator);
    }
    return SideText(sides.a, decimalSeparator) + "x" + SideText(sides.b, decimalSeparator);
}

} // namespace flowsizer
