// What the schematic says of each section: its number and size, its flow, whether it is on
// the main path and whether its branch is out of balance or short of draught.
#pragma once

#include "Schematic.h"

#include "network/NetworkCalculation.h"
#include "network/SectionTree.h"

#include <optional>
#include <string>
#include <vector>

namespace flowsizer {

struct SchematicItem {
    int id = 0;
    std::string label;  // «12  Ø200», «13  400×300»
    std::string detail; // «1100 м³/ч», with the imbalance of a marked branch
    bool main = false;
    SectionMark mark = SectionMark::None;
};

struct SchematicContent {
    std::optional<SectionTree> tree;  // none when the sections form no tree
    std::string treeProblem;          // the first reason why not
    std::vector<SchematicItem> items; // as the project's sections, the tree's indexes
    bool gravity = false;             // the root leads to the atmosphere, not to a fan
};

// The project's sections as the tree they form; their flows, sizes and marks from `result`
// when it computed, otherwise their numbers and typed sizes only. Numbers are written with
// `separator`.
SchematicContent SchematicContentOf(const NetworkProject& project, const NetworkResult& result,
                                    char separator);

} // namespace flowsizer
