#pragma once
// The preference store of every window, and the main window's own fourteen preferences.
#include <array>
#include <optional>
#include <string>

#include "model/display_switches.h"

// Decides once where the preferences live: a settings file beside the program when its
// folder lies on a removable drive (other than "A:"), else the user's own store. Sets
// ProgramFolder and PortableMode.
void DecidePreferenceStore(const std::string& programFolder);

// The stored text of the key, `def` when it is missing; a key stored empty reads as "".
std::string ReadPreference(const std::string& key, const std::string& def);
// Writes at once; a store that refuses the write loses the value without a word.
void WritePreference(const std::string& key, const std::string& value);

// A number-valued preference: the decimal number at the start of the text (after blanks),
// truncated toward zero; 0 when the text does not start with one.
int PreferenceNumber(const std::string& text);

// The values of the lab's display switches as read at start-up (model/display_switches.h; the
// other editors' stay nullopt), nullopt where the stored text changes nothing.
struct MainPreferences {
    std::array<std::optional<int>, kDisplaySwitches> switches{};
};

// Reads the fourteen keys; the three arrow values take effect while reading. A display switch's
// stored text that is none of those the program writes for its key reads as its row says
// (DisplaySwitchRow::otherText); an arrow's number outside its range reads as the key's default.
MainPreferences ReadMainPreferences();
// Applies the display switches with the checks of their menu items (a switch read as nullopt keeps
// its value and checks none) and the visible panel; no redraw and no write.
void ApplyMainPreferences(const MainPreferences& p);

// The check of a menu item of the main window, by its caption (nothing while it has no such item).
void SetLabMenuCheck(const std::string& item, bool on);
