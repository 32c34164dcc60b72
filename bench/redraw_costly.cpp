// The worst redraw of every editor at every pixel ratio a screen is scaled by (1, 1.25, 1.5, 1.75
// and 2), over the family of costly scenes the limits accept (costly_scenes.h: every kind stacked,
// labels and annotations of several scripts and lengths, thin and wide lines, the largest drawn
// items, the crowded board and household, many scripts in many fonts, many fonts of few
// characters). Each case is one scene at one ratio, measured in a process of its own, a fresh child
// of a keeper forked before anything was drawn (tools/common/fresh_process.h): the scene is built,
// analysed as opening it does (the lab, the household), then drawn whole on the editor's canvas
// pair. The first redraw is as cold as in a program that has just opened the file, whatever cases
// ran before, at every ratio: none of our caches nor Qt's font engines and fallback faces hold
// anything of it (`first_ms`, processor time of the case's process, `first_wall_ms`); then the
// case's warm whole redraws, each the time of a repetition (processor time, reported as the manual
// time). When every case has run, the worst first and warm redraw of each ratio are listed with the
// scene that gave them, and every case over the goals (first at most 1 s at ratio 1 and 2 s above,
// warm at most 1 s).
//   bench_redraw_costly                                       the whole family, hours until text is fast
//   bench_redraw_costly --benchmark_filter='household stacked picture 3 .*/2/'
// `peak_mb` is the case's process's peak. QUORVANE_BENCH_WARM_REDRAWS sets the warm redraws of a
// case (3). Instruction counts of one case, in the file callgrind writes for the case's process
// (the largest callgrind.out.PID; the keeper's and the benchmark's own count nothing):
//   valgrind --tool=callgrind --toggle-collect='FirstRedraw*' bench_redraw_costly --benchmark_filter=...
//   valgrind --tool=callgrind --toggle-collect='WarmRedraw*' bench_redraw_costly --benchmark_filter=...
// The drag steps of the stacked and spread lab kinds (CostlyLabPartStep) run in the benchmark's own
// process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../tools/common/fresh_process.h"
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
#include "platform/canvas/canvas.h"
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

// The first and the warm redraws of a case, in the case's own process: the request is the scene,
// the ratio and the warm redraws; the answer, the first redraw's processor and wall seconds, the
// process's peak in MB, then each warm redraw's processor seconds.
std::string MeasureCase(const std::string& request) {
    int64_t asked[3];
    std::memcpy(asked, request.data(), sizeof asked);
    const std::function<void()> redraw =
        Open(Family()[static_cast<size_t>(asked[0])], static_cast<int>(asked[1]));
    const double cpu = ProcessSeconds(), wall = WallSeconds();
    FirstRedraw(redraw);
    std::vector<double> answer{ProcessSeconds() - cpu, WallSeconds() - wall, 0};
    // Seen at once: a slow case may be stopped before its warm redraws end.
    std::fprintf(stderr, "first redraw: %.0f ms\n", answer[0] * 1000);
    for (int64_t k = 0; k < asked[2]; ++k) {
        const double start = ProcessSeconds();
        WarmRedraw(redraw);
        answer.push_back(ProcessSeconds() - start);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    answer[2] = static_cast<double>(usage.ru_maxrss) / 1024;
    return {reinterpret_cast<const char*>(answer.data()), answer.size() * sizeof(double)};
}

std::string RatioText(int ratio) {
    char text[24];
    std::snprintf(text, sizeof text, "%g", kRatios[ratio]);
    return text;
}

// The cases whose process ended without its figures, with how it ended.
std::vector<std::string>& FailedCases() {
    static std::vector<std::string> failed;
    return failed;
}

FreshProcesses*& CaseProcesses() {
    static FreshProcesses* processes = nullptr;
    return processes;
}

void BM_CostlyRedraw(benchmark::State& state, size_t scene, int ratio, int warmRedraws) {
    static int64_t measured = -1;
    static std::string failure;
    static double firstWall = 0, peak = 0;
    static size_t repetition = 0;
    const int64_t key = static_cast<int64_t>(scene) * kRatioCount + ratio;
    Figures& figures = FiguresOf(ratio)[scene];
    if (measured != key) {
        measured = key;
        repetition = 0;
        const int64_t asked[3] = {static_cast<int64_t>(scene), ratio, warmRedraws};
        const std::optional<std::string> answer =
            CaseProcesses()->Run(std::string(reinterpret_cast<const char*>(asked), sizeof asked), failure);
        if (answer && answer->size() == (3 + static_cast<size_t>(warmRedraws)) * sizeof(double)) {
            std::vector<double> numbers(answer->size() / sizeof(double));
            std::memcpy(numbers.data(), answer->data(), answer->size());
            figures = {true, numbers[0], std::vector<double>(numbers.begin() + 3, numbers.end())};
            firstWall = numbers[1];
            peak = numbers[2];
            failure.clear();
        } else if (answer) {
            failure = "answered in a form not asked for";
        }
        if (!failure.empty())
            FailedCases().push_back(RatioText(ratio) + "  " + Family()[scene].name + ": " + failure);
    }
    if (!failure.empty()) {
        state.SkipWithError(("the case's process " + failure).c_str());
        return;
    }
    for (auto _ : state) state.SetIterationTime(figures.warm[repetition++ % figures.warm.size()]);
    state.counters["first_ms"] = figures.first * 1000;
    state.counters["first_wall_ms"] = firstWall * 1000;
    state.counters["peak_mb"] = peak;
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

void RegisterCases() {
    const char* warm = std::getenv("QUORVANE_BENCH_WARM_REDRAWS");
    const int repetitions = warm && std::atoi(warm) > 0 ? std::atoi(warm) : 3;
    for (int ratio = 0; ratio < kRatioCount; ++ratio)
        for (size_t scene = 0; scene < Family().size(); ++scene)
            SingleCalls(benchmark::RegisterBenchmark(
                            ("CostlyRedraw/" + Family()[scene].name + "/" + RatioText(ratio)).c_str(),
                            BM_CostlyRedraw, scene, ratio, repetitions),
                        repetitions, benchmark::kMillisecond)
                ->UseManualTime();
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
    if (!FailedCases().empty()) std::printf("\nCases whose process failed: %zu\n", FailedCases().size());
    for (const std::string& line : FailedCases()) std::printf("%s\n", line.c_str());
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
    // Before anything is drawn: each case's process is a copy of this one as it stands now.
    CaseProcesses() = new FreshProcesses(MeasureCase);
    if (!CaseProcesses()->started()) {
        std::fprintf(stderr, "bench_redraw_costly: cannot start the cases' processes\n");
        return 1;
    }
    RegisterCases();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ListWorst();
    delete CaseProcesses();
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
