// libFuzzer target: the lab's, the board's and the household's drawing of any text the reader
// keeps, read as a file is opened (the lab and the household analysed, as opening them does), on
// a canvas pair of its own at each pixel ratio, 1, 1.5 and 2, with the display switches the last byte
// chooses. Each editor that reads the text draws it twice at every ratio: the first redraw after
// the scene changed, then a warm one (the switches: drawing_switches.h). The lab draws what its
// window shows first, as the program does, then its whole canvas, as saving a picture of it does.
// The drawing must not crash or reach undefined behaviour, however far, large or crowded what it
// draws.
//
// It must also be quick enough for a class. With QUORVANE_DRAWING_GOALS naming a folder, every
// redraw a window shows (not the lab's whole canvas for a picture) is held to its goal in processor
// time: the first at most 1 s at ratio 1 and 2 s above, a
// warm one at most 1 s. A redraw over its goal does not stop the run (the search goes on for
// costlier scenes): the slowest input over its goal of each editor, ratio and redraw is written to
// the folder as scene_drawing-over-goal-EDITOR-RATIO-first|warm, and when the run ends the slowest
// redraw of each is listed, over its goal or not. The goals are the plain build's; the fuzz
// build's sanitizers make every redraw slower, so what it keeps is timed again in the plain build,
// whose driver runs the same target (as `make fuzz` does):
//   QUORVANE_DRAWING_GOALS=/tmp build/bin/fuzz_scene_drawing FILE...
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "../tools/common/scene_file.h"
#include "analysis/lab_analysis.h"
#include "board/board_pictures.h"
#include "board/board_view.h"
#include "board/board_window.h"
#include "drawing_switches.h"
#include "house/analysis/house_analysis.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "labview/lab_port.h"
#include "labview/pictures.h"
#include "labview/redraw.h"
#include "model/editor_port.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/files.h"

