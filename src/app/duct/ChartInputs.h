// What the friction chart shows, read from the window's fields the way the recalculation
// reads them.
#pragma once

#include "Form.h"

#include "chart/FrictionChartModel.h"

#include <optional>

namespace flowsizer {

// The air and wall of the round column and the round catalogue, with the two ducts of the
// results grid where their fields hold them. Nothing while the temperature or the pressure
// is no number or gives no positive density. The floating-point faults pending before
// are pending after, and no others: reading the chart never changes what the
// recalculation's display rounding sees.
std::optional<ChartInputs> ReadChartInputs(Form& form);

} // namespace flowsizer
