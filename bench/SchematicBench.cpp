// The schematic of generated networks of 300 and 3,000 sections: its texts from the results
// and its layout, beside the layout alone.
#include "GeneratedNetwork.h"

#include "schematic/SchematicLayout.h"

#include <benchmark/benchmark.h>

namespace flowsizer {
namespace {

struct Calculated {
    NetworkProject project;
    NetworkResult result;
};

Calculated Calculate(int count) {
    Calculated calculated{GeneratedNetwork(count), {}};
    NetworkExpressions expressions;
    calculated.result = CalculateNetwork(calculated.project, GeneratedCatalogues(), expressions);
    return calculated;
}

double Width(const std::string& text) {
    return EstimatedTextWidth(text, 10);
}

void BM_SchematicOfResults(benchmark::State& state) {
    const Calculated network = Calculate(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const Schematic schematic =
            LayOutSchematic(SchematicContentOf(network.project, network.result, '.'), Width);
        benchmark::DoNotOptimize(schematic.height);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SchematicOfResults)->Arg(300)->Arg(3000)->Complexity(benchmark::oN);

void BM_SchematicLayout(benchmark::State& state) {
    const Calculated network = Calculate(static_cast<int>(state.range(0)));
    const SchematicContent content = SchematicContentOf(network.project, network.result, '.');
    for (auto _ : state) {
        const Schematic schematic = LayOutSchematic(content, Width);
        benchmark::DoNotOptimize(schematic.height);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SchematicLayout)->Arg(300)->Arg(3000)->Complexity(benchmark::oN);

} // namespace
} // namespace flowsizer
