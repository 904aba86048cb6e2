// One full recalculation of the headless window: both columns, gravitational step and
// heater piping unit, with every input field set.
#include "RecalculationBenchFolder.h"

#include "app/Handlers.h"

#include <benchmark/benchmark.h>

namespace flowsizer {
namespace {

void BM_Recalculation(benchmark::State& state) {
    BenchFolder folder;
    folder.Write("Duct.txt", "0.2 0.3\n");
    folder.Write("BrickDuct.txt", "0.27 0.27\n");
    folder.Write("RoundDuct.txt", "0.25\n");
    HeadlessForm window(folder.Paths());
    const std::pair<const char*, const char*> inputs[] = {
        {"LLe", "10"},       {"KMSLe", "1"},        {"PdopLe", "5"},  {"PokrLe", "10"},
        {"RaznHEdit", "10"}, {"DuctCb", "200x300"}, {"DEdit", "250"}, {"Qedit", "1000"},
    };
    for (const auto& [name, text] : inputs) {
        window.Edit(name, text);
    }
    window.Focus("FindSizesBtn");
    Form& form = window.Logic().GetForm();
    if (window.Controls().Cell("DuctSG", 1, 2).empty() ||
        window.Controls().Text("VVodiLe").empty()) {
        state.SkipWithError("the recalculation did not reach its last step");
    }
    for (auto _ : state) {
        editChange(form);
    }
}
BENCHMARK(BM_Recalculation)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace flowsizer
