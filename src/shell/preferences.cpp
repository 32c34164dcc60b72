#include "shell/preferences.h"

#include <climits>
#include <cmath>

#include "labview/lab_controls.h"
#include "labedit/tool_box.h"
#include "model/editor_state.h"
#include "labview/display_settings.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/window.h"
#include "shell/layout.h"
#include "shell/shell_state.h"

void DecidePreferenceStore(const std::string& programFolder) {
    ProgramFolder = programFolder;
    // The folder is kept without its trailing separator; the root keeps its one.
    while (ProgramFolder.size() > 1 && (ProgramFolder.back() == '/' || ProgramFolder.back() == '\\'))
        ProgramFolder.pop_back();
    PortableMode = 0;
    if (ProgramFolder.compare(0, 2, "A:") != 0 && platform::IsOnRemovableDrive(ProgramFolder))
        PortableMode = 1;
    platform::ConfigurePreferenceStore(PortableMode == 1, ProgramFolder);
}

std::string ReadPreference(const std::string& key, const std::string& def) {
    return platform::ReadStoreValue(key, def);
}

void WritePreference(const std::string& key, const std::string& value) {
    platform::WriteStoreValue(key, value);
}

int PreferenceNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    double value = 0;
    bool any = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        any = true;
    }
    if (!any) return 0;
    // The fraction cannot change the truncated value; a number beyond the integers is held at
    // their ends rather than wrapped.
    value = negative ? -value : value;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(std::trunc(value));
}

void SetLabMenuCheck(const std::string& item, bool on) {
    if (platform::Window* w = platform::FindWindow(lab_controls::kWindow)) w->SetMenuItemChecked(item, on);
}

MainPreferences ReadMainPreferences() {
    MainPreferences p;
    p.XSDMB = ReadPreference("XSDMB", "");
    p.SHBBY = ReadPreference("SHBBY", "");
    p.SDTL = ReadPreference("SDTL", "");
    p.DXCX = ReadPreference("DXCX", "");
    p.BXSZH = ReadPreference("BXSZH", "");
    p.SYJDZT = ReadPreference("SYJDZT", "X");
    p.HSPSZ = ReadPreference("HSPSZ", "Z");
    p.BPDZ = ReadPreference("BPDZ", "Z");
    p.RZQX = ReadPreference("RZQX", "QX");
    p.BZQBS = ReadPreference("BZQBS", "0");
    TerminalTagMode = PreferenceNumber(p.BZQBS);
    p.XSYJBQ = ReadPreference("XSYJBQ", "全部显示");
    ComponentLabelMode = p.XSYJBQ;
    p.SWJLX = ReadPreference("SWJLX", "0");
    ArrowKind = PreferenceNumber(p.SWJLX);
    p.SWJRC = ReadPreference("SWJRC", "15");
    ArrowHeadLength = PreferenceNumber(p.SWJRC);
    p.SWJBC = ReadPreference("SWJBC", "3");
    ArrowShaftWidth = PreferenceNumber(p.SWJBC);
    return p;
}

namespace {

// Checks one item of a group of menu items and clears the others; an empty `on` clears all.
void CheckOneOf(std::initializer_list<const char*> items, const std::string& on) {
    for (const char* item : items) SetLabMenuCheck(item, on == item);
}

}  // namespace

void ApplyMainPreferences(const MainPreferences& p) {
    LargePanel = p.XSDMB.empty() ? 1 : 0;
    ShowLabPanelOfSize(LargePanel);
    CheckOneOf({"大面板", "小面板"}, LargePanel ? "大面板" : "小面板");

    BurntLampUnchanged = p.SHBBY.empty() ? 0 : 1;
    CheckOneOf({"灯泡发黑（默认）", "灯泡外观无变化"},
               BurntLampUnchanged ? "灯泡外观无变化" : "灯泡发黑（默认）");

    ManualZeroing = p.SDTL.empty() ? 0 : 1;
    CheckOneOf({"已调零免操作", "需手动调零"}, ManualZeroing ? "需手动调零" : "已调零免操作");

    TextOnlyWarning = p.BXSZH.empty() ? 0 : 1;
    CheckOneOf({"文字提示加着火效果", "仅文字提示"}, TextOnlyWarning ? "仅文字提示" : "文字提示加着火效果");

    // A text outside the listed ones leaves the wires at width 0 (one pixel) and nothing checked.
    struct Width {
        const char* text;
        int width;
        const char* item;
    };
    static const Width kWidths[] = {{"X", 3, "细"}, {"", 4, "中"}, {"C", 5, "粗"}, {"T", 6, "特粗"}};
    WireThickness = 0;
    std::string widthItem;
    for (const Width& w : kWidths)
        if (p.DXCX == w.text) {
            WireThickness = w.width;
            widthItem = w.item;
        }
    CheckOneOf({"特粗", "粗", "中", "细"}, widthItem);

    ItalicLetterR = p.RZQX == "QX" ? 1 : 0;
    CheckOneOf({"倾斜", "不倾斜"}, p.RZQX == "QX" ? "倾斜" : p.RZQX == "BQ" ? "不倾斜" : "");

    // Only the three listed tag modes are kept; any other number would reach past the drawing's
    // modes, so the setting stays at its start value 0 with no item checked.
    static const char* const kTagItems[] = {"隐藏全部标识", "只显动触头标识", "显示全部标识"};
    std::string tagItem;
    if (TerminalTagMode >= 0 && TerminalTagMode <= 2)
        tagItem = kTagItems[TerminalTagMode];
    else
        TerminalTagMode = 0;
    CheckOneOf({"隐藏全部标识", "只显动触头标识", "显示全部标识"}, tagItem);

    if (ComponentLabelMode != "隐藏电源" && ComponentLabelMode != "全部隐藏") ComponentLabelMode = "全部显示";
    CheckOneOf({"显示所有元件标签", "只隐藏电源标签", "隐藏所有元件标签"},
               ComponentLabelMode == "隐藏电源"   ? "只隐藏电源标签"
               : ComponentLabelMode == "全部隐藏" ? "隐藏所有元件标签"
                                                  : "显示所有元件标签");

    LargeLabelText = p.SYJDZT == "D" ? 1 : 0;
    CheckOneOf({"小字体", "大字体"}, LargeLabelText ? "大字体" : "小字体");

    ShowClock = p.HSPSZ == "Z" ? 1 : 0;
    CheckOneOf({"通电显示时钟", "不显示时钟"}, ShowClock ? "通电显示时钟" : "不显示时钟");

    ShowBigMeterNames = p.BPDZ == "Z" ? 1 : 0;
    CheckOneOf({"显示大字表名", "隐藏大字表名"}, ShowBigMeterNames ? "显示大字表名" : "隐藏大字表名");
}
