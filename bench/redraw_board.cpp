// How long one full redraw of a crowded board takes (621 x 502, the form's size: 63 components
// filling every block of the grid, a wire along every grid line between them, a junction dot at
// every crossing, annotations, arrows and pen drawings). The board redraws whole on every mouse
// move of a drag, so one redraw must fit well inside a frame. Also the same board while a
// component is dragged, and while the whole drawing is panned.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "board/board_pictures.h"
#include "board/board_view.h"
#include "drawn_items.h"
#include "junctions/glyph_table.h"
#include "model/board_kinds.h"
#include "model/board_state.h"
#include "model/scene.h"
#include "platform/app.h"
#include "platform/canvas.h"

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
            BoardComponents.Append(c);
        }
    int number = 0;
    for (int y = 1; y < 14; y += 2) {  // a wire along every row of terminals, in pieces
        Wire w;
        w.number = ++number;
        w.colour = number % 2 ? 0 : 0x0000FF;
        for (int x = 0; x <= 18; x += 2) w.path.Append({x, y});
        BoardWires.Append(w);
    }
    for (int x = 1; x < 18; x += 2) {  // and along every column of terminals
        Wire w;
        w.number = ++number;
        for (int y = 14; y >= 0; y -= 2) w.path.Append({x, y});
        BoardWires.Append(w);
    }
    for (int y = 1; y < 14; y += 2)
        for (int x = 1; x < 18; x += 2) {
            Junction j;
            j.point = {x, y};
            j.dot = 1;
            BoardJunctions.Append(j);
        }
    AddDrawnItems(BoardAnnotations, BoardArrows, BoardPenDrawings, 30, 60, 300, 200);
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
    RedrawBoard();  // decodes the pictures
    for (auto _ : state) RedrawBoard();
    state.counters["components"] = BoardComponents.Count();
}
BENCHMARK(BM_RedrawCrowdedBoard)->Unit(benchmark::kMicrosecond);

void BM_RedrawCrowdedBoardDraggingAComponent(benchmark::State& state) {
    BuildCrowdedBoard();
    ResetBoardEditorState();
    BoardSelectedComponent = BoardGesture.dragComponent = 20;
    BoardGesture.componentMoved = 1;
    CanvasPair canvases;
    RedrawBoard();
    int step = 0;
    for (auto _ : state) {
        BoardGesture.dragPosition = {100 + step % 300, 100 + step % 200};
        ++step;
        RedrawBoard();
    }
}
BENCHMARK(BM_RedrawCrowdedBoardDraggingAComponent)->Unit(benchmark::kMicrosecond);

void BM_RedrawCrowdedBoardPanned(benchmark::State& state) {
    BuildCrowdedBoard();
    ResetBoardEditorState();
    BoardGesture.panning = 1;
    CanvasPair canvases;
    RedrawBoard();
    int step = 0;
    for (auto _ : state) {
        BoardGesture.panOffset = {step % 50, -(step % 30)};
        ++step;
        RedrawBoard();
    }
}
BENCHMARK(BM_RedrawCrowdedBoardPanned)->Unit(benchmark::kMicrosecond);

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
    ReleaseBoardPictures();
    BoardScene = Scene();
    platform::ShutdownApplication();
    return 0;
}
