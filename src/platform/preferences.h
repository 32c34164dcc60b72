#pragma once
// The preference store: text values under short keys, kept either in a settings file beside
// the program (portable mode, so the settings travel with a removable drive) or in the
// user's own settings store.
#include <string>

namespace platform {

// Portable: the INI file "设置信息.ifo" in `programFolder`, section "tembrolix", made hidden
// after each write. Otherwise the user's settings store of "Brimvale"/"tembrolix".
void ConfigurePreferenceStore(bool portable, const std::string& programFolder);

// The stored text, `def` when the key is missing or the store cannot be read. A key stored
// with the empty text reads as the empty text.
std::string ReadStoreValue(const std::string& key, const std::string& def);
// Writes at once; a store that refuses the write loses the value silently.
void WriteStoreValue(const std::string& key, const std::string& value);
bool StoreHasValue(const std::string& key);

// Keeps the user's settings store inside `folder` (the empty text ends the redirection), so
// that tests never touch the real one.
void UsePreferenceFolderForTests(const std::string& folder);

}  // namespace platform
