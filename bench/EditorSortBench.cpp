// "Сортировать" in the catalogue editor over grids of many rows with many equal areas,
// through the headless window, and the order alone over as many keys.
#include "RecalculationBenchFolder.h"
#include "catalog/SelectionSortOrder.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace flowsizer {
namespace {

constexpr int kRectangular = 0;
constexpr int kBrick = 1;

// Sides of a few hundred sizes in random order: most areas occur many times.
std::string RandomCatalogue(std::int64_t rows) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> side(1, 20);
    std::string text;
    for (std::int64_t row = 0; row < rows; ++row) {
        text +=
            std::to_string(side(random) * 0.05) + " " + std::to_string(side(random) * 0.05) + "\n";
    }
    return text;
}

void BM_EditorSort(benchmark::State& state) {
    BenchFolder folder;
    folder.Write("Duct.txt", RandomCatalogue(state.range(0)));
    folder.Write("BrickDuct.txt", "0.14 0.14\n");
    folder.Write("RoundDuct.txt", "0.2\n");
    HeadlessForm window(folder.Paths());
    for (auto _ : state) {
        state.PauseTiming();
        window.Select("DuctSelectionRg", kBrick);
        window.Select("DuctSelectionRg", kRectangular);
        state.ResumeTiming();
        window.Click("SortBtn");
    }
    // Switching away from the sorted grid asks «Сохранить изменения?» (answered Нет); an
    // error box is what would make the figures meaningless.
    for (const std::string& notice : window.Controls().Notices()) {
        if (notice.starts_with("box:")) {
            state.SkipWithError("the sort reported an error");
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_EditorSort)
    ->Arg(1000)
    ->Arg(8000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

void BM_SelectionSortOrder(benchmark::State& state) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> side(1, 20);
    std::vector<double> areas(static_cast<std::size_t>(state.range(0)));
    for (double& area : areas) {
        area = side(random) * side(random) * 0.0025;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(SelectionSortOrder(areas));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SelectionSortOrder)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

} // namespace
} // namespace flowsizer
