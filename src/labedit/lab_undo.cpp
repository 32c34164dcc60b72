#include "labedit/lab_undo.h"

#include <string>

#include "analysis/lab_analysis.h"
#include "labview/dial_window.h"
#include "labview/lab_view_state.h"
#include "labview/multimeter_window.h"
#include "labview/resistance_box_window.h"
#include "labview/zero_mode.h"
#include "model/editor_port.h"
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

}  // namespace

void RestoreLabSnapshot(EditorContext& editor, const UndoSnapshot& s) {
    editor.controls->setBurntLampLook(s.GetBool("灯坏效果") ? 1 : 0);
    SetZeroMode(s.GetBool("是否调零") ? 1 : 0);
    ParseExperiment(s.GetText("操作文本"), Editor::Lab);
    // A snapshot taken while a wire was being drawn from a dual-range meter holds the range its
    // start chose; with no wire on that post now, the meter goes back to its largest range.
    editor.controls->updatePanelLocks();
    editor.gesture->lastDrawingIndex = 0;  // the next pen stroke starts a drawing of its own

    const int selected = s.GetInt("当前实物元件号");
    int& selection = *editor.selectedComponent;
    selection = editor.scene->components.IsValidIndex(selected) ? selected : 0;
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
