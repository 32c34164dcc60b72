#include "labedit/deleting.h"

#include "labedit/body_boxes.h"
#include "labedit/control_port.h"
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
    if (shownName != name || open != 1) return;
    shownName.clear();
    open = 0;
    close();
}

void FreeSerialSlot(LabKind kind) {
    LabKindSerials[LabKindRowOf(kind).serialSlot] = 0;
}

}  // namespace

bool IsPointWithinReach(Point p, int x, int y, int reach) {
    constexpr double kTolerance = 1e-7;
    auto within = [reach](double v, double centre) {
        return centre - reach <= v + kTolerance && v <= centre + reach + kTolerance;
    };
    return within(p.x, x) && within(p.y, y);
}

void ForgetLabWireSelection() {
    LabSelectedWire = 0;
    LabWireEndDragging = 0;
    LabWirePointDragging = 0;
    LabWirePointMoved = 0;
    LabDragWirePath.Clear();
}

int LabWireWithPointNear(int x, int y, int reach) {
    for (int i = 1; i <= LabWires.Count(); ++i)
        for (const Point& p : LabWires[i].path)
            if (IsPointWithinReach(p, x, y, reach)) return i;
    return 0;
}

int DeleteLabWireAt(int x, int y) {
    const int i = LabWireWithPointNear(x, y, 10);
    if (i == 0) return 0;
    LabWires.RemoveAt(i);
    ForgetLabWireSelection();
    TheLabControls.updatePanelLocks();
    TheLabPort.analyse();
    return 1;
}

int IsLabEmpty() {
    return LabComponents.IsEmpty() && LabWires.IsEmpty() && LabArrows.IsEmpty() && LabAnnotations.IsEmpty()
               ? 1
               : 0;
}

void DeleteLabComponent(int index) {
    const std::string name = LabComponents[index].name;
    const LabKind kind = LabKindOf(LabComponents[index]);

    // Every wire with an end on any of its terminals goes, the multimeter's probe joints too.
    List<Wire> kept;
    for (const Wire& w : LabWires)
        if (ComponentOfLabTerminal(w.endA) != name && ComponentOfLabTerminal(w.endB) != name) kept.Append(w);
    LabWires = std::move(kept);
    ForgetLabWireSelection();

    CloseIfShowing(name, DialMeterName1, DialWindow1Open, [] { CloseDialWindow(1); });
    CloseIfShowing(name, DialMeterName2, DialWindow2Open, [] { CloseDialWindow(2); });
    CloseIfShowing(name, ResistanceBoxName, ResistanceBoxWindowOpen, CloseResistanceBoxWindow);

    if (index == LabMultimeter) {
        LabMultimeter = 0;
        LabHeldProbe = 0;  // a carried probe goes with its meter
        FreeSerialSlot(kKindMultimeter);
        if (MultimeterWindowOpen == 1) {
            MultimeterWindowOpen = 0;
            CloseMultimeterWindow();
        }
    } else if (index < LabMultimeter) {
        --LabMultimeter;
    }

    if (index == LabSelectedComponent) {
        LabSelectedComponent = 0;
        TheLabPort.clearPropertyPanel();
    } else if (index < LabSelectedComponent) {
        --LabSelectedComponent;
    }

    // The kinds the lab holds once are numbered 1 again; other kinds never reuse a number.
    switch (kind) {
        case kKindSource:
        case kKindDiode:
            FreeSerialSlot(kind);
            break;
        case kKindTemperatureLamp:
            LabHasTemperatureLamp = 0;
            FreeSerialSlot(kind);
            break;
        default:
            break;
    }

    LabComponents.RemoveAt(index);

    if (!LabComponents.IsEmpty()) {
        TheLabControls.updatePanelLocks();
        TheLabPort.analyse();
    } else if (LabAnnotations.IsEmpty() && LabArrows.IsEmpty()) {
        ClearLab();
        ResetLabToolToSource();
    } else {
        TheLabPort.redrawLab(0);
    }
}
