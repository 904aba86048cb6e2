// The values of one section's fields, read and checked before anything is computed.
#pragma once

#include "NetworkCalculation.h"
#include "SectionFittings.h"
#include "SectionSize.h"

#include "hydraulics/DuctMaterials.h"

#include <optional>
#include <vector>

namespace flowsizer {

struct SectionInputs {
    std::optional<double> flow; // m³/h; none: the sum of the upstream sections
    double length = 0;
    double kms = 0;                       // the typed sum, without the fittings
    std::vector<SectionFitting> fittings; // their ζ joins kms once the flows are known
    double pdop = 0;
    std::optional<double> rise;        // m; none when the field is empty
    std::optional<SectionSides> sides; // none for "auto"
    TDuctMaterial material;
    double maxVelocity = 0; // m/s, for "auto"
};

// The inputs, or nullopt after adding every problem of the section to `issues`.
std::optional<SectionInputs> ReadSectionInputs(const NetworkProject& project,
                                               const NetworkSection& section, bool leaf,
                                               const NetworkCatalogues& catalogues,
                                               NetworkExpressions& expressions,
                                               std::vector<NetworkIssue>& issues);

} // namespace flowsizer
