// The CPU that creating and showing the main window costs, side by side with a bare Qt
// window of the same size: the pair tells what the program adds to what Qt itself needs.
// Run on any platform plugin (QT_QPA_PLATFORM=offscreen works without a display).
#include "RecalculationBenchFolder.h"
#include "gui/AboutForm.h"
#include "gui/MainForm.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace flowsizer {
namespace {

constexpr QSize kClientSize(773, 564);

void ShowAndSettle(QWidget& window) {
    window.show();
    QCoreApplication::processEvents();
}

void BM_BareQtWindow(benchmark::State& state) {
    for (auto _ : state) {
        QWidget window;
        window.resize(kClientSize);
        ShowAndSettle(window);
    }
}
BENCHMARK(BM_BareQtWindow)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_MainWindow(benchmark::State& state) {
    BenchFolder folder;
    for (const char* name : {"Duct.txt", "BrickDuct.txt", "RoundDuct.txt"}) {
        std::filesystem::copy_file(std::filesystem::path(FLOWSIZER_DATA_DIR) / name,
                                   folder.Paths().catalogueFolder / name);
    }
    for (auto _ : state) {
        TmainForm window(folder.Paths());
        window.SetAboutForm(new TAboutForm(&window));
        ShowAndSettle(window);
    }
}
BENCHMARK(BM_MainWindow)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
} // namespace flowsizer

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
