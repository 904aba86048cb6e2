// The three catalogues of standard sizes and what every reader and writer needs to know
// of each.
#pragma once

#include <array>
#include <string_view>

namespace flowsizer {

// In the order of the catalogue editor's choice.
enum class CatalogueKind { Rectangular, Brick, Round };

inline constexpr std::array<CatalogueKind, 3> kCatalogueKinds = {
    CatalogueKind::Rectangular, CatalogueKind::Brick, CatalogueKind::Round};

struct CatalogueKindInfo {
    // As the catalogue editor opens and creates the file.
    std::string_view fileName;
    // As the start-up load and the size selection open it. The lookup ignores letter case,
    // so both names reach the same file; the messages show the name as opened.
    std::string_view listFileName;
    int numbersPerLine;
    // The item of the catalogue editor's choice.
    std::string_view caption;
};

const CatalogueKindInfo& CatalogueInfo(CatalogueKind kind);

} // namespace flowsizer
