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
// time: the first at most 1 s at ratio 1 and 2 s above, a warm one at most 1 s. The first is timed
// cold at every ratio, as a program that has just opened the file draws it: in a process of its own
// for each editor and ratio, a fresh child of a keeper forked before anything was drawn
// (tools/common/fresh_process.h), which reads the text and draws it once; this process's own first
// redraws reuse what earlier inputs and ratios left in the caches, ours and Qt's (a second first
// redraw of 72 point annotations in many fonts and scripts took 0.2 s in one process, 3.5 s in a
// fresh one). A child that ends otherwise than by answering is a crash of the input. A cold first
// redraw costs a process and the first use of every font and picture it draws, some 0.15 s under
// the sanitizers for a small scene (160 inputs of the small inputs' corpus took 87 s instead of 6):
// QUORVANE_DRAWING_COLD=0 times the first redraws here instead, after what earlier inputs left, for
// runs of many small inputs. A redraw over its goal does not stop the run (the search goes on for
// costlier scenes): the slowest input over its goal of each editor, ratio and redraw is written to
// the folder as scene_drawing-over-goal-EDITOR-RATIO-first|warm, and the slowest redraw of each so
// far, over its goal or not, is listed in the folder whenever it changes and on the error stream
// when the run ends. The goals are the plain build's; the fuzz build's sanitizers make every redraw
// slower, so what it keeps is timed again in the plain build, whose driver runs the same target (as
// `make fuzz` does):
//   QUORVANE_DRAWING_GOALS=/tmp build/bin/fuzz_scene_drawing FILE...
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "../tools/common/fresh_process.h"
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
#include "platform/canvas/canvas.h"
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
// Where the first redraws are timed cold, when goals are checked.
FreshProcesses* g_fresh = nullptr;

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

