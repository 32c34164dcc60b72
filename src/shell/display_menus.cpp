#include "shell/display_menus.h"

#include "board/board_view.h"
#include "diagram/diagram_window.h"
#include "editing/switch_menus.h"
#include "house/house_view.h"
#include "labedit/lab_editor.h"
#include "labedit/tool_box.h"
#include "labview/dial_window.h"
#include "labview/display_settings.h"
#include "labview/lab_controls.h"
#include "labview/redraw.h"
#include "labview/zero_mode.h"
#include "model/editor_port.h"
#include "model/undo.h"
#include "platform/window.h"
#include "shell/layout.h"

int SwitchValue(DisplaySwitch which) {
    switch (which) {
        case DisplaySwitch::PanelSize:
            return LargePanel;
        case DisplaySwitch::WireThickness:
            return WireThickness;
        case DisplaySwitch::ComponentLabels:
            for (const SwitchChoice& c : RowOf(which).choices)
                if (ComponentLabelMode == c.stored) return c.value;
            return -1;
        case DisplaySwitch::LabelTextSize:
            return LargeLabelText;
        case DisplaySwitch::LetterR:
            return ItalicLetterR;
        case DisplaySwitch::ShortCircuitWarning:
            return TextOnlyWarning;
        case DisplaySwitch::Clock:
            return ShowClock;
        case DisplaySwitch::TerminalTags:
            return TerminalTagMode;
        case DisplaySwitch::BigMeterNames:
            return ShowBigMeterNames;
        case DisplaySwitch::ZeroMode:
            return ManualZeroing;
        case DisplaySwitch::BurntLamp:
            return BurntLampUnchanged;
        case DisplaySwitch::BoardNames:
        case DisplaySwitch::BoardMarks:
            return *BoardSwitchField(BoardView(), which);
        case DisplaySwitch::HouseNames:
            return *HouseSwitchField(HouseView(), which);
    }
    return 0;
}

void HoldSwitchValue(DisplaySwitch which, int value) {
    switch (which) {
        case DisplaySwitch::PanelSize:
            LargePanel = value;
            return;
        case DisplaySwitch::WireThickness:
            WireThickness = value;
            return;
        case DisplaySwitch::ComponentLabels:
            ComponentLabelMode = SwitchTextOfValue(RowOf(which), value);
            return;
        case DisplaySwitch::LabelTextSize:
            LargeLabelText = value;
            return;
        case DisplaySwitch::LetterR:
            ItalicLetterR = value;
            return;
        case DisplaySwitch::ShortCircuitWarning:
            TextOnlyWarning = value;
            return;
        case DisplaySwitch::Clock:
            ShowClock = value;
            return;
        case DisplaySwitch::TerminalTags:
            TerminalTagMode = value;
            return;
        case DisplaySwitch::BigMeterNames:
            ShowBigMeterNames = value;
            return;
        case DisplaySwitch::ZeroMode:
            ManualZeroing = value;
            return;
        case DisplaySwitch::BurntLamp:
            BurntLampUnchanged = value;
            return;
        case DisplaySwitch::BoardNames:
        case DisplaySwitch::BoardMarks:
            *BoardSwitchField(BoardView(), which) = value;
            return;
        case DisplaySwitch::HouseNames:
            *HouseSwitchField(HouseView(), which) = value;
            return;
    }
}

void ShowLabMenuChecks() {
    platform::Window* w = platform::FindWindow(lab_controls::kWindow);
    if (!w) return;
    for (DisplaySwitch s : SwitchesOf(Editor::Lab)) CheckSwitchItems(*w, s, SwitchValue(s));
}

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
    HoldSwitchValue(which, value);
    // Shown or hidden, the clock runs again.
    if (which == DisplaySwitch::Clock) ClockFrozen = 0;
    ShowLabMenuChecks();
    WriteSwitchPreference(which, value);
    if (row.redraws & kRedrawsLab) RedrawLabWindow(0);
    if (row.redraws & kRedrawsDials) {
        RedrawDialWindow(1);
        RedrawDialWindow(2);
    }
    if ((row.redraws & kRedrawsBoard) && TheBoardPort.windowOpen()) TheBoardPort.redraw();
    if (row.redraws & kRedrawsDiagram) RegenerateShownDiagram();
}

void ChooseLabSwitch(DisplaySwitch which, int value) {
    switch (which) {
        case DisplaySwitch::BigMeterNames:
            if ((value == 1) != (SwitchValue(which) == 1)) SetLabSwitch(which, value);
            return;
        case DisplaySwitch::BurntLamp:
            if ((value == 1) == (SwitchValue(which) == 1)) return;
            SetLabSwitch(which, value);
            LabEditor().PushUndoSnapshot();
            return;
        case DisplaySwitch::ZeroMode:
            // Zeroing the meters takes no undo step, yet changes the lab.
            if (SetZeroMode(value) && value == 0) LabEditor().undo->NotePresentAhead();
            return;
        case DisplaySwitch::PanelSize:
        case DisplaySwitch::WireThickness:
        case DisplaySwitch::ComponentLabels:
        case DisplaySwitch::LabelTextSize:
        case DisplaySwitch::LetterR:
        case DisplaySwitch::ShortCircuitWarning:
        case DisplaySwitch::Clock:
        case DisplaySwitch::TerminalTags:
            SetLabSwitch(which, value);
            return;
        // Not the lab's.
        case DisplaySwitch::BoardNames:
        case DisplaySwitch::BoardMarks:
        case DisplaySwitch::HouseNames:
            return;
    }
}
