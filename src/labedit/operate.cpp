// The double click: with the select tool it operates the apparatus under the pointer as a pupil
// would (switches, meters, the power supply, faults, the flask's resistance); with the delete
// tool on an empty spot it clears every wire and drawing at once.
#include "analysis/lab_analysis.h"
#include "analysis/lab_terminals.h"
#include "labedit/body_boxes.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
#include "labview/lab_controls.h"
#include "labview/lab_view_state.h"
#include "model/catalogue.h"
#include "model/display_switches.h"
#include "model/editor_port.h"
#include "model/lab_kinds.h"
#include "model/lab_states.h"
#include "model/scene.h"
#include "model/undo.h"
#include "platform/text.h"

namespace {

// How a double click on one component ended.
enum class Operated {
    No,       // not operable here: the scan goes on
    Circuit,  // a state the circuit depends on changed
    Meter,    // an unwired meter became the other meter of its quantity
    Source,   // an unwired power supply became the next type
    Dialog,   // the flask's resistance dialog was shown; the scan goes on
};

constexpr const char* kIdealPrefix = "理想";

void ToggleSwitch(Component& c) {
    c.setting = c.setting == kSwitchOpen ? kSwitchClosed : kSwitchOpen;
}

// The side clicked decides which contact moves: the left part ends at x + 103.
void ThrowDoubleSwitch(Component& c, int x) {
    if (x <= c.x + 103)
        c.setting = c.setting == kThrowLeft ? kThrowLeftOpen : kThrowLeft;
    else
        c.setting = c.setting == kThrowRight ? kThrowRightOpen : kThrowRight;
}

// An ideal meter keeps its name through the conversion; any other name becomes ideal, with the
// prefix in front. A dial window that shows the meter follows the new name.
void RenameConvertedMeter(Component& c) {
    const std::string old = c.name;
    c.name = kIdealPrefix + text::Replace(old, kIdealPrefix, "");
    if (DialMeterName1 == old) DialMeterName1 = c.name;
    if (DialMeterName2 == old) DialMeterName2 = c.name;
}

// An unwired meter turns into the other meter of its quantity: general-purpose and dual-range.
void ConvertMeter(Component& c) {
    LabKind to = kKindOther;
    switch (LabKindOf(c)) {
        case kKindAmmeter:
            to = kKindDualAmmeter;
            c.ratedCurrent = 3.0;
            break;
        case kKindDualAmmeter:
            to = kKindAmmeter;
            c.ratedCurrent = 1.0;
            break;
        case kKindVoltmeter:
            to = kKindDualVoltmeter;
            c.ratedVoltage = 15.0;
            break;
        case kKindDualVoltmeter:
            to = kKindVoltmeter;
            c.ratedVoltage = 10.0;
            break;
        // Not a meter: there is nothing to convert.
        case kKindOther:
        case kKindSource:
        case kKindSwitch:
        case kKindDoubleThrow:
        case kKindLamp:
        case kKindTemperatureLamp:
        case kKindBell:
        case kKindResistor:
        case kKindResistanceBox:
        case kKindRheostat:
        case kKindMotor:
        case kKindGalvanometer:
        case kKindMultimeter:
        case kKindDiode:
        case kKindBindingPost:
        case kKindWireBench:
        case kKindFlask:
            return;
    }
    const LabKindRow& row = LabKindRowOf(to);
    RenameConvertedMeter(c);
    c.kind = row.text;
    c.resistance = 0;
    c.setting = 0;
    c.hideValues = 0;
    c.direction = 1;
    c.voltage = NeedleRest;
    if (SwitchValues[DisplaySwitch::ZeroMode] == 1) {
        const double* errors = row.dualRange ? DualRangeZeroErrors : SingleRangeZeroErrors;
        c.voltage += errors[CatalogueRandom(1, 8)];
    }
}

// High-energy battery, four dry cells, three accumulators, and round again, always at 6 V.
void NextSourceType(Component& c) {
    if (IsDryCellSupply(c.setting)) {
        c.setting = kSupplyAccumulatorsLast;
        c.direction = 0;
    } else {
        c.setting = c.setting == kSupplyHighEnergy ? kSupplyDryCellsLast : kSupplyHighEnergy;
        c.direction = 1;
    }
    c.voltage = 6.0;
    c.resistance = 0;
    c.hideValues = 0;
}

bool OnResistanceLabel(const Component& c, int x, int y) {
    return x >= c.x + 30 && x <= c.x + 90 && y >= c.y + 383 && y <= c.y + 400;
}

// The flask's resistance in the parameter dialog. The dialog applies its value to the selected
// component, so the flask is selected before it opens.
void OpenFlaskResistanceDialog(EditorContext& editor, int index) {
    Scene& scene = *editor.scene;
    *editor.selectedComponent = index;
    TheLabPort.showComponentProperties(Editor::Lab, index);
    editor.controls->openParameterDialog("修改电阻值", scene.components[index].resistance);
}

Operated Operate(EditorContext& editor, int index, int x, int y) {
    Scene& scene = *editor.scene;
    Component& c = scene.components[index];
    const bool wired = IsTerminalWired(c.name) == 1;
    switch (LabKindOf(c)) {
        case kKindSwitch:
            ToggleSwitch(c);
            return Operated::Circuit;
        case kKindDoubleThrow:
            ThrowDoubleSwitch(c, x);
            return Operated::Circuit;
        case kKindAmmeter:
        case kKindDualAmmeter:
        case kKindVoltmeter:
        case kKindDualVoltmeter:
            if (wired) return Operated::No;
            ConvertMeter(c);
            return Operated::Meter;
        case kKindSource:
            if (wired) return Operated::No;
            NextSourceType(c);
            return Operated::Source;
        case kKindResistor:
            c.setting = c.setting <= kResistorWhole ? kResistorBroken : kResistorWhole;
            return Operated::Circuit;
        case kKindLamp:
        case kKindTemperatureLamp:
            c.setting = c.setting >= kLampBurnt ? kLampWhole : kLampBurnt;
            return Operated::Circuit;
        case kKindFlask:
            if (!OnResistanceLabel(c, x, y)) return Operated::No;
            OpenFlaskResistanceDialog(editor, index);
            return Operated::Dialog;
        // A double click operates nothing else.
        case kKindOther:
        case kKindBell:
        case kKindResistanceBox:
        case kKindRheostat:
        case kKindMotor:
        case kKindGalvanometer:
        case kKindMultimeter:
        case kKindDiode:
        case kKindBindingPost:
        case kKindWireBench:
            return Operated::No;
    }
    return Operated::No;  // a number outside the kinds
}

bool DialShows(const std::string& name) {
    return (DialMeterName1 == name && DialWindow1Open == 1) ||
           (DialMeterName2 == name && DialWindow2Open == 1);
}

}  // namespace

