// All kinds of local resistance, looked up by code; ζ from checked parameters.
#pragma once

#include "fittings/FittingKind.h"

#include <string_view>
#include <vector>

namespace flowsizer::fittings {

// Every kind, family by family.
const std::vector<const FittingKind*>& AllKinds();
// nullptr for an unknown code.
const FittingKind* FindKind(std::string_view code);
// Throws FittingError naming the code when it is unknown.
const FittingKind& KindByCode(std::string_view code);

// The parameters a new fitting of the kind starts with, at their defaults.
ParameterValues DefaultValues(const FittingKind& kind);

// ζ on the kind's own basis. Throws FittingError for an unknown parameter, a missing
// required one, a value that is no finite number or lies outside its range, and a
// combination the kind refuses.
double Zeta(const FittingKind& kind, const ParameterValues& values);

// The section a resistance sits on: its flow and the area of its cross-section.
struct SectionFlow {
    double flow; // m³/h
    double area; // m²
};

// ζ converted from the kind's basis to the section's velocity: ζ·(V_basis/V_section)².
double ZetaOnSection(const FittingKind& kind, const ParameterValues& values,
                     const SectionFlow& section);

} // namespace flowsizer::fittings
