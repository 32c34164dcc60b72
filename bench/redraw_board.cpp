// How long one full redraw of a crowded board takes (621 x 502, the form's size: 63 components
// filling every block of the grid, a wire along every grid line between them, a junction dot at
// every crossing, annotations, arrows and pen drawings). The board redraws whole on every mouse
// move of a drag, so one redraw must fit well inside a frame. Also the same board while a
// component is dragged, and while the whole drawing is panned.
// Then the crowded boards of crowded_scenes.h at each size (tiles of the form's grid, the window
// showing the last, a wire along every row of nodes, joined at its terminals): the redraw, and one step of a
// symbol's drag as the user makes it (press on a symbol, move one cell, release: the drop attaches
// it, redraws and keeps the undo step; the next step moves it back). Each repetition is one call,
// so the p50 and p99 statistics are those of single calls.
//
// The analysis and redraw figures from outside, one process per probe and size (the scenes
// written by benchscenes, timed by houseprobe, houserender and boardrender --time N FILE):
//   bench/time_sizes.sh build/bin [CALLS]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/board_editor.h"
#include "board/board_pictures.h"
#include "board/board_tools.h"
#include "board/board_view.h"
#include "board/board_window.h"
#include "crowded_scenes.h"
#include "drawn_items.h"
#include "junctions/glyph_table.h"
#include "labelled_parts.h"
#include "largest_items.h"
#include "model/board_kinds.h"
#include "model/scene.h"
#include "model/undo.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "single_calls.h"
#include "stacked_pictures.h"

