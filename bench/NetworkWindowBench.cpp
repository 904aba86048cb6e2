// The network window's edit-to-results path without a display: one typed cell of a
// 1,000-section project, recalculated with its table cells, status and summary.
#include "GeneratedNetwork.h"

#include "app/network/NetworkWindowLogic.h"
#include "app/steps/HeadlessNetworkControls.h"
#include "network/NetworkFile.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace flowsizer {
namespace {

// Typing a new length into a far-end section, alternating between two texts so that
// every edit changes the network and both texts stay compiled.
void BM_EditToResults(benchmark::State& state) {
    HeadlessNetworkControls controls;
    NetworkWindowLogic logic(controls, FLOWSIZER_DATA_DIR);
    {
        const TempFolder folder;
        const auto file = folder.Path() / "generated.fsnet";
        SaveNetworkProject(file, GeneratedNetwork(static_cast<int>(state.range(0))));
        logic.Open(file);
    }
    const int row = logic.RowCount() - 1;
    const int length = ColumnIndex(NetworkColumn::Length);
    bool shorter = false;
    for (auto _ : state) {
        logic.EditCell(row, length, shorter ? "3" : "4");
        shorter = !shorter;
        benchmark::DoNotOptimize(logic.Summary());
    }
    if (!logic.Result().computed) {
        state.SkipWithError("the network did not calculate");
    }
}
BENCHMARK(BM_EditToResults)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace flowsizer
