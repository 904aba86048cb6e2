// A network read once and then calculated whole from its root, or in parts: each subtree
// free of problems as a network of its own, all in one walk.
#pragma once

#include "NetworkCalculation.h"
#include "SectionInputs.h"
#include "SectionTree.h"

#include <optional>
#include <vector>

namespace flowsizer {

struct NetworkInputs {
    SectionTree tree;
    std::vector<std::optional<SectionInputs>> sections; // by index; none for a section in error
    bool complete = true;                               // every section has its inputs
};

struct CalculationCache;

// The tree and every section's inputs into `cache.inputs`, read anew where the cache does
// not have them, their issues added to `network`; false when the sections form no tree or
// the air, inside or outside, has no density to calculate with.
bool ReadNetwork(const NetworkProject& project, const NetworkCatalogues& catalogues,
                 NetworkExpressions& expressions, CalculationCache& cache, NetworkResult& network);

// The whole network from its root; every section must have its inputs.
void CalculateWhole(const NetworkProject& project, CalculationCache& cache,
                    const NetworkCatalogues& catalogues, NetworkResult& network);

// Each of `tops` (indexes) with every section upstream of it, calculated as a network whose
// root is the top: its sections (in no order) and its balance join `network`, but no main
// path, total or gravity. Every section of these parts must have its inputs.
void CalculateParts(const NetworkProject& project, CalculationCache& cache,
                    const std::vector<std::size_t>& tops, const NetworkCatalogues& catalogues,
                    NetworkResult& network);

} // namespace flowsizer
