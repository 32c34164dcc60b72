#include "shell/preferences.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "editing/switch_menus.h"
#include "labedit/tool_box.h"
#include "labview/lab_controls.h"
#include "model/editor_state.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "platform/window.h"
#include "shell/arrow_settings.h"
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
    for (DisplaySwitch s : SwitchesOf(Editor::Lab))
        p.switches[static_cast<size_t>(s)] = ReadSwitchPreference(s);
    LabToolSettings.arrowKind = ReadNumberIn("SWJLX", 0, 1, 0);
    LabToolSettings.arrowHeadLength = ReadNumberIn("SWJRC", ArrowHeadMin, ArrowHeadMax, 15);
    // The shaft's bound follows from the head; the default 3 is held within it as well.
    const int cap = ArrowShaftCap(LabToolSettings.arrowHeadLength);
    LabToolSettings.arrowShaftWidth = ReadNumberIn("SWJBC", 1, cap, std::min(3, cap));
    return p;
}

void ApplyMainPreferences(const MainPreferences& p) {
    platform::Window* w = platform::FindWindow(lab_controls::kWindow);
    for (DisplaySwitch s : SwitchesOf(Editor::Lab)) ApplyReadSwitch(w, s, p.switches[static_cast<size_t>(s)]);
    ShowLabPanelOfSize(SwitchValues[DisplaySwitch::PanelSize]);
}
