// The heater piping unit's steps at the end of the recalculation.
#pragma once

#include "Form.h"

namespace flowsizer {

// Writes the heat that warms `airFlow` m³/h of inside air (density `insideDensity`) from
// the outside to the inside temperature into "RashodteplotiLe".
void WriteHeatFlow(Form& form, double airFlow, double insideDensity, double insideTemperature,
                   double outsideTemperature);

// Writes the hot-water flow for the heat flow shown and the water temperatures, then
// selects the bore.
void WriteWaterFlow(Form& form);

} // namespace flowsizer
