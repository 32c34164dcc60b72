// The select tool of the grid editors: the press grabs what lies under the pointer (a pen
// drawing, an arrow or an annotation over the symbols, else a part, else nothing: the whole
// drawing), every move drags it from the press point, and the release drops it; the double click
// operates a part; the flips and quarter turns of the selected part.
#include <cmath>
#include <cstdint>
#include <string>

#include "editing/item_drag.h"
#include "junctions/board_geometry.h"
#include "junctions/component_attachment.h"
#include "junctions/grid_editor.h"
#include "junctions/junction_records.h"
#include "model/editor_port.h"
#include "model/scene_limits.h"

namespace {

constexpr double kTolerance = 1e-7;

int Narrow(int64_t v) {
    return static_cast<int>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
}

// The canvas pixel of the top-left corner of a part's block, held to the 32-bit range: a part
// read from a file may lie anywhere.
Point BlockCorner(const GridGeometry& grid, const Component& part) {
    return {Narrow(int64_t{grid.left} + int64_t{kGridCell} * part.x),
            Narrow(int64_t{grid.top} + int64_t{kGridCell} * part.y)};
}

// The dropped block, in cells: its corner node and its size.
struct DroppedBlock {
    int column, row;
    double columns, rows;
};

// A part lies inside the dropped block, or the block inside it: one of the two goes.
bool CoversOrIsCovered(const Component& other, Point otherBlock, const DroppedBlock& b) {
    const double right = other.x + otherBlock.x / double{kGridCell};
    const double bottom = other.y + otherBlock.y / double{kGridCell};
    const double blockRight = b.column + b.columns, blockBottom = b.row + b.rows;
    const bool inside = other.x >= b.column && right - blockRight <= kTolerance && other.y >= b.row &&
                        bottom - blockBottom <= kTolerance;
    const bool holds = b.column >= other.x && right - blockRight >= -kTolerance && b.row >= other.y &&
                       bottom - blockBottom >= -kTolerance;
    return inside || holds;
}

// The dragged part lands on the grid node nearest to its block's corner, its block kept inside
// the grid (the far edge winning over the near one for a block too large); the first part that
// the dropped one covers, or that covers it, makes way for it.
void DropPart(EditorContext& editor, GridGestureState& g) {
    const GridRules& rules = GridRulesOf(editor);
    List<Component>& parts = editor.scene->components;
    g.componentMoved = 0;
    g.dragDetached = 0;
    if (!parts.IsValidIndex(g.grabbedComponent)) return;
    const std::string name = parts[g.grabbedComponent].name;
    const GridGeometry grid = rules.grid();
    const Point block = rules.dropBlock(parts[g.grabbedComponent]);

    Point& at = g.dragPosition;
    if (at.x < grid.left) at.x = grid.left;
    if (int64_t{at.x} > int64_t{grid.left} + int64_t{kGridCell} * grid.columns - block.x)
        at.x = grid.left + kGridCell * grid.columns - block.x;
    if (at.y < grid.top) at.y = grid.top;
    if (int64_t{at.y} > int64_t{grid.top} + int64_t{kGridCell} * grid.rows - block.y)
        at.y = grid.top + kGridCell * grid.rows - block.y;
    Point node{0, 0};
    BoardGridNodeAt(grid, at.x, at.y, node);

    const DroppedBlock dropped{node.x, node.y, block.x / double{kGridCell}, block.y / double{kGridCell}};
    for (int i = 1; i <= parts.Count(); ++i) {
        const Component& other = parts[i];
        if (other.name == name || !CoversOrIsCovered(other, rules.dropBlock(other), dropped)) continue;
        RemoveGridPart(editor, i);
        break;
    }
    // The removal may have moved the dragged part up the list.
    const int index = FindComponentByName(parts, name);
    *editor.selectedComponent = index;
    parts[index].x = node.x;
    parts[index].y = node.y;
    ConnectionLists lists = GridListsOf(editor);
    rules.attach(lists, index);
    g.grabbedComponent = 0;
    rules.afterChange(editor);
    if (at.x != g.dragOrigin.x || at.y != g.dragOrigin.y) editor.PushUndoSnapshot();
}

// The whole drawing moves by the nearest whole number of cells, as one; items may go off the grid,
// but no further than keeps everything where a file can hold it.
void DropPan(EditorContext& editor, GridGestureState& g, const CanvasEvent& e) {
    g.panning = 0;
    g.panOffset = {};
    Scene& s = *editor.scene;
    const Point shift = SceneShiftWithinReach(
        s, editor.editor,
        {static_cast<int>(std::lround((int64_t{e.x} - g.arrowStart.x) / double{kGridCell})),
         static_cast<int>(std::lround((int64_t{e.y} - g.arrowStart.y) / double{kGridCell}))});
    const int dc = shift.x, dr = shift.y;
    for (Component& c : s.components) {
        c.x += dc;
        c.y += dr;
    }
    for (Wire& w : s.wires)
        for (Point& p : w.path) p = {p.x + dc, p.y + dr};
    for (Junction& j : s.junctions) j.point = {j.point.x + dc, j.point.y + dr};
    // Annotations, arrows and strokes are kept in pixels: they move by the same whole cells.
    KeepDrawnItemsBase(editor);
    ShiftDrawnItemsFromBase(editor, kGridCell * dc, kGridCell * dr);
    ForgetDrawnItemsBase(editor);
    editor.redraw();
    if (dc != 0 || dr != 0) editor.PushUndoSnapshot();
}

}  // namespace

