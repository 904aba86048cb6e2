// The network window at 1,000, 10,000 and 100,000 sections through its headless logic: one
// typed flow of a far end, the same with another far end in error, a paste of a tenth more
// rows, the undo of a row operation with the memory its step keeps, and opening the project
// beside a plain JSON reading of the same file.
#include "GeneratedNetwork.h"
#include "LiveBytes.h"

#include "app/network/NetworkWindowLogic.h"
#include "app/steps/HeadlessNetworkControls.h"
#include "network/NetworkFile.h"
#include "platform/WholeFile.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>

namespace flowsizer {
namespace {

constexpr int kVisibleRows = 40;

// The row of the generated network's first far end.
int FirstLeafRow(int count) {
    return count / 3;
}

struct OpenWindow {
    explicit OpenWindow(int count) : logic(controls, FLOWSIZER_DATA_DIR) {
        const TempFolder folder;
        const auto file = folder.Path() / "generated.fsnet";
        SaveNetworkProject(file, GeneratedNetwork(count));
        logic.Open(file);
    }
    HeadlessNetworkControls controls;
    NetworkWindowLogic logic;
};

// What a view of the table reads after a change: every cell of the rows on screen.
void ShowRows(const NetworkWindowLogic& logic, int around) {
    const int first = std::clamp(around - kVisibleRows / 2, 0, std::max(logic.RowCount() - 1, 0));
    const int last = std::min(first + kVisibleRows, logic.RowCount());
    for (int r = first; r < last; ++r) {
        for (int c = 0; c < kNetworkColumns; ++c) {
            benchmark::DoNotOptimize(logic.Cell(r, c).text.data());
        }
    }
    benchmark::DoNotOptimize(logic.Summary().data());
}

// Typing a new flow into the last far end, alternating two texts so that every edit
// changes the network and both texts stay compiled.
void EditLeafFlow(benchmark::State& state, OpenWindow& window) {
    NetworkWindowLogic& logic = window.logic;
    const int row = logic.RowCount() - 1;
    const int flow = ColumnIndex(NetworkColumn::Flow);
    bool more = false;
    for (auto _ : state) {
        logic.EditCell(row, flow, more ? "350*1.1" : "300*1.1");
        more = !more;
        ShowRows(logic, row);
    }
    state.SetComplexityN(state.range(0));
}

void BM_EditLeafFlow(benchmark::State& state) {
    OpenWindow window(static_cast<int>(state.range(0)));
    EditLeafFlow(state, window);
    if (!window.logic.Result().computed) {
        state.SkipWithError("the network did not calculate");
    }
}
BENCHMARK(BM_EditLeafFlow)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The same edit while the first far end holds a half-typed length.
void BM_EditLeafFlowFarError(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    OpenWindow window(count);
    // Pasted, not typed, so that EditCell counts only the timed edits under callgrind.
    window.logic.Paste(FirstLeafRow(count), ColumnIndex(NetworkColumn::Length), "4*");
    EditLeafFlow(state, window);
    if (window.logic.Result().computed || window.logic.Result().sections.empty()) {
        state.SkipWithError("expected a partial calculation");
    }
}
BENCHMARK(BM_EditLeafFlowFarError)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Rows for the first tenth of the sections, each a new branch with its own flow.
std::string TenthMoreRows(int count) {
    std::string tsv;
    for (int k = 0; k < count / 10; ++k) {
        tsv += std::to_string(k + 1) + "\t" + std::to_string(100 + k % 50) + "\t3\tкруглый\tавто\n";
    }
    return tsv;
}

// Pasted below the last row from the column «next»; undone out of the timing.
void BM_PasteTenPercent(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    OpenWindow window(count);
    NetworkWindowLogic& logic = window.logic;
    const std::string tsv = TenthMoreRows(count);
    for (auto _ : state) {
        logic.Paste(logic.RowCount(), ColumnIndex(NetworkColumn::Next), tsv);
        ShowRows(logic, count);
        state.PauseTiming();
        logic.Undo();
        state.ResumeTiming();
    }
    if (logic.RowCount() != count) {
        state.SkipWithError("the paste was not undone");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PasteTenPercent)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Undo of a row inserted at the top (redone out of the timing); undoStepBytes is what the
// history keeps for one such step, from twenty steps of inserting and deleting a row at the
// top once the table's own memory has settled.
void BM_UndoRowInsert(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    OpenWindow window(count);
    NetworkWindowLogic& logic = window.logic;
    constexpr int kSteps = 20;
    logic.InsertRow(0);
    logic.DeleteRows(0, 1);
    const std::size_t before = LiveHeapBytes();
    for (int step = 0; step < kSteps / 2; ++step) {
        logic.InsertRow(0);
        logic.DeleteRows(0, 1);
    }
    const std::size_t after = LiveHeapBytes();
    logic.InsertRow(0);
    for (auto _ : state) {
        logic.Undo();
        ShowRows(logic, 0);
        state.PauseTiming();
        logic.Redo();
        state.ResumeTiming();
    }
    state.counters["undoStepBytes"] = static_cast<double>(after - std::min(after, before)) / kSteps;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UndoRowInsert)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Opening the project in the window, shown and calculated.
void BM_OpenProject(benchmark::State& state) {
    const TempFolder folder;
    const auto file = folder.Path() / "generated.fsnet";
    SaveNetworkProject(file, GeneratedNetwork(static_cast<int>(state.range(0))));
    HeadlessNetworkControls controls;
    auto logic = std::make_unique<NetworkWindowLogic>(controls, FLOWSIZER_DATA_DIR);
    for (auto _ : state) {
        logic->Open(file);
        ShowRows(*logic, 0);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenProject)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The yardstick for opening: the same file read and parsed by a plain JSON reader.
void BM_OpenPlainJson(benchmark::State& state) {
    const TempFolder folder;
    const auto file = folder.Path() / "generated.fsnet";
    SaveNetworkProject(file, GeneratedNetwork(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        const nlohmann::json json = nlohmann::json::parse(ReadWholeFile(file));
        benchmark::DoNotOptimize(json.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenPlainJson)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
} // namespace flowsizer
