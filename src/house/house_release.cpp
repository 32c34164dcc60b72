// The left release on the household canvas: ends the stroke, the new arrow or the select tool's
// drag that the press began, then forgets every grab, so that no drag outlives its release.
#include <cmath>
#include <string>

#include "editing/item_drag.h"
#include "house/analysis/house_analysis.h"
#include "house/house_attach.h"
#include "house/house_editor.h"
#include "house/house_footprints.h"
#include "house/house_mains.h"
#include "house/house_tools.h"
#include "house/house_view.h"
#include "junctions/junction_records.h"
#include "model/house_kinds.h"
#include "model/scene.h"
#include "model/scene_limits.h"

namespace {

constexpr int kCell = 30;
constexpr double kTolerance = 1e-7;

// The dropped block, in cells: its corner node and its size.
struct DroppedBlock {
    int column, row;
    double columns, rows;
};

// An item lies inside the dropped block, or the block inside it: one of the two goes.
bool CoversOrIsCovered(const Component& other, const DroppedBlock& b) {
    const double right = other.x + other.aux1 / double{kCell}, bottom = other.y + other.aux2 / double{kCell};
    const double blockRight = b.column + b.columns, blockBottom = b.row + b.rows;
    const bool inside = other.x >= b.column && right - blockRight <= kTolerance && other.y >= b.row &&
                        bottom - blockBottom <= kTolerance;
    const bool holds = b.column >= other.x && right - blockRight >= -kTolerance && b.row >= other.y &&
                       bottom - blockBottom >= -kTolerance;
    return inside || holds;
}

void DropItem(EditorContext& editor, HouseGestureState& g) {
    g.componentDragging = 0;
    g.dragDetached = 0;
    const std::string name = HouseComponents[g.grabbedComponent].name;
    const GridGeometry grid = HouseGrid();
    const Component& dragged = HouseComponents[g.grabbedComponent];
    const int width = dragged.aux1, height = dragged.aux2;

    // Inside the grid, the far edge winning over the near one when the item is too large.
    Point& at = g.dragPosition;
    if (at.x < grid.left) at.x = grid.left;
    if (at.x - (grid.left + double{kCell} * grid.columns - width) > kTolerance)
        at.x = grid.left + kCell * grid.columns - width;
    if (at.y < grid.top) at.y = grid.top;
    if (at.y - (grid.top + double{kCell} * grid.rows - height) > kTolerance)
        at.y = grid.top + kCell * grid.rows - height;

    Point node{0, 0};
    HouseGridNodeAt(grid, at.x, at.y, node);

    // At most one item goes: the first that the dropped item covers or that covers it.
    ConnectionLists lists = HouseConnectionLists();
    const DroppedBlock block{node.x, node.y, width / double{kCell}, height / double{kCell}};
    for (int i = 1; i <= HouseComponents.Count(); ++i) {
        const Component& other = HouseComponents[i];
        if (other.name == name || !CoversOrIsCovered(other, block)) continue;
        DetachHouseComponent(lists, i);
        FreeHouseMainsSlot(HouseKindSerials, other);
        HouseComponents.RemoveAt(i);
        break;
    }

    // The removal may have moved the dragged item up the list.
    const int index = FindComponentByName(HouseComponents, name);
    g.grabbedComponent = index;
    *editor.selectedComponent = index;
    HouseComponents[index].x = node.x;
    HouseComponents[index].y = node.y;
    AttachHouseComponent(lists, index);
    g.grabbedComponent = 0;
    AnalyseHousehold();
    if (at.x != g.dragOrigin.x || at.y != g.dragOrigin.y) editor.PushUndoSnapshot();
}

// Whole cells, halves away from zero.
int Cells(int pixels) {
    return static_cast<int>(std::lround(pixels / double{kCell}));
}

void DropScene(EditorContext& editor, HouseGestureState& g, const CanvasEvent& e) {
    g.sceneDragging = 0;
    g.sceneOffsetX = 0;
    g.sceneOffsetY = 0;
    // The household moves as one, no further than keeps everything where a file can hold it.
    const Point shift = SceneShiftWithinReach(HouseScene, Editor::House,
                                              {Cells(e.x - g.arrowStart.x), Cells(e.y - g.arrowStart.y)});
    const int dc = shift.x, dr = shift.y;
    for (Component& c : HouseComponents) {
        c.x += dc;
        c.y += dr;
    }
    for (Wire& w : HouseWires)
        for (Point& p : w.path) p = {p.x + dc, p.y + dr};
    for (Junction& j : HouseJunctions) j.point = {j.point.x + dc, j.point.y + dr};
    // Annotations, arrows and strokes are kept in pixels: they move by the same whole cells.
    KeepDrawnItemsBase(editor);
    ShiftDrawnItemsFromBase(editor, kCell * dc, kCell * dr);
    ForgetDrawnItemsBase(editor);
    editor.redraw();
    if (dc != 0 || dr != 0) editor.PushUndoSnapshot();
}

}  // namespace

void OnHouseCanvasLeftReleased(int x, int y, int keys) {
    EditorContext& editor = HouseEditor();
    HouseGestureState& g = HouseGestureOf(editor);
    g.leftButtonDown = 0;
    DispatchGesture(editor, &CanvasTool::release, {x, y, keys, 0});
    g.grabbedComponent = 0;
    g.dragAnnotationIndex = 0;
    g.dragArrowIndex = 0;
    g.dragDrawingIndex = 0;
}

bool ReleaseHouseSelectGesture(EditorContext& editor, const CanvasEvent& e) {
    HouseGestureState& g = HouseGestureOf(editor);
    if (g.drawingDragging == 1 || g.arrowDragging == 1 || g.annotationDragging == 1) {
        // The moves have stored the new place; one snapshot when it differs from the press's, a
        // pen drawing's too, so that an undo takes back the move alone and not the change before it.
        g.drawingDragging = 0;
        g.arrowDragging = 0;
        g.annotationDragging = 0;
        const int moved = g.dragChanged;
        g.dragChanged = 0;
        ReleaseDrawnItem(editor);
        editor.redraw();
        if (moved == 1) editor.PushUndoSnapshot();
    } else if (g.componentDragging == 1) {
        if (HouseComponents.IsValidIndex(g.grabbedComponent))
            DropItem(editor, g);
        else
            g.componentDragging = g.dragDetached = 0;
    } else if (g.sceneDragging == 1) {
        DropScene(editor, g, e);
    } else {
        return false;
    }
    return true;
}
