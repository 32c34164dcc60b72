#include "junctions/grid_drawing.h"

#include <algorithm>
#include <cstdint>

#include "drawing/drawn_items.h"
#include "drawing/labels.h"
#include "drawing/primitives.h"
#include "junctions/grid_editor.h"

namespace {

constexpr int kDotRadius = 3;
// The pen's width and a piece's extra pixel, with room: what a wire's piece reaches past its line.
constexpr int64_t kLineMargin = 4;

// The canvas pixel of a grid node, the pan included, computed wide: a node a file holds may lie
// anywhere in the 32-bit range.
WidePoint NodePixel(const GridGeometry& grid, Point pan, const Point& p) {
    return {int64_t{grid.left} + int64_t{kGridCell} * p.x + pan.x,
            int64_t{grid.top} + int64_t{kGridCell} * p.y + pan.y};
}

// The drawn items, stored in pixels from the grid's origin: laid from it, the pan included; a
// dragged annotation, arrow or part on top of everything.
DrawnItems GridDrawnItems(const GridSceneLists& lists, const GridGeometry& grid, Point pan) {
    return {lists.annotations.Get(),
            lists.arrows.Get(),
            lists.drawings.Get(),
            {int64_t{grid.left} + pan.x, int64_t{grid.top} + pan.y},
            DragStacking::OnTop};
}

// What lies wholly off the canvas is not drawn: a scene panned far, or one of many times the
// window's size, costs what the window shows.
void DrawWirePath(platform::Canvas& canvas, const GridSceneLooks& looks, const GridGeometry& grid, Point pan,
                  const List<Point>& path) {
    for (int p = 2; p <= path.Count(); ++p) {
        const WidePoint a = NodePixel(grid, pan, path[p - 1]), b = NodePixel(grid, pan, path[p]);
        if (SpanOffCanvas(canvas, a.x, a.y, b.x, b.y, kLineMargin)) continue;
        DrawGridWirePiece(canvas, looks, grid, pan, path[p - 1], path[p]);
    }
}

// What the picture is drawn from, read once: the scene's lists as they stand (copied only when a
// kept picture keeps the record).
GridDrawingState DrawingStateOf(const GridEditorContext& e, const DraggedLayer& dragged) {
    const GridGestureState& g = e.gridGesture;
    return {.lists = GridSceneListsOf(*e.scene, dragged),
            .wireDraft = g.wireDraft,
            .strokeInProgress = g.strokeInProgress,
            .strokeDraft = g.strokeDraft,
            .arrowInProgress = g.arrowInProgress,
            .arrowStart = g.arrowStart,
            .arrowEnd = g.arrowEnd,
            .panOffset = g.panOffset,
            .arrow = ArrowLooksOf(e.toolSettings),
            .switches = e.parts.looks.switches(),
            .labelFont = LabelFont,
            .layer = dragged};
}

// Everything but the dragged layer, on the kept background.
void DrawWholeScene(EditorContext& editor, platform::Canvas& canvas, const GridGeometry& grid,
                    const GridDrawingState& state) {
    GridEditorContext& e = static_cast<GridEditorContext&>(editor);
    const GridSceneLooks& looks = e.parts.looks;
    const GridSceneLists& lists = state.lists;
    const DraggedLayer& dragged = state.layer;
    const Point pan = state.panOffset;

    e.background.Paint(canvas, grid, state.switches.gridShown == 1 ? looks.gridLines : nullptr);
    canvas.SetTextColour(0);
    canvas.SetFont(CanvasFontOf(state.labelFont));
    // The board's symbols fill their circles with the brush.
    canvas.SetBrush(platform::BrushSolid, 0x00FFFFFF);

    canvas.SetPen(platform::PenSolid, 2, 0);
    const List<Component>& parts = lists.components.Get();
    const GridPartView partView{parts, state.switches};
    for (int i = 1; i <= parts.Count(); ++i) {
        if (i == dragged.Index(DrawnKind::Part)) continue;
        const Component& part = parts[i];
        const WidePoint at = NodePixel(grid, pan, {part.x, part.y});
        if (PlacedOffCanvas(canvas, at, looks.partBefore, looks.partAfter, part.label,
                            looks.labelPixelsPerByte))
            continue;
        looks.part(canvas, partView, i, CanvasCoordinate(at.x), CanvasCoordinate(at.y));
    }

    for (const Wire& w : lists.wires.Get()) {
        canvas.SetPenColour(w.colour);
        DrawWirePath(canvas, looks, grid, pan, w.path);
    }
    canvas.SetPenColour(state.wireDraft.colour);
    DrawWirePath(canvas, looks, grid, pan, state.wireDraft.path);

    canvas.SetPenColour(0);
    canvas.SetBrush(platform::BrushSolid, 0);
    for (const Junction& j : lists.junctions.Get()) {
        if (j.dot != 1) continue;
        const WidePoint c = NodePixel(grid, pan, j.point);
        if (SpanOffCanvas(canvas, c.x, c.y, c.x, c.y, kDotRadius + kLineMargin)) continue;
        canvas.Ellipse(CanvasCoordinate(c.x - kDotRadius), CanvasCoordinate(c.y - kDotRadius),
                       CanvasCoordinate(c.x + kDotRadius), CanvasCoordinate(c.y + kDotRadius));
    }

    const DrawnItems items = GridDrawnItems(lists, grid, pan);
    DrawDrawnKind(canvas, items, DrawnKind::Annotation, dragged);
    DrawDrawnKind(canvas, items, DrawnKind::Arrow, dragged);
    // The arrow being drawn lies in canvas pixels already; the pan never runs at the same time.
    if (state.arrowInProgress == 1)
        DrawArrowInProgress(canvas, state.arrow, state.arrowStart, state.arrowEnd);
    DrawDrawnKind(canvas, items, DrawnKind::PenDrawing, dragged);
    if (state.strokeInProgress == 1) DrawStrokeInProgress(canvas, state.strokeDraft, {grid.left, grid.top});
}

// The wire's rubber band, from its anchor to where the last move put its end, on the visible
// canvas only: it follows the pointer and is no part of the scene's picture.
void DrawWireBand(const GridEditorContext& e, const GridGeometry& grid) {
    const GridGestureState& g = e.gridGesture;
    platform::Canvas* front = e.parts.looks.frontCanvas();
    if (g.wiringInProgress != 1 || g.wireBandShown != 1 || !front) return;
    const WidePoint anchor = NodePixel(grid, {}, g.wireAnchor);
    front->SetPen(platform::PenSolid, 2, g.wireDraft.colour);
    front->Line(CanvasCoordinate(anchor.x), CanvasCoordinate(anchor.y), CanvasCoordinate(g.wireBandEnd.x),
                CanvasCoordinate(g.wireBandEnd.y));
}

// A redraw that finds the scene as the last one drew it but for what runs on its own in its parts'
// drawings (the household's meters): the boxes those change, clipped, everything that meets them
// drawn again as a whole redraw draws it. False when anything else changed, or nothing did.
bool DrawRunningChanges(GridEditorContext& e, platform::Canvas& canvas, const GridGeometry& grid,
                        const GridDrawingState& state) {
    const GridSceneLooks& looks = e.parts.looks;
    GridLastDrawing& last = e.lastDrawing;
    if (!looks.runningChange || !last.Holds(canvas) ||
        !e.background.Ready(canvas, grid, state.switches.gridShown == 1 ? looks.gridLines : nullptr))
        return false;
    const List<Component>&before = last.state.lists.components.Get(), &after = state.lists.components.Get();
    if (before.Count() != after.Count()) return false;
    // Everything but the parts as it was: compared whole, so that no input is left out.
    GridDrawingState rest = state;
    rest.lists.components = last.state.lists.components;
    if (!(rest == last.state)) return false;
    std::vector<platform::CanvasBox> boxes;
    bool turned = false;
    for (int i = 1; i <= after.Count(); ++i) {
        if (before[i] == after[i]) continue;
        turned = true;
        std::vector<platform::CanvasBox> own;
        if (!looks.runningChange(before[i], after[i], own)) return false;
        const WidePoint at = NodePixel(grid, state.panOffset, {after[i].x, after[i].y});
        if (PlacedOffCanvas(canvas, at, looks.partBefore, looks.partAfter, after[i].label,
                            looks.labelPixelsPerByte))
            continue;
        const int x = CanvasCoordinate(at.x), y = CanvasCoordinate(at.y);
        for (const platform::CanvasBox& b : own)
            boxes.push_back({x + b.left, y + b.top, x + b.right, y + b.bottom});
    }
    // A redraw asked for with nothing changed draws the whole scene, as it always has.
    if (!turned) return false;
    if (!boxes.empty()) {
        canvas.SetClipBoxes(boxes);
        DrawWholeScene(e, canvas, grid, state);
        canvas.ClearClip();
    }
    last.Keep(canvas, state);
    ++GridPartialRedraws;
    return true;
}

}  // namespace

