#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "board/board_editor.h"
#include "board/board_labels.h"
#include "board/board_symbols.h"
#include "board/board_view.h"
#include "board/board_window.h"
#include "board/board_window_controls.h"
#include "junctions/grid_editor.h"
#include "labview/lab_view_state.h"
#include "labview/primitives.h"
#include "model/scene.h"
#include "platform/window.h"

namespace {

constexpr int kMargin = 40;                 // taken from the canvas size before counting cells
constexpr int kHalfMargin = 20;             // added to half the space left over
constexpr int32_t kGridDark = 0x00C0C0C0;   // the frame and every even line: blocks of 2 x 2 cells
constexpr int32_t kGridLight = 0x00ECECEC;  // the odd lines between them
constexpr int kDotRadius = 3;

// What the board's editor holds of the gesture in progress and of its tools' settings: the drawing
// shows the wire, stroke or arrow being drawn, the dragged item and the pan.
const GridGestureState& Gesture() {
    return GridGestureOf(BoardEditor());
}
const ToolSettings& Tools() {
    return *BoardEditor().settings;
}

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

// The canvas pixel of a grid node, the pan included, computed wide: a node a file holds may lie
// anywhere in the 32-bit range.
WidePoint NodePixel(const GridGeometry& g, const Point& p) {
    return {int64_t{g.left} + int64_t{kGridCell} * p.x + Gesture().panOffset.x,
            int64_t{g.top} + int64_t{kGridCell} * p.y + Gesture().panOffset.y};
}

// What lies wholly off the canvas is not drawn: a board panned far, or one of many times the
// window's size, costs what the window shows. The margins hold everything a symbol draws around
// its corner node (its picture, leads, letter and marks) and a label at most kLabelPixelsPerByte
// per GBK byte wide.
constexpr int64_t kSymbolMarginBefore = 100, kSymbolMarginAfter = 200, kLabelPixelsPerByte = 16;
constexpr int64_t kLineMargin = 4;  // the pen's width and the piece's extra pixel, with room

void DrawWirePath(platform::Canvas& canvas, const GridGeometry& g, const List<Point>& path) {
    for (int p = 2; p <= path.Count(); ++p) {
        const WidePoint a = NodePixel(g, path[p - 1]), b = NodePixel(g, path[p]);
        if (SpanOffCanvas(canvas, a.x, a.y, b.x, b.y, kLineMargin)) continue;
        DrawBoardWireSegmentOn(canvas, g, path[p - 1], path[p]);
    }
}

// How the board draws a dragged layer's items.
GridLayerLooks LayerLooks(const GridGeometry& g) {
    return {
        BoardScene,
        Gesture(),
        g,
        [](platform::Canvas& c, const Annotation& a, int x, int y) { DrawBoardAnnotation(c, a, 1, x, y); },
        DrawBoardComponent,
        kSymbolMarginBefore,
        kSymbolMarginAfter,
        kLabelPixelsPerByte};
}

// Shows the back canvas on the front one, under the annotation box while one is typed.
void ShowBoard(platform::Canvas& canvas, const BoardViewRecord& view) {
    if (view.frontCanvas && view.frontCanvas != &canvas) view.frontCanvas->Show(canvas);
    if (view.annotationBoxShown()) view.repaintAnnotationBox();
}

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

void DrawBoardWireSegmentOn(platform::Canvas& canvas, const GridGeometry& g, const Point& a, const Point& b) {
    WidePoint from = NodePixel(g, a), to = NodePixel(g, b);
    // The pixel rules of the board's wires: a vertical piece reaches one pixel above its upper
    // end, a horizontal one one pixel left of its left end, and a piece drawn to the right
    // starts a pixel higher than it ends.
    if (a.x == b.x && a.y < b.y) {
        from.y -= 1;
    } else if (a.x == b.x && a.y > b.y) {
        to.y -= 1;
    } else if (a.y == b.y && a.x < b.x) {
        from.x -= 1;
        from.y -= 1;
    } else if (a.y == b.y && a.x > b.x) {
        to.x -= 1;
    }
    const bool inside = std::max({from.x, from.y, to.x, to.y}) <= kFarCoordinate &&
                        std::min({from.x, from.y, to.x, to.y}) >= -kFarCoordinate;
    if (inside)
        canvas.Line(static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x),
                    static_cast<int>(to.y));
    else  // cut where it leaves the far bound, so the part across the canvas keeps its course
        DrawWidePolyline(canvas, {from, to}, canvas.PenWidth(), canvas.PenColour());
}

