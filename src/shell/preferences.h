#pragma once
// The preference store of every window, and the main window's own fourteen preferences.
#include <string>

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

// The main window's preference texts as read at start-up.
struct MainPreferences {
    std::string XSDMB, SHBBY, SDTL, DXCX, BXSZH, SYJDZT, HSPSZ, BPDZ, RZQX, BZQBS, XSYJBQ, SWJLX, SWJRC,
        SWJBC;
};

// Reads the fourteen keys in their start-up order; the terminal tags, the label mode and the
// three arrow values take effect while reading. A stored text that is none of those the
// program writes for its key (a number outside its range) reads as the key's default.
MainPreferences ReadMainPreferences();
// Applies the rest with the checks of their menu items and the visible panel; no redraw and
// no write.
void ApplyMainPreferences(const MainPreferences& p);

// The check of a menu item of the main window, by its caption (nothing while it has no such item).
void SetLabMenuCheck(const std::string& item, bool on);
