// The double click on the household canvas: it ends a wire being drawn, operates the item under
// the select tool's pointer, or, with the delete tool, clears everything drawn but the items.
#include "editing/shared_tools.h"
#include "house/analysis/house_analysis.h"
#include "house/house_attach.h"
#include "house/house_editor.h"
#include "house/house_footprints.h"
#include "house/house_operate.h"
#include "house/house_tools.h"
#include "house/house_view.h"
#include "junctions/glyph_table.h"
#include "model/editor_port.h"
#include "model/scene.h"

void OnHouseCanvasDoubleClicked(int x, int y, int keys) {
    DispatchGesture(HouseEditor(), &CanvasTool::doubleClick, {x, y, keys, 0});
}

bool DoubleClickHouseSelectTool(EditorContext& editor, const CanvasEvent& e) {
    // The select tool is known by its hand pointer, which no other tool shows.
    if (HouseWindowState().canvasPointer != PointerHand) return false;
    const GridGeometry grid = HouseGrid();
    const int item = HouseComponentAt(HouseComponents, grid, e.x, e.y);
    if (item == 0) return true;
    *editor.selectedComponent = item;
    Component& c = HouseComponents[item];
    const int64_t dx = e.x - (int64_t{grid.left} + int64_t{30} * c.x);
    const int64_t dy = e.y - (int64_t{grid.top} + int64_t{30} * c.y);
    const int glyph = HouseGlyphAfterDoubleClick(c.glyph, static_cast<int>(dx), static_cast<int>(dy));
    if (glyph == 0) return true;  // nothing to operate: the item is only selected
    // Written even when unchanged: a double click on the test button is still an operation.
    c.glyph = glyph;
    c.setting = StateOfGlyph(glyph);
    TheLabPort.showComponentProperties(Editor::House, item);
    AnalyseHousehold();
    editor.PushUndoSnapshot();
    return true;
}

bool DoubleClickHouseWireTool(EditorContext& editor, const CanvasEvent&) {
    if (!editor.ToolIs(ToolId::Wire) || HouseGestureOf(editor).wiring != 1) return false;
    EndHouseWire();
    return true;
}

bool DoubleClickHouseDeleteTool(EditorContext& editor, const CanvasEvent&) {
    if (!editor.ToolIs(ToolId::Delete)) return false;
    // The first click's press has deleted something: the double click was aimed at it.
    if (editor.gesture->deleteHit != 0) return true;
    if (!ClearAllButParts(editor)) return true;
    // The junctions went with the wires, also those where terminals of touching items meet: the
    // items stay, and so do their connections to each other.
    ConnectionLists lists = HouseConnectionLists();
    for (int i = 1; i <= HouseComponents.Count(); ++i) AttachHouseComponent(lists, i);
    AnalyseHousehold();
    // With no item left the history starts afresh from the emptied household.
    if (IsHouseEmpty(*editor.scene) == 1)
        editor.RestartHistory();
    else
        editor.PushUndoSnapshot();
    return true;
}