void PressGridSelectTool(EditorContext& editor, const CanvasEvent& e) {
    GridGestureState& g = GridGestureOf(editor);
    const GridRules& rules = GridRulesOf(editor);
    g.leftButtonDown = 1;
    // A grab whose release never reached the canvas is still recorded; the next release clears
    // it, and until then a press grabs nothing new.
    if (g.dragDrawingIndex > 0 || g.dragArrowIndex > 0 || g.dragAnnotationIndex > 0 || g.grabbedComponent > 0)
        return;
    const GridGeometry grid = rules.grid();
    const Scene& scene = *editor.scene;
    const auto annotationAt = [&](int x, int y) { return BoardAnnotationAt(scene.annotations, grid, x, y); };
    // Pen drawings, arrows and annotations lie over the symbols, so they are grabbed first.
    if (GrabDrawnItem(editor, e.x, e.y, annotationAt, {grid.left, grid.top})) return;
    // Nothing grabbed: a drag moves the whole drawing, the selection stays.
    g.grabbedComponent = GridPartAt(editor, e.x, e.y);
    if (g.grabbedComponent <= 0) return;
    const int index = g.grabbedComponent;
    *editor.selectedComponent = index;
    // A part's drag is measured in canvas pixels from its block's top-left corner, so the release
    // can snap the block to the node nearest to where it was dropped.
    g.dragOrigin = BlockCorner(grid, scene.components[index]);
    g.dragPosition = g.dragOrigin;
    // A press that operates the part (a test button) does not grab it.
    if (rules.pressOperates(editor, index, e.x - g.dragOrigin.x, e.y - g.dragOrigin.y)) {
        g.grabbedComponent = 0;
        EndGridChange(editor);
    }
    TheLabPort.showComponentProperties(editor.editor, index);
}

