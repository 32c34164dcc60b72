#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "house/analysis/house_analysis.h"
#include "house/house_view.h"
#include "labview/lab_overlays.h"
#include "labview/lab_view_state.h"
#include "labview/primitives.h"
#include "model/house_state.h"
#include "model/scene.h"

namespace {

constexpr int32_t kWhite = 0x00FFFFFF;
constexpr int32_t kGridColour = 0x00ECECEC;
constexpr int kDotRadius = 3;

void DrawGridLines(platform::Canvas& canvas) {
    canvas.SetPen(platform::PenDot, 1, kGridColour);
    const int right = HouseGridLeft + kGridCell * HouseGridColumns;
    const int bottom = HouseGridTop + kGridCell * HouseGridRows;
    for (int i = 0; i <= HouseGridRows; ++i)
        canvas.Line(HouseGridLeft, HouseGridTop + kGridCell * i, right, HouseGridTop + kGridCell * i);
    for (int j = 0; j <= HouseGridColumns; ++j)
        canvas.Line(HouseGridLeft + kGridCell * j, HouseGridTop, HouseGridLeft + kGridCell * j, bottom);
}

// The canvas pixel of a stored position: a grid node, or pixels from the grid origin, the drag
// of the whole scene included. Computed wide: a file may hold positions anywhere in 32 bits.
WidePoint NodePixel(const Point& p) {
    return {int64_t{HouseGridLeft} + int64_t{kGridCell} * p.x + HouseGesture.panOffset.x,
            int64_t{HouseGridTop} + int64_t{kGridCell} * p.y + HouseGesture.panOffset.y};
}
WidePoint OriginPixel(int32_t x, int32_t y) {
    return {int64_t{HouseGridLeft} + x + HouseGesture.panOffset.x,
            int64_t{HouseGridTop} + y + HouseGesture.panOffset.y};
}

// What lies wholly off the canvas is not drawn: a household panned far, or one of many times the
// window's size, costs what the window shows. The margins hold everything an item draws around its
// corner node: the flames of a short above and left of the mains entry, the largest picture, and
// a label at most kLabelPixelsPerByte per GBK byte wide.
constexpr int64_t kItemMarginBefore = 100, kItemMarginAfter = 300, kLabelPixelsPerByte = 16;
constexpr int64_t kLineMargin = 4;  // the pen's width and the piece's extra pixel, with room

void DrawWirePath(platform::Canvas& canvas, const List<Point>& path) {
    for (int p = 2; p <= path.Count(); ++p) {
        const WidePoint a = NodePixel(path[p - 1]), b = NodePixel(path[p]);
        if (SpanOffCanvas(canvas, a.x, a.y, b.x, b.y, kLineMargin)) continue;
        DrawHouseGridLine(canvas, path[p - 1], path[p]);
    }
}

// The one thing a drag of the select tool shows at the drag position instead of its stored place.
struct DraggedThing {
    int arrow = 0, annotation = 0, item = 0;  // 1-based; at most one is set
};

DraggedThing DraggedNow() {
    const GridGestureState& g = HouseGesture;
    DraggedThing d;
    if (g.arrowMoved == 1 && HouseArrows.IsValidIndex(g.dragArrowIndex))
        d.arrow = g.dragArrowIndex;
    else if (g.annotationMoved == 1 && HouseAnnotations.IsValidIndex(g.dragAnnotationIndex))
        d.annotation = g.dragAnnotationIndex;
    else if (g.componentMoved == 1 && HouseComponents.IsValidIndex(g.grabbedComponent))
        d.item = g.grabbedComponent;
    return d;
}

}  // namespace

