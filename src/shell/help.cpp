#include "shell/help.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/canvas/picture.h"
#include "shell/shell_state.h"

namespace {

std::string InFolder(const std::string& folder) {
    if (folder.empty()) return HelpFileName;
    const char last = folder.back();
    return folder + (last == '/' || last == '\\' ? "" : "/") + HelpFileName;
}

// The carried manual at `path`: kept when it is already there, written when it is missing or
// differs. False when the file cannot be made to hold exactly the carried bytes.
bool PlaceCarriedCopy(const std::string& path, const std::string& carried) {
    std::string present;
    if (platform::ReadWholeFile(path, present) == 1 && platform::Md5Hex(present) == HelpDigest) return true;
    if (platform::WriteWholeFile(path, carried) != 1) return false;
    // What a write left behind is checked as any file found there is.
    std::string written;
    return platform::ReadWholeFile(path, written) == 1 && platform::Md5Hex(written) == HelpDigest;
}

}  // namespace

std::string PlaceHelpFile() {
    const std::string carried = platform::CarriedBytes(CarriedHelpPath);
    if (platform::Md5Hex(carried) != HelpDigest) return {};
    // A program folder that cannot be written (a system folder, a read-only medium) leaves the
    // manual to the user's own folder, so a changed or damaged file there is never opened.
    if (!ProgramFolder.empty()) {
        const std::string beside = InFolder(ProgramFolder);
        if (PlaceCarriedCopy(beside, carried)) return beside;
    }
    const std::string own = platform::UserDataFolder();
    if (!own.empty()) {
        const std::string path = InFolder(own);
        if (PlaceCarriedCopy(path, carried)) return path;
    }
    return {};
}

void OpenHelp() {
    const std::string path = PlaceHelpFile();
    if (path.empty()) {
        platform::ShowMessage("帮助", "帮助文件无法放到程序所在的文件夹或用户数据文件夹中，不能打开。",
                              platform::IconWarning);
        return;
    }
    // Without a browser or another handler for the file the desktop opens nothing, at once or
    // once its opener has looked: the user is told where the file is, to open it some other way.
    auto tellWhere = [path] {
        platform::ShowMessage("帮助", "没有找到能打开帮助文件的程序。帮助文件在：\n" + path,
                              platform::IconWarning);
    };
    if (platform::OpenWithDesktop(path, tellWhere) != 1) tellWhere();
}
