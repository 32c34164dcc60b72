// The left release on the board canvas: it ends exactly one gesture.
#include <cmath>
#include <cstdint>
#include <string>

#include "board/board_editor.h"
#include "board/board_sources.h"
#include "board/board_tools.h"
#include "editing/item_drag.h"
#include "junctions/board_geometry.h"
#include "junctions/component_attachment.h"
#include "junctions/junction_records.h"
#include "model/board_kinds.h"
#include "model/scene.h"
#include "model/scene_limits.h"

namespace {

int Narrow(int64_t v) {
    return static_cast<int>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
}

// The component a dropped one lands on goes as the delete tool takes a component away: out of
// its junctions, its source slot freed, then out of the list.
void RemoveOccupant(EditorContext& editor, ConnectionLists& lists, int index) {
    DetachBoardComponent(lists, index);
    FreeBoardSourceSlot(editor, lists.components[index]);
    lists.components.RemoveAt(index);
}

// The dragged component lands on the grid node nearest to its block's corner, its block kept on
// the grid; a component whose block starts on that node makes way for it.
void DropBoardComponent(EditorContext& editor, BoardGestureState& g) {
    g.componentMoved = 0;
    g.dragDetached = 0;
    if (!BoardComponents.IsValidIndex(g.dragComponent)) return;
    const std::string name = BoardComponents[g.dragComponent].name;
    const GridGeometry grid = BoardGridNow();
    const Point start{Narrow(int64_t{grid.left} + int64_t{kGridCell} * BoardComponents[g.dragComponent].x),
                      Narrow(int64_t{grid.top} + int64_t{kGridCell} * BoardComponents[g.dragComponent].y)};

    Point& at = g.dragPosition;
    const int lastX = grid.left + kGridCell * grid.columns - 2 * kGridCell;
    const int lastY = grid.top + kGridCell * grid.rows - 2 * kGridCell;
    if (at.x < grid.left) at.x = grid.left;
    if (at.x > lastX) at.x = lastX;
    if (at.y < grid.top) at.y = grid.top;
    if (at.y > lastY) at.y = lastY;
    Point cell{0, 0};
    BoardGridNodeAt(grid, at.x, at.y, cell);

    ConnectionLists lists = BoardConnectionLists();
    for (int i = 1; i <= BoardComponents.Count(); ++i) {
        const Component& other = BoardComponents[i];
        if (other.name != name && other.x == cell.x && other.y == cell.y) {
            RemoveOccupant(editor, lists, i);
            break;
        }
    }
    const int index = FindComponentByName(BoardComponents, name);
    g.dragComponent = index;
    BoardSelectedComponent = index;
    BoardComponents[index].x = cell.x;
    BoardComponents[index].y = cell.y;
    AttachBoardComponent(lists, index);
    editor.redraw();
    if (at.x != start.x || at.y != start.y) editor.PushUndoSnapshot();
}

// The whole drawing moves by the nearest whole number of cells, as one; items may go off the grid,
// but no further than keeps everything where a file can hold it.
void DropBoardPan(EditorContext& editor, BoardGestureState& g, int x, int y) {
    g.panning = 0;
    g.panOffset = {};
    const Point shift = SceneShiftWithinReach(
        BoardScene, Editor::Board,
        {static_cast<int>(std::lround((int64_t{x} - g.arrowStart.x) / double{kGridCell})),
         static_cast<int>(std::lround((int64_t{y} - g.arrowStart.y) / double{kGridCell}))});
    const int dc = shift.x, dr = shift.y;
    const int dx = kGridCell * dc, dy = kGridCell * dr;
    for (Component& c : BoardComponents) {
        c.x += dc;
        c.y += dr;
    }
    for (Wire& w : BoardWires)
        for (Point& p : w.path) p = {p.x + dc, p.y + dr};
    for (Junction& j : BoardJunctions) j.point = {j.point.x + dc, j.point.y + dr};
    for (Annotation& a : BoardAnnotations) {
        a.left += dx;
        a.top += dy;
    }
    for (Arrow& a : BoardArrows) {
        a.startX += dx;
        a.startY += dy;
    }
    for (PenDrawing& d : BoardPenDrawings)
        for (PenStroke& s : d.strokes)
            for (Point& p : s.points) p = {p.x + dx, p.y + dy};
    editor.redraw();
    if (dc != 0 || dr != 0) editor.PushUndoSnapshot();
}

}  // namespace

void OnBoardCanvasLeftReleased(int x, int y, int keys) {
    EditorContext& editor = BoardEditor();
    BoardGestureState& g = BoardGestureOf(editor);
    g.leftButtonDown = 0;
    DispatchGesture(editor, &CanvasTool::release, CanvasEvent{x, y, keys, 0});
    // Whatever happened, the next press may grab again.
    g.dragComponent = 0;
    g.dragAnnotationIndex = 0;
    g.dragArrowIndex = 0;
    g.dragDrawingIndex = 0;
}

bool ReleaseBoardSelectGesture(EditorContext& editor, const CanvasEvent& e) {
    BoardGestureState& g = BoardGestureOf(editor);
    // A pen drawing, an arrow or an annotation: one undo step when it ended elsewhere.
    if (ReleaseDrawnItem(editor)) return true;
    if (g.componentMoved == 1) {
        DropBoardComponent(editor, g);
        return true;
    }
    if (g.panning == 1) {
        DropBoardPan(editor, g, e.x, e.y);
        return true;
    }
    return false;
}
