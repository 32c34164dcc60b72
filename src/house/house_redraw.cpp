#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "junctions/grid_editor.h"
#include "labview/lab_overlays.h"
#include "labview/lab_view_state.h"
#include "labview/primitives.h"
#include "model/scene.h"
#include "platform/window.h"

namespace {

// What the household's editor holds of the gesture in progress: the drawing shows the wire,
// stroke or arrow being drawn, the dragged item and the pan.
const GridGestureState& Gesture() {
    return GridGestureOf(HouseEditor());
}

constexpr int32_t kGridColour = 0x00ECECEC;
constexpr int kDotRadius = 3;

void DrawGridLines(platform::Canvas& canvas, const GridGeometry& g) {
    canvas.SetPen(platform::PenDot, 1, kGridColour);
    const int right = g.left + kGridCell * g.columns;
    const int bottom = g.top + kGridCell * g.rows;
    for (int i = 0; i <= g.rows; ++i)
        canvas.Line(g.left, g.top + kGridCell * i, right, g.top + kGridCell * i);
    for (int j = 0; j <= g.columns; ++j)
        canvas.Line(g.left + kGridCell * j, g.top, g.left + kGridCell * j, bottom);
}

// The canvas pixel of a stored position: a grid node, or pixels from the grid origin, the drag
// of the whole scene included. Computed wide: a file may hold positions anywhere in 32 bits.
WidePoint NodePixel(const GridGeometry& g, const Point& p) {
    return {int64_t{g.left} + int64_t{kGridCell} * p.x + Gesture().panOffset.x,
            int64_t{g.top} + int64_t{kGridCell} * p.y + Gesture().panOffset.y};
}
WidePoint OriginPixel(const GridGeometry& g, int32_t x, int32_t y) {
    return {int64_t{g.left} + x + Gesture().panOffset.x, int64_t{g.top} + y + Gesture().panOffset.y};
}

// What lies wholly off the canvas is not drawn: a household panned far, or one of many times the
// window's size, costs what the window shows. The margins hold everything an item draws around its
// corner node: the flames of a short above and left of the mains entry, the largest picture, and
// a label at most kLabelPixelsPerByte per GBK byte wide.
constexpr int64_t kItemMarginBefore = 100, kItemMarginAfter = 300, kLabelPixelsPerByte = 16;
constexpr int64_t kLineMargin = 4;  // the pen's width and the piece's extra pixel, with room

// One straight piece of a wire in the canvas's current pen.
void DrawGridLine(platform::Canvas& canvas, const GridGeometry& g, const Point& from, const Point& to) {
    WidePoint a = NodePixel(g, from), b = NodePixel(g, to);
    // A straight piece reaches one pixel past its upper or left end, whichever way it runs, so
    // that the corners of a path close.
    if (from.x == to.x && to.y > from.y)
        a.y -= 1;
    else if (from.x == to.x && to.y < from.y)
        b.y -= 1;
    else if (from.y == to.y && to.x > from.x)
        a.x -= 1;
    else if (from.y == to.y && to.x < from.x)
        b.x -= 1;
    const bool inside =
        std::max({a.x, a.y, b.x, b.y}) <= kFarCoordinate && std::min({a.x, a.y, b.x, b.y}) >= -kFarCoordinate;
    if (inside)
        canvas.Line(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
                    static_cast<int>(b.y));
    else  // cut where it leaves the far bound, so the part across the canvas keeps its course
        DrawWidePolyline(canvas, {a, b}, canvas.PenWidth(), canvas.PenColour());
}

void DrawWirePath(platform::Canvas& canvas, const GridGeometry& g, const List<Point>& path) {
    for (int p = 2; p <= path.Count(); ++p) {
        const WidePoint a = NodePixel(g, path[p - 1]), b = NodePixel(g, path[p]);
        if (SpanOffCanvas(canvas, a.x, a.y, b.x, b.y, kLineMargin)) continue;
        DrawGridLine(canvas, g, path[p - 1], path[p]);
    }
}

void DrawAnnotationOn(platform::Canvas& canvas, const GridGeometry& g, const Annotation& annotation, int at,
                      int x, int y) {
    const TextList lines = AnnotationLines(annotation.text);
    canvas.SetFont(CanvasFontOf(annotation.font));
    canvas.SetTextColour(annotation.colour);
    WidePoint corner{x, y};
    if (at != 1) corner = OriginPixel(g, annotation.left, annotation.top);
    for (int i = 1; i <= lines.Count(); ++i)
        if (!lines[i].empty())
            canvas.Text(CanvasCoordinate(corner.x),
                        CanvasCoordinate(corner.y + int64_t{annotation.lineHeight} * (i - 1)), lines[i]);
}

// How the household draws a dragged layer's items.
GridLayerLooks LayerLooks(const GridGeometry& grid) {
    return {
        HouseScene,
        Gesture(),
        grid,
        [](platform::Canvas& c, const Annotation& a, int x, int y) { DrawHouseAnnotation(c, a, 1, x, y); },
        DrawHouseComponent,
        kItemMarginBefore,
        kItemMarginAfter,
        kLabelPixelsPerByte};
}

// Shows the back canvas on the front one, under the annotation box while one is typed.
void ShowHouse(platform::Canvas& canvas, const HouseViewRecord& view) {
    if (view.frontCanvas && view.frontCanvas != &canvas) view.frontCanvas->Show(canvas);
    if (view.annotationBoxShown()) view.repaintAnnotationBox();
}

}  // namespace

