#include "labedit/select_tool.h"

#include "editing/item_drag.h"
#include "editing/scene_room.h"
#include "labedit/body_boxes.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
#include "labedit/moving.h"
#include "labedit/probes.h"
#include "labedit/sliders.h"
#include "labedit/wire_drop.h"
#include "labedit/wire_grab.h"
#include "labedit/wire_reshape.h"
#include "labview/lab_port.h"
#include "labview/powered_clock.h"
#include "model/display_switches.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "model/lab_state.h"
#include "model/scene.h"
#include "model/undo.h"

namespace {

void EmptyLeadLists(LabGestureState& g) {
    g.leadWiresA.Clear();
    g.leadWiresB.Clear();
    g.leadWiresC.Clear();
}

// The slider blocks of the wire test bench: each 36 pixels wide, over the picture's top 48.
bool OnBenchBlock(const Component& c, double offset, int x, int y) {
    const double left = c.x + offset;
    return x >= left && x <= left + 36 && y >= c.y && y <= double(c.y) + 48;
}

// The first component under the press, from the one drawn last: its slider, a block of the
// test bench, or the component itself. False when the press is on none.
bool GrabLabComponent(EditorContext& editor, int x, int y) {
    LabGestureState& g = LabGestureOf(editor);
    const List<Component>& components = editor.scene->components;
    int hit = 0;
    for (int i = components.Count(); i >= 1 && hit == 0; --i)
        if (IsPointOnLabComponent(i, x, y) == 1) hit = i;
    if (hit == 0) return false;
    const Component& c = components[hit];
    const LabKind kind = LabKindOf(c);
    if (kind == kKindRheostat && IsOnRheostatKnob(editor, hit, x, y)) {
        g.selectedWire = 0;
        g.rheostatSliding = 1;
        g.sliderStartValue = c.setting;
        SelectLabComponent(editor, hit);
        return true;
    }
    if (kind == kKindWireBench) {
        const bool first = OnBenchBlock(c, c.setting, x, y);
        if (first || OnBenchBlock(c, c.direction + 4.0, x, y)) {
            g.selectedWire = 0;
            g.sliderStartValue = first ? c.setting : c.direction;
            (first ? g.benchSlider1Sliding : g.benchSlider2Sliding) = 1;
            g.leadsStale = 1;
            CollectWiresAtTerminal(editor, c.name + (first ? "∧" : "∨"), g.leadWiresB, g.leadWiresC,
                                   g.leadWiresA);
            SelectLabComponent(editor, hit);
            return true;
        }
    }
    SelectLabComponent(editor, hit);
    g.componentDragging = 1;
    g.leadsStale = 1;
    g.dragOrigin = {c.x, c.y};
    // The multimeter's wires are its probes' business: they let go when it moves.
    if (c.name == kMultimeterName)
        EmptyLeadLists(g);
    else
        CollectWiresOfComponent(editor, c.name, g.leadWiresB, g.leadWiresC, g.leadWiresA);
    return true;
}

// The selected wire has a free end to pull.
bool SelectedWireHasFreeEnd(EditorContext& editor) {
    const List<Wire>& wires = editor.scene->wires;
    const int selected = LabGestureOf(editor).selectedWire;
    if (!wires.IsValidIndex(selected)) return false;
    const Wire& w = wires[selected];
    return w.endA.empty() || w.endB.empty();
}

}  // namespace

void SelectLabComponent(EditorContext& editor, int index) {
    *editor.selectedComponent = index;
    TheLabPort.showComponentProperties(editor.editor, index);
}

void EndLabDragStep(EditorContext& editor) {
    LabGestureState& g = LabGestureOf(editor);
    const bool unrecorded = g.unrecordedChange == 1;
    g.unrecordedChange = 0;
    if (g.dragChanged == 1)
        PushSnapshotIfDragChanged(editor);
    else if (unrecorded)
        editor.undo->NotePresentAhead();
}

