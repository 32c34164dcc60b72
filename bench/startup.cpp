// Start-up to a laid-out window: the main window created with its controls, its created handler
// run (preferences, fonts, the lab's picture tables), maximised, laid out and painted once, then
// destroyed. In one process the second and later start-ups find Qt's fonts and the pictures
// already decoded; the first start-up of a process is measured from outside (the whole program
// under /usr/bin/time -v). The lab's pictures are drawn from the pixels baked into the program, and
// only those a paint shows are touched: BM_DrawEveryLabPicture is the cost of showing each once (a
// knob's turned pictures are rendered on first use). With QUORVANE_STARTUP_FILE set, each start-up
// opens that experiment file as if it were named on the command line (the showcase bench as a file:
// scenetool seal < tests/labview/data/showcase.lab.txt > showcase.aie). The comparisons for a whole
// process are in bench_qt_window: the smallest Qt program that shows a window, and the same window
// showing one line of Chinese text:
//   bench_startup --benchmark_filter=StartUp --benchmark_min_time=0   (one start-up)
//   bench_qt_window --benchmark_filter='MinimalQtWindow$' --benchmark_min_time=0
//   bench_qt_window --benchmark_filter=ChineseText --benchmark_min_time=0
#include "shell/startup.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "labview/lab_port.h"
#include "labview/lab_view_state.h"
#include "labview/pictures.h"
#include "model/lab_state.h"
#include "model/scene.h"
#include "platform/app.h"
#include "platform/canvas/canvas.h"
#include "platform/preferences.h"
#include "platform/window.h"
#include "shell/lab_window.h"

namespace {

void BM_StartUpToLaidOutWindow(benchmark::State& state) {
    const char* file = std::getenv("QUORVANE_STARTUP_FILE");
    LabCommandLineForTests = file && *file ? TextList{file} : TextList{};
    LabProgramEndForTests = [](int) {};
    for (auto _ : state) {
        platform::Window* w = OpenLabWindow();
        platform::ProcessEvents();
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        // Left as a closed program leaves the lab: the animation timer, which outlives the
        // window, has nothing to turn or heat and draws nothing after it.
        LabScene = Scene();
        LabPowered = 0;
        LabBackCanvas = nullptr;
        LabFrontCanvas = nullptr;
        platform::DestroyAllWindows();
        platform::ProcessEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToLaidOutWindow)->Unit(benchmark::kMillisecond);

// Every picture of the lab's tables drawn once (decoded on the first pass, kept afterwards).
void BM_DrawEveryLabPicture(benchmark::State& state) {
    LoadLabPictureTables();
    platform::Canvas canvas(600, 450);
    for (auto _ : state)
        for (const List<platform::Picture>* table :
             {&ComponentPictures, &LabMultimeterPictures20, &LabMultimeterPictures10, &MeterFacePictures,
              &DialPictures, &ShapePictures, &ProbePenPictures, &DialFacePictures})
            for (const platform::Picture& p : *table) canvas.DrawPicture(p, 0, 0);
}
BENCHMARK(BM_DrawEveryLabPicture)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // nothing is shown; run without a display
#endif
    const auto prefs = std::filesystem::temp_directory_path() / "quorvane-bench-prefs";
    std::filesystem::create_directories(prefs);
    platform::UsePreferenceFolderForTests(prefs.string());  // the user's preferences stay untouched
    platform::InitApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::ShutdownApplication();
    std::filesystem::remove_all(prefs);
    return 0;
}
