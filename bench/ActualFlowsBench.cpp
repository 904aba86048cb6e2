// Actual flows of generated networks of 1,000 and 10,000 sections driven by a fan through
// their design point, beside the design calculation of the same networks.
#include "GeneratedNetwork.h"

#include "network/ActualFlowCalculation.h"
#include "network/ActualFlows.h"
#include "network/BuiltNetwork.h"
#include "network/NetworkCalculation.h"
#include "network/SystemCurve.h"

#include <benchmark/benchmark.h>

namespace flowsizer {
namespace {

// The generated network with a fan whose curve passes through its design point.
struct FannedNetwork {
    explicit FannedNetwork(int count) : project(GeneratedNetwork(count)) {
        design = CalculateNetwork(project, catalogues, expressions);
        const double flow = design.sections.front().Q;
        ProjectFan fan;
        fan.fan.name = "bench";
        fan.fan.points = {{0.5 * flow, 1.3 * design.total, std::nullopt, std::nullopt},
                          {flow, design.total, std::nullopt, std::nullopt},
                          {1.5 * flow, 0.6 * design.total, std::nullopt, std::nullopt}};
        project.fan = fan;
    }

    NetworkProject project;
    NetworkCatalogues catalogues = GeneratedCatalogues();
    NetworkExpressions expressions;
    NetworkResult design;
};

void BM_DesignCalculation(benchmark::State& state) {
    FannedNetwork network(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const NetworkResult result =
            CalculateNetwork(network.project, network.catalogues, network.expressions);
        benchmark::DoNotOptimize(result.total);
    }
}
BENCHMARK(BM_DesignCalculation)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Everything --actual adds to the design calculation: the built network, the fan's first
// guess and the solution, with and without the balancing diaphragms.
void BM_ActualFlows(benchmark::State& state) {
    FannedNetwork network(static_cast<int>(state.range(0)));
    ActualFlowOptions options;
    options.diaphragms = state.range(1) != 0;
    int iterations = 0;
    for (auto _ : state) {
        const ActualFlowResult result = CalculateActualFlows(
            network.project, network.design, network.catalogues, network.expressions, options);
        if (!result.solved) {
            state.SkipWithError("the actual flows were not found");
            break;
        }
        iterations = result.iterations;
    }
    state.counters["newton"] = iterations;
}
BENCHMARK(BM_ActualFlows)
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Unit(benchmark::kMillisecond);

// The solver alone on a built network.
void BM_SolveOnly(benchmark::State& state) {
    FannedNetwork network(static_cast<int>(state.range(0)));
    std::vector<NetworkIssue> issues;
    const auto built = BuildNetwork(network.project, network.design, network.catalogues,
                                    network.expressions, false, issues);
    const FanCurves curves(network.project.fan->fan);
    FlowDrivers drivers;
    drivers.fan = &curves;
    drivers.pathPressure.assign(built->sections.size(), 0);
    for (auto _ : state) {
        const ActualFlowSolution solution = SolveActualFlows(*built, drivers, 1);
        benchmark::DoNotOptimize(solution.flows.data());
    }
}
BENCHMARK(BM_SolveOnly)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace flowsizer
