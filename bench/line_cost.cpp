// What a line costs to draw per pixel of its length, by width, in every editor at pixel ratios 1,
// 1.5, 1.75 and 2: the measure the line area's count (LineArea, kThinnestCountedWidth) is fitted to. Each
// case is a scene of lines of one kind and width whose every segment crosses the view, about
// kLength pixels of length in all, drawn whole; `ns_per_px` is a warm redraw's processor time per
// pixel of length, `counted_per_px` what the line area counts per pixel of length.
//   bench_line_cost --benchmark_filter='pen/lab/1/.*'
//   kinds: pen (one stroke back and forth), arrow (arrows across, heads of 30), wire (the lab's at
//   its thicknesses, 0 drawn one pixel; the grid editors' across and down, always 2 wide)
// Instruction counts of one case:
//   valgrind --tool=callgrind --toggle-collect='WarmRedraw*' bench_line_cost --benchmark_filter=...
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "../fuzz/drawing_switches.h"
#include "analysis/lab_analysis.h"
#include "board/board_editor.h"
#include "board/board_pictures.h"
#include "board/board_view.h"
#include "board/board_window.h"
#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "labview/lab_port.h"
#include "labview/pictures.h"
#include "labview/redraw.h"
#include "largest_items.h"
#include "model/scene.h"
#include "model/scene_limits.h"
#include "model/scene_text.h"
#include "platform/app.h"
#include "platform/canvas/canvas.h"
#include "single_calls.h"
#include "whole_redraw.h"

namespace {

constexpr int kLabWidth = 1200, kLabHeight = 800, kGridWidth = 621, kGridHeight = 502;
// The length drawn in each case: long enough that a redraw takes tens of milliseconds.
constexpr int64_t kLength = 4000000;

enum class Ink { Pen, Arrow, Wire };

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Canvases {
    platform::Canvas labBack{kLabWidth, kLabHeight}, labFront{kLabWidth, kLabHeight};
    platform::Canvas gridBack{kGridWidth, kGridHeight}, gridFront{kGridWidth, kGridHeight};
};
Canvases& TheCanvases() {
    static Canvases canvases;
    return canvases;
}

// Fills the editor's scene with lines of the ink and width across its view; gives their length and
// what the line area counts of them.
void Fill(Scene& scene, Editor editor, Ink ink, int width, int64_t& length, int64_t& counted) {
    const bool lab = editor == Editor::Lab;
    const int w = lab ? kLabWidth : kGridWidth, h = lab ? kLabHeight : kGridHeight;
    uint32_t seed = 5;
    const auto next = [&seed](int below) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(below));
    };
    const auto lengthOf = [](Point a, Point b) {
        const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
        return static_cast<int64_t>(std::sqrt(dx * dx + dy * dy));
    };
    length = 0;
    switch (ink) {
        case Ink::Pen: {
            PenStroke s;
            s.width = width;
            for (int i = 0; length < kLength; ++i) {
                const Point p{i % 2 ? w - 40 : 40, 40 + next(h - 80)};
                if (!s.points.IsEmpty()) length += lengthOf(s.points.Last(), p);
                s.points.Append(p);
            }
            PenDrawing d;
            d.strokes.Append(s);
            scene.penDrawings.Append(d);
            break;
        }
        case Ink::Arrow:
            while (length < kLength) {
                Arrow a;
                a.kind = 1;
                a.headLength = 30;
                a.shaftWidth = width;
                a.startX = 40;
                a.startY = 40 + next(h - 80);
                a.dx = w - 80;
                a.dy = 40 + next(h - 80) - a.startY;
                length += lengthOf({0, 0}, {a.dx, a.dy});
                scene.arrows.Append(a);
            }
            break;
        case Ink::Wire:
            for (int i = 0; length < kLength; ++i) {
                Wire wire;
                wire.colour = i % 2 ? 0x0000FF : 0xFF0000;
                if (lab) {
                    wire.path = {{-20, 40 + next(h - 80)}, {w + 20, 40 + next(h - 80)}};
                    length += lengthOf(wire.path[1], wire.path[2]);
                } else {
                    // Across and down by turns, a cell of 30 pixels at a time.
                    const int across = (w - 60) / 30, down = (h - 60) / 30;
                    if (i % 2)
                        wire.path = {{1, 1 + next(down)}, {1 + across, 1 + next(down)}};
                    else
                        wire.path = {{1 + next(across), 1}, {1 + next(across), 1 + down}};
                    wire.path[2] =
                        i % 2 ? Point{wire.path[2].x, wire.path[1].y} : Point{wire.path[1].x, wire.path[2].y};
                    length += 30 * (std::abs(wire.path[2].x - wire.path[1].x) +
                                    std::abs(wire.path[2].y - wire.path[1].y));
                    wire.number = i + 1;
                }
                scene.wires.Append(wire);
            }
            break;
    }
    counted = UsageOf(scene, editor).lineArea;
}

