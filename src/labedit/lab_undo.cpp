#include "labedit/lab_undo.h"

#include <string>

#include "analysis/lab_analysis.h"
#include "labedit/tool_box.h"
#include "labview/dial_window.h"
#include "labview/lab_view_state.h"
#include "labview/multimeter_window.h"
#include "labview/resistance_box_window.h"
#include "labview/zero_mode.h"
#include "model/display_switches.h"
#include "model/editor_port.h"
#include "model/lab_kinds.h"
#include "model/lab_state.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "model/undo.h"

namespace {

// The dial windows the snapshot had open; the one opened last then stands where it stood.
void ReopenDialWindows() {
    if (CurrentDialWindow != 1 && CurrentDialWindow != 2) {
        CurrentDialWindow = 0;
        return;
    }
    const int last = CurrentDialWindow;
    const int other = last == 1 ? 2 : 1;
    if (!(other == 1 ? DialMeterName1 : DialMeterName2).empty()) OpenDialWindow(other);
    OpenDialWindow(last);
}

void ReopenMultimeterWindow() {
    // The flag is set only while the scene holds the multimeter; a snapshot without it opens nothing.
    if (!LabScene.components.IsValidIndex(LabMultimeter)) return;
    OpenMultimeterWindow();
    PlaceMultimeterWindow();
    SetMultimeterWindowCaption(LabScene.components[LabMultimeter].label + "设置面板");
}

void ReopenResistanceBoxWindow() {
    OpenResistanceBoxWindow();
    PlaceResistanceBoxWindow();
    for (const Component& c : LabScene.components)
        if (c.name == ResistanceBoxName) {
            SetResistanceBoxWindowCaption("电阻箱设置面板—" + c.label);
            DrawResistanceBox(c.resistance);
            break;
        }
}

// What follows the scene read from a snapshot: the panel's locks and the selection.
void FollowRestoredScene(EditorContext& editor, const UndoSnapshot& s) {
    // A snapshot taken while a wire was being drawn from a dual-range meter holds the range its
    // start chose; with no wire on that post now, the meter goes back to its largest range.
    editor.controls->updatePanelLocks();
    editor.gesture->lastDrawingIndex = 0;  // the next pen stroke starts a drawing of its own
    const int selected = s.GetInt("当前实物元件号");
    *editor.selectedComponent = editor.scene->components.IsValidIndex(selected) ? selected : 0;
}

// The flask's kerosene warms while the clock runs: the warmth reached stays with a step taken back.
void KeepFlaskWarmth(const Component& now, Component& restored) {
    if (LabKindOf(restored) == kKindFlask) restored.extra = now.extra;
}

}  // namespace

void RestoreLabSnapshot(EditorContext& editor, const UndoSnapshot& s) {
    editor.controls->setBurntLampLook(s.GetBool("灯坏效果") ? 1 : 0);
    SetZeroMode(s.GetBool("是否调零") ? 1 : 0);
    ParseExperiment(s.GetText(kSnapshotSceneText), Editor::Lab);
    FollowRestoredScene(editor, s);
    const int selection = *editor.selectedComponent;
    CurrentDialWindow = s.GetInt("当前表盘窗号");
    DialMeterName1 = s.GetText("右击电表名1");
    DialMeterName2 = s.GetText("右击电表名2");
    ResistanceBoxName = s.GetText("右击电阻箱名");

    ReopenDialWindows();
    if (s.GetBool("有多用表窗")) ReopenMultimeterWindow();
    if (!ResistanceBoxName.empty()) ReopenResistanceBoxWindow();

    AnalyseCircuit();
    if (selection > 0) TheLabPort.showComponentProperties(Editor::Lab, selection);
}

void TakeBackLabStep(EditorContext& editor, const UndoSnapshot& s) {
    const int selectedBefore = *editor.selectedComponent;
    // The gestures point into the scene the step left (a drawing a stroke may join, a selected
    // wire, the grabs); they rest, as an undo leaves them.
    ResetLabGestureState();
    PutBackPresentScene(editor, s, KeepFlaskWarmth);
    // A display option the step changed goes back with it; the others stay as they are.
    if (s.GetBool("灯坏效果") != (SwitchValues[DisplaySwitch::BurntLamp] == 1))
        editor.controls->setBurntLampLook(s.GetBool("灯坏效果") ? 1 : 0);
    if (s.GetBool("是否调零") != (SwitchValues[DisplaySwitch::ZeroMode] == 1))
        SetZeroMode(s.GetBool("是否调零") ? 1 : 0);
    FollowRestoredScene(editor, s);
    // Analysed again as it was, the lab stays powered: the clock runs on, the bell rings on, the
    // instrument windows show their meters' readings again.
    AnalyseCircuit();
    const int selection = *editor.selectedComponent;
    if (selection > 0)
        TheLabPort.showComponentProperties(Editor::Lab, selection);
    else if (selectedBefore > 0)
        TheLabPort.clearPropertyPanel();
}
