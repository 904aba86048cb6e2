// The formulas a calculation note quotes, with the user's separator in their constants.
#pragma once

#include <string>
#include <vector>

namespace flowsizer {

// One duct section: the air density, area, velocity, Reynolds number, friction by Altshul,
// dynamic pressure, losses and the gravitational pressure, each with what it gives.
std::vector<std::string> DuctFormulas();

// A network on top of a section's: losses along a path, the branches' imbalance and the
// sharp-edged diaphragm that throttles a branch.
std::vector<std::string> NetworkFormulas();

} // namespace flowsizer
