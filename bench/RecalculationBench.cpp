// One full recalculation of the headless window: both columns, gravitational step and
// heater piping unit, with every input field set; and one keystroke in the flow field,
// which changes every result and so runs the recalculation through the change events.
#include "RecalculationBenchFolder.h"

#include "app/duct/Handlers.h"

#include <benchmark/benchmark.h>

namespace flowsizer {
namespace {

// Every input field set; false when the recalculation does not reach its last step.
bool FillInputs(HeadlessForm& window) {
    const std::pair<const char*, const char*> inputs[] = {
        {"LLe", "10"},       {"KMSLe", "1"},        {"PdopLe", "5"},  {"PokrLe", "10"},
        {"RaznHEdit", "10"}, {"DuctCb", "200x300"}, {"DEdit", "250"}, {"Qedit", "1000"},
    };
    for (const auto& [name, text] : inputs) {
        window.Edit(name, text);
    }
    return !window.Controls().Cell("DuctSG", 1, 2).empty() &&
           !window.Controls().Text("VVodiLe").empty();
}

void WriteCatalogues(const BenchFolder& folder) {
    folder.Write("Duct.txt", "0.2 0.3\n");
    folder.Write("BrickDuct.txt", "0.27 0.27\n");
    folder.Write("RoundDuct.txt", "0.25\n");
}

void BM_Recalculation(benchmark::State& state) {
    const BenchFolder folder;
    WriteCatalogues(folder);
    HeadlessForm window(folder.Paths());
    if (!FillInputs(window)) {
        state.SkipWithError("the recalculation did not reach its last step");
    }
    window.Focus("FindSizesBtn");
    Form& form = window.Logic().GetForm();
    for (auto _ : state) {
        editChange(form);
    }
}
BENCHMARK(BM_Recalculation)->Unit(benchmark::kMicrosecond);

// Typing "5" after the flow and deleting it again, one keystroke an iteration: each
// changes the flow, so the other flow field, both columns, the heat flow, the water flow
// and its bore all change with it.
void BM_QeditKeystroke(benchmark::State& state) {
    const BenchFolder folder;
    WriteCatalogues(folder);
    HeadlessForm window(folder.Paths());
    if (!FillInputs(window)) {
        state.SkipWithError("the recalculation did not reach its last step");
    }
    bool typed = false;
    for (auto _ : state) {
        window.Type("Qedit", typed ? "\b" : "5");
        typed = !typed;
    }
}
BENCHMARK(BM_QeditKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace flowsizer