namespace {

// A kind that draws the code, for the component's label and letter.
const char* KindOf(int glyph) {
    for (const BoardKindRow& row : BoardKindTable())
        if (GlyphServesKind(glyph, row.kind)) return row.text;
    return "电阻";
}

void BuildCrowdedBoard() {
    BoardScene = Scene();
    int n = 0;
    for (int y = 0; y + 2 <= 14; y += 2)
        for (int x = 0; x + 2 <= 18; x += 2, ++n) {
            Component c;
            c.glyph = n % kGlyphCount + 1;
            c.kind = KindOf(c.glyph);
            c.name = c.kind + std::to_string(n + 1);
            c.label = n % 5 == 0 ? "电阻" + std::to_string(n) : "R" + std::to_string(n);
            c.labelIsAscii = n % 5 == 0 ? 0 : 1;
            c.x = x;
            c.y = y;
            BoardScene.components.Append(c);
        }
    int number = 0;
    for (int y = 1; y < 14; y += 2) {  // a wire along every row of terminals, in pieces
        Wire w;
        w.number = ++number;
        w.colour = number % 2 ? 0 : 0x0000FF;
        for (int x = 0; x <= 18; x += 2) w.path.Append({x, y});
        BoardScene.wires.Append(w);
    }
    for (int x = 1; x < 18; x += 2) {  // and along every column of terminals
        Wire w;
        w.number = ++number;
        for (int y = 14; y >= 0; y -= 2) w.path.Append({x, y});
        BoardScene.wires.Append(w);
    }
    for (int y = 1; y < 14; y += 2)
        for (int x = 1; x < 18; x += 2) {
            Junction j;
            j.point = {x, y};
            j.dot = 1;
            BoardScene.junctions.Append(j);
        }
    AddDrawnItems(BoardScene.annotations, BoardScene.arrows, BoardScene.penDrawings, 30, 60, 300, 200);
}

struct CanvasPair {
    platform::Canvas back{kBoardFormWidth, kBoardFormHeight};
    platform::Canvas front{kBoardFormWidth, kBoardFormHeight};
    CanvasPair() {
        BoardView().backCanvas = &back;
        BoardView().frontCanvas = &front;
    }
    ~CanvasPair() { BoardView().backCanvas = BoardView().frontCanvas = nullptr; }
};

void BM_RedrawCrowdedBoard(benchmark::State& state) {
    BuildCrowdedBoard();
    ResetBoardEditorState();
    CanvasPair canvases;
    RedrawBoardWindow();  // decodes the pictures
    for (auto _ : state) RedrawBoardWindow();
    state.counters["components"] = BoardScene.components.Count();
}
BENCHMARK(BM_RedrawCrowdedBoard)->Unit(benchmark::kMicrosecond);

void BM_RedrawCrowdedBoardDraggingAComponent(benchmark::State& state) {
    BuildCrowdedBoard();
    ResetBoardEditorState();
    BoardSelectedComponent = GridGestureOf(BoardEditor()).grabbedComponent = 20;
    GridGestureOf(BoardEditor()).componentMoved = 1;
    CanvasPair canvases;
    RedrawBoardWindow();
    int step = 0;
    for (auto _ : state) {
        GridGestureOf(BoardEditor()).dragPosition = {100 + step % 300, 100 + step % 200};
        ++step;
        RedrawBoardWindow();
    }
}
BENCHMARK(BM_RedrawCrowdedBoardDraggingAComponent)->Unit(benchmark::kMicrosecond);

void BM_RedrawCrowdedBoardPanned(benchmark::State& state) {
    BuildCrowdedBoard();
    ResetBoardEditorState();
    GridGestureOf(BoardEditor()).panning = 1;
    CanvasPair canvases;
    RedrawBoardWindow();
    int step = 0;
    for (auto _ : state) {
        GridGestureOf(BoardEditor()).panOffset = {step % 50, -(step % 30)};
        ++step;
        RedrawBoardWindow();
    }
}
BENCHMARK(BM_RedrawCrowdedBoardPanned)->Unit(benchmark::kMicrosecond);

// The crowded board of `tiles` tiles on the form's canvas pair, drawn once, built again only when
// the size changes.
struct SizedBoard {
    int64_t tiles = 0;
    platform::Canvas back{kBoardFormWidth, kBoardFormHeight};
    platform::Canvas front{kBoardFormWidth, kBoardFormHeight};
    void Use(int64_t size) {
        BoardView().backCanvas = &back;
        BoardView().frontCanvas = &front;
        if (tiles == size) return;
        crowded::BuildCrowdedBoard(static_cast<int>(size));
        ResetBoardEditorState();
        BoardUndoStack.Clear();
        BoardSelectedComponent = 0;
        RedrawBoardWindow();
        tiles = size;
    }
};

SizedBoard& Board() {
    static SizedBoard board;
    return board;
}

void BM_RedrawBoardAtSize(benchmark::State& state) {
    Board().Use(state.range(0));
    for (auto _ : state) RedrawBoardWindow();
    state.counters["components"] = BoardScene.components.Count();
}

void BM_BoardDragStep(benchmark::State& state) {
    static int64_t steps = 0;
    if (Board().tiles != state.range(0)) steps = 0;
    Board().Use(state.range(0));
    BoardEditor().settings->tool = ToolId::Select;
    const int components = BoardScene.components.Count();
    // A symbol of the lowest row in the window, clear of the drawn items: right by one cell on
    // even steps, back on odd ones.
    const GridGeometry grid = BoardGridNow();
    const int dx = steps % 2 == 0 ? 30 : -30;
    const Point from{grid.left + 30 * 8 + 30 + (steps % 2 == 0 ? 0 : 30), grid.top + 30 * 12 + 30};
    for (auto _ : state) {
        OnBoardCanvasLeftPressed(from.x, from.y, 0);
        OnBoardCanvasMouseMoved(from.x + dx, from.y, 0);
        OnBoardCanvasLeftReleased(from.x + dx, from.y, 0);
    }
    ++steps;
    if (BoardScene.components.Count() != components || BoardSelectedComponent == 0)
        state.SkipWithError("the drag changed more than the symbol's place");
    state.counters["components"] = components;
    state.counters["wires"] = BoardScene.wires.Count();
}

void SizeSeries(benchmark::internal::Benchmark* b) {
    for (int tiles : crowded::kSizes) b->Arg(tiles);
    SingleCalls(b, 200, benchmark::kMicrosecond);
}
BENCHMARK(BM_RedrawBoardAtSize)->Apply(SizeSeries);

// The board of the costliest drawn items within the limits, in each style and at each ratio
// (largest_items.h).
void BM_RedrawBoardLargestItems(benchmark::State& state) {
    static platform::Canvas back(kBoardFormWidth, kBoardFormHeight), front(kBoardFormWidth, kBoardFormHeight);
    BoardView().backCanvas = &back;
    BoardView().frontCanvas = &front;
    RedrawLargestItems(
        state, {&back, &front},
        [](LargestItems which) {
            BoardScene = Scene();
            AddLargestDrawnItems(BoardScene.annotations, BoardScene.penDrawings, which, kBoardFormWidth,
                                 kBoardFormHeight);
            ResetBoardEditorState();
        },
        [] { RedrawBoardWindow(); });
}
BENCHMARK(BM_RedrawBoardLargestItems)->Apply(LargestItemsCases);

// The board of wide arrows and pen strokes across the view, at each ratio (largest_items.h).
void BM_RedrawBoardWideInk(benchmark::State& state) {
    static platform::Canvas back(kBoardFormWidth, kBoardFormHeight), front(kBoardFormWidth, kBoardFormHeight);
    BoardView().backCanvas = &back;
    BoardView().frontCanvas = &front;
    RedrawWideInk(
        state, {&back, &front},
        [](WideInk which) {
            BoardScene = Scene();
            AddWideInk(BoardScene, Editor::Board, which, kBoardFormWidth, kBoardFormHeight);
            ResetBoardEditorState();
        },
        [] { RedrawBoardWindow(); });
}
BENCHMARK(BM_RedrawBoardWideInk)->Apply(WideInkCases);

// Parts stacked in view with labels of each script and amount, at each ratio (labelled_parts.h).
void BM_RedrawBoardLabels(benchmark::State& state) {
    static platform::Canvas back(kBoardFormWidth, kBoardFormHeight), front(kBoardFormWidth, kBoardFormHeight);
    BoardView().backCanvas = &back;
    BoardView().frontCanvas = &front;
    const auto script = static_cast<LabelScript>(state.range(0));
    const auto amount = static_cast<LabelAmount>(state.range(1));
    RedrawFirstAndWarm(
        state, {&back, &front}, 3000000 + state.range(0) * 1000 + state.range(1) * 100 + state.range(2),
        static_cast<double>(state.range(2)) / 10,
        [script, amount] {
            BoardScene = Scene();
            AddLabelledParts(BoardScene, Editor::Board, "电阻", script, amount, 18, 14);
            ResetBoardEditorState();
        },
        [] { RedrawBoardWindow(); }, LabelledPartsName(state));
    state.counters["parts"] = BoardScene.components.Count();
}
BENCHMARK(BM_RedrawBoardLabels)->Apply(LabelledPartsCases);
BENCHMARK(BM_BoardDragStep)->Apply(SizeSeries);

// 10,000 resistance boxes stacked over the form's view, at every block of the grid
// (stacked_pictures.h).
void BM_RedrawBoardStackedPictures(benchmark::State& state) {
    static platform::Canvas back(kBoardFormWidth, kBoardFormHeight), front(kBoardFormWidth, kBoardFormHeight);
    BoardView().backCanvas = &back;
    BoardView().frontCanvas = &front;
    RedrawStackedPictures(
        state, {&back, &front},
        [] {
            BoardScene = Scene();
            int glyph = 1;
            for (const BoardKindRow& row : BoardKindTable())
                if (row.kind == BoardKind::ResistanceBox) glyph = row.glyph;
            for (int n = 0; n < 10000; ++n) {
                Component c;
                c.glyph = glyph;
                c.kind = KindOf(glyph);
                c.name = c.kind + std::to_string(n + 1);
                c.label = "R" + std::to_string(n + 1);
                c.labelIsAscii = 1;
                c.x = n % 9 * 2;
                c.y = n / 9 % 7 * 2;
                BoardScene.components.Append(c);
            }
            ResetBoardEditorState();
        },
        [] { RedrawBoardWindow(); }, "10,000 resistance boxes");
}
BENCHMARK(BM_RedrawBoardStackedPictures)->Apply(StackedPictureCases);

}  // namespace

int main(int argc, char** argv) {
#ifndef _WIN32
    setenv("QT_QPA_PLATFORM", "offscreen", 0);  // nothing is shown; run without a display
#endif
    platform::InitApplication(argc, argv);  // text needs the application's fonts
    LoadBoardPictures();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BoardView().backCanvas = BoardView().frontCanvas = nullptr;
    ReleaseBoardPictures();
    BoardScene = Scene();
    platform::ShutdownApplication();
    return 0;
}
