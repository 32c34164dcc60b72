// The worst redraw of every editor at every pixel ratio a screen is scaled by (1, 1.25, 1.5, 1.75
// and 2), over the family of costly scenes the limits accept (costly_scenes.h: every kind stacked,
// labels and annotations of several scripts and lengths, thin and wide lines, the largest drawn
// items, the crowded board and household). Each case is one scene at one ratio: the scene is
// built, analysed as opening it does (the lab, the household), then drawn whole on the editor's
// canvas pair: the first redraw is timed apart (`first_ms`, processor time of the whole process,
// `first_wall_ms`), then each repetition is one warm whole redraw. When every case has run, the
// worst first and warm redraw of each ratio are listed with the scene that gave them, and every
// case over the goals (first at most 1 s at ratio 1 and 2 s above, warm at most 1 s).
//   bench_redraw_costly                                       the whole family, about an hour
//   bench_redraw_costly --benchmark_filter='household stacked picture 3 .*/2/'
// The cases run ratio by ratio, so that a scene's texts are new to the process at each of its
// ratios (each ratio's texts are drawn from a seed of its own); its pictures may have been kept
// from an earlier case at that ratio, so a first redraw is cold only in a process that runs one
// case. `peak_mb` is the process's peak so far. QUORVANE_BENCH_WARM_REDRAWS sets the warm redraws
// of a case (3). Instruction counts of one case:
//   valgrind --tool=callgrind --toggle-collect='WarmRedraw*' bench_redraw_costly --benchmark_filter=...
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "analysis/lab_analysis.h"
#include "board/board_editor.h"
#include "board/board_pictures.h"
#include "board/board_view.h"
#include "board/board_window.h"
#include "costly_scenes.h"
#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "labview/lab_port.h"
#include "labview/pictures.h"
#include "labview/redraw.h"
#include "largest_items.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "single_calls.h"
#include "whole_redraw.h"

