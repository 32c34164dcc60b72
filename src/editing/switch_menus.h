#pragma once
// The display switches' menus and preferences, one way for the three editors' windows: the
// submenus and items of an editor's switches built from their rows, the checks that show a value,
// and the value read from and written to the preference store.
#include <functional>
#include <optional>
#include <string>

#include "model/display_switches.h"
#include "platform/window.h"

// Adds the submenus and items of the editor's switches to `w` under `fileMenu`, in the table's
// order, a row's own parent submenu before its first switch; choosing an item calls `choose` with
// the item's switch and value.
void AddSwitchMenus(platform::Window& w, Editor editor, const std::string& fileMenu,
                    const std::function<void(DisplaySwitch, int)>& choose);
// Checks the item of `value` among the switch's items and clears the others; a value that none of
// them chooses, or none at all, checks none.
void CheckSwitchItems(platform::Window& w, DisplaySwitch which, std::optional<int> value);

// A switch's value as its preference was read (ReadSwitchPreference) held in SwitchValues, with the
// checks of its items in `w` (when the window is open): nullopt leaves the value as it is and
// checks no item.
void ApplyReadSwitch(platform::Window* w, DisplaySwitch which, std::optional<int> value);
// Each of the editor's switches read from its preference and applied so: as a window opens.
void ReadSwitches(platform::Window& w, Editor editor);
// A switch set as its menu item sets it: the value held in SwitchValues, its items checked in `w`
// (when the window is open) and its preference written at once; the caller draws again.
void ChangeSwitch(platform::Window* w, DisplaySwitch which, int value);

// The value the switch's preference gives; its `missing` text's when the key was never stored,
// nullopt for a text that changes nothing.
std::optional<int> ReadSwitchPreference(DisplaySwitch which);
// Writes the value's text under the switch's key, at once.
void WriteSwitchPreference(DisplaySwitch which, int value);
