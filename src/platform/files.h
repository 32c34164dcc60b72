#pragma once
// Files, folders and the desktop shell. Paths are UTF-8 texts; folders returned here end
// with "/".
#include <cstddef>
#include <functional>
#include <string>

#include "platform/list.h"

namespace platform {

// 1 and the whole content; 0 and `bytes` empty when the file cannot be read. Only a regular
// file is read (after links): a folder, a FIFO, a device or a socket answers 0 at once, without
// waiting for a writer and without reading a byte.
int ReadWholeFile(const std::string& path, std::string& bytes);
// The same for a file that may hold at most `maxBytes`: -1 and `bytes` empty for a larger one,
// which is judged by its size before anything is read (and, where the size is not known
// beforehand, by reading no more than one byte beyond the limit).
int ReadWholeFile(const std::string& path, std::string& bytes, size_t maxBytes);
// The same for the program's standard input: a regular file there is judged by its size before
// anything is read; a pipe (or a terminal) is read in pieces up to the limit; any other device
// answers 0 at once.
int ReadStandardInput(std::string& bytes, size_t maxBytes);
// 1 when written. The bytes go to a temporary file in the same folder, which then replaces
// the target in one step only once every byte has reached the device; any failure (a full
// disk included) leaves an existing file as it was and answers 0. A link is written through:
// its target gets the bytes. A path that names something other than a regular file
// (IsSpecialFile) is never replaced: 0.
int WriteWholeFile(const std::string& path, const std::string& bytes);
// Whether the path, after links, names something that exists and is not a regular file: a
// folder, a FIFO, a device or a socket. A missing path (or a link to nothing) is not one.
bool IsSpecialFile(const std::string& path);

bool FileExists(const std::string& path);    // an existing file (not a folder)
bool FolderExists(const std::string& path);  // an existing folder
int RemoveFile(const std::string& path);     // 1 when removed
// Marks the file hidden where the file system has such an attribute (elsewhere there is
// nothing to set). 1 when the file exists and carries the mark afterwards (or needs none).
int SetHiddenAttribute(const std::string& path);

// Keeps a copy of the command line for the time before (or without) an application object.
void SetCommandLine(int argc, char** argv);
// The folder of the running program.
std::string ProgramFolder();
// The command-line arguments without the program itself.
TextList CommandLineArguments();
std::string DesktopFolder();
// The user's documents folder (ends with "/"); the home folder where there is none.
std::string DocumentsFolder();
std::string TempFolder();
// A folder of the program's own among the user's data, which the user can write (ends with "/");
// it is created when missing. "" when there is none.
std::string UserDataFolder();
// Tests: the user's data folder is this folder instead ("" ends the redirection).
void UseUserDataFolderForTests(const std::string& folder);

// Opens the file with the desktop's handler for its type. 0 when the file does not exist or
// no handler took it. The desktop is handed the file's URL, never a command line. Where the
// desktop's opener reports only later that it found no handler (its exit status), 1 is answered
// and `failed` runs then, from the event loop.
int OpenWithDesktop(const std::string& path, std::function<void()> failed = {});
// Tests: OpenWithDesktop hands the URL ("file:///…") to this instead of the desktop; its answer
// is taken as the desktop's. An empty function restores the desktop.
void UseDesktopOpenerForTests(std::function<bool(const std::string& url)> opener);
// True when the path lies on a drive that the system reports as removable; a path that
// cannot be classified is not removable.
bool IsOnRemovableDrive(const std::string& path);

// 32 lowercase hexadecimal digits.
std::string Md5Hex(const std::string& bytes);

namespace detail {
// Whether the block device `deviceName` (such as "sdb1" or "sdb") is removable, judged from
// the kernel's block-device folder `sysClassBlock` (normally "/sys/class/block"). A
// partition answers for its disk.
bool BlockDeviceIsRemovable(const std::string& sysClassBlock, const std::string& deviceName);
}  // namespace detail

}  // namespace platform