bool MoveGridSelectGesture(EditorContext& editor, const CanvasEvent& e) {
    GridGestureState& g = GridGestureOf(editor);
    if (!editor.ToolIs(ToolId::Select) || g.leftButtonDown != 1) return false;
    const GridRules& rules = GridRulesOf(editor);
    // No threshold: the first move, even one back at the press point, starts the drag.
    const int64_t dx = int64_t{e.x} - g.arrowStart.x, dy = int64_t{e.y} - g.arrowStart.y;
    if (g.dragDrawingIndex > 0) {
        // The drawing itself follows the pointer, from its copy taken at the press.
        g.drawingMoved = 1;
        MoveDrawnItem(editor, e.x, e.y);
    } else if (g.dragArrowIndex > 0 || g.dragAnnotationIndex > 0) {
        // A picture of the grabbed item follows the pointer over everything else; the stored item
        // stays where the press found it until the release puts it at the last move's place.
        if (g.dragArrowIndex > 0)
            g.arrowMoved = 1;
        else
            g.annotationMoved = 1;
        g.dragOffset = {Narrow(dx), Narrow(dy)};
        const GridGeometry grid = rules.grid();
        g.dragPosition = {Narrow(int64_t{grid.left} + g.dragOrigin.x + dx),
                          Narrow(int64_t{grid.top} + g.dragOrigin.y + dy)};
        editor.redraw();
    } else if (g.grabbedComponent > 0) {
        // The grabbed part follows the pointer as a picture; its place changes at the release. The
        // first move takes it out of its junctions.
        g.componentMoved = 1;
        List<Component>& parts = editor.scene->components;
        if (!parts.IsValidIndex(g.grabbedComponent)) return true;
        if (g.dragDetached == 0) {
            ConnectionLists lists = GridListsOf(editor);
            rules.detach(lists, g.grabbedComponent);
            Component& c = parts[g.grabbedComponent];
            if (const int glyph = rules.glyphAtDragStart(c.glyph); glyph != 0) c.glyph = glyph;
            g.dragDetached = 1;
        }
        g.dragPosition = {Narrow(g.dragOrigin.x + dx), Narrow(g.dragOrigin.y + dy)};
        editor.redraw();
    } else {
        // A press on nothing drags the whole drawing; nothing stored moves before the release.
        g.panning = 1;
        g.panOffset = {Narrow(dx), Narrow(dy)};
        editor.redraw();
    }
    return true;
}

bool ReleaseGridSelectGesture(EditorContext& editor, const CanvasEvent& e) {
    GridGestureState& g = GridGestureOf(editor);
    if (g.drawingMoved == 1 || g.arrowMoved == 1 || g.annotationMoved == 1) {
        // A drawing that followed the pointer stands at its new place already; a picture's item
        // takes the place of the last move now. One snapshot when the place differs from the
        // press's, a pen drawing's too, so that an undo takes back the move alone and not the
        // change before it.
        const bool live = g.drawingMoved == 1;
        const bool moved = live ? g.dragChanged == 1 : g.dragOffset.x != 0 || g.dragOffset.y != 0;
        if (!live && moved) PlaceDrawnItem(editor, g.dragOffset);
        g.drawingMoved = 0;
        g.arrowMoved = 0;
        g.annotationMoved = 0;
        g.dragOffset = {};
        g.dragChanged = 0;
        ReleaseDrawnItem(editor);  // which redraws
        if (moved) editor.PushUndoSnapshot();
    } else if (g.componentMoved == 1) {
        DropPart(editor, g);
    } else if (g.panning == 1) {
        DropPan(editor, g, e);
    } else {
        return false;
    }
    return true;
}

bool DoubleClickGridSelectTool(EditorContext& editor, const CanvasEvent& e) {
    if (!editor.ToolIs(ToolId::Select)) return false;
    const int index = GridPartAt(editor, e.x, e.y);
    if (index == 0) return true;
    *editor.selectedComponent = index;
    const Point corner = BlockCorner(GridRulesOf(editor).grid(), editor.scene->components[index]);
    // A part that nothing operates is only selected.
    if (!GridRulesOf(editor).doubleClickOperates(editor, index, e.x - corner.x, e.y - corner.y)) return true;
    TheLabPort.showComponentProperties(editor.editor, index);
    EndGridChange(editor);
    return true;
}

void TurnSelectedGridPart(EditorContext& editor, GlyphMove move) {
    const GridRules& rules = GridRulesOf(editor);
    // A press on a label leaves the canvas its focus: a wire being drawn ends here, before the
    // connections change under it.
    rules.resetTool(editor);
    const int index = *editor.selectedComponent;
    List<Component>& parts = editor.scene->components;
    if (!parts.IsValidIndex(index)) return;
    Component& c = parts[index];
    const int code = rules.glyphAfterMove(c.glyph, move);
    // A glyph the table does not know has no picture to turn; the part stays as it is.
    if (code == 0) return;
    ConnectionLists lists = GridListsOf(editor);
    rules.detach(lists, index);
    c.glyph = code;
    c.setting = StateOfGlyph(code);
    rules.attach(lists, index);
    TheLabPort.showComponentProperties(editor.editor, index);
    EndGridChange(editor);
}