void PressSelectTool(EditorContext& editor, const CanvasEvent& e) {
    const int x = e.x, y = e.y;
    if (SwitchValues[DisplaySwitch::Clock] == 1 && LabPowered == 1 && InLabClockCorner(x, y)) {
        ClockFrozen = ClockFrozen == 1 ? 0 : 1;
        editor.redraw();
        return;
    }
    LabGestureState& g = LabGestureOf(editor);
    g.leftButtonDown = 1;
    // The drags of wires and parts lay wires anew at every move, within the room counted here.
    KeepPointRoom(editor);
    if (GrabDrawnItem(editor, x, y, FindLabAnnotationAt)) return;
    if (g.heldProbe != 0) {
        PutDownLabProbe(editor, x, y);
        return;
    }
    if (LabMultimeter >= 1 && PickUpLabProbe(editor, x, y)) return;
    GrabLabWire(editor, x, y, g.selectedWire, g.wireEndDragging, g.wirePointDragging);
    if (g.wireEndDragging == 1 || g.wirePointDragging > 0) return;
    if (GrabLabComponent(editor, x, y)) return;
    KeepLabSceneBase(editor);
}

bool MoveSelectGesture(EditorContext& editor, const CanvasEvent& e) {
    LabGestureState& g = LabGestureOf(editor);
    if (MoveLabSlider(editor, e.x)) return true;
    if (MoveDrawnItem(editor, e.x, e.y)) return true;
    if (g.componentDragging == 1) {
        MoveLabComponent(editor, e.x, e.y);
        return true;
    }
    if (g.leftButtonDown != 1) return false;
    if (g.wireEndDragging == 1 && SelectedWireHasFreeEnd(editor)) {
        StretchLabWireEnd(editor, e.x, e.y);
        return true;
    }
    if (g.selectedWire != 0 && g.wirePointDragging != 0) {
        DragLabWireBend(editor, e.x, e.y);
        return true;
    }
    if (editor.ToolIs(ToolId::Select) && g.selectedWire == 0 && g.heldProbe == 0) {
        MoveLabScene(editor, e.x, e.y);
        return true;
    }
    return false;
}

bool ReleaseSelectGesture(EditorContext& editor, const CanvasEvent& e) {
    // The release handler lets go of the button after the tools have ended their gestures: a
    // whole-scene or slider drag is known by the button still being down.
    LabGestureState& g = LabGestureOf(editor);
    const int buttonWasDown = g.leftButtonDown;
    g.leadsStale = 0;
    g.rheostatSliding = g.benchSlider1Sliding = g.benchSlider2Sliding = 0;

    if (ReleaseDrawnItem(editor)) return true;
    if (g.componentDragging == 1) {
        g.componentDragging = 0;
        EmptyLeadLists(g);
        // The moves have analysed or redrawn already.
        EndLabDragStep(editor);
        return true;
    }
    if (g.wireEndDragging == 1) {
        DropLabWireEnd(editor, e.x, e.y);
        return true;
    }
    if (g.wirePointDragging >= 1) {
        g.wirePointDragging = 0;
        g.dragWirePath.Clear();
        if (g.wirePointMoved == 1) {
            g.wirePointMoved = 0;
            g.selectedWire = 0;
        }
        EndLabDragStep(editor);
        return true;
    }
    if (buttonWasDown == 1 && editor.ToolIs(ToolId::Select) && g.selectedWire == 0 && g.heldProbe == 0) {
        ForgetLabSceneBase(editor);
        EmptyLeadLists(g);
        EndLabDragStep(editor);
        return true;
    }
    return false;
}

void CancelSelectGesture(EditorContext& editor) {
    LabGestureState& g = LabGestureOf(editor);
    // An abandoned drag leaves what it moved where the last move put it, with no undo step.
    const bool dragging = g.componentDragging == 1 || g.wireEndDragging == 1 || g.wirePointDragging > 0;
    if (g.unrecordedChange == 1 || (dragging && g.dragChanged == 1)) editor.undo->NotePresentAhead();
    g.unrecordedChange = 0;
    g.componentDragging = 0;
    g.wireEndDragging = 0;
    if (g.wirePointDragging > 0) {
        if (g.wirePointMoved == 1) {
            g.wirePointMoved = 0;
            g.selectedWire = 0;
        }
        g.wirePointDragging = 0;
        g.dragWirePath.Clear();
    }
}
