// The lab canvas's mouse move, double click and right button: what every move does before it
// serves the gesture in progress, the double click passed to the tools, and the right button
// that abandons a half-made action or opens the instrument under the pointer.
#include <string>

#include "analysis/lab_analysis.h"
#include "editing/shared_tools.h"
#include "labedit/body_boxes.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
#include "labedit/tool_box.h"
#include "labview/dial_window.h"
#include "labview/lab_controls.h"
#include "labview/lab_port.h"
#include "labview/lab_view_state.h"
#include "labview/multimeter_window.h"
#include "labview/powered_clock.h"
#include "labview/redraw.h"
#include "labview/resistance_box_window.h"
#include "model/display_switches.h"
#include "model/editor_port.h"
#include "model/lab_kinds.h"
#include "model/lab_states.h"
#include "model/scene.h"
#include "model/undo.h"

namespace {

void ClearDialHighlights() {
    if (DialWindow1Open == 1 && Dial1State != 0) {
        Dial1State = 0;
        RedrawDialWindow(1);
    }
    if (DialWindow2Open == 1 && Dial2State != 0) {
        Dial2State = 0;
        RedrawDialWindow(2);
    }
}

// The prompt box shows the hint of the wire or delete tool, the placing hint of an unwired lab,
// or the last analysis message; otherwise, and while it names a scene limit that refused a step,
// it keeps what it shows.
void UpdatePromptOnMove(EditorContext& editor) {
    if (editor.gesture->refusedAt != SceneLimit::None) return;
    if (LabGestureOf(editor).wiringInProgress == 1 || editor.ToolIs(ToolId::Delete) ||
        editor.scene->wires.IsEmpty() || !LabPromptText.empty())
        UpdateLabPrompt();
}

// The instrument kinds a right click opens or operates.
bool IsInstrumentKind(LabKind k) {
    switch (k) {
        case kKindLamp:
        case kKindTemperatureLamp:
        case kKindResistor:
        case kKindResistanceBox:
        case kKindGalvanometer:
        case kKindAmmeter:
        case kKindVoltmeter:
        case kKindDualAmmeter:
        case kKindDualVoltmeter:
        case kKindMultimeter:
        case kKindFlask:
            return true;
        // No window and no short-circuit switch.
        case kKindOther:
        case kKindSource:
        case kKindSwitch:
        case kKindDoubleThrow:
        case kKindBell:
        case kKindRheostat:
        case kKindMotor:
        case kKindDiode:
        case kKindBindingPost:
        case kKindWireBench:
            return false;
    }
    return false;  // a number outside the kinds
}

// A second right click on the box shown closes its window; another box takes the window over.
void ToggleResistanceBoxWindow(const Component& box) {
    if (ResistanceBoxName == box.name) {
        CloseResistanceBoxWindow();
        ResistanceBoxWindowOpen = 0;
        ResistanceBoxName.clear();
        ReleaseResistanceBoxPictures();
        return;
    }
    ResistanceBoxName = box.name;
    OpenResistanceBoxWindow();
    DrawResistanceBox(box.resistance);
    PlaceResistanceBoxWindow();
    SetResistanceBoxWindowCaption("电阻箱设置面板—" + box.label);
}

// A meter already shown only brings its window to the left; a new meter goes to the window
// that did not receive one last, so the window used last stands on the left.
void ShowMeterInDialWindow(const std::string& name) {
    for (int n = 1; n <= 2; ++n) {
        if ((n == 1 ? DialMeterName1 : DialMeterName2) != name) continue;
        CurrentDialWindow = n;
        PlaceDialWindows(n);
        (n == 1 ? Dial1State : Dial2State) = 0;
        return;
    }
    const int n = CurrentDialWindow == 1 ? 2 : 1;
    CurrentDialWindow = n;
    (n == 1 ? DialMeterName1 : DialMeterName2) = name;
    if ((n == 1 ? DialWindow1Open : DialWindow2Open) == 1) PlaceDialWindows(n);
    OpenDialWindow(n);
    RedrawDialWindow(n);
}

void ShowMultimeterWindow(const Component& meter) {
    OpenMultimeterWindow();
    PlaceMultimeterWindow();
    SetMultimeterWindowCaption(meter.label + "设置面板");
}

// Opens the instrument of component c, or switches its short circuit; true when that is an
// edit to be undone.
bool OperateInstrument(EditorContext& editor, int c) {
    Component& comp = editor.scene->components[c];
    switch (LabKindOf(comp)) {
        case kKindResistanceBox:
            ToggleResistanceBoxWindow(comp);
            return true;
        case kKindGalvanometer:
        case kKindAmmeter:
        case kKindVoltmeter:
        case kKindDualAmmeter:
        case kKindDualVoltmeter:
            ShowMeterInDialWindow(comp.name);
            return true;
        case kKindMultimeter:
            ShowMultimeterWindow(comp);
            return true;
        case kKindFlask:
            // The magnified thermometer: a picture only, with no undo step, but the file keeps it.
            comp.direction = comp.direction == 0 ? 1 : 0;
            editor.undo->NotePresentAhead();
            editor.redraw();
            return false;
        case kKindResistor:
        case kKindLamp:
        case kKindTemperatureLamp:
            // Lamps and resistors share the codes of a short circuit and of a whole part.
            comp.setting = comp.setting >= kLampWhole ? kLampShorted : kLampWhole;
            TheLabPort.showComponentProperties(Editor::Lab, c);
            AnalyseCircuit();
            return true;
        // A right click operates nothing else.
        case kKindOther:
        case kKindSource:
        case kKindSwitch:
        case kKindDoubleThrow:
        case kKindBell:
        case kKindRheostat:
        case kKindMotor:
        case kKindDiode:
        case kKindBindingPost:
        case kKindWireBench:
            return false;
    }
    return false;  // a number outside the kinds
}

}  // namespace