namespace {

// Paints the whole board on the back canvas from the board's lists, gesture state and display
// switches, on the grid of the back canvas's size, and shows it on the front canvas: the board
// window's drawing (BindBoardDrawing), which RedrawBoardWindow asks for.
void RedrawBoard() {
    platform::Canvas& canvas = BoardBackCanvasRef();
    const BoardViewRecord& view = BoardView();
    const GridGeometry g = BoardGridFor(canvas.Width(), canvas.Height());
    // The press that grabs a component also selects it, so the selected one is the one dragged.
    const DraggedLayer dragged = GridDraggedNow(BoardScene, Gesture(), BoardSelectedComponent);
    GridDragPicture& picture = GridDragPictureOf(BoardEditor());
    const GridLayerLooks looks = LayerLooks(g);
    const GridPictureInputs inputs{
        BoardScene, Gesture(), Tools(), {view.gridShown, view.namesShown, view.marksShown, 0},
        LabelFont,  dragged,   looks};
    // A step of a drag composes the dragged layer over the picture of the rest, as it was kept.
    if (dragged.Any() && picture.Compose(canvas, inputs)) {
        ShowBoard(canvas, view);
        return;
    }

    GridBackgroundOf(BoardEditor()).Paint(canvas, g, view.gridShown == 1 ? DrawGridLines : nullptr);
    canvas.SetTextColour(0);
    canvas.SetFont(CanvasFontOf(LabelFont));
    canvas.SetBrush(platform::BrushSolid, 0x00FFFFFF);

    canvas.SetPen(platform::PenSolid, 2, 0);
    for (int i = 1; i <= BoardScene.components.Count(); ++i) {
        if (i == dragged.component) continue;
        const WidePoint at = NodePixel(g, {BoardScene.components[i].x, BoardScene.components[i].y});
        if (PlacedOffCanvas(canvas, at, kSymbolMarginBefore, kSymbolMarginAfter,
                            BoardScene.components[i].label, kLabelPixelsPerByte))
            continue;
        DrawBoardComponent(canvas, i, CanvasCoordinate(at.x), CanvasCoordinate(at.y));
    }

    for (const Wire& w : BoardScene.wires) {
        canvas.SetPenColour(w.colour);
        DrawWirePath(canvas, g, w.path);
    }
    canvas.SetPenColour(Gesture().wireDraft.colour);
    DrawWirePath(canvas, g, Gesture().wireDraft.path);

    canvas.SetPenColour(0);
    canvas.SetBrush(platform::BrushSolid, 0);
    for (const Junction& j : BoardScene.junctions) {
        if (j.dot != 1) continue;
        const WidePoint c = NodePixel(g, j.point);
        if (SpanOffCanvas(canvas, c.x, c.y, c.x, c.y, kDotRadius + kLineMargin)) continue;
        canvas.Ellipse(CanvasCoordinate(c.x - kDotRadius), CanvasCoordinate(c.y - kDotRadius),
                       CanvasCoordinate(c.x + kDotRadius), CanvasCoordinate(c.y + kDotRadius));
    }

    for (int a = 1; a <= BoardScene.annotations.Count(); ++a)
        if (a != dragged.annotation) DrawBoardAnnotation(canvas, BoardScene.annotations[a]);

    for (int a = 1; a <= BoardScene.arrows.Count(); ++a) {
        if (a == dragged.arrow) continue;
        const Arrow& arrow = BoardScene.arrows[a];
        DrawStoredArrow(canvas, arrow, int64_t{g.left} + arrow.startX + Gesture().panOffset.x,
                        int64_t{g.top} + arrow.startY + Gesture().panOffset.y);
    }
    // The arrow being drawn lies in canvas pixels already; the pan never runs at the same time.
    if (Gesture().arrowInProgress == 1)
        DrawArrow(canvas, Tools().arrowKind, Tools().colour, Tools().arrowHeadLength, Tools().arrowShaftWidth,
                  Gesture().arrowStart.x, Gesture().arrowStart.y,
                  ClampedDifference(Gesture().arrowEnd.x, Gesture().arrowStart.x),
                  ClampedDifference(Gesture().arrowEnd.y, Gesture().arrowStart.y));

    canvas.SetPenType(platform::PenSolid);
    for (int k = 1; k <= BoardScene.penDrawings.Count() && (dragged.drawing == 0 || k < dragged.drawing); ++k)
        for (const PenStroke& s : BoardScene.penDrawings[k].strokes)
            DrawPolyline(canvas, s.points, s.width, s.colour, g.left, g.top, Gesture().panOffset.x,
                         Gesture().panOffset.y);
    if (Gesture().strokeInProgress == 1)
        DrawPolyline(canvas, Gesture().strokeDraft.points, Gesture().strokeDraft.width,
                     Gesture().strokeDraft.colour, g.left, g.top);

    // The dragged layer lies over everything else, drawn over a kept picture of the rest.
    if (dragged.Any())
        picture.KeepAndDraw(canvas, inputs);
    else
        picture.Release();
    ShowBoard(canvas, view);
}

}  // namespace

// Beside the drawing, which nothing else reaches.
void RedrawBoardWindow() {
    if (platform::Window* w = platform::FindWindow(board_controls::kWindow))
        w->RedrawSoon();
    else
        RedrawBoard();
}

void BindBoardDrawing(platform::Window& window) {
    window.handlers.redraw = [](int) { RedrawBoard(); };
}
