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
#include "grid_redraw.h"
#include "junctions/glyph_table.h"
#include "model/board_kinds.h"
#include "model/scene.h"
#include "model/undo.h"
#include "platform/app.h"
#include "platform/canvas/canvas.h"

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

void SetBoardCanvases(platform::Canvas* back, platform::Canvas* front) {
    BoardView().backCanvas = back;
    BoardView().frontCanvas = front;
}

void BuildSizedBoard(int tiles) {
    crowded::BuildCrowdedBoard(tiles);
}

constexpr GridBench kBoard{Editor::Board,         BoardScene,
                           BoardEditor,           BoardSelectedComponent,
                           BoardUndoStack,        SetBoardCanvases,
                           kBoardFormWidth,       kBoardFormHeight,
                           ResetBoardEditorState, [] { RedrawBoardWindow(); },
                           BuildSizedBoard,       [] { RedrawBoardWindow(); },
                           "components",          "电阻"};

void BM_RedrawCrowdedBoard(benchmark::State& state) {
    RedrawCrowded<kBoard>(state, BuildCrowdedBoard);
}
BENCHMARK(BM_RedrawCrowdedBoard)->Unit(benchmark::kMicrosecond);

void BM_RedrawCrowdedBoardDraggingAComponent(benchmark::State& state) {
    RedrawCrowdedDragging<kBoard>(state, BuildCrowdedBoard, 20);
}
BENCHMARK(BM_RedrawCrowdedBoardDraggingAComponent)->Unit(benchmark::kMicrosecond);

void BM_RedrawCrowdedBoardPanned(benchmark::State& state) {
    RedrawCrowdedPanned<kBoard>(state, BuildCrowdedBoard);
}
BENCHMARK(BM_RedrawCrowdedBoardPanned)->Unit(benchmark::kMicrosecond);

void BM_RedrawBoardAtSize(benchmark::State& state) {
    RedrawAtSize<kBoard>(state);
}

// A symbol of the lowest row in the window, clear of the drawn items.
Point DraggedSymbolCentre(int64_t) {
    const GridGeometry grid = BoardGridNow();
    return {grid.left + 30 * 8 + 30, grid.top + 30 * 12 + 30};
}

void BM_BoardDragStep(benchmark::State& state) {
    DragStep<kBoard>(
        state, {OnBoardCanvasLeftPressed, OnBoardCanvasMouseMoved, OnBoardCanvasLeftReleased},
        DraggedSymbolCentre, [] { return true; }, "the drag changed more than the symbol's place");
}

BENCHMARK(BM_RedrawBoardAtSize)->Apply(GridSizeSeries);

void BM_RedrawBoardLargestItems(benchmark::State& state) {
    RedrawLargestItemsCase<kBoard>(state);
}
BENCHMARK(BM_RedrawBoardLargestItems)->Apply(LargestItemsCases);

void BM_RedrawBoardWideInk(benchmark::State& state) {
    RedrawWideInkCase<kBoard>(state);
}
BENCHMARK(BM_RedrawBoardWideInk)->Apply(WideInkCases);

void BM_RedrawBoardLabels(benchmark::State& state) {
    RedrawLabelsCase<kBoard>(state);
}
BENCHMARK(BM_RedrawBoardLabels)->Apply(LabelledPartsCases);
BENCHMARK(BM_BoardDragStep)->Apply(GridSizeSeries);

// 10,000 resistance boxes stacked over the form's view, at every block of the grid.
void AddStackedResistanceBoxes() {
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
}

void BM_RedrawBoardStackedPictures(benchmark::State& state) {
    RedrawStackedPicturesCase<kBoard>(state, AddStackedResistanceBoxes, "10,000 resistance boxes");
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
    SetBoardCanvases(nullptr, nullptr);
    ReleaseBoardPictures();
    BoardScene = Scene();
    platform::ShutdownApplication();
    return 0;
}
