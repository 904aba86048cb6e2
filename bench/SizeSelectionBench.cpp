// One press of "Подбор размера" over catalogues of 1,000 entries, by both methods; the
// sizes found are the last entries, so every entry is tested.
#include "RecalculationBenchFolder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace flowsizer {
namespace {

constexpr int kEntries = 1000;

void WriteCatalogues(const BenchFolder& folder) {
    std::string round;
    std::string rectangular;
    for (int i = 1; i <= kEntries; ++i) {
        const std::string side = std::to_string(i * 0.001);
        round += side + "\n";
        rectangular += side + " " + side + "\n";
    }
    folder.Write("RoundDuct.txt", round);
    folder.Write("Duct.txt", rectangular);
    folder.Write("BrickDuct.txt", rectangular);
}

void BM_SizeSelection(benchmark::State& state) {
    BenchFolder folder;
    WriteCatalogues(folder);
    HeadlessForm window(folder.Paths());
    const bool byGravity = state.range(0) == 1;
    if (byGravity) {
        window.Select("MetodPodboraRg", 1);
        window.Select("RaznVis_GravDavl", 1);
        window.Edit("NaporLe", "0.0001");
        window.Edit("LLe", "10");
        window.Edit("KMSLe", "2");
    }
    window.Edit("Qedit", "20000");
    for (auto _ : state) {
        window.Click("FindSizesBtn");
    }
    if (window.Controls().Text("DEdit") != "1000" || !window.Controls().Notices().empty()) {
        state.SkipWithError("the selection did not end at the last entries");
    }
    state.SetLabel(byGravity ? "by gravitational pressure" : "by maximum velocity");
}
BENCHMARK(BM_SizeSelection)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace flowsizer
