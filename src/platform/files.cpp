#include "platform/files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace platform {
namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string S(const QString& s) {
    return s.toStdString();
}

std::string WithSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::mutex g_commandLineMutex;
std::vector<std::string> g_commandLine;  // with the program as the first member

std::string g_userDataFolderForTests;
std::function<bool(const std::string&)> g_desktopOpenerForTests;

// Reads what `f` holds from where it stands, whole, up to `maxBytes`.
int ReadOpenFile(QFile& f, std::string& bytes, size_t maxBytes) {
    // A file's size is known before it is read: a hostile one costs neither the time nor the
    // memory of reading it. A pipe, and the kernel's own files that report no size, are read in
    // pieces, never beyond the limit.
    const qint64 known = f.isSequential() ? -1 : f.size() - f.pos();
    if (known > 0 && static_cast<quint64>(known) > maxBytes) return -1;
    if (known > 0) bytes.reserve(static_cast<size_t>(known));
    char piece[65536];
    for (;;) {
        const qint64 n = f.read(piece, sizeof piece);
        if (n < 0 || f.error() != QFileDevice::NoError) {
            bytes.clear();
            return 0;
        }
        if (n == 0) break;
        if (static_cast<size_t>(n) > maxBytes - bytes.size()) {
            bytes.clear();
            bytes.shrink_to_fit();
            return -1;
        }
        bytes.append(piece, static_cast<size_t>(n));
    }
    return 1;
}

// Opens a regular file for reading; false for anything else. A FIFO would hold a plain open
// until some writer came, and a device may answer without end (or act on being opened): the
// path's type is judged first, and the open does not wait. The file that was opened is judged
// again, so that a path swapped in between is still refused.
bool OpenRegularFile(const std::string& path, QFile& f) {
    if (path.empty() || IsSpecialFile(path)) return false;
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(Q(path));
    int fd;
    do {
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    // A regular file's reads wait for the disk as any other.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    f.setFileName(Q(path));
    return f.open(QIODevice::ReadOnly);
#endif
}

}  // namespace

int ReadWholeFile(const std::string& path, std::string& bytes) {
    return ReadWholeFile(path, bytes, SIZE_MAX) == 1 ? 1 : 0;
}

int ReadWholeFile(const std::string& path, std::string& bytes, size_t maxBytes) {
    bytes.clear();
    QFile f;
    if (!OpenRegularFile(path, f)) return 0;
    return ReadOpenFile(f, bytes, maxBytes);
}

int ReadStandardInput(std::string& bytes, size_t maxBytes) {
    bytes.clear();
#ifdef Q_OS_UNIX
    // A device there, other than a terminal, is no input of a file's kind (and may be endless).
    struct stat st {};
    const int before = errno;
    const bool device = ::fstat(0, &st) == 0 && (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) && !::isatty(0);
    errno = before;
    if (device) return 0;
#endif
    QFile f;
    if (!f.open(0, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) return 0;
    return ReadOpenFile(f, bytes, maxBytes);
}

bool IsSpecialFile(const std::string& path) {
    if (path.empty()) return false;
#ifdef Q_OS_UNIX
    struct stat st {};
    return ::stat(QFile::encodeName(Q(path)).constData(), &st) == 0 && !S_ISREG(st.st_mode);
#else
    const QFileInfo info(Q(path));
    return info.exists() && !info.isFile();
#endif
}

int WriteWholeFile(const std::string& path, const std::string& bytes) {
    // A link to a device or a FIFO would have the node it names replaced by the new file.
    if (path.empty() || IsSpecialFile(path)) return 0;
    // QSaveFile writes a temporary file beside the target and renames it over the target on
    // commit. Its commit does not report a failed flush of its write buffer, so a short write
    // on a full disk would pass as saved and replace the old file with a cut one: the bytes
    // are flushed and synced here first, and any failure cancels the save (the commit then
    // removes the temporary file and leaves the target as it was).
    QSaveFile f(Q(path));
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly)) return 0;
    const qint64 n = static_cast<qint64>(bytes.size());
    bool written = n == 0 || f.write(bytes.data(), n) == n;
    written = written && f.flush() && f.error() == QFileDevice::NoError;
#ifdef Q_OS_UNIX
    // A file system that reserves space late (or a network one) reports it here.
    written = written && ::fsync(f.handle()) == 0;
#endif
    if (!written) {
        f.cancelWriting();
        f.commit();
        return 0;
    }
    return f.commit() ? 1 : 0;
}

bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    const QFileInfo info(Q(path));
    return info.exists() && !info.isDir();
}

bool FolderExists(const std::string& path) {
    if (path.empty()) return false;
    return QFileInfo(Q(path)).isDir();
}

int RemoveFile(const std::string& path) {
    if (!FileExists(path)) return 0;
    return QFile::remove(Q(path)) ? 1 : 0;
}

int SetHiddenAttribute(const std::string& path) {
    if (!FileExists(path)) return 0;
#ifdef Q_OS_WIN
    const std::wstring native = QDir::toNativeSeparators(Q(path)).toStdWString();
    return SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_HIDDEN) ? 1 : 0;
#else
    return 1;  // no hidden attribute on this file system
#endif
}

void SetCommandLine(int argc, char** argv) {
    std::lock_guard<std::mutex> lock(g_commandLineMutex);
    g_commandLine.clear();
    for (int i = 0; i < argc && argv && argv[i]; ++i) g_commandLine.emplace_back(argv[i]);
}

