// The order in which the catalogue editor's sort leaves the rows.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace flowsizer {

// The arrangement a selection sort leaves behind when, for each position from the first,
// it exchanges that position's row with the first row of the smallest key at or after it.
// The exchanges move rows of equal keys past each other, and the editor's users know that
// order, so it is kept; it is found in O(n log n). Element p of the result is the index in
// `keys` of the row that ends at position p. The keys are numbers (no NaN).
std::vector<std::size_t> SelectionSortOrder(std::span<const double> keys);

} // namespace flowsizer
