// The size text of a section in millimetres: "200" round, "250x200" rectangular, or "auto".
#pragma once

#include "NetworkProject.h"

#include <optional>
#include <string>
#include <string_view>

namespace flowsizer {

// Metres; b is 0 for a round duct, whose diameter is a.
struct SectionSides {
    double a = 0;
    double b = 0;
};

bool IsAutoSize(std::string_view text);

// The sides of `text` for `shape`, read with `decimalSeparator`; nullopt when the text is
// no size of that shape or a side is not above 0.
std::optional<SectionSides> ParseSectionSize(std::string_view text, SectionShape shape,
                                             char decimalSeparator);

// "250" or "250x200" in millimetres, with `decimalSeparator`.
std::string FormatSectionSize(const SectionSides& sides, SectionShape shape, char decimalSeparator);

} // namespace flowsizer
