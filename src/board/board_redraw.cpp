// The board's looks as a grid editor draws them (grid_drawing.h): its grid, whose even lines are
// darker, and its symbols.
#include <array>
#include <cstdint>

#include "board/board_editor.h"
#include "board/board_symbols.h"
#include "board/board_view.h"
#include "board/board_window.h"
#include "board/board_window_controls.h"
#include "junctions/grid_drawing.h"
#include "model/display_switches.h"

namespace {

constexpr int kMargin = 40;                 // taken from the canvas size before counting cells
constexpr int kHalfMargin = 20;             // added to half the space left over
constexpr int32_t kGridDark = 0x00C0C0C0;   // the frame and every even line: blocks of 2 x 2 cells
constexpr int32_t kGridLight = 0x00ECECEC;  // the odd lines between them

// Cells that fit into `size`, made even, and where the first one starts.
void FitCells(int size, int& count, int& start) {
    count = (size - kMargin) / kGridCell;
    if (count % 2 != 0) count -= 1;
    start = (size - kMargin - kGridCell * count) / 2 + kHalfMargin;
}

int32_t GridLineColour(int i) {
    return i % 2 == 0 ? kGridDark : kGridLight;
}

void DrawGridLines(platform::Canvas& canvas, const GridGeometry& g) {
    canvas.SetPenType(platform::PenDot);
    canvas.SetPenWidth(1);
    const int right = g.left + kGridCell * g.columns, bottom = g.top + kGridCell * g.rows;
    for (int i = 0; i <= g.rows && g.rows >= 1; ++i) {
        canvas.SetPenColour(GridLineColour(i));
        canvas.Line(g.left, g.top + kGridCell * i, right, g.top + kGridCell * i);
    }
    for (int j = 0; j <= g.columns && g.columns >= 1; ++j) {
        canvas.SetPenColour(GridLineColour(j));
        canvas.Line(g.left + kGridCell * j, g.top, g.left + kGridCell * j, bottom);
    }
}

// What lies wholly off the canvas is not drawn. The margins hold everything a symbol draws around
// its corner node (its picture, leads, letter and marks) and a label at most kLabelPixelsPerByte
// per GBK byte wide.
constexpr int64_t kSymbolMarginBefore = 100, kSymbolMarginAfter = 200, kLabelPixelsPerByte = 16;

}  // namespace

platform::Canvas& BoardBackCanvasRef() {
    if (BoardView().backCanvas) return *BoardView().backCanvas;
    static platform::Canvas own(kBoardFormWidth, kBoardFormHeight);
    return own;
}

GridGeometry BoardGridFor(int width, int height) {
    GridGeometry g;
    FitCells(height, g.rows, g.top);
    FitCells(width, g.columns, g.left);
    return g;
}

GridGeometry BoardGridNow() {
    const platform::Canvas& canvas = BoardBackCanvasRef();
    return BoardGridFor(canvas.Width(), canvas.Height());
}

GridSceneLooks BoardSceneLooks() {
    return {
        .window = board_controls::kWindow,
        .backCanvas = BoardBackCanvasRef,
        .frontCanvas = [] { return BoardView().frontCanvas; },
        .gridFor = BoardGridFor,
        .gridLines = DrawGridLines,
        .rightwardPieceStartsHigher = true,
        .part = DrawBoardComponent,
        .partBefore = kSymbolMarginBefore,
        .partAfter = kSymbolMarginAfter,
        .labelPixelsPerByte = kLabelPixelsPerByte,
        .switches =
            [] {
                return GridSwitches{.gridShown = BoardView().gridShown,
                                    .values = SwitchValues.DrawnBy(kRedrawsBoard),
                                    .shortCircuit = 0};
            },
        .annotationBoxShown = [] { return BoardView().annotationBoxShown(); },
        .repaintAnnotationBox = [] { BoardView().repaintAnnotationBox(); },
    };
}

// Beside the drawing, which nothing else reaches.
void RedrawBoardWindow() {
    RedrawGridWindow(BoardEditor());
}

void BindBoardDrawing(platform::Window& window) {
    BindGridDrawing(window, BoardEditor());
}