void DrawHouseAnnotation(platform::Canvas& canvas, const Annotation& annotation, int at, int x, int y) {
    DrawAnnotationOn(canvas, HouseGrid(), annotation, at, x, y);
}

namespace {

// Paints the whole household on the back canvas from the household lists, gesture state and
// display switches, recomputing the grid from the canvas size, and shows it on the front canvas:
// the household window's drawing (BindHouseDrawing), which RedrawHouseWindow asks for.
void RedrawHouse() {
    platform::Canvas& canvas = HouseBackCanvasRef();
    HouseViewRecord& view = HouseView();
    const Scene& scene = HouseScene;
    const GridGestureState& g = Gesture();
    const ToolSettings& tools = *HouseEditor().settings;
    const GridGeometry grid = HouseGridFor(canvas.Width(), canvas.Height());
    view.grid = grid;
    const DraggedLayer dragged = GridDraggedNow(scene, g, g.grabbedComponent);
    GridDragPicture& picture = GridDragPictureOf(HouseEditor());
    const GridLayerLooks looks = LayerLooks(grid);
    const GridPictureInputs inputs{
        scene, g, tools, {view.gridShown, view.namesShown, 0, HouseShortCircuit}, LabelFont, dragged, looks};
    // A step of a drag composes the dragged layer over the picture of the rest, as it was kept.
    if (dragged.Any() && picture.Compose(canvas, inputs)) {
        ShowHouse(canvas, view);
        return;
    }

    GridBackgroundOf(HouseEditor()).Paint(canvas, grid, view.gridShown == 1 ? DrawGridLines : nullptr);
    canvas.SetTextColour(0);
    canvas.SetFont(CanvasFontOf(LabelFont));

    canvas.SetPen(platform::PenSolid, 2, 0);
    for (int i = 1; i <= scene.components.Count(); ++i) {
        if (i == dragged.component) continue;
        const Component& item = scene.components[i];
        const WidePoint at = NodePixel(grid, {item.x, item.y});
        if (PlacedOffCanvas(canvas, at, kItemMarginBefore, kItemMarginAfter, item.label, kLabelPixelsPerByte))
            continue;
        DrawHouseComponent(canvas, i, CanvasCoordinate(at.x), CanvasCoordinate(at.y));
    }

    for (const Wire& w : scene.wires) {
        canvas.SetPenColour(w.colour);
        DrawWirePath(canvas, grid, w.path);
    }
    canvas.SetPenColour(g.wireDraft.colour);
    DrawWirePath(canvas, grid, g.wireDraft.path);

    canvas.SetPenColour(0);
    canvas.SetBrush(platform::BrushSolid, 0);
    for (const Junction& j : scene.junctions) {
        if (j.dot != 1) continue;
        const WidePoint c = NodePixel(grid, j.point);
        if (SpanOffCanvas(canvas, c.x, c.y, c.x, c.y, kDotRadius + kLineMargin)) continue;
        canvas.Ellipse(CanvasCoordinate(c.x - kDotRadius), CanvasCoordinate(c.y - kDotRadius),
                       CanvasCoordinate(c.x + kDotRadius), CanvasCoordinate(c.y + kDotRadius));
    }

    for (int a = 1; a <= scene.annotations.Count(); ++a)
        if (a != dragged.annotation) DrawAnnotationOn(canvas, grid, scene.annotations[a], 0, 0, 0);

    for (int a = 1; a <= scene.arrows.Count(); ++a) {
        if (a == dragged.arrow) continue;
        const Arrow& arrow = scene.arrows[a];
        const WidePoint start = OriginPixel(grid, arrow.startX, arrow.startY);
        DrawStoredArrow(canvas, arrow, start.x, start.y);
    }
    // The arrow being drawn lies in canvas pixels already.
    if (g.arrowInProgress == 1)
        DrawArrow(canvas, tools.arrowKind, tools.colour, tools.arrowHeadLength, tools.arrowShaftWidth,
                  g.arrowStart.x, g.arrowStart.y, ClampedDifference(g.arrowEnd.x, g.arrowStart.x),
                  ClampedDifference(g.arrowEnd.y, g.arrowStart.y));

    for (int k = 1; k <= scene.penDrawings.Count() && (dragged.drawing == 0 || k < dragged.drawing); ++k)
        for (const PenStroke& s : scene.penDrawings[k].strokes)
            DrawPolyline(canvas, s.points, s.width, s.colour, grid.left, grid.top, g.panOffset.x,
                         g.panOffset.y);
    if (g.strokeInProgress == 1)
        DrawPolyline(canvas, g.strokeDraft.points, g.strokeDraft.width, g.strokeDraft.colour, grid.left,
                     grid.top);

    // The dragged layer follows the pointer over everything else, drawn over a kept picture of
    // the rest.
    if (dragged.Any())
        picture.KeepAndDraw(canvas, inputs);
    else
        picture.Release();
    ShowHouse(canvas, view);
}

}  // namespace

// Beside the drawing, which nothing else reaches.
void RedrawHouseWindow() {
    if (platform::Window* w = HouseWindow())
        w->RedrawSoon();
    else
        RedrawHouse();
}

void BindHouseDrawing(platform::Window& window) {
    window.handlers.redraw = [](int) { RedrawHouse(); };
}

void ConnectHouseRedraw() {
    TheHouseAnalysisPort.redrawHouse = RedrawHouseWindow;
}
