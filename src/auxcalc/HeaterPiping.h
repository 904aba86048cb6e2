// The heater piping unit: heat flow, hot-water flow, standard pipe bore and water velocity.
#pragma once

#include <array>

namespace flowsizer {

// Nominal bores in mm, smallest first.
inline constexpr std::array<int, 11> kStandardBores = {10, 15, 20, 25,  32, 40,
                                                       50, 65, 80, 100, 125};

// Heat in W that warms `airFlow` m³/h of air of `insideDensity` kg/m³ from the outside
// to the inside temperature (°C).
double HeatFlow(double airFlow, double insideDensity, double insideTemperature,
                double outsideTemperature);

// Hot-water flow in m³/s that carries `heatFlow` W between the supply and return
// water temperatures (°C).
double WaterFlow(double heatFlow, double supplyTemperature, double returnTemperature);

// Inner diameter in mm at which `waterFlow` l/s flows at `maxVelocity` m/s.
double RequiredBore(double waterFlow, double maxVelocity);

// The first standard bore not smaller than `requiredBore` mm; the largest when none is
// (also for an undefined requirement).
int SelectBore(double requiredBore);

// Velocity in m/s of `waterFlow` l/s in the bore `bore` mm.
double WaterVelocity(double waterFlow, double bore);

} // namespace flowsizer