int FindLabAnnotationAt(int x, int y) {
    return FindAnnotationAt(LabEditor().scene->annotations, x, y);
}

void OnLabCanvasMouseMoved(int x, int y, int keys) {
    EditorContext& editor = LabEditor();
    editor.gesture->mousePoint = {x, y};
    ClearDialHighlights();
    UpdatePromptOnMove(editor);
    DispatchGesture(editor, &CanvasTool::move, CanvasEvent{x, y, keys, 0});
}

void OnLabCanvasDoubleClicked(int x, int y, int keys) {
    DispatchGesture(LabEditor(), &CanvasTool::doubleClick, CanvasEvent{x, y, keys, 0});
}

void OnLabCanvasRightPressed(int x, int y, int keys) {
    EditorContext& editor = LabEditor();
    LabGestureState& g = LabGestureOf(editor);
    if (g.selectedWire > 0) g.selectedWire = 0;
    // A half-made wire or annotation ends first, and that is all the press does.
    if (DispatchGesture(editor, &CanvasTool::rightPress, CanvasEvent{x, y, keys, 0})) return;
    if (!editor.ToolIs(ToolId::Select)) {
        g.rightPressHandled = 1;
        ResetLabTool();
    }
    if (LabPowered == 1 && InLabClockCorner(x, y))
        editor.controls->setClockDisplay(SwitchValues[DisplaySwitch::Clock] == 1 ? 0 : 1);
}

void OnLabCanvasRightReleased(int x, int y, int) {
    EditorContext& editor = LabEditor();
    LabGestureState& g = LabGestureOf(editor);
    const List<Component>& components = editor.scene->components;
    if (g.rightPressHandled == 0 && editor.ToolIs(ToolId::Select) && g.wiringInProgress == 0) {
        for (int i = 1; i <= components.Count(); ++i) {
            if (!IsInstrumentKind(LabKindOf(components[i])) || IsPointOnLabComponent(i, x, y) == 0) continue;
            TheLabPort.showComponentProperties(Editor::Lab, i);
            if (OperateInstrument(editor, i)) editor.PushUndoSnapshot();
            break;
        }
    }
    g.rightPressHandled = 0;
}
