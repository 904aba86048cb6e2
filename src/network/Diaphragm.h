// A sharp-edged orifice plate in a duct that throttles a branch down to its reference.
#pragma once

#include <optional>

namespace flowsizer {

// The opening ratio f = F0 / F in (0, 1] whose coefficient (the fittings' diaphragm, on the
// duct velocity) is `zeta` (≥ 0), to within 1e-12.
double OrificeOpeningRatio(double zeta);

// Idelchik's formula holds for a thin plate at Reynolds numbers of the duct from about 10⁵.
inline constexpr double kDiaphragmLeastRe = 1e5;

// The sides of a rectangular opening, m.
struct OpeningSides {
    double a0 = 0;
    double b0 = 0;
    bool operator==(const OpeningSides&) const = default;
};

struct Diaphragm {
    double zeta = 0;
    double f = 0;                     // opening ratio F0 / F
    double F0 = 0;                    // free area of the opening, m²
    std::optional<double> d0;         // diameter of the opening of a round duct, m
    std::optional<OpeningSides> a0b0; // opening of a rectangular duct, of the duct's proportions
    bool operator==(const Diaphragm&) const = default;
};

// The diaphragm that adds `excess` Pa to a section of area `area` m² with the dynamic
// pressure `pd` Pa; `diameter` for a round section, `sides` (a, b) for a rectangular one.
Diaphragm SizeDiaphragm(double excess, double pd, double area, std::optional<double> diameter,
                        std::optional<OpeningSides> sides = std::nullopt);

} // namespace flowsizer