namespace {

constexpr double kRatios[] = {1, 1.25, 1.5, 1.75, 2};
constexpr int kRatioCount = 5;

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double WallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

const std::vector<costly::CostlyScene>& Family() {
    static const std::vector<costly::CostlyScene> family = costly::Family();
    return family;
}

// What each case measured, processor seconds.
struct Figures {
    bool ran = false;
    double first = 0;
    std::vector<double> warm;
    double WarmMedian() const {
        std::vector<double> sorted = warm;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
};
std::vector<Figures>& FiguresOf(int ratio) {
    static std::vector<Figures> figures[kRatioCount];
    figures[ratio].resize(Family().size());
    return figures[ratio];
}

double FirstGoal(int ratio) {
    return kRatios[ratio] == 1 ? 1 : 2;
}
constexpr double kWarmGoal = 1;

struct Canvases {
    platform::Canvas labBack{costly::kLabWidth, costly::kLabHeight},
        labFront{costly::kLabWidth, costly::kLabHeight};
    platform::Canvas gridBack{costly::kGridWidth, costly::kGridHeight},
        gridFront{costly::kGridWidth, costly::kGridHeight};
};
Canvases& TheCanvases() {
    static Canvases canvases;
    return canvases;
}

// Builds the scene on its editor's canvas pair at the ratio and readies its redraw, as opening a
// file does.
std::function<void()> Open(const costly::CostlyScene& s, int ratio) {
    Canvases& c = TheCanvases();
    LabBackCanvas = LabFrontCanvas = nullptr;
    BoardView().backCanvas = BoardView().frontCanvas = HouseView().backCanvas = HouseView().frontCanvas =
        nullptr;
    for (platform::Canvas* canvas : {&c.labBack, &c.labFront, &c.gridBack, &c.gridFront})
        canvas->SetPixelRatio(kRatios[ratio]);
    for (Editor other : {Editor::Lab, Editor::Board, Editor::House}) SceneOfMode(other) = Scene();
    costly::Build(s, false, 1 + static_cast<uint32_t>(ratio));
    ApplySwitches(s.switches);
    const bool lab = s.editor == Editor::Lab;
    return ReadyWholeRedraw(s.editor, lab ? c.labBack : c.gridBack, lab ? c.labFront : c.gridFront);
}

void BM_CostlyRedraw(benchmark::State& state, size_t scene, int ratio) {
    static int64_t built = -1;
    static std::function<void()> redraw;
    const int64_t key = static_cast<int64_t>(scene) * kRatioCount + ratio;
    Figures& figures = FiguresOf(ratio)[scene];
    if (built != key) {
        redraw = Open(Family()[scene], ratio);
        const double cpu = ProcessSeconds(), wall = WallSeconds();
        FirstRedraw(redraw);
        figures = {true, ProcessSeconds() - cpu, {}};
        state.counters["first_wall_ms"] = (WallSeconds() - wall) * 1000;
        built = key;
        // Seen at once: a slow case may be stopped before its warm redraws end.
        std::fprintf(stderr, "first redraw: %.0f ms\n", figures.first * 1000);
    }
    for (auto _ : state) {
        const double cpu = ProcessSeconds();
        WarmRedraw(redraw);
        figures.warm.push_back(ProcessSeconds() - cpu);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["first_ms"] = figures.first * 1000;
    state.counters["peak_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.SetLabel(Family()[scene].name);
}

[[gnu::noinline]] void DragStepRedraw() {
    RedrawLabWindow(0);
}

// A step of a drag in a lab scene of the family: the part drawn last (the one a press on the top
// of a stack grabs) moved 10 pixels right or back and 4 down or up, as a drag moves its stored
// place, then the lab drawn as the drag draws it. Each repetition is one step, processor time.
void BM_CostlyLabPartStep(benchmark::State& state, size_t scene, int ratio) {
    static int64_t built = -1;
    static int steps = 0;
    const int64_t key = static_cast<int64_t>(scene) * kRatioCount + ratio;
    if (built != key) {
        const std::function<void()> redraw = Open(Family()[scene], ratio);
        FirstRedraw(redraw);
        built = key;
        steps = 0;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Component& c = LabScene.components.Last();
        const int sign = steps++ % 2 == 0 ? 1 : -1;
        c.x += 10 * sign;
        c.y += 4 * sign;
        state.ResumeTiming();
        DragStepRedraw();
    }
    state.SetLabel(Family()[scene].name);
}

std::string RatioText(int ratio) {
    char text[24];
    std::snprintf(text, sizeof text, "%g", kRatios[ratio]);
    return text;
}

void RegisterCases() {
    const char* warm = std::getenv("QUORVANE_BENCH_WARM_REDRAWS");
    const int repetitions = warm && std::atoi(warm) > 0 ? std::atoi(warm) : 3;
    for (int ratio = 0; ratio < kRatioCount; ++ratio)
        for (size_t scene = 0; scene < Family().size(); ++scene)
            SingleCalls(benchmark::RegisterBenchmark(
                            ("CostlyRedraw/" + Family()[scene].name + "/" + RatioText(ratio)).c_str(),
                            BM_CostlyRedraw, scene, ratio),
                        repetitions, benchmark::kMillisecond)
                ->MeasureProcessCPUTime();
    for (int ratio = 0; ratio < kRatioCount; ++ratio)
        for (size_t scene = 0; scene < Family().size(); ++scene)
            if (Family()[scene].editor == Editor::Lab && (Family()[scene].shape == costly::Shape::Stacked ||
                                                          Family()[scene].shape == costly::Shape::Spread))
                SingleCalls(
                    benchmark::RegisterBenchmark(
                        ("CostlyLabPartStep/" + Family()[scene].name + "/" + RatioText(ratio)).c_str(),
                        BM_CostlyLabPartStep, scene, ratio),
                    20, benchmark::kMillisecond)
                    ->MeasureProcessCPUTime();
}

// The worst first and warm redraw of each ratio, with their scenes, and the cases over the goals.
void ListWorst() {
    std::printf(
        "\nWorst redraws of the costly scenes (processor time; warm: the median of the case's redraws)\n");
    std::printf("%-6s %10s  %-50s %10s  %s\n", "ratio", "first ms", "scene", "warm ms", "scene");
    std::vector<std::string> over;
    for (int ratio = 0; ratio < kRatioCount; ++ratio) {
        const std::vector<Figures>& figures = FiguresOf(ratio);
        size_t first = 0, warm = 0;
        bool any = false;
        for (size_t i = 0; i < figures.size(); ++i) {
            if (!figures[i].ran) continue;
            if (!any || figures[i].first > figures[first].first) first = i;
            if (!any || figures[i].WarmMedian() > figures[warm].WarmMedian()) warm = i;
            any = true;
            if (figures[i].first > FirstGoal(ratio) || figures[i].WarmMedian() > kWarmGoal) {
                char line[200];
                std::snprintf(line, sizeof line, "%-6s first %8.0f ms, warm %8.0f ms  ",
                              RatioText(ratio).c_str(), figures[i].first * 1000,
                              figures[i].WarmMedian() * 1000);
                over.push_back(line + Family()[i].name);
            }
        }
        if (!any) continue;
        std::printf("%-6s %10.0f  %-50s %10.0f  %s\n", RatioText(ratio).c_str(), figures[first].first * 1000,
                    Family()[first].name.c_str(), figures[warm].WarmMedian() * 1000,
                    Family()[warm].name.c_str());
    }
    std::printf(
        "\nCases over the goals (first redraw at most 1 s at ratio 1 and 2 s above, warm at most 1 s): %zu\n",
        over.size());
    for (const std::string& line : over) std::printf("%s\n", line.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // nothing is shown; run without a display
    platform::InitApplication(argc, argv);      // text needs the application's fonts
    LoadLabPictureTables();
    LoadBoardPictures();
    LoadHousePictures();
    LabViewPort.setCanvasExtent = [](int width, int height) {
        // The lab's canvas takes its extent as the window's does.
        TheCanvases().labFront.Resize(std::max(width, costly::kLabWidth),
                                      std::max(height, costly::kLabHeight));
    };
    // The window shows the lab's first view, the part of a larger canvas a redraw draws.
    LabViewPort.shownCanvasArea = [] { return platform::Rect{0, 0, costly::kLabWidth, costly::kLabHeight}; };
    RegisterCases();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ListWorst();
    LabViewPort.setCanvasExtent = nullptr;
    LabViewPort.shownCanvasArea = nullptr;
    LabBackCanvas = LabFrontCanvas = nullptr;
    BoardView().backCanvas = BoardView().frontCanvas = HouseView().backCanvas = HouseView().frontCanvas =
        nullptr;
    for (Editor editor : {Editor::Lab, Editor::Board, Editor::House}) SceneOfMode(editor) = Scene();
    ReleaseBoardPictures();
    ReleaseHousePictures();
    platform::ShutdownApplication();
    return 0;
}
