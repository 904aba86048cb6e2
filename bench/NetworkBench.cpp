// Recalculation of generated networks: a tree of three branches per junction, flows given
// at the far ends as expressions, every fourth size chosen from a catalogue; a star with
// its root valid and in error.
#include "GeneratedNetwork.h"

#include "network/NetworkCalculation.h"
#include "network/ValidSections.h"

#include <benchmark/benchmark.h>

#include <string>

namespace flowsizer {
namespace {

// The window's case: the same project recalculated after an edit elsewhere; every
// expression text has been compiled before.
void BM_Recalculate(benchmark::State& state) {
    const NetworkProject project = GeneratedNetwork(static_cast<int>(state.range(0)));
    const NetworkCatalogues catalogues = GeneratedCatalogues();
    NetworkExpressions expressions;
    CalculateNetwork(project, catalogues, expressions);
    const std::size_t compiled = expressions.Compilations();
    for (auto _ : state) {
        const NetworkResult result = CalculateNetwork(project, catalogues, expressions);
        benchmark::DoNotOptimize(result.total);
    }
    if (expressions.Compilations() != compiled) {
        state.SkipWithError("unchanged expression texts were compiled again");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Recalculate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// Opening a project: every distinct text compiled once.
void BM_FirstCalculation(benchmark::State& state) {
    const NetworkProject project = GeneratedNetwork(static_cast<int>(state.range(0)));
    const NetworkCatalogues catalogues = GeneratedCatalogues();
    for (auto _ : state) {
        NetworkExpressions expressions;
        const NetworkResult result = CalculateNetwork(project, catalogues, expressions);
        benchmark::DoNotOptimize(result.total);
    }
}
BENCHMARK(BM_FirstCalculation)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A star whose root is valid (arg 1) or holds a half-typed length (arg 0): the far ends are
// then calculated each as a part of its own.
void BM_StarWithRoot(benchmark::State& state) {
    NetworkProject project = StarNetwork(static_cast<int>(state.range(0)));
    const bool valid = state.range(1) != 0;
    if (!valid) {
        project.sections.front().length = "4*";
    }
    const NetworkCatalogues catalogues = GeneratedCatalogues();
    NetworkExpressions expressions;
    for (auto _ : state) {
        const NetworkResult result = CalculateValidSections(project, catalogues, expressions, {});
        benchmark::DoNotOptimize(result.sections.data());
        if (result.computed != valid ||
            result.sections.size() != project.sections.size() - !valid) {
            state.SkipWithError("unexpected result");
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StarWithRoot)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace flowsizer
