// The delete tool of the grid editors, one element per press and everything but the parts on a
// double click, and the colour brush's wire.
#include "editing/shared_tools.h"
#include "junctions/board_geometry.h"
#include "junctions/grid_editor.h"
#include "junctions/junction_records.h"
#include "junctions/wire_joining.h"

namespace {

// Removes the first element found under the pixel, from the drawn items over the symbols down to
// the symbols; false when none. `circuit` tells whether the circuit changed (a wire or a part).
bool DeleteFirstAt(EditorContext& editor, int x, int y, bool& circuit) {
    Scene& scene = *editor.scene;
    const GridRules& rules = GridRulesOf(editor);
    const GridGeometry grid = rules.grid();
    circuit = false;
    int drawing = 0, stroke = 0;
    if (FindPenStrokeAt(x, y, scene.penDrawings, drawing, stroke, grid.left, grid.top) == 1) {
        RemovePenStroke(editor, drawing, stroke);
        return true;
    }
    if (const int a = FindArrowAt(scene.arrows, x, y, grid.left, grid.top); a > 0) {
        scene.arrows.RemoveAt(a);
        return true;
    }
    if (const int n = BoardAnnotationAt(scene.annotations, grid, x, y); n > 0) {
        scene.annotations.RemoveAt(n);
        return true;
    }
    circuit = true;
    if (const int w = rules.wireToDelete(scene, grid, x, y); w > 0) {
        // The wires joined to it keep their paths; junctions left with one connection go.
        UpdateJunctions(scene.junctions, WireRemoved(scene.wires[w].number));
        scene.wires.RemoveAt(w);
        return true;
    }
    if (const int c = GridPartAt(editor, x, y); c > 0) {
        RemoveGridPart(editor, c);
        return true;
    }
    return false;
}

}  // namespace

bool GridSceneEmpty(const Scene& s) {
    return s.components.IsEmpty() && s.wires.IsEmpty() && s.junctions.IsEmpty() && s.annotations.IsEmpty() &&
           s.arrows.IsEmpty() && s.penDrawings.IsEmpty();
}

void RemoveGridPart(EditorContext& editor, int index) {
    const GridRules& rules = GridRulesOf(editor);
    List<Component>& parts = editor.scene->components;
    ConnectionLists lists = GridListsOf(editor);
    rules.detach(lists, index);
    rules.freeSlot(editor, parts[index]);
    parts.RemoveAt(index);
    int& selected = *editor.selectedComponent;
    if (selected == index) {
        selected = 0;
        rules.emptyPropertyPanel(editor);
    } else if (selected > index) {
        --selected;
    }
}

void PressGridDeleteTool(EditorContext& editor, const CanvasEvent& e) {
    GestureState& g = *editor.gesture;
    g.deleteHit = 0;
    bool circuit = false;
    if (!DeleteFirstAt(editor, e.x, e.y, circuit)) return;
    g.deleteHit = 1;
    if (circuit)
        GridRulesOf(editor).afterChange(editor);
    else
        editor.redraw();
    // Nothing at all left, pen drawings included: the history starts afresh from the empty scene.
    // A history emptied beside drawings would wipe them at the next undo.
    if (GridSceneEmpty(*editor.scene))
        editor.RestartHistory();
    else
        editor.PushUndoSnapshot();
}

bool DoubleClickGridDeleteTool(EditorContext& editor, const CanvasEvent&) {
    if (!editor.ToolIs(ToolId::Delete)) return false;
    // The press of this double click removed an item: that was all the user meant.
    if (editor.gesture->deleteHit != 0) return true;
    if (!ClearAllButParts(editor)) return true;
    // The junctions went with the wires, also those where terminals of touching parts meet: the
    // parts stay, and so do their connections to each other.
    const GridRules& rules = GridRulesOf(editor);
    ConnectionLists lists = GridListsOf(editor);
    for (int i = 1; i <= lists.components.Count(); ++i) rules.attach(lists, i);
    rules.afterChange(editor);
    // Only parts can be left; with none the history starts afresh from the emptied scene.
    if (lists.components.IsEmpty())
        editor.RestartHistory();
    else
        editor.PushUndoSnapshot();
    return true;
}

int ColourGridWireAt(EditorContext& editor, int x, int y) {
    Scene& scene = *editor.scene;
    Point node;
    if (BoardGridNodeAt(GridRulesOf(editor).grid(), x, y, node) == 0) return 0;
    const int w = FindBoardWireAtPoint(scene.wires, node).index;
    if (w == 0) return 0;
    scene.wires[w].colour = editor.settings->colour;
    editor.redraw();
    return 1;
}
