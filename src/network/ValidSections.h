// The calculation of a network some of whose sections have problems: every part that
// depends on none of them is still calculated.
#pragma once

#include "NetworkCalculation.h"

#include <set>

namespace flowsizer {

// The whole network when it calculates. Otherwise, when the sections still form a tree,
// every largest subtree whose sections are all free of problems is calculated as a network
// of its own: its sections and their branches' balance appear in the result, which stays
// not `computed` and has no main path and no total. `invalid` names sections whose
// problems were found before (texts that could not be read); their issues are the caller's.
NetworkResult CalculateValidSections(const NetworkProject& project,
                                     const NetworkCatalogues& catalogues,
                                     NetworkExpressions& expressions, const std::set<int>& invalid);

struct CalculationCache;

// The same, reusing what `cache` keeps from the calculation before (see CalculationCache).
NetworkResult CalculateValidSections(const NetworkProject& project,
                                     const NetworkCatalogues& catalogues,
                                     NetworkExpressions& expressions, const std::set<int>& invalid,
                                     CalculationCache& cache);

} // namespace flowsizer
