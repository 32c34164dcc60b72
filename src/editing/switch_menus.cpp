/*
 * The menus, checks and stored texts all come from a switch's row, found through RowOf.
 * ReadSwitches turns each stored text into an optional value, which goes to SwitchValues and the
 * checks. A chosen item goes out through the caller's `choose`; ChangeSwitch updates the same two
 * places, then the store.
 */
#include "editing/switch_menus.h"

#include <algorithm>
#include <vector>

#include "platform/preferences.h"

void AddSwitchMenus(platform::Window& w, Editor editor, const std::string& fileMenu,
                    const std::function<void(DisplaySwitch, int)>& choose) {
    std::vector<std::string> parents;
    for (DisplaySwitch s : SwitchesOf(editor)) {
        const DisplaySwitchRow& row = RowOf(s);
        std::string parent = fileMenu;
        if (row.parent) {
            parent = row.parent;
            // Switches may share a parent submenu, so it is added only for the first of them in
            // this call.
            if (std::find(parents.begin(), parents.end(), parent) == parents.end()) {
                w.AddMenu(parent, parent, fileMenu);
                parents.push_back(parent);
            }
        }
        w.AddMenu(row.menu, row.menu, parent);
        // The callback holds copies of `choose`, the switch and the value, so it does not depend
        // on this call's references.
        for (const SwitchChoice& c : row.choices)
            w.AddMenuItem(row.menu, c.item, c.item, [choose, s, value = c.value] { choose(s, value); });
    }
}

void CheckSwitchItems(platform::Window& w, DisplaySwitch which, std::optional<int> value) {
    // An empty optional equals no int, not even 0, so nullopt clears every item.
    for (const SwitchChoice& c : RowOf(which).choices) w.SetMenuItemChecked(c.item, value == c.value);
}

std::optional<int> ReadSwitchPreference(DisplaySwitch which) {
    const DisplaySwitchRow& row = RowOf(which);
    return SwitchValueOfText(row, platform::ReadStoreValue(row.key, row.missing));
}

void WriteSwitchPreference(DisplaySwitch which, int value) {
    const DisplaySwitchRow& row = RowOf(which);
    platform::WriteStoreValue(row.key, SwitchTextOfValue(row, value));
}

void ApplyReadSwitch(platform::Window* w, DisplaySwitch which, std::optional<int> value) {
    // Tests for presence, not for non-zero: a value of 0 is applied too.
    if (value) SwitchValues[which] = *value;
    if (w) CheckSwitchItems(*w, which, value);
}

void ReadSwitches(platform::Window& w, Editor editor) {
    for (DisplaySwitch s : SwitchesOf(editor)) ApplyReadSwitch(&w, s, ReadSwitchPreference(s));
}

void ChangeSwitch(platform::Window* w, DisplaySwitch which, int value) {
    SwitchValues[which] = value;
    if (w) CheckSwitchItems(*w, which, value);
    WriteSwitchPreference(which, value);
}
