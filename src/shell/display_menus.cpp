#include "shell/display_menus.h"

#include "diagram/diagram_window.h"
#include "editing/switch_menus.h"
#include "labedit/lab_editor.h"
#include "labview/dial_window.h"
#include "labview/lab_controls.h"
#include "labview/redraw.h"
#include "labview/zero_mode.h"
#include "model/editor_port.h"
#include "model/lab_state.h"
#include "model/undo.h"
#include "platform/window.h"
#include "shell/layout.h"

void SetLabSwitch(DisplaySwitch which, int value) {
    const DisplaySwitchRow& row = RowOf(which);
    if (row.choices.size() == 2 && value != 1) value = 0;
    // The panel and the zero mode change more than a picture; their own setters do it all.
    if (which == DisplaySwitch::PanelSize) {
        SetPanelSize(value == 1 ? 0 : 1);
        return;
    }
    if (which == DisplaySwitch::ZeroMode) {
        SetZeroMode(value);
        return;
    }
    // Shown or hidden, the clock runs again.
    if (which == DisplaySwitch::Clock) ClockFrozen = 0;
    ChangeSwitch(platform::FindWindow(lab_controls::kWindow), which, value);
    if (row.redraws & (kRedrawsLab | kRedrawsLabView)) RedrawLabWindow(0);
    if (row.redraws & kRedrawsDials) {
        RedrawDialWindow(1);
        RedrawDialWindow(2);
    }
    if ((row.redraws & kRedrawsBoard) && TheBoardPort.windowOpen()) TheBoardPort.redraw();
    if (row.redraws & kRedrawsDiagram) RegenerateShownDiagram();
}

void ChooseLabSwitch(DisplaySwitch which, int value) {
    const DisplaySwitchRow& row = RowOf(which);
    if (row.editor != Editor::Lab) return;
    if (which == DisplaySwitch::ZeroMode) {
        // Zeroing the meters takes no undo step, yet changes the lab.
        if (SetZeroMode(value) && value == 0) LabEditor().undo->NotePresentAhead();
    } else if (!row.sameValueIgnored || (value == 1) != (SwitchValues[which] == 1)) {
        SetLabSwitch(which, value);
        if (row.undoStep) LabEditor().PushUndoSnapshot();
    }
    // The item chosen flipped its own check, also where nothing changed.
    if (platform::Window* w = platform::FindWindow(lab_controls::kWindow))
        CheckSwitchItems(*w, which, SwitchValues[which]);
}
