/*
 * Removes wires and components from the lab and repairs the state that refers to them: the wire
 * selection, open instrument windows, the multimeter and selection indexes, and the serial slots.
 * Wires are found by their path points, components are given by index. Removing a component first
 * drops its wires, then adjusts the indexes by the old numbering, and only then takes it out of
 * the list. The undo snapshot is left to the caller, which pushes it after a successful deletion.
 */
#include "labedit/deleting.h"

#include "labedit/body_boxes.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
#include "labview/dial_window.h"
#include "labview/lab_view_state.h"
#include "labview/multimeter_window.h"
#include "labview/resistance_box_window.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "model/scene.h"

namespace {

// A dial or resistance-box window showing the deleted component is closed and forgets it.
void CloseIfShowing(const std::string& name, std::string& shownName, int& open, void (*close)()) {
    // Both the name and the open flag must match. They are reset before close() runs, so anything
    // the closing triggers already reads the window as closed.
    if (shownName != name || open != 1) return;
    shownName.clear();
    open = 0;
    close();
}

void FreeSerialSlot(EditorContext& editor, LabKind kind) {
    (*editor.kindSerials)[LabKindRowOf(kind).serialSlot] = 0;
}

}  // namespace

// The reach is a square, not a circle: with reach 10 around (100, 100), the point (110, 110) still
// counts, while (111, 100) does not. The small tolerance keeps points on the edge inside despite
// rounding.
bool IsPointWithinReach(Point p, int x, int y, int reach) {
    constexpr double kTolerance = 1e-7;
    auto within = [reach](double v, double centre) {
        return centre - reach <= v + kTolerance && v <= centre + reach + kTolerance;
    };
    return within(p.x, x) && within(p.y, y);
}

// The selection is a list index, so after a removal it could mean another wire or none. The drag
// flags and the dragged path go with it, so that no later move continues a drag on the wrong wire.
void ForgetLabWireSelection(EditorContext& editor) {
    LabGestureState& g = LabGestureOf(editor);
    g.selectedWire = 0;
    g.wireEndDragging = 0;
    g.wirePointDragging = 0;
    g.wirePointMoved = 0;
    g.dragWirePath.Clear();
}

// Only the stored path points are tested, so a place in the middle of a long segment finds
// nothing. Where several wires have a point within reach, the first in the list is returned.
int LabWireWithPointNear(EditorContext& editor, int x, int y, int reach) {
    Scene& scene = *editor.scene;
    for (int i = 1; i <= scene.wires.Count(); ++i)
        for (const Point& p : scene.wires[i].path)
            if (IsPointWithinReach(p, x, y, reach)) return i;
    return 0;
}

int DeleteLabWireAt(EditorContext& editor, int x, int y) {
    Scene& scene = *editor.scene;
    const int i = LabWireWithPointNear(editor, x, y, 10);
    if (i == 0) return 0;
    scene.wires.RemoveAt(i);
    ForgetLabWireSelection(editor);
    // The locks and the analysis follow the removal because they must see the scene without the
    // wire.
    editor.controls->updatePanelLocks();
    TheLabPort.analyse();
    return 1;
}

int IsLabEmpty(EditorContext& editor) {
    Scene& scene = *editor.scene;
    return scene.components.IsEmpty() && scene.wires.IsEmpty() && scene.arrows.IsEmpty() &&
                   scene.annotations.IsEmpty()
               ? 1
               : 0;
}

// Needs a valid 1-based index, and uses it against the old numbering until the component is
// removed near the end.
void DeleteLabComponent(EditorContext& editor, int index) {
    LabGestureState& g = LabGestureOf(editor);
    Scene& scene = *editor.scene;
    const std::string name = scene.components[index].name;
    const LabKind kind = LabKindOf(scene.components[index]);

    // Every wire with an end on any of its terminals goes, the multimeter's probe joints too.
    List<Wire> kept;
    // A wire stays only if both of its ends belong to other components; the survivors keep their
    // order.
    for (const Wire& w : scene.wires)
        if (ComponentOfLabTerminal(w.endA) != name && ComponentOfLabTerminal(w.endB) != name) kept.Append(w);
    scene.wires = std::move(kept);
    ForgetLabWireSelection(editor);

    CloseIfShowing(name, DialMeterName1, DialWindow1Open, [] { CloseDialWindow(1); });
    CloseIfShowing(name, DialMeterName2, DialWindow2Open, [] { CloseDialWindow(2); });
    CloseIfShowing(name, ResistanceBoxName, ResistanceBoxWindowOpen, CloseResistanceBoxWindow);

    // LabMultimeter is 0 when there is no meter, so neither branch applies then, as component
    // indexes start at 1.
    if (index == LabMultimeter) {
        LabMultimeter = 0;
        g.heldProbe = 0;  // a carried probe goes with its meter
        FreeSerialSlot(editor, kKindMultimeter);
        if (MultimeterWindowOpen == 1) {
            MultimeterWindowOpen = 0;
            CloseMultimeterWindow();
        }
    } else if (index < LabMultimeter) {
        // The removal below moves later components down by one: with the meter at 5 and component
        // 2 deleted, it must become 4.
        --LabMultimeter;
    }

    // The selection follows the same rule: deleting the selected component clears it and the
    // property panel, while deleting an earlier one shifts it down by one.
    if (index == *editor.selectedComponent) {
        *editor.selectedComponent = 0;
        TheLabPort.clearPropertyPanel();
    } else if (index < *editor.selectedComponent) {
        --*editor.selectedComponent;
    }

    // The kinds the lab holds once are numbered 1 again; other kinds never reuse a number.
    switch (kind) {
        case kKindSource:
        case kKindDiode:
            FreeSerialSlot(editor, kind);
            break;
        case kKindTemperatureLamp:
            LabHasTemperatureLamp = 0;
            FreeSerialSlot(editor, kind);
            break;
        // Numbered on: their serials are never given back.
        case kKindOther:
        case kKindSwitch:
        case kKindDoubleThrow:
        case kKindLamp:
        case kKindBell:
        case kKindResistor:
        case kKindResistanceBox:
        case kKindRheostat:
        case kKindMotor:
        case kKindGalvanometer:
        case kKindAmmeter:
        case kKindDualAmmeter:
        case kKindVoltmeter:
        case kKindDualVoltmeter:
        // The slot of the meter recorded in LabMultimeter was already freed above.
        case kKindMultimeter:
        case kKindBindingPost:
        case kKindWireBench:
        case kKindFlask:
            break;
    }

    // Removed only now, since the comparisons above rely on the indexes from before the shift.
    scene.components.RemoveAt(index);

    // Three outcomes: with components left the circuit is analysed again; with no components,
    // annotations or arrows the lab is cleared and the tool reset; with only annotations or arrows
    // beside it, the picture is just redrawn.
    if (!scene.components.IsEmpty()) {
        editor.controls->updatePanelLocks();
        TheLabPort.analyse();
    } else if (scene.annotations.IsEmpty() && scene.arrows.IsEmpty()) {
        ClearLab();
        ResetLabToolToSource();
    } else {
        editor.redraw();
    }
}