// The slowest redraw of each editor, ratio and phase so far, one "EDITOR RATIO PHASE MS" line each,
// in the folder as scene_drawing-slowest-PID (written again at each change, so that a process stopped
// at the end of its time, by a signal, without exit handlers, leaves the last), and when `shown` on
// the error stream: a run of several processes shows no process's own stream when all goes well.
void ListSlowest(bool shown) {
    if (shown)
        std::fprintf(stderr, "scene_drawing: %lld redraws over their goals; the slowest of each:\n",
                     static_cast<long long>(g_overGoal));
    std::string lines;
    for (Editor editor : {Editor::Lab, Editor::Board, Editor::House})
        for (int ratio = 0; ratio < kRatioCount; ++ratio)
            for (int phase = 0; phase < 2; ++phase)
                if (const double s = g_slowest[EditorNumber(editor)][ratio][phase]; s > 0) {
                    if (shown)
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

// Holds a redraw of `seconds` to its goal.
void Hold(Editor editor, int ratio, int phase, double seconds) {
    double& slowest = g_slowest[EditorNumber(editor)][ratio][phase];
    if (seconds > slowest) {
        slowest = seconds;
        ListSlowest(false);
    }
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

// The ratios in an order the input chooses, so that each comes first (its first redraw the scene's
// very first in this process) for some inputs.
int RatioInTurn(size_t size, int turn) {
    return static_cast<int>((size + static_cast<size_t>(turn)) % kRatioCount);
}

// Reads the text into the editor's scene as opening a file does (the lab and the household
// analysed); false when the reader refuses it.
bool Open(Editor editor, std::string_view text) {
    if (editor == Editor::Lab) {
        ClearLab();
    } else {
        SceneOfMode(editor) = Scene{};
        (editor == Editor::Board ? BoardWireSerial : HouseWireSerial) = 0;
    }
    if (ParseExperiment(text, editor, ReadCheck::File, ToolPosts()).status == ParseStatus::Rejected)
        return false;
    if (editor == Editor::Lab) RunLabAnalysis();
    if (editor == Editor::House) AnalyseHousehold();
    return true;
}

// Puts the editor's drawing on the pair; on none for nullptr.
void DrawOn(Editor editor, CanvasPair* pair) {
    platform::Canvas* back = pair ? &pair->back : nullptr;
    platform::Canvas* front = pair ? &pair->front : nullptr;
    switch (editor) {
        case Editor::Lab:
            LabBackCanvas = back;
            LabFrontCanvas = g_labFront = front;
            break;
        case Editor::Board:
            BoardView().backCanvas = back;
            BoardView().frontCanvas = front;
            break;
        case Editor::House:
            HouseView().backCanvas = back;
            HouseView().frontCanvas = front;
            break;
    }
}

// The editor drawn whole, as after an edit.
void RedrawWhole(Editor editor) {
    switch (editor) {
        case Editor::Lab:
            ForgetLabDrawing();
            RedrawLabWindow(1);
            break;
        case Editor::Board:
            RedrawBoardWindow();
            break;
        case Editor::House:
            RedrawHouseWindow();
            break;
    }
}

// In a fresh process: the input read into the editor and drawn once at the ratio, as a program
// that has just opened it draws it. The request is the editor's number, the ratio and the input;
// the answer, the redraw's processor seconds (-1 when the reader refuses the input).
std::string FirstRedrawCold(const std::string& request) {
    Editor editor = Editor::Lab;
    EditorOfNumber(request[0], editor);
    const int ratio = request[1];
    const std::string_view text = std::string_view(request).substr(2);
    ApplySwitches(SwitchesOf(text.empty() ? 0 : static_cast<uint8_t>(text.back())));
    double seconds = -1;
    if (Open(editor, text)) {
        DrawOn(editor, editor == Editor::Lab
                           ? new CanvasPair(kLabViewWidth, kLabViewHeight, kRatios[ratio])
                           : new CanvasPair(kBoardFormWidth, kBoardFormHeight, kRatios[ratio]));
        const double start = ProcessSeconds();
        RedrawWhole(editor);
        seconds = ProcessSeconds() - start;
    }
    return {reinterpret_cast<const char*>(&seconds), sizeof seconds};
}

// The first redraw of the editor's scene at the ratio in a fresh process; a process that ends
// otherwise than by answering, or refuses what this one read, is a crash of the input.
double ColdFirstRedraw(Editor editor, int ratio, std::string_view text) {
    std::string request{static_cast<char>(EditorNumber(editor)), static_cast<char>(ratio)};
    request += text;
    std::string failure;
    const std::optional<std::string> answer = g_fresh->Run(request, failure);
    double seconds = -1;
    if (answer && answer->size() == sizeof seconds) std::memcpy(&seconds, answer->data(), sizeof seconds);
    if (seconds < 0) {
        std::fprintf(stderr, "scene_drawing: the %s's first redraw at ratio %.1f in a fresh process: %s\n",
                     kEditorWords[EditorNumber(editor)], kRatios[ratio],
                     !answer ? failure.c_str() : "the reader refused what it read here");
        std::abort();
    }
    return seconds;
}

// The editor's drawing of the text at each ratio: its first redraw timed cold in a process of its
// own, then, here, the first after the scene changed (timed here when not cold) and a warm one; and
// the lab's whole canvas, as saving a picture draws it.
void Draw(Editor editor, std::string_view text) {
    if (!Open(editor, text)) return;
    for (int turn = 0; turn < kRatioCount; ++turn) {
        const int ratio = RatioInTurn(text.size(), turn);
        if (g_fresh) Hold(editor, ratio, 0, ColdFirstRedraw(editor, ratio, text));
        DrawOn(editor, editor == Editor::Lab ? g_lab[ratio] : g_grid[ratio]);
        for (int phase = 0; phase < 2; ++phase) {
            const double start = ProcessSeconds();
            RedrawWhole(editor);
            if (!g_goalsFolder.empty() && (phase == 1 || !g_fresh))
                Hold(editor, ratio, phase, ProcessSeconds() - start);
        }
        if (editor == Editor::Lab) DrawWholeLabCanvas();
    }
    DrawOn(editor, nullptr);
    if (editor == Editor::Lab) ForgetLabDrawing();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (const char* folder = std::getenv("QUORVANE_DRAWING_GOALS"); folder && *folder) g_goalsFolder = folder;
    platform::InitApplication(*argc, *argv);
    LoadLabPictureTables();  // the lab's pictures, and the flame of a household short
    LoadBoardPictures();
    LoadHousePictures();
    // The window's first view: what a redraw draws of a lab spread wider.
    LabViewPort.shownCanvasArea = [] { return platform::Rect{0, 0, kLabViewWidth, kLabViewHeight}; };
    LabViewPort.setCanvasExtent = [](int width, int height) {
        if (g_labFront) g_labFront->Resize(std::max(width, kLabViewWidth), std::max(height, kLabViewHeight));
    };
    // The processes of the cold first redraws are copies of this one as it stands now, before
    // anything was drawn.
    if (const char* cold = std::getenv("QUORVANE_DRAWING_COLD");
        !g_goalsFolder.empty() && !(cold && std::string_view(cold) == "0")) {
        g_fresh = new FreshProcesses(FirstRedrawCold);
        if (!g_fresh->started()) {
            std::fprintf(stderr, "scene_drawing: cannot start the processes of the first redraws\n");
            std::exit(1);
        }
    }
    for (int ratio = 0; ratio < kRatioCount; ++ratio) {
        g_grid[ratio] = new CanvasPair(kBoardFormWidth, kBoardFormHeight, kRatios[ratio]);
        g_lab[ratio] = new CanvasPair(kLabViewWidth, kLabViewHeight, kRatios[ratio]);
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
    std::atexit([] {
        if (!g_goalsFolder.empty()) ListSlowest(true);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ApplySwitches(SwitchesOf(size > 0 ? data[size - 1] : 0));
    g_input = text;
    for (Editor editor : {Editor::Lab, Editor::Board, Editor::House}) Draw(editor, text);
    g_input = {};
    return 0;
}
