// The fan chart of a fan's operation: its curve, the network's, and the three points.
#pragma once

#include "chart/FanChartModel.h"
#include "network/SystemCurve.h"

namespace flowsizer {

FanChart FanChartOf(const FanOperation& operation);

} // namespace flowsizer
