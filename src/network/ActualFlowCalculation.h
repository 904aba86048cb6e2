// Actual flows of a calculated project: the built network, what drives it (the project's
// fan, the gravitational pressure at an outside temperature), the solution and warnings.
#pragma once

#include "FanCurves.h"
#include "NetworkCalculation.h"

#include <optional>
#include <vector>

namespace flowsizer {

struct ActualFlowOptions {
    bool diaphragms = true;     // the balancing diaphragms of the design fitted
    std::optional<double> tOut; // °C, instead of the project's gravity tOut
};

struct ActualSectionFlow {
    int id = 0;
    double design = 0;    // m³/h
    double actual = 0;    // m³/h, negative when reversed
    double deviation = 0; // % of the design flow
};

struct ActualFlowResult {
    bool solved = false;
    bool diaphragms = true;
    std::optional<double> tOut;              // when gravity drives
    std::vector<ActualSectionFlow> sections; // by ascending id
    std::optional<FanPoint> operatingPoint;  // of the project's fan
    int iterations = 0;
    std::vector<NetworkIssue> issues; // warnings, or why there is no solution
};

ActualFlowResult CalculateActualFlows(const NetworkProject& project, const NetworkResult& design,
                                      const NetworkCatalogues& catalogues,
                                      NetworkExpressions& expressions,
                                      const ActualFlowOptions& options);

} // namespace flowsizer
