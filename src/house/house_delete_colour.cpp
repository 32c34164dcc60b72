// The delete tool and the colour brush's wire: one element goes, or takes the colour, per press.
#include "editing/shared_tools.h"
#include "house/analysis/house_analysis.h"
#include "house/house_attach.h"
#include "house/house_editor.h"
#include "house/house_finding.h"
#include "house/house_footprints.h"
#include "house/house_mains.h"
#include "house/house_tools.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "junctions/junction_records.h"
#include "model/house_kinds.h"
#include "model/scene.h"

namespace {

// Nothing at all is left, pen drawings included. Only then may the history start afresh: a
// history emptied beside drawings would wipe them at the next undo and could not bring back
// what was just deleted.
bool HouseHoldsNothing(const Scene& scene) {
    return IsHouseEmpty(scene) == 1 && scene.penDrawings.IsEmpty();
}

void DeleteHouseItem(EditorContext& editor, int index) {
    Scene& scene = *editor.scene;
    ConnectionLists lists = HouseConnectionLists();
    DetachHouseComponent(lists, index);
    // A mains entry gone frees its slot, so that one can be placed again.
    FreeHouseMainsSlot(*editor.kindSerials, scene.components[index]);
    scene.components.RemoveAt(index);
    int& selected = *editor.selectedComponent;
    if (index == selected) {
        selected = 0;
        editor.controls->setTwinText(house_controls::kItemHelp, "");
        editor.controls->setTwinText(house_controls::kNameBox, "");
        editor.controls->setTwinText(house_controls::kKindBox, "");
    } else if (index < selected) {
        --selected;
    }
}

// Removes the first element found under the pixel, in the fixed order; false when none.
// `stroke` tells whether it was a pen stroke.
bool DeleteFirstAt(EditorContext& editor, int x, int y, bool& stroke) {
    Scene& scene = *editor.scene;
    const GridGeometry grid = HouseGrid();
    stroke = false;
    int drawing = 0, strokeIndex = 0;
    if (FindPenStrokeAt(x, y, scene.penDrawings, drawing, strokeIndex, grid.left, grid.top) == 1) {
        RemovePenStroke(editor, drawing, strokeIndex);
        editor.redraw();
        stroke = true;
        return true;
    }
    if (const int a = FindArrowAt(scene.arrows, x, y, grid.left, grid.top); a >= 1) {
        scene.arrows.RemoveAt(a);
        editor.redraw();
        return true;
    }
    if (const int n = FindHouseAnnotationAt(scene.annotations, grid, x, y); n >= 1) {
        scene.annotations.RemoveAt(n);
        editor.redraw();
        return true;
    }
    int wireIndex = 0;
    if (const int number = FindHouseWireNear(scene.wires, grid, x, y, 5, &wireIndex);
        number != 0 && wireIndex >= 1) {
        // The wires joined to it keep their paths; junctions left with one connection go.
        UpdateJunctions(scene.junctions, WireRemoved(number));
        scene.wires.RemoveAt(wireIndex);
        AnalyseHousehold();
        return true;
    }
    if (const int c = HouseComponentAt(scene.components, grid, x, y); c >= 1) {
        DeleteHouseItem(editor, c);
        AnalyseHousehold();
        return true;
    }
    return false;
}

}  // namespace

void PressHouseDeleteTool(EditorContext& editor, const CanvasEvent& e) {
    GestureState& g = *editor.gesture;
    g.deleteHit = 0;
    bool stroke = false;
    if (!DeleteFirstAt(editor, e.x, e.y, stroke)) return;
    g.deleteHit = 1;
    // The emptied household is where its history starts afresh.
    if (HouseHoldsNothing(*editor.scene)) {
        editor.RestartHistory();
        return;
    }
    editor.PushUndoSnapshot();
}

int ColourHouseWireAt(EditorContext& editor, int x, int y) {
    Point node;
    if (HouseGridNodeAt(HouseGrid(), x, y, node) != 1) return 0;
    const WireAtPoint hit = FindHouseWireAtPoint(editor.scene->wires, node);
    if (hit.index < 1) return 0;
    editor.scene->wires[hit.index].colour = editor.settings->colour;
    editor.redraw();
    return 1;
}
