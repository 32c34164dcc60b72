#include "labedit/select_tool.h"

#include "labedit/body_boxes.h"
#include "labedit/item_drag.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
#include "labedit/moving.h"
#include "labedit/probes.h"
#include "labedit/sliders.h"
#include "labedit/wire_drop.h"
#include "labedit/wire_grab.h"
#include "labedit/wire_reshape.h"
#include "labview/display_settings.h"
#include "labview/lab_port.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "model/lab_state.h"
#include "model/scene.h"

namespace {

void EmptyLeadLists() {
    LeadWiresA.Clear();
    LeadWiresB.Clear();
    LeadWiresC.Clear();
}

// The slider blocks of the wire test bench: each 36 pixels wide, over the picture's top 48.
bool OnBenchBlock(const Component& c, double offset, int x, int y) {
    const double left = c.x + offset;
    return x >= left && x <= left + 36 && y >= c.y && y <= double(c.y) + 48;
}

// The first component under the press, from the one drawn last: its slider, a block of the
// test bench, or the component itself. False when the press is on none.
bool GrabLabComponent(int x, int y) {
    int hit = 0;
    for (int i = LabComponents.Count(); i >= 1 && hit == 0; --i)
        if (IsPointOnLabComponent(i, x, y) == 1) hit = i;
    if (hit == 0) return false;
    const Component& c = LabComponents[hit];
    const LabKind kind = LabKindOf(c);
    if (kind == kKindRheostat && IsOnRheostatKnob(hit, x, y)) {
        LabSelectedWire = 0;
        LabRheostatSliding = 1;
        LabSliderStartValue = c.setting;
        SelectLabComponent(hit);
        return true;
    }
    if (kind == kKindWireBench) {
        const bool first = OnBenchBlock(c, c.setting, x, y);
        if (first || OnBenchBlock(c, c.direction + 4.0, x, y)) {
            LabSelectedWire = 0;
            LabSliderStartValue = first ? c.setting : c.direction;
            (first ? LabBenchSlider1Sliding : LabBenchSlider2Sliding) = 1;
            LeadsStale = 1;
            CollectWiresAtTerminal(c.name + (first ? "∧" : "∨"), LeadWiresB, LeadWiresC, LeadWiresA);
            SelectLabComponent(hit);
            return true;
        }
    }
    SelectLabComponent(hit);
    LabComponentDragging = 1;
    LeadsStale = 1;
    LabDragOrigin = {c.x, c.y};
    // The multimeter's wires are its probes' business: they let go when it moves.
    if (c.name == kMultimeterName)
        EmptyLeadLists();
    else
        CollectWiresOfComponent(c.name, LeadWiresB, LeadWiresC, LeadWiresA);
    return true;
}

// The selected wire has a free end to pull.
bool SelectedWireHasFreeEnd() {
    if (!LabWires.IsValidIndex(LabSelectedWire)) return false;
    const Wire& w = LabWires[LabSelectedWire];
    return w.endA.empty() || w.endB.empty();
}

}  // namespace

void SelectLabComponent(int index) {
    LabSelectedComponent = index;
    TheLabPort.showComponentProperties(Editor::Lab, index);
}

void PressSelectTool(EditorContext& editor, const CanvasEvent& e) {
    const int x = e.x, y = e.y;
    if (ShowClock == 1 && LabPowered == 1 && InLabClockCorner(x, y)) {
        ClockFrozen = ClockFrozen == 1 ? 0 : 1;
        editor.redraw();
        return;
    }
    LabLeftButtonDown = 1;
    if (GrabDrawnItem(editor, x, y, FindLabAnnotationAt)) return;
    if (LabHeldProbe != 0) {
        PutDownLabProbe(x, y);
        return;
    }
    if (LabMultimeter >= 1 && PickUpLabProbe(x, y)) return;
    GrabLabWire(x, y, LabSelectedWire, LabWireEndDragging, LabWirePointDragging);
    if (LabWireEndDragging == 1 || LabWirePointDragging > 0) return;
    if (GrabLabComponent(x, y)) return;
    KeepLabSceneBase(editor);
}

bool MoveSelectGesture(EditorContext& editor, const CanvasEvent& e) {
    if (MoveLabSlider(e.x)) return true;
    if (MoveDrawnItem(editor, e.x, e.y)) return true;
    if (LabComponentDragging == 1) {
        MoveLabComponent(editor, e.x, e.y);
        return true;
    }
    if (LabLeftButtonDown != 1) return false;
    if (LabWireEndDragging == 1 && SelectedWireHasFreeEnd()) {
        StretchLabWireEnd(e.x, e.y);
        return true;
    }
    if (LabSelectedWire != 0 && LabWirePointDragging != 0) {
        DragLabWireBend(e.x, e.y);
        return true;
    }
    if (editor.settings->tool.empty() && LabSelectedWire == 0 && LabHeldProbe == 0) {
        MoveLabScene(editor, e.x, e.y);
        return true;
    }
    return false;
}

bool ReleaseSelectGesture(EditorContext& editor, const CanvasEvent& e) {
    // The release handler lets go of the button after the tools have ended their gestures: a
    // whole-scene or slider drag is known by the button still being down.
    const int buttonWasDown = LabLeftButtonDown;
    LeadsStale = 0;
    LabRheostatSliding = LabBenchSlider1Sliding = LabBenchSlider2Sliding = 0;

    if (ReleaseDrawnItem(editor)) return true;
    if (LabComponentDragging == 1) {
        LabComponentDragging = 0;
        EmptyLeadLists();
        // The moves have analysed or redrawn already.
        PushSnapshotIfDragChanged(editor);
        return true;
    }
    if (LabWireEndDragging == 1) {
        DropLabWireEnd(editor, e.x, e.y);
        return true;
    }
    if (LabWirePointDragging >= 1) {
        LabWirePointDragging = 0;
        LabDragWirePath.Clear();
        if (LabWirePointMoved == 1) {
            LabWirePointMoved = 0;
            LabSelectedWire = 0;
        }
        PushSnapshotIfDragChanged(editor);
        return true;
    }
    if (buttonWasDown == 1 && editor.settings->tool.empty() && LabSelectedWire == 0 && LabHeldProbe == 0) {
        ForgetLabSceneBase(editor);
        EmptyLeadLists();
        PushSnapshotIfDragChanged(editor);
        return true;
    }
    return false;
}
