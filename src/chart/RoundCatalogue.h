// The diameters of the round catalogue that the chart draws.
#pragma once

#include <filesystem>
#include <vector>

namespace flowsizer {

// The diameters in metres of the round catalogue file in `folder`, in file order.
// Throws EInOutError when the file cannot be read.
std::vector<double> ReadRoundDiameters(const std::filesystem::path& folder);

} // namespace flowsizer
