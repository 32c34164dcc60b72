/*
 * Reads and writes single text settings in one of three places: an INI file in the program's
 * folder, a file below a test folder, or the user's native store. The public functions share the
 * globals below under one mutex. Each read or write opens its own QSettings through OpenStore, so
 * a changed configuration applies from the next call. Until ConfigurePreferenceStore runs, the
 * portable file is not used.
 */
#include "platform/preferences.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <mutex>

#include "platform/files.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {
namespace {

const char* const kSettingsFileName = "设置信息.ifo";
const char* const kSection = "tembrolix";
const char* const kOrganisation = "Brimvale";
const char* const kApplication = "tembrolix";

// Guards the three variables below. It is not recursive: the public functions lock it, and the
// helpers they call must not.
std::mutex g_storeMutex;
bool g_portable = false;
std::string g_iniPath;
std::string g_testFolder;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Called with the mutex held. Portable mode wins over a test folder when both are set.
std::unique_ptr<QSettings> OpenStore() {
    if (g_portable) {
        auto s = std::make_unique<QSettings>(Q(g_iniPath), QSettings::IniFormat);
        // The group stays open on the returned object, so callers pass bare keys and these land in
        // this section of the file.
        s->beginGroup(QString::fromUtf8(kSection));
        return s;
    }
    if (!g_testFolder.empty()) {
        const QString base = Q(g_testFolder) + QLatin1Char('/') + QString::fromUtf8(kOrganisation) +
                             QLatin1Char('/') + QString::fromUtf8(kApplication);
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
        // Here the native store is not a file and cannot be moved into a folder.
        return std::make_unique<QSettings>(base + QStringLiteral(".ini"), QSettings::IniFormat);
#else
        // The very file the native store would use, only in another folder.
        return std::make_unique<QSettings>(base + QStringLiteral(".conf"), QSettings::NativeFormat);
#endif
    }
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QString::fromUtf8(kOrganisation), QString::fromUtf8(kApplication));
}

void SetFileHidden(const std::string& path, bool hidden) {
#ifdef Q_OS_WIN
    if (hidden) {
        SetHiddenAttribute(path);
        return;
    }
    // A hidden file may refuse to be replaced; the settings file is written visible and
    // hidden again afterwards.
    const std::wstring native = Q(path).replace(QLatin1Char('/'), QLatin1Char('\\')).toStdWString();
    const DWORD attrs = GetFileAttributesW(native.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, so without the first test a file that does not
    // exist yet would pass for a hidden one.
    if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_HIDDEN))
        SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_NORMAL);
#else
    if (hidden) SetHiddenAttribute(path);  // nothing to set on this file system
#endif
}

}  // namespace

void ConfigurePreferenceStore(bool portable, const std::string& programFolder) {
    std::lock_guard<std::mutex> lock(g_storeMutex);
    g_portable = portable;
    std::string folder = programFolder;
    // "C:/app" becomes "C:/app/" before the file name is added. An empty folder gets no slash,
    // which would point to the root; the path is then relative to the working directory.
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    g_iniPath = folder + kSettingsFileName;
}

std::string ReadStoreValue(const std::string& key, const std::string& def) {
    std::lock_guard<std::mutex> lock(g_storeMutex);
    if (key.empty()) return def;
    const auto store = OpenStore();
    if (store->status() != QSettings::NoError) return def;
    const QString k = Q(key);
    if (!store->contains(k)) return def;
    const QVariant v = store->value(k);
    // A hand-edited line with commas reads as a list; it stands for the text as written.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(',')).toStdString();
    return v.toString().toStdString();
}

void WriteStoreValue(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(g_storeMutex);
    if (key.empty()) return;
    if (g_portable) SetFileHidden(g_iniPath, false);
    {
        // The inner block destroys the QSettings before the file is hidden again, so its last
        // write cannot come after that.
        const auto store = OpenStore();
        store->setValue(Q(key), Q(value));
        store->sync();
    }
    if (g_portable) SetFileHidden(g_iniPath, true);
}

bool StoreHasValue(const std::string& key) {
    std::lock_guard<std::mutex> lock(g_storeMutex);
    if (key.empty()) return false;
    const auto store = OpenStore();
    // Tells a key stored with empty text from a missing one, which ReadStoreValue cannot do when
    // the default is empty too.
    return store->status() == QSettings::NoError && store->contains(Q(key));
}

void UsePreferenceFolderForTests(const std::string& folder) {
    std::lock_guard<std::mutex> lock(g_storeMutex);
    g_testFolder = folder;
}

}  // namespace platform
