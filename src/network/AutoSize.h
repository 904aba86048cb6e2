// The size of an "auto" section: the first catalogue entry, in file order, that keeps
// the velocity within its maximum and, when a maximum R is set, the friction within it.
#pragma once

#include "NetworkProject.h"
#include "SectionSize.h"

#include "catalog/CatalogueFile.h"

#include <optional>
#include <vector>

namespace flowsizer {

struct AutoSizeRequest {
    double flow = 0;            // m³/h
    double maxVelocity = 0;     // m/s
    std::optional<double> maxR; // Pa/m
    double roughness = 0;       // m
    double density = 0;         // kg/m³
};

struct CatalogueChoice {
    SectionSides sides;
    bool fits = true; // false: no entry passes, and the last one was taken
};

// The last entry when none passes. `catalogue` must not be empty.
CatalogueChoice ChooseCatalogueSize(const std::vector<CatalogueEntry>& catalogue,
                                    SectionShape shape, const AutoSizeRequest& request);

} // namespace flowsizer