void DrawGridWirePiece(platform::Canvas& canvas, const GridSceneLooks& looks, const GridGeometry& grid,
                       Point pan, const Point& from, const Point& to) {
    WidePoint a = NodePixel(grid, pan, from), b = NodePixel(grid, pan, to);
    // A straight piece reaches one pixel past its upper or left end, whichever way it runs, so
    // that the corners of a path close; on the board a piece drawn to the right also starts a
    // pixel higher than it ends.
    if (from.x == to.x && to.y > from.y) {
        a.y -= 1;
    } else if (from.x == to.x && to.y < from.y) {
        b.y -= 1;
    } else if (from.y == to.y && to.x > from.x) {
        a.x -= 1;
        if (looks.rightwardPieceStartsHigher) a.y -= 1;
    } else if (from.y == to.y && to.x < from.x) {
        b.x -= 1;
    }
    const bool inside =
        std::max({a.x, a.y, b.x, b.y}) <= kFarCoordinate && std::min({a.x, a.y, b.x, b.y}) >= -kFarCoordinate;
    if (inside)
        canvas.Line(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
                    static_cast<int>(b.y));
    else  // cut where it leaves the far bound, so the part across the canvas keeps its course
        DrawWidePolyline(canvas, {a, b}, canvas.PenWidth(), canvas.PenColour());
}

