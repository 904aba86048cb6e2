// Recalculation of generated networks: a tree of three branches per junction, flows given
// at the far ends as expressions, every fourth size chosen from a catalogue.
#include "network/NetworkCalculation.h"

#include <benchmark/benchmark.h>

#include <string>

namespace flowsizer {
namespace {

NetworkProject GeneratedNetwork(int count) {
    NetworkProject project;
    project.autosize.maxR = 2;
    for (int i = 0; i < count; ++i) {
        NetworkSection section;
        section.id = i + 1;
        if (i > 0) {
            section.next = (i - 1) / 3 + 1;
        }
        const bool leaf = 3 * i + 1 >= count;
        section.flow = leaf ? std::to_string(100 + (i % 7) * 50) + "*1.1" : "";
        section.length = std::to_string(2 + i % 5) + "+0.5";
        section.shape = i % 2 == 0 ? SectionShape::Round : SectionShape::Rect;
        if (i % 4 == 3) {
            section.size = "auto";
        } else {
            section.size = section.shape == SectionShape::Round ? "400" : "400x300";
        }
        section.kms = "0.3+" + std::to_string(i % 3) + "*0.2";
        section.pdop = "0";
        project.sections.push_back(std::move(section));
    }
    return project;
}

NetworkCatalogues Catalogues() {
    NetworkCatalogues catalogues;
    for (const double d : {0.1, 0.125, 0.16, 0.2, 0.25, 0.315, 0.4, 0.5, 0.63, 0.8, 1.0}) {
        catalogues.round.push_back({d, 0});
    }
    for (const double a : {0.1, 0.15, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0}) {
        catalogues.rect.push_back({a, a});
        catalogues.rect.push_back({a * 1.5, a});
    }
    return catalogues;
}

// The window's case: the same project recalculated after an edit elsewhere; every
// expression text has been compiled before.
void BM_Recalculate(benchmark::State& state) {
    const NetworkProject project = GeneratedNetwork(static_cast<int>(state.range(0)));
    const NetworkCatalogues catalogues = Catalogues();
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
    const NetworkCatalogues catalogues = Catalogues();
    for (auto _ : state) {
        NetworkExpressions expressions;
        const NetworkResult result = CalculateNetwork(project, catalogues, expressions);
        benchmark::DoNotOptimize(result.total);
    }
}
BENCHMARK(BM_FirstCalculation)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace flowsizer