std::function<void()> Open(Editor editor, Ink ink, int width, double ratio, int64_t& length,
                           int64_t& counted) {
    Canvases& c = TheCanvases();
    LabBackCanvas = LabFrontCanvas = nullptr;
    BoardView().backCanvas = BoardView().frontCanvas = HouseView().backCanvas = HouseView().frontCanvas =
        nullptr;
    for (platform::Canvas* canvas : {&c.labBack, &c.labFront, &c.gridBack, &c.gridFront})
        canvas->SetPixelRatio(ratio);
    for (Editor other : {Editor::Lab, Editor::Board, Editor::House}) SceneOfMode(other) = Scene();
    Scene& scene = SceneOfMode(editor);
    if (editor == Editor::Board) BoardWireSerial = 0;
    if (editor == Editor::House) HouseWireSerial = 0;
    Fill(scene, editor, ink, width, length, counted);
    RestoreDerivedState(editor);
    DrawingSwitches switches;
    switches.values[DisplaySwitch::WireThickness] = ink == Ink::Wire ? width : 0;
    ApplySwitches(switches);
    const bool lab = editor == Editor::Lab;
    return ReadyWholeRedraw(editor, lab ? c.labBack : c.gridBack, lab ? c.labFront : c.gridFront);
}

// The empty scene's redraw, taken from each case's time so that what is left is the lines'.
double EmptyRedraw(Editor editor, double ratio) {
    int64_t length = 0, counted = 0;
    const std::function<void()> redraw = Open(editor, Ink::Pen, 1, ratio, length, counted);
    SceneOfMode(editor) = Scene();
    RestoreDerivedState(editor);
    FirstRedraw(redraw);
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const double cpu = ProcessSeconds();
        WarmRedraw(redraw);
        best = std::min(best, ProcessSeconds() - cpu);
    }
    return best;
}

void BM_LineCost(benchmark::State& state, Editor editor, Ink ink, int width, double ratio) {
    int64_t length = 0, counted = 0;
    const double empty = EmptyRedraw(editor, ratio);
    const std::function<void()> redraw = Open(editor, ink, width, ratio, length, counted);
    FirstRedraw(redraw);
    double spent = 0;
    int runs = 0;
    for (auto _ : state) {
        const double cpu = ProcessSeconds();
        WarmRedraw(redraw);
        spent += ProcessSeconds() - cpu;
        ++runs;
    }
    state.counters["ns_per_px"] = (spent / runs - empty) * 1e9 / static_cast<double>(length);
    state.counters["counted_per_px"] = static_cast<double>(counted) / static_cast<double>(length);
}

std::string RatioText(double ratio) {
    char text[16];
    std::snprintf(text, sizeof text, "%g", ratio);
    return text;
}

void RegisterCases() {
    const char* const editors[] = {"", "lab", "board", "household"};
    for (Ink ink : {Ink::Pen, Ink::Arrow, Ink::Wire})
        for (Editor editor : {Editor::Lab, Editor::Board, Editor::House})
            for (double ratio : {1.0, 1.5, 1.75, 2.0}) {
                // The lab's wires come in its thicknesses (0: one pixel), the grid editors' in one; a lab
                // wire's ends lie outside the view, where its free ends' marks are not drawn.
                std::vector<int> widths = {1, 2, 3, 5, 10, 20, 30};
                if (ink == Ink::Wire)
                    widths = editor == Editor::Lab ? std::vector<int>{0, 3, 4, 6} : std::vector<int>{2};
                for (int width : widths) {
                    const std::string name = std::string(ink == Ink::Pen     ? "pen"
                                                         : ink == Ink::Arrow ? "arrow"
                                                                             : "wire") +
                                             "/" + editors[EditorNumber(editor)] + "/" + RatioText(ratio) +
                                             "/" + std::to_string(width);
                    SingleCalls(
                        benchmark::RegisterBenchmark(name.c_str(), BM_LineCost, editor, ink, width, ratio), 3,
                        benchmark::kMillisecond)
                        ->MeasureProcessCPUTime();
                }
            }
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::InitApplication(argc, argv);
    LoadLabPictureTables();
    LoadBoardPictures();
    LoadHousePictures();
    LabViewPort.setCanvasExtent = [](int width, int height) {
        TheCanvases().labFront.Resize(std::max(width, kLabWidth), std::max(height, kLabHeight));
    };
    RegisterCases();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    LabViewPort.setCanvasExtent = nullptr;
    LabBackCanvas = LabFrontCanvas = nullptr;
    BoardView().backCanvas = BoardView().frontCanvas = HouseView().backCanvas = HouseView().frontCanvas =
        nullptr;
    for (Editor editor : {Editor::Lab, Editor::Board, Editor::House}) SceneOfMode(editor) = Scene();
    ReleaseBoardPictures();
    ReleaseHousePictures();
    platform::ShutdownApplication();
    return 0;
}