void DrawGridScene(EditorContext& editor) {
    GridEditorContext& e = static_cast<GridEditorContext&>(editor);
    const GridSceneLooks& looks = e.parts.looks;
    platform::Canvas& canvas = looks.backCanvas();
    const GridGestureState& g = e.gridGesture;
    const GridGeometry grid = looks.gridFor(canvas.Width(), canvas.Height());
    const DraggedLayer dragged = GridDraggedNow(*e.scene, g, g.grabbedComponent);
    const GridDrawingState state = DrawingStateOf(e, dragged);
    // The dragged layer's item where the drag has put it (a drawing's points move with it).
    const GridPartView partView{state.lists.components.Get(), state.switches};
    const DraggedItemLooks layerLooks{
        .items = GridDrawnItems(state.lists, grid, state.panOffset),
        .layer = dragged,
        .at = {g.dragPosition.x, g.dragPosition.y},
        .labelFont = state.labelFont,
        .parts = &partView.parts,
        .part = [&looks, &partView](platform::Canvas& c, int index, int x,
                                    int y) { looks.part(c, partView, index, x, y); },
        .partBefore = looks.partBefore,
        .partAfter = looks.partAfter,
        .labelPixelsPerByte = looks.labelPixelsPerByte};
    const GridPictureInputs inputs{state, layerLooks};
    // A step of a drag composes the dragged layer over the picture of the rest, as it was kept.
    if (dragged.Any()) {
        e.lastDrawing.Forget();
        if (!e.dragPicture.Compose(canvas, inputs)) {
            DrawWholeScene(editor, canvas, grid, state);
            // The dragged layer lies over everything else, drawn over a kept picture of the rest.
            e.dragPicture.KeepAndDraw(canvas, inputs);
        }
    } else if (!DrawRunningChanges(e, canvas, grid, state)) {
        DrawWholeScene(editor, canvas, grid, state);
        e.dragPicture.Release();
        if (looks.runningChange) e.lastDrawing.Keep(canvas, state);
    }
    platform::Canvas* front = looks.frontCanvas();
    if (front && front != &canvas) front->Show(canvas);
    if (looks.annotationBoxShown && looks.annotationBoxShown()) looks.repaintAnnotationBox();
    DrawWireBand(e, grid);
}

void RedrawGridWindow(EditorContext& editor) {
    if (platform::Window* w =
            platform::FindWindow(static_cast<GridEditorContext&>(editor).parts.looks.window))
        w->RedrawSoon();
    else
        DrawGridScene(editor);
}

void BindGridDrawing(platform::Window& window, EditorContext& editor) {
    window.handlers.redraw = [&editor](int) { DrawGridScene(editor); };
}