void DrawHouseGridLine(platform::Canvas& canvas, const Point& from, const Point& to) {
    WidePoint a = NodePixel(from), b = NodePixel(to);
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

void DrawHouseAnnotation(platform::Canvas& canvas, const Annotation& annotation, int at, int x, int y) {
    const TextList lines = AnnotationLines(annotation.text);
    canvas.SetFont(CanvasFontOf(annotation.font));
    canvas.SetTextColour(annotation.colour);
    WidePoint corner{x, y};
    if (at != 1) corner = OriginPixel(annotation.left, annotation.top);
    for (int i = 1; i <= lines.Count(); ++i)
        if (!lines[i].empty())
            canvas.Text(CanvasCoordinate(corner.x),
                        CanvasCoordinate(corner.y + int64_t{annotation.lineHeight} * (i - 1)), lines[i]);
}

void RedrawHouse() {
    platform::Canvas& canvas = HouseBackCanvasRef();
    const GridGestureState& g = HouseGesture;
    const ToolSettings& tools = HouseToolSettings;
    canvas.Clear(kWhite);
    canvas.SetTextColour(0);
    canvas.SetFont(CanvasFontOf(LabelFont));

    const GridGeometry grid = HouseGridFor(canvas.Width(), canvas.Height());
    HouseGridLeft = grid.left;
    HouseGridTop = grid.top;
    HouseGridColumns = grid.columns;
    HouseGridRows = grid.rows;
    if (HouseGridShown == 1) DrawGridLines(canvas);

    canvas.SetPen(platform::PenSolid, 2, 0);
    const DraggedThing dragged = DraggedNow();
    for (int i = 1; i <= HouseComponents.Count(); ++i) {
        if (i == dragged.item) continue;
        const WidePoint at = NodePixel({HouseComponents[i].x, HouseComponents[i].y});
        if (PlacedOffCanvas(canvas, at, kItemMarginBefore, kItemMarginAfter, HouseComponents[i].label,
                            kLabelPixelsPerByte))
            continue;
        DrawHouseComponent(canvas, i, CanvasCoordinate(at.x), CanvasCoordinate(at.y));
    }

    for (const Wire& w : HouseWires) {
        canvas.SetPenColour(w.colour);
        DrawWirePath(canvas, w.path);
    }
    canvas.SetPenColour(g.wireDraft.colour);
    DrawWirePath(canvas, g.wireDraft.path);

    canvas.SetPenColour(0);
    canvas.SetBrush(platform::BrushSolid, 0);
    for (const Junction& j : HouseJunctions) {
        if (j.dot != 1) continue;
        const WidePoint c = NodePixel(j.point);
        if (SpanOffCanvas(canvas, c.x, c.y, c.x, c.y, kDotRadius + kLineMargin)) continue;
        canvas.Ellipse(CanvasCoordinate(c.x - kDotRadius), CanvasCoordinate(c.y - kDotRadius),
                       CanvasCoordinate(c.x + kDotRadius), CanvasCoordinate(c.y + kDotRadius));
    }

    for (int a = 1; a <= HouseAnnotations.Count(); ++a)
        if (a != dragged.annotation) DrawHouseAnnotation(canvas, HouseAnnotations[a]);

    for (int a = 1; a <= HouseArrows.Count(); ++a) {
        if (a == dragged.arrow) continue;
        const Arrow& arrow = HouseArrows[a];
        const WidePoint start = OriginPixel(arrow.startX, arrow.startY);
        DrawStoredArrow(canvas, arrow, start.x, start.y);
    }
    // The arrow being drawn lies in canvas pixels already.
    if (g.arrowInProgress == 1)
        DrawArrow(canvas, tools.arrowKind, tools.colour, tools.arrowHeadLength, tools.arrowShaftWidth,
                  g.arrowStart.x, g.arrowStart.y, ClampedDifference(g.arrowEnd.x, g.arrowStart.x),
                  ClampedDifference(g.arrowEnd.y, g.arrowStart.y));

    for (const PenDrawing& d : HousePenDrawings)
        for (const PenStroke& s : d.strokes)
            DrawPolyline(canvas, s.points, s.width, s.colour, HouseGridLeft, HouseGridTop, g.panOffset.x,
                         g.panOffset.y);
    if (g.strokeInProgress == 1)
        DrawPolyline(canvas, g.strokeDraft.points, g.strokeDraft.width, g.strokeDraft.colour, HouseGridLeft,
                     HouseGridTop);

    // The dragged thing follows the pointer over everything else.
    if (dragged.arrow)
        DrawStoredArrow(canvas, HouseArrows[dragged.arrow], g.dragPosition.x, g.dragPosition.y);
    else if (dragged.annotation)
        DrawHouseAnnotation(canvas, HouseAnnotations[dragged.annotation], 1, g.dragPosition.x,
                            g.dragPosition.y);
    else if (dragged.item)
        DrawHouseComponent(canvas, dragged.item, g.dragPosition.x, g.dragPosition.y);

    if (HouseFrontCanvas && HouseFrontCanvas != &canvas) HouseFrontCanvas->Show(canvas);
    if (HouseViewPort.annotationBoxShown()) HouseViewPort.repaintAnnotationBox();
}

void ConnectHouseRedraw() {
    TheHouseAnalysisPort.redrawHouse = [] { RedrawHouse(); };
}
