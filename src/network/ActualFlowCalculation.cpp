// From a design result to actual flows: drivers, a first guess scaled from the design
// flows, the solver, and the warnings of reversed sections.
#include "ActualFlowCalculation.h"

#include "ActualFlows.h"
#include "BuiltNetwork.h"
#include "SystemCurve.h"

#include "hydraulics/AirProperties.h"
#include "hydraulics/DuctLosses.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace flowsizer {
namespace {

// Works out what flows a designed network really carries once its fan, its natural draught or both
// drive it. The network is built first, then the drivers are collected together with a scale for
// the design flows, from which the iterative solver starts. A solved network is reported section
// by section, with a warning for reversed flow. Failures come back as issues in the result with
// its solved flag left false, so callers must check that flag before reading sections or the
// operating point.
std::string Number(double value, char separator) {
    return FormatGeneral(value, 5, 0, separator);
}

// The gravitational pressure of every path at `tOut`: of the path's own height from the
// sections' rises, as the design's draught check found it, else of the project's one height.
std::vector<double> PathPressures(const NetworkProject& project, const NetworkResult& design,
                                  const BuiltNetwork& network, double tOut) {
    std::map<int, double> heights;
    if (design.gravity) {
        for (const DraughtPath& path : design.gravity->paths) {
            heights[path.leaf] = path.height;
        }
    }
    const double outside = AirDensity(tOut, project.air.p);
    std::vector<double> pressures(network.sections.size());
    for (std::size_t i = 0; i < pressures.size(); ++i) {
        // Only far ends, the sections with nothing upstream, start a path; the other entries stay
        // 0. A far end without a height of its own takes the project's, so project.gravity must be
        // set before this is called.
        if (network.tree.upstream[i].empty()) {
            const auto found = heights.find(network.sections[i].id);
            const double height = found == heights.end() ? project.gravity->height : found->second;
            pressures[i] = GravitationalPressure(height, outside, network.rho);
        }
    }
    return pressures;
}

// The design flows scaled so that the network's loss roughly meets the mean drive.
double GravityScale(const std::vector<double>& pressures, const BuiltNetwork& network,
                    double total) {
    double sum = 0;
    int paths = 0;
    for (std::size_t i = 0; i < pressures.size(); ++i) {
        if (network.tree.upstream[i].empty()) {
            sum += pressures[i];
            ++paths;
        }
    }
    const double mean = sum / paths;
    // Written as a negation so that a NaN total also falls back to the unscaled design flows, as
    // zero and negative totals do.
    if (!(total > 0)) {
        return 1;
    }
    // Loss grows roughly with the square of the flow, hence the root: a mean drive of 20 Pa
    // against a total of 80 Pa gives 0.5. A negative mean gives a negative scale, so the solver
    // starts from reversed flows.
    return std::copysign(std::sqrt(std::abs(mean) / total), mean);
}

void Report(const NetworkProject& project, const BuiltNetwork& network,
            const ActualFlowSolution& solution, ActualFlowResult& result) {
    // Indices are sorted instead of the sections because solution.flows is matched to the sections
    // by position.
    std::vector<std::size_t> byId(network.sections.size());
    std::iota(byId.begin(), byId.end(), std::size_t{0});
    std::sort(byId.begin(), byId.end(), [&](std::size_t l, std::size_t r) {
        return network.sections[l].id < network.sections[r].id;
    });
    for (const std::size_t i : byId) {
        const BuiltSection& section = network.sections[i];
        const double actual = solution.flows[i];
        // A design flow of 200 m³/h and an actual one of 150 give -25 %; a reversed section falls
        // below -100 %.
        result.sections.push_back({section.id, section.designFlow, actual,
                                   (actual - section.designFlow) / section.designFlow * 100});
        if (actual < 0) {
            result.issues.push_back({section.id, "Участок " + std::to_string(section.id) +
                                                     ": опрокидывание тяги — фактический расход " +
                                                     Number(actual, project.decimalSeparator) +
                                                     " м³/ч идёт против расчётного направления"});
        }
    }
}

} // namespace

ActualFlowResult CalculateActualFlows(const NetworkProject& project, const NetworkResult& design,
                                      const NetworkCatalogues& catalogues,
                                      NetworkExpressions& expressions,
                                      const ActualFlowOptions& options) {
    ActualFlowResult result;
    result.diaphragms = options.diaphragms;
    const std::optional<BuiltNetwork> network =
        BuildNetwork(project, design, catalogues, expressions, options.diaphragms, result.issues);
    if (!network) {
        result.issues.push_back({std::nullopt, "Фактические расходы не считаются: сеть не "
                                               "рассчитана при расчётных расходах"});
        return result;
    }
    FlowDrivers drivers;
    drivers.pathPressure.assign(network->sections.size(), 0);
    double scale = 1;
    if (project.gravity) {
        // Set only when gravity drives, so an empty tOut in the result means that no draught was
        // counted.
        result.tOut = options.tOut.value_or(project.gravity->tOut);
        drivers.pathPressure = PathPressures(project, design, *network, *result.tOut);
        scale = GravityScale(drivers.pathPressure, *network, design.total);
    } else if (options.tOut) {
        // Only a warning: the calculation goes on with the fan, if there is one.
        result.issues.push_back({std::nullopt, "Температура наружного воздуха не учтена: в "
                                               "проекте нет гравитационного давления "
                                               "(«gravity» с высотой)"});
    }
    std::optional<FanCurves> curves;
    // The solver reads the curves through a pointer, so they are held in this scope until it has
    // finished. With both drivers present the fan's scale replaces the gravity one, while the path
    // pressures still act.
    if (project.fan) {
        curves.emplace(project.fan->fan);
        drivers.fan = &*curves;
        scale = OperatingScale(*network, *curves).value_or(1);
    }
    if (!project.fan && !project.gravity) {
        result.issues.push_back({std::nullopt, "Фактические расходы не считаются: воздух "
                                               "ничто не движет — в проекте нет ни вентилятора "
                                               "(«fan»), ни гравитационного давления («gravity»)"});
        return result;
    }

    const ActualFlowSolution solution = SolveActualFlows(*network, drivers, scale);
    result.iterations = solution.iterations;
    if (!solution.solved) {
        // The worst path is named by its far end, whose id goes into the issue; the sections list
        // stays empty.
        const BuiltSection& worst = network->sections[solution.worstPath.value_or(0)];
        result.issues.push_back(
            {worst.id, "Фактические расходы не найдены за " + std::to_string(solution.iterations) +
                           " итераций: наибольшая невязка давлений " +
                           Number(solution.worstMismatch, project.decimalSeparator) +
                           " Па на пути от участка " + std::to_string(worst.id)});
        return result;
    }
    result.solved = true;
    if (curves) {
        // The root carries the flow that passes the fan, so its solved value picks the point on
        // the curves.
        result.operatingPoint = curves->At(solution.flows[network->tree.root]);
    }
    Report(project, *network, solution, result);
    return result;
}

} // namespace flowsizer
