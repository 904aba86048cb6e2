// Natural draught floor by floor: every path from a grille to the outlet checked against
// the gravitational pressure of its own height, and balanced against it.
#pragma once

#include "NetworkCalculation.h"
#include "SectionInputs.h"
#include "SectionTree.h"

#include <vector>

namespace flowsizer {

// For a project with `gravity`, whose losses are all known (`results` in the order of the
// project's sections): the check of every path into `network.gravity`, the path of least
// reserve as the main path (`mainPath`, `total`, the sections' `main`), each path's
// balance with its diaphragm, and an issue for every path short of draught.
void CheckNaturalDraught(const NetworkProject& project, const SectionTree& tree,
                         const std::vector<SectionInputs>& inputs,
                         std::vector<SectionResult>& results, NetworkResult& network);

} // namespace flowsizer
