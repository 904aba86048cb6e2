// The local resistances listed on a section in the project file, and their ζ summed on
// the section's own velocity.
#pragma once

#include "KeptJson.h"

#include "fittings/FittingKind.h"

#include <optional>
#include <string>
#include <string_view>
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
std::vector<SectionFitting> ReadSectionFittings(const KeptJson& entries);

// A section's list as the picker edits it: the entries this version reads, and those it
// cannot, which stay in the file.
struct ListedFittings {
    std::vector<SectionFitting> readable;
    KeptJson unreadable;
};
ListedFittings SplitSectionFittings(const KeptJson& entries);

// The file's list: `listed` as entries {"code", "parameters", "count" unless 1}, then the
// entries of `kept` as they stand.
KeptJson SectionFittingsEntries(const std::vector<SectionFitting>& listed, const KeptJson& kept);

// One fitting as the calculation used it.
struct FittingUse {
    const fittings::FittingKind* kind = nullptr;
    fittings::ParameterValues values; // as used: a tee's flows and diameters from the network
    int count = 1;
    double zeta = 0;        // on the kind's own basis
    double zetaSection = 0; // on the section's velocity
    bool operator==(const FittingUse&) const = default;
};

struct SectionFittingsZetas {
    double sum = 0; // Σ count·ζ on the section's velocity, unrounded
    std::vector<FittingUse> uses;
    // A tee's typed flow or diameter that the network's replaced, one sentence each.
    std::vector<std::string> warnings;
};

// True for a tee's flow or diameter that the network gives (qc and dc from the section
// downstream; a branch tee's qb and db, a run tee's qb from its own section).
bool NetworkGives(const fittings::FittingKind& kind, std::string_view parameter);

// A typed flow or diameter of a tee further than this share from the network's is not used.
inline constexpr double kTeeTypedTolerance = 0.01;

// One fitting as EvaluateSectionFittings takes it, its warnings added to `warnings`; throws
// fittings::FittingError without naming the entry.
FittingUse EvaluateSectionFitting(const SectionFitting& fitting, const SectionStream& section,
                                  const std::optional<SectionStream>& downstream,
                                  std::vector<std::string>& warnings);

// ζ of every fitting on the section's velocity. A tee follows the network: qc and dc are
// the flow and diameter of the section downstream, where the flows meet; a branch tee's qb
// and db are its own section's, a run tee's qb the combined flow less its section's (a
// rectangle counts as the circle of its area). A typed value within kTeeTypedTolerance of
// the network's is kept; one further off is replaced, with a warning. Throws
// fittings::FittingError naming the entry, also for a tee whose section would carry more
// than the combined flow.
SectionFittingsZetas EvaluateSectionFittings(const std::vector<SectionFitting>& fittings,
                                             const SectionStream& section,
                                             const std::optional<SectionStream>& downstream);

} // namespace flowsizer
