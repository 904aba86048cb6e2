// The CPU that starting the program costs, side by side with a bare Qt window of the same
// size that shows one line of text: the pair tells what the program adds to what Qt itself needs.
//
// BM_*Process start a fresh process for each iteration (this program again, told which
// window to show) and count the CPU that the child used from its start until its window
// was shown and it ended: that is what a user's start costs, Qt's own set-up included.
// BM_*Window create and show the window again and again in this process, a warm start.
// Run on any platform plugin (QT_QPA_PLATFORM=offscreen works without a display).
#include "RecalculationBenchFolder.h"
#include "gui/duct/MainForm.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace flowsizer {
namespace {

constexpr QSize kClientSize(773, 564);
constexpr const char* kChildOption = "--show=";
constexpr const char* kBareWindow = "bare";

void ShowAndSettle(QWidget& window) {
    window.show();
    QCoreApplication::processEvents();
}

// The smallest window that shows a text: Qt's fonts are set up as for any real window.
void ShowBareWindow() {
    QWidget window;
    window.resize(kClientSize);
    QLabel hello("Привет, мир", &window);
    hello.move(12, 12);
    ShowAndSettle(window);
}

void ShowMainWindow(const FormPaths& paths) {
    TmainForm window(paths);
    ShowAndSettle(window);
}

void CopyCatalogues(const BenchFolder& folder) {
    for (const char* name : {"Duct.txt", "BrickDuct.txt", "RoundDuct.txt"}) {
        std::filesystem::copy_file(std::filesystem::path(FLOWSIZER_DATA_DIR) / name,
                                   folder.Paths().catalogueFolder / name);
    }
}

// Runs this program again with `--show=<what>` and returns the CPU seconds the child used.
double ChildCpuSeconds(const std::string& what) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string option = kChildOption + what;
    std::vector<char*> arguments = {program.data(), option.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void RunChildren(benchmark::State& state, const std::string& what) {
    for (auto _ : state) {
        const double seconds = ChildCpuSeconds(what);
        if (seconds < 0) {
            state.SkipWithError("the child process failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_BareQtProcess(benchmark::State& state) {
    RunChildren(state, kBareWindow);
}
BENCHMARK(BM_BareQtProcess)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_MainWindowProcess(benchmark::State& state) {
    BenchFolder folder;
    CopyCatalogues(folder);
    RunChildren(state, folder.Paths().catalogueFolder.string());
}
BENCHMARK(BM_MainWindowProcess)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_BareQtWindow(benchmark::State& state) {
    for (auto _ : state) {
        ShowBareWindow();
    }
}
BENCHMARK(BM_BareQtWindow)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_MainWindow(benchmark::State& state) {
    BenchFolder folder;
    CopyCatalogues(folder);
    for (auto _ : state) {
        ShowMainWindow(folder.Paths());
    }
}
BENCHMARK(BM_MainWindow)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The window a child process shows: "bare", or the main window over a catalogue folder.
std::optional<std::string> ChildWindow(int argc, char* argv[]) {
    const std::size_t length = std::strlen(kChildOption);
    if (argc == 2 && std::strncmp(argv[1], kChildOption, length) == 0) {
        return std::string(argv[1] + length);
    }
    return std::nullopt;
}

} // namespace
} // namespace flowsizer

int main(int argc, char* argv[]) {
    if (const auto window = flowsizer::ChildWindow(argc, argv)) {
        QApplication application(argc, argv);
        if (*window == flowsizer::kBareWindow) {
            flowsizer::ShowBareWindow();
        } else {
            const std::filesystem::path folder = *window;
            flowsizer::ShowMainWindow({folder / "settings.ini", folder});
        }
        return 0;
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
