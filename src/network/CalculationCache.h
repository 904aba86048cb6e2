// What one calculation of a network keeps for the next one after an edit: the tree, every
// section's inputs with their issues, and the size chosen for each «auto» section with the
// flow it was chosen for. A calculation that reuses them gives, bit for bit, what one
// without them gives, provided the caller says which sections changed since.
#pragma once

#include "NetworkParts.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace flowsizer {

struct ChosenSize {
    double flow = 0; // m³/h it was chosen for
    SectionSides sides;
    std::string text;
    bool fits = true; // false: no catalogue size keeps within the limits, the last was taken
};

struct CalculationCache {
    // The fields of section `index` changed, but not its id or its next.
    void ForgetSection(std::size_t index);
    // Sections were added, removed, moved, renumbered or relinked.
    void ForgetAll() { filled = false; }
    // True when the cache was filled for these settings and catalogues and this many sections.
    bool Fits(const NetworkProject& project, const NetworkCatalogues& catalogues) const;

    bool filled = false;
    NetworkProject settings; // the project the cache was filled for, but its sections
    NetworkCatalogues catalogues;
    std::vector<NetworkIssue> treeIssues;
    std::optional<NetworkInputs> inputs;         // none when the sections form no tree
    std::vector<std::vector<NetworkIssue>> read; // the issues of each section's fields
    std::vector<bool> stale;
    std::vector<std::optional<ChosenSize>> chosen;
};

} // namespace flowsizer
