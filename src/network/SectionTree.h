// The sections as a tree hanging from one root: who is upstream of whom, and an order in
// which every section comes after the one downstream of it.
#pragma once

#include "NetworkIssue.h"
#include "NetworkProject.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace flowsizer {

struct SectionTree {
    std::size_t root = 0;                           // indexes into the project's sections
    std::vector<std::vector<std::size_t>> upstream; // of each section, by ascending id
    std::vector<std::size_t> rootFirst;             // each section after its downstream one
};

// The tree, or nullopt with the issues that prevent it: an id not above 0, a duplicate
// id, an unknown next, no root or several, a ring.
std::optional<SectionTree> BuildSectionTree(const std::vector<NetworkSection>& sections,
                                            std::vector<NetworkIssue>& issues);

} // namespace flowsizer
