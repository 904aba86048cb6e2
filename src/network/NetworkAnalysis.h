// What a calculated network is asked beyond its design: the project's fan at its point on
// the system curve, and the actual flows through the sizes as built.
#pragma once

#include "ActualFlowCalculation.h"
#include "NetworkReport.h"
#include "SystemCurve.h"

#include <optional>

namespace flowsizer {

struct NetworkAnalysisResult {
    std::optional<FanOperation> fan;
    std::optional<ActualFlowResult> actual;

    NetworkAnalysis View() const { return {fan ? &*fan : nullptr, actual ? &*actual : nullptr}; }
};

// The fan's operation when the project has a fan (through the network with its diaphragms
// fitted unless the actual flows are asked without them); the actual flows when asked.
NetworkAnalysisResult AnalyseNetwork(const NetworkProject& project, const NetworkResult& design,
                                     const NetworkCatalogues& catalogues,
                                     NetworkExpressions& expressions,
                                     const std::optional<ActualFlowOptions>& actual);

} // namespace flowsizer
