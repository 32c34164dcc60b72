#include "shell/preferences.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "labedit/tool_box.h"
#include "labview/display_settings.h"
#include "labview/lab_controls.h"
#include "model/editor_state.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "platform/window.h"
#include "shell/arrow_settings.h"
#include "shell/display_menus.h"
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

namespace {

// The stored text of a key when it is one of the texts the program writes for it, else the
// key's default: a damaged or hand-edited value must not leave a setting outside what the
// drawing and the menus know.
std::string ReadOneOf(const char* key, std::initializer_list<const char*> allowed, const char* def) {
    const std::string stored = ReadPreference(key, def);
    for (const char* text : allowed)
        if (stored == text) return stored;
    return def;
}

// A number-valued key: a whole decimal number within lo..hi, else the default.
int ReadNumberIn(const char* key, int lo, int hi, int def) {
    int32_t value = 0;
    if (text::ParseInt(ReadPreference(key, std::to_string(def)), value) == 1 && value >= lo && value <= hi)
        return value;
    return def;
}

}  // namespace

MainPreferences ReadMainPreferences() {
    MainPreferences p;
    p.XSDMB = ReadOneOf("XSDMB", {"1", ""}, "");
    p.SHBBY = ReadOneOf("SHBBY", {"Z", ""}, "");
    p.SDTL = ReadOneOf("SDTL", {"Z", ""}, "");
    p.DXCX = ReadOneOf("DXCX", {"X", "", "C", "T"}, "");
    p.BXSZH = ReadOneOf("BXSZH", {"Z", ""}, "");
    p.SYJDZT = ReadOneOf("SYJDZT", {"D", "X"}, "X");
    p.HSPSZ = ReadOneOf("HSPSZ", {"Z", "J"}, "Z");
    p.BPDZ = ReadOneOf("BPDZ", {"Z", "J"}, "Z");
    p.RZQX = ReadOneOf("RZQX", {"QX", "BQ"}, "QX");
    p.BZQBS = ReadOneOf("BZQBS", {"0", "1", "2"}, "0");
    TerminalTagMode = PreferenceNumber(p.BZQBS);
    p.XSYJBQ = ReadOneOf("XSYJBQ", {"全部显示", "隐藏电源", "全部隐藏"}, "全部显示");
    ComponentLabelMode = p.XSYJBQ;
    LabToolSettings.arrowKind = ReadNumberIn("SWJLX", 0, 1, 0);
    p.SWJLX = std::to_string(LabToolSettings.arrowKind);
    LabToolSettings.arrowHeadLength = ReadNumberIn("SWJRC", ArrowHeadMin, ArrowHeadMax, 15);
    p.SWJRC = std::to_string(LabToolSettings.arrowHeadLength);
    // The shaft's bound follows from the head; the default 3 is held within it as well.
    const int cap = ArrowShaftCap(LabToolSettings.arrowHeadLength);
    LabToolSettings.arrowShaftWidth = ReadNumberIn("SWJBC", 1, cap, std::min(3, cap));
    p.SWJBC = std::to_string(LabToolSettings.arrowShaftWidth);
    return p;
}

void ApplyMainPreferences(const MainPreferences& p) {
    LargePanel = p.XSDMB.empty() ? 1 : 0;
    ShowLabPanelOfSize(LargePanel);
    BurntLampUnchanged = p.SHBBY.empty() ? 0 : 1;
    ManualZeroing = p.SDTL.empty() ? 0 : 1;
    TextOnlyWarning = p.BXSZH.empty() ? 0 : 1;
    WireThickness = p.DXCX == "X" ? 3 : p.DXCX == "C" ? 5 : p.DXCX == "T" ? 6 : 4;
    ItalicLetterR = p.RZQX == "QX" ? 1 : 0;
    LargeLabelText = p.SYJDZT == "D" ? 1 : 0;
    ShowClock = p.HSPSZ == "Z" ? 1 : 0;
    ShowBigMeterNames = p.BPDZ == "Z" ? 1 : 0;
    ShowLabMenuChecks();
}