namespace {

// The lab window's first view; its canvas grows to the lab's extent as the window's does.
constexpr int kLabViewWidth = 1200, kLabViewHeight = 800;
constexpr double kRatios[] = {1, 1.5, 2};
constexpr int kRatioCount = 3;
constexpr const char* kEditorWords[] = {"", "lab", "board", "household"};
constexpr const char* kPhaseWords[] = {"first", "warm"};

// A pair of canvases for each editor kind at each ratio: a raster made again at each change of
// ratio (a lab's of 4096 x 3072 canvas pixels is 200 MB at ratio 2) made most of an input's time.
struct CanvasPair {
    platform::Canvas back, front;
    CanvasPair(int width, int height, double ratio) : back(width, height), front(width, height) {
        back.SetPixelRatio(ratio);
        front.SetPixelRatio(ratio);
    }
};
CanvasPair* g_grid[kRatioCount] = {};
CanvasPair* g_lab[kRatioCount] = {};
// The lab's pair drawn on now, which the canvas's extent resizes.
platform::Canvas* g_labFront = nullptr;

// Where the slowest inputs go; empty: no goals are checked.
std::string g_goalsFolder;
std::string_view g_input;
int64_t g_overGoal = 0;
// The slowest redraw of each editor, ratio and phase (first, warm), processor seconds; and the
// slowest kept for being over its goal.
double g_slowest[4][kRatioCount][2] = {};
double g_slowestKept[4][kRatioCount][2] = {};

double ProcessSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double GoalSeconds(int ratio, int phase) {
    return phase == 0 && kRatios[ratio] != 1 ? 2 : 1;
}

std::string KeptFile(Editor editor, int ratio, int phase) {
    std::string ratioWord = std::to_string(kRatios[ratio]);
    ratioWord.resize(3);
    return g_goalsFolder + "/scene_drawing-over-goal-" + kEditorWords[EditorNumber(editor)] + "-" +
           ratioWord + "-" + kPhaseWords[phase];
}

// Runs one redraw, held to its goal when goals are checked.
void Redraw(Editor editor, int ratio, int phase, const std::function<void()>& redraw) {
    const double start = ProcessSeconds();
    redraw();
    const double seconds = ProcessSeconds() - start;
    if (g_goalsFolder.empty()) return;
    double& slowest = g_slowest[EditorNumber(editor)][ratio][phase];
    slowest = std::max(slowest, seconds);
    if (seconds <= GoalSeconds(ratio, phase)) return;
    ++g_overGoal;
    double& kept = g_slowestKept[EditorNumber(editor)][ratio][phase];
    if (seconds <= kept) return;
    kept = seconds;
    const std::string file = KeptFile(editor, ratio, phase);
    const bool written = platform::WriteWholeFile(file, std::string(g_input)) == 1;
    std::fprintf(stderr,
                 "scene_drawing: %s at ratio %.1f, %s redraw: %.0f ms, over its goal of %.0f ms (%s %s)\n",
                 kEditorWords[EditorNumber(editor)], kRatios[ratio], kPhaseWords[phase], seconds * 1000,
                 GoalSeconds(ratio, phase) * 1000, written ? "kept as" : "cannot write", file.c_str());
}

// The slowest redraw of each editor, ratio and phase, on the error stream and, one "EDITOR RATIO
// PHASE MS" line each, in the folder as scene_drawing-slowest-PID: a run of several processes
// (libFuzzer's -fork) shows no process's own stream when all goes well.
void ListSlowest() {
    if (g_goalsFolder.empty()) return;
    std::fprintf(stderr, "scene_drawing: %lld redraws over their goals; the slowest of each:\n",
                 static_cast<long long>(g_overGoal));
    std::string lines;
    for (Editor editor : {Editor::Lab, Editor::Board, Editor::House})
        for (int ratio = 0; ratio < kRatioCount; ++ratio)
            for (int phase = 0; phase < 2; ++phase)
                if (const double s = g_slowest[EditorNumber(editor)][ratio][phase]; s > 0) {
                    std::fprintf(stderr, "  %-9s ratio %.1f %-5s %8.0f ms%s\n",
                                 kEditorWords[EditorNumber(editor)], kRatios[ratio], kPhaseWords[phase],
                                 s * 1000, s > GoalSeconds(ratio, phase) ? "  over its goal" : "");
                    char line[80];
                    std::snprintf(line, sizeof line, "%s %.1f %s %.0f\n", kEditorWords[EditorNumber(editor)],
                                  kRatios[ratio], kPhaseWords[phase], s * 1000);
                    lines += line;
                }
    if (!lines.empty())
        platform::WriteWholeFile(g_goalsFolder + "/scene_drawing-slowest-" + std::to_string(getpid()), lines);
}

// The ratios in an order the input chooses, so that each comes first (its first redraw the scene's
// very first) for some inputs.
int RatioInTurn(size_t size, int turn) {
    return static_cast<int>((size + static_cast<size_t>(turn)) % kRatioCount);
}

void DrawLab(std::string_view text) {
    ClearLab();
    if (ParseExperiment(text, Editor::Lab, ReadCheck::File, ToolPosts()).status == ParseStatus::Rejected)
        return;
    RunLabAnalysis();
    for (int turn = 0; turn < kRatioCount; ++turn) {
        const int ratio = RatioInTurn(text.size(), turn);
        LabBackCanvas = &g_lab[ratio]->back;
        LabFrontCanvas = g_labFront = &g_lab[ratio]->front;
        for (int phase = 0; phase < 2; ++phase)
            Redraw(Editor::Lab, ratio, phase, [] {
                ForgetLabDrawing();  // the whole lab, as after an edit
                RedrawLabWindow(1);
            });
        DrawWholeLabCanvas();
    }
    LabBackCanvas = LabFrontCanvas = g_labFront = nullptr;
    ForgetLabDrawing();
}

void DrawBoard(std::string_view text) {
    BoardScene = Scene{};
    BoardWireSerial = 0;
    if (ParseExperiment(text, Editor::Board, ReadCheck::File, ToolPosts()).status == ParseStatus::Rejected)
        return;
    for (int turn = 0; turn < kRatioCount; ++turn) {
        const int ratio = RatioInTurn(text.size(), turn);
        BoardView().backCanvas = &g_grid[ratio]->back;
        BoardView().frontCanvas = &g_grid[ratio]->front;
        for (int phase = 0; phase < 2; ++phase)
            Redraw(Editor::Board, ratio, phase, [] { RedrawBoardWindow(); });
    }
    BoardView().backCanvas = BoardView().frontCanvas = nullptr;
}

void DrawHouse(std::string_view text) {
    HouseScene = Scene{};
    HouseWireSerial = 0;
    if (ParseExperiment(text, Editor::House, ReadCheck::File, ToolPosts()).status == ParseStatus::Rejected)
        return;
    AnalyseHousehold();
    for (int turn = 0; turn < kRatioCount; ++turn) {
        const int ratio = RatioInTurn(text.size(), turn);
        HouseView().backCanvas = &g_grid[ratio]->back;
        HouseView().frontCanvas = &g_grid[ratio]->front;
        for (int phase = 0; phase < 2; ++phase)
            Redraw(Editor::House, ratio, phase, [] { RedrawHouseWindow(); });
    }
    HouseView().backCanvas = HouseView().frontCanvas = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (const char* folder = std::getenv("QUORVANE_DRAWING_GOALS"); folder && *folder) g_goalsFolder = folder;
    platform::InitApplication(*argc, *argv);
    LoadLabPictureTables();  // the lab's pictures, and the flame of a household short
    LoadBoardPictures();
    LoadHousePictures();
    for (int ratio = 0; ratio < kRatioCount; ++ratio) {
        g_grid[ratio] = new CanvasPair(kBoardFormWidth, kBoardFormHeight, kRatios[ratio]);
        g_lab[ratio] = new CanvasPair(kLabViewWidth, kLabViewHeight, kRatios[ratio]);
    }
    // The window's first view: what a redraw draws of a lab spread wider.
    LabViewPort.shownCanvasArea = [] { return platform::Rect{0, 0, kLabViewWidth, kLabViewHeight}; };
    LabViewPort.setCanvasExtent = [](int width, int height) {
        if (g_labFront) g_labFront->Resize(std::max(width, kLabViewWidth), std::max(height, kLabViewHeight));
    };
    // The fuzzer ends by exit(), whose handlers run in the reverse order of their making, and a
    // static made at its first use is destroyed by a handler made then. What the canvases keep of
    // texts (shaped lines, fonts, and the masks of glyphs too large for the painter to keep) is
    // made now, before the teardown below is registered, so that it is still there when the
    // application's teardown empties it: made by a later input, it went first, and the teardown
    // wrote into freed memory (after a clean run of a million inputs; after one annotation at 72
    // points).
    for (const double points : {9.0, 72.0}) {
        g_grid[0]->back.SetFont(platform::FontOf("宋体", points));
        g_grid[0]->back.Text(0, 0, "电");
    }
    // The canvases and the application go first, in the order the tools end in, before the
    // statics that the application's teardown still reads.
    std::atexit([] {
        LabViewPort.setCanvasExtent = nullptr;
        LabViewPort.shownCanvasArea = nullptr;
        for (int ratio = 0; ratio < kRatioCount; ++ratio) {
            delete g_grid[ratio];
            delete g_lab[ratio];
            g_grid[ratio] = g_lab[ratio] = nullptr;
        }
        platform::ShutdownApplication();
    });
    std::atexit(ListSlowest);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ApplySwitches(SwitchesOf(size > 0 ? data[size - 1] : 0));
    g_input = text;
    DrawLab(text);
    DrawBoard(text);
    DrawHouse(text);
    g_input = {};
    return 0;
}
