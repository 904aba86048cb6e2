// The local resistances listed on a section in the project file, and their ζ summed on
// the section's own velocity.
#pragma once

#include "fittings/FittingKind.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace flowsizer {

struct SectionFitting {
    const fittings::FittingKind* kind = nullptr;
    fittings::ParameterValues values; // as written
    int count = 1;
};

// The flow a section carries and its cross-section.
struct SectionStream {
    double flow = 0;     // m³/h
    double area = 0;     // m²
    double diameter = 0; // m: of a round duct, or of the circle of the same area
};

// Reads the entries {"code", "parameters", "count"}; keys an entry does not use stay in the
// project file. Throws fittings::FittingError naming the entry (by its number from 1) for
// an entry that is no object, an unknown code, a parameter that is no number, a count that
// is no whole number above 0, and parameters the kind refuses (a tee's qc and dc aside,
// which its section may take from downstream).
std::vector<SectionFitting> ReadSectionFittings(const nlohmann::ordered_json& entries);

// Σ count·ζ on the section's velocity, unrounded. A tee without qc or dc takes the flow and
// the diameter of the section downstream, where the flows meet. Throws
// fittings::FittingError naming the entry.
double SectionFittingsZeta(const std::vector<SectionFitting>& fittings,
                           const SectionStream& section,
                           const std::optional<SectionStream>& downstream);

} // namespace flowsizer
