// The fan's operation and the actual flows of a calculated network, as every front end asks.
#include "NetworkAnalysis.h"

#include "BuiltNetwork.h"

namespace flowsizer {

NetworkAnalysisResult AnalyseNetwork(const NetworkProject& project, const NetworkResult& design,
                                     const NetworkCatalogues& catalogues,
                                     NetworkExpressions& expressions,
                                     const std::optional<ActualFlowOptions>& actual) {
    NetworkAnalysisResult analysis;
    if (!design.computed) {
        return analysis;
    }
    const bool diaphragms = !actual || actual->diaphragms;
    if (project.fan) {
        std::vector<NetworkIssue> issues;
        const auto built =
            BuildNetwork(project, design, catalogues, expressions, diaphragms, issues);
        if (built) {
            analysis.fan = OperateFan(*built, *project.fan, design.total, project.decimalSeparator);
        }
    }
    if (actual) {
        analysis.actual = CalculateActualFlows(project, design, catalogues, expressions, *actual);
    }
    return analysis;
}

} // namespace flowsizer