bool DoubleClickSelectTool(EditorContext& editor, const CanvasEvent& e) {
    LabGestureState& g = LabGestureOf(editor);
    Scene& scene = *editor.scene;
    if (!editor.ToolIs(ToolId::Select) || g.wiringInProgress != 0) return false;
    // The dialog of a flask may change the list; the scan reads its length anew at every step.
    for (int i = 1; i <= scene.components.Count(); ++i) {
        if (IsPointOnLabComponent(i, e.x, e.y) == 0) continue;
        switch (Operate(editor, i, e.x, e.y)) {
            case Operated::No:
            case Operated::Dialog:
                continue;
            case Operated::Circuit:
                TheLabPort.showComponentProperties(Editor::Lab, i);
                AnalyseCircuit();
                break;
            case Operated::Meter:
                // No analysis: the meter has no wire. An open dial of it shows the new face.
                TheLabPort.redrawLab(DialShows(scene.components[i].name) ? 1 : 0);
                TheLabPort.showComponentProperties(Editor::Lab, i);
                break;
            case Operated::Source:
                editor.redraw();
                TheLabPort.showComponentProperties(Editor::Lab, i);
                break;
        }
        editor.PushUndoSnapshot();
        break;
    }
    return true;
}

bool DoubleClickDeleteTool(EditorContext& editor, const CanvasEvent&) {
    LabGestureState& g = LabGestureOf(editor);
    Scene& scene = *editor.scene;
    if (!editor.ToolIs(ToolId::Delete)) return false;
    // A double click whose first click deleted something deletes nothing more; pen drawings
    // alone are left to be deleted one by one.
    if (g.deleteHit != 0 || (scene.wires.IsEmpty() && scene.annotations.IsEmpty() && scene.arrows.IsEmpty()))
        return true;
    scene.wires.Clear();
    scene.annotations.Clear();
    scene.arrows.Clear();
    scene.penDrawings.Clear();
    g.lastDrawingIndex = 0;
    // The selected wire is gone with the others; an index kept past the list would be read by
    // the next select press.
    g.selectedWire = 0;
    editor.controls->updatePanelLocks();
    AnalyseCircuit();
    if (IsLabEmpty(editor) == 1)
        editor.undo->Clear();
    else
        editor.PushUndoSnapshot();
    return true;
}
