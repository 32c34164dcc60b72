#include "shell/display_menus.h"

#include <functional>
#include <string>
#include <vector>

#include "diagram/diagram_window.h"
#include "labedit/lab_editor.h"
#include "labedit/tool_box.h"
#include "labview/dial_window.h"
#include "labview/display_settings.h"
#include "labview/lab_view_state.h"
#include "labview/redraw.h"
#include "model/editor_port.h"
#include "model/undo.h"
#include "shell/preferences.h"

namespace {

// One menu item and whether the value it stands for is in force.
struct Choice {
    const char* item;
    std::function<bool()> inForce;
};

const std::vector<Choice>& Choices() {
    static const std::vector<Choice> kChoices = {
        {"大面板", [] { return LargePanel == 1; }},
        {"小面板", [] { return LargePanel == 0; }},
        {"特粗", [] { return WireThickness == 6; }},
        {"粗", [] { return WireThickness == 5; }},
        {"中", [] { return WireThickness == 4; }},
        {"细", [] { return WireThickness == 3; }},
        {"显示所有元件标签", [] { return ComponentLabelMode == "全部显示"; }},
        {"只隐藏电源标签", [] { return ComponentLabelMode == "隐藏电源"; }},
        {"隐藏所有元件标签", [] { return ComponentLabelMode == "全部隐藏"; }},
        {"小字体", [] { return LargeLabelText == 0; }},
        {"大字体", [] { return LargeLabelText == 1; }},
        {"倾斜", [] { return ItalicLetterR == 1; }},
        {"不倾斜", [] { return ItalicLetterR == 0; }},
        {"仅文字提示", [] { return TextOnlyWarning == 1; }},
        {"文字提示加着火效果", [] { return TextOnlyWarning == 0; }},
        {"通电显示时钟", [] { return ShowClock == 1; }},
        {"不显示时钟", [] { return ShowClock == 0; }},
        {"显示全部标识", [] { return TerminalTagMode == 2; }},
        {"只显动触头标识", [] { return TerminalTagMode == 1; }},
        {"隐藏全部标识", [] { return TerminalTagMode == 0; }},
        {"显示大字表名", [] { return ShowBigMeterNames == 1; }},
        {"隐藏大字表名", [] { return ShowBigMeterNames == 0; }},
        {"需手动调零", [] { return ManualZeroing == 1; }},
        {"已调零免操作", [] { return ManualZeroing == 0; }},
        {"灯泡发黑（默认）", [] { return BurntLampUnchanged == 0; }},
        {"灯泡外观无变化", [] { return BurntLampUnchanged == 1; }},
    };
    return kChoices;
}

// "Z" for a setting that is on, "J" for one that is off.
const char* ShownText(int on) {
    return on == 1 ? "Z" : "J";
}

}  // namespace

void ShowLabMenuChecks() {
    for (const Choice& c : Choices()) SetLabMenuCheck(c.item, c.inForce());
}

void SetWireThickness(int width) {
    WireThickness = width;
    ShowLabMenuChecks();
    WritePreference("DXCX", width == 3 ? "X" : width == 5 ? "C" : width == 6 ? "T" : "");
    RedrawLabWindow(0);
}

void SetLabelTextSize(int large) {
    LargeLabelText = large == 1 ? 1 : 0;
    ShowLabMenuChecks();
    WritePreference("SYJDZT", LargeLabelText == 1 ? "D" : "X");
    RedrawLabWindow(0);
}

void SetComponentLabelMode(const std::string& mode) {
    ComponentLabelMode = mode;
    ShowLabMenuChecks();
    WritePreference("XSYJBQ", mode);
    RedrawLabWindow(0);
}

void SetLetterRTilt(int italic) {
    ItalicLetterR = italic == 1 ? 1 : 0;
    ShowLabMenuChecks();
    WritePreference("RZQX", ItalicLetterR == 1 ? "QX" : "BQ");
    RedrawLabWindow(0);
    // The board and the diagram draw their labels with the same letter.
    if (BoardWindowOpen == 1) TheBoardPort.redraw();
    RegenerateShownDiagram();
}

void SetShortCircuitWarning(int textOnly) {
    TextOnlyWarning = textOnly == 1 ? 1 : 0;
    ShowLabMenuChecks();
    WritePreference("BXSZH", TextOnlyWarning == 1 ? "Z" : "");
    RedrawLabWindow(0);
}

void SetClockDisplay(int shown) {
    ShowClock = shown == 1 ? 1 : 0;
    // Shown or hidden, the clock runs again.
    ClockFrozen = 0;
    ShowLabMenuChecks();
    WritePreference("HSPSZ", ShownText(ShowClock));
    RedrawLabWindow(0);
}

void SetTerminalMarkMode(int mode) {
    TerminalTagMode = mode;
    ShowLabMenuChecks();
    WritePreference("BZQBS", std::to_string(mode));
    RedrawLabWindow(0);
}

void SetBigMeterNames(int shown) {
    ShowBigMeterNames = shown == 1 ? 1 : 0;
    ShowLabMenuChecks();
    WritePreference("BPDZ", ShownText(ShowBigMeterNames));
    // Only the dial windows show the names.
    RedrawDialWindow(1);
    RedrawDialWindow(2);
}

void SetBurntLampLook(int unchanged) {
    BurntLampUnchanged = unchanged == 1 ? 1 : 0;
    ShowLabMenuChecks();
    WritePreference("SHBBY", BurntLampUnchanged == 1 ? "Z" : "");
    RedrawLabWindow(0);
}

void ChooseBigMeterNames(int shown) {
    if ((shown == 1) != (ShowBigMeterNames == 1)) SetBigMeterNames(shown);
}

void ChooseBurntLampLook(int unchanged) {
    if ((unchanged == 1) == (BurntLampUnchanged == 1)) return;
    SetBurntLampLook(unchanged);
    LabEditor().PushUndoSnapshot();
}