std::string ProgramFolder() {
    if (QCoreApplication::instance()) return WithSlash(S(QCoreApplication::applicationDirPath()));
#ifdef Q_OS_LINUX
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    const QString exe = self.canonicalFilePath();
    if (!exe.isEmpty()) return WithSlash(S(QFileInfo(exe).absolutePath()));
#endif
    std::string program;
    {
        std::lock_guard<std::mutex> lock(g_commandLineMutex);
        if (!g_commandLine.empty()) program = g_commandLine.front();
    }
    if (!program.empty()) return WithSlash(S(QFileInfo(Q(program)).absolutePath()));
    return WithSlash(S(QDir::currentPath()));
}

TextList CommandLineArguments() {
    TextList out;
    if (QCoreApplication::instance()) {
        const QStringList args = QCoreApplication::arguments();
        for (qsizetype i = 1; i < args.size(); ++i) out.Append(S(args[i]));
        return out;
    }
    std::lock_guard<std::mutex> lock(g_commandLineMutex);
    for (size_t i = 1; i < g_commandLine.size(); ++i) out.Append(g_commandLine[i]);
    return out;
}

std::string DesktopFolder() {
    QString d = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (d.isEmpty()) d = QDir::homePath();
    return WithSlash(S(d));
}

std::string DocumentsFolder() {
    QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (d.isEmpty()) d = QDir::homePath();
    return WithSlash(S(d));
}

std::string TempFolder() {
    return WithSlash(S(QDir::tempPath()));
}

std::string UserDataFolder() {
    QString d = Q(g_userDataFolderForTests);
    if (d.isEmpty()) {
        const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        if (base.isEmpty()) return {};
        d = base + QStringLiteral("/Quorvane");
    }
    if (!QDir().mkpath(d)) return {};
    return WithSlash(S(d));
}

void UseUserDataFolderForTests(const std::string& folder) {
    g_userDataFolderForTests = folder;
}

int OpenWithDesktop(const std::string& path, std::function<void()> failed) {
    if (!FileExists(path)) return 0;
    // A file URL, never a command line: the path cannot turn into options or commands.
    const QUrl url = QUrl::fromLocalFile(QFileInfo(Q(path)).absoluteFilePath());
    if (g_desktopOpenerForTests) return g_desktopOpenerForTests(S(url.toString(QUrl::FullyEncoded))) ? 1 : 0;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The desktop's opener counts as a success once it has started, also where it then finds
    // nothing to open the file with (a desktop without a browser); its exit status says so, and
    // arrives later: an opener may wait for the viewer it started.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!opener.isEmpty() && QCoreApplication::instance()) {
        auto* process = new QProcess(QCoreApplication::instance());
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        auto reported = std::make_shared<bool>(false);
        auto fail = [process, failed, reported] {
            if (!*reported && failed) failed();
            *reported = true;
            process->deleteLater();
        };
        QObject::connect(process, &QProcess::finished, process,
                         [process, fail, reported](int code, QProcess::ExitStatus status) {
                             if (code != 0 || status != QProcess::NormalExit) return fail();
                             *reported = true;
                             process->deleteLater();
                         });
        QObject::connect(process, &QProcess::errorOccurred, process, [fail](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) fail();
        });
        process->start(opener, {url.toString(QUrl::FullyEncoded)});
        return 1;
    }
#endif
    return QDesktopServices::openUrl(url) ? 1 : 0;
}

void UseDesktopOpenerForTests(std::function<bool(const std::string& url)> opener) {
    g_desktopOpenerForTests = std::move(opener);
}

namespace detail {

bool BlockDeviceIsRemovable(const std::string& sysClassBlock, const std::string& deviceName) {
    if (deviceName.empty() || deviceName.find('/') != std::string::npos || deviceName == "." ||
        deviceName == "..")
        return false;
    const QString entry = Q(sysClassBlock) + QLatin1Char('/') + Q(deviceName);
    // The entry is a link into the device tree; a partition's folder lies inside its disk's.
    QString folder = QFileInfo(entry).canonicalFilePath();
    if (folder.isEmpty()) return false;
    if (QFileInfo::exists(folder + QStringLiteral("/partition"))) folder = QFileInfo(folder).absolutePath();
    QFile flag(folder + QStringLiteral("/removable"));
    if (!flag.open(QIODevice::ReadOnly)) return false;
    return flag.read(8).trimmed() == "1";
}

}  // namespace detail

bool IsOnRemovableDrive(const std::string& path) {
    if (path.empty()) return false;
    const QStorageInfo storage(Q(path));
    if (!storage.isValid() || !storage.isReady()) return false;
#ifdef Q_OS_WIN
    const QString root = QDir::toNativeSeparators(storage.rootPath());
    const std::wstring native =
        (root.endsWith(QLatin1Char('\\')) ? root : root + QLatin1Char('\\')).toStdWString();
    return GetDriveTypeW(native.c_str()) == DRIVE_REMOVABLE;
#elif defined(Q_OS_LINUX)
    // The mount source, such as "/dev/sdb1" or a link below /dev/disk; anything that is not a
    // device node (a network share, an overlay) cannot be classified and counts as fixed.
    const QString device = QString::fromUtf8(storage.device());
    if (!device.startsWith(QStringLiteral("/dev/"))) return false;
    QString node = QFileInfo(device).canonicalFilePath();
    if (node.isEmpty()) node = device;
    return detail::BlockDeviceIsRemovable("/sys/class/block", S(QFileInfo(node).fileName()));
#else
    return false;
#endif
}

std::string Md5Hex(const std::string& bytes) {
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), QCryptographicHash::Md5);
    return digest.toHex().toStdString();
}

}  // namespace platform
