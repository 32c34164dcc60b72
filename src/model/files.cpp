#include "model/files.h"

#include "model/ascii_path.h"
#include "model/editor_port.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "model/seal.h"
#include "platform/dialogs.h"
#include "platform/fatal.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

struct FileDialogTexts {
    const char* openTitle;
    const char* saveTitle;
    const char* openFilter;
    const char* saveFilter;
    const char* extension;
};

const FileDialogTexts& TextsOf(Editor editor) {
    static const FileDialogTexts kTexts[] = {
        {"打开实验文件：", "保存实验文件：", "电路实验文件(*.aie)|*.aie", "电路实验文件(*.aie)|*.aie", "aie"},
        {"打开手绘文件：", "保存手绘文件：", "手绘电路文件(*.aip)|*.aip", "手绘电路文件(*.aip)|*.aip", "aip"},
        {"打开家庭电路文件：", "保存家庭电路文件：", "电路实验文件(*.aij)|*.aij", "家庭电路文件(*.aij)|*.aij",
         "aij"},
    };
    const int n = EditorNumber(editor);
    if (n < 1 || n > 3) platform::FatalListIndex();
    return kTexts[n - 1];
}

const char* const kTitle = "提示";

std::string StartFolder(Editor mode) {
    const std::string& last = LastFolderOfMode(mode);
    // No last folder: the platform dialog starts in the user's own documents.
    return !last.empty() && platform::FolderExists(last) ? last : platform::DocumentsFolder();
}

void Remember(Editor mode, const std::string& path) {
    SplitPath(path, LastFolderOfMode(mode), LastFileOfMode(mode));
}

}  // namespace

std::string& LastFolderOfMode(Editor mode) {
    return *DescriptorOf(mode).lastFolder;
}

std::string& LastFileOfMode(Editor mode) {
    return *DescriptorOf(mode).lastFile;
}

namespace {

// The bytes of a file are given up as soon as they are deciphered: a file near the largest is
// held once, not three times over, while it is read.
LoadStatus LoadSealedBytes(std::string bytes, Editor mode, Scene& scratch, SceneLimit* limit,
                           const PostPort& posts) {
    if (limit) *limit = SceneLimit::None;
    if (bytes.size() > MaxExperimentFileBytes) return LoadStatus::Damaged;
    std::optional<std::string> plain = OpenSealedBytes(bytes, ExperimentFilePassword());
    std::string().swap(bytes);
    if (!plain) return LoadStatus::Damaged;
    size_t zero = plain->find('\0');
    if (zero != std::string::npos) plain->resize(zero);
    std::string sceneText;
    if (text::FromGb18030(*plain, sceneText) != 1) return LoadStatus::Damaged;
    plain.reset();
    DropByteOrderMark(sceneText);
    ParseResult r = ParseSceneText(sceneText, mode, scratch, ReadCheck::File, posts);
    switch (r.status) {
        case ParseStatus::Complete:
            return LoadStatus::Loaded;
        case ParseStatus::Partial:
            return LoadStatus::LoadedPartly;
        case ParseStatus::Rejected:
            if (r.limit == SceneLimit::None) return LoadStatus::Damaged;
            if (limit) *limit = r.limit;
            return LoadStatus::BeyondLimits;
    }
    return LoadStatus::Damaged;
}

}  // namespace

LoadStatus LoadExperimentFile(const std::string& path, Editor mode, Scene& scratch, SceneLimit* limit,
                              const PostPort& posts) {
    if (limit) *limit = SceneLimit::None;
    std::string bytes;
    // A file over the limit is refused by its size, before it costs the time and memory of
    // reading it.
    switch (platform::ReadWholeFile(path, bytes, MaxExperimentFileBytes)) {
        case 1:
            return LoadSealedBytes(std::move(bytes), mode, scratch, limit, posts);
        case -1:
            return LoadStatus::Damaged;
        default:
            return LoadStatus::Unreadable;
    }
}

LoadStatus LoadExperimentBytes(const std::string& bytes, Editor mode, Scene& scratch, SceneLimit* limit,
                               const PostPort& posts) {
    return LoadSealedBytes(bytes, mode, scratch, limit, posts);
}

void DropByteOrderMark(std::string& text) {
    static const std::string_view kMark = "\xEF\xBB\xBF";
    if (text.compare(0, kMark.size(), kMark) == 0) text.erase(0, kMark.size());
}

int DecodeSceneText(std::string bytes, const std::string& name, std::string& sceneText, std::string& why) {
    sceneText.clear();
    why.clear();
    if (bytes.size() > MaxExperimentFileBytes) {
        why = name + " is larger than " + std::to_string(MaxExperimentFileBytes >> 20) + " MiB";
        return 0;
    }
    // Scene texts are UTF-8 in memory and GB18030 in files; either is taken, nothing else is
    // mended into replacement characters. An editor may have put a byte-order mark before it.
    const size_t bad = FirstNonUtf8Byte(bytes);
    if (bad == bytes.size()) {
        sceneText = std::move(bytes);
        DropByteOrderMark(sceneText);
        return 1;
    }
    if (text::FromGb18030(bytes, sceneText) == 1) {
        DropByteOrderMark(sceneText);
        return 1;
    }
    why = name + " is neither UTF-8 nor GB18030 text (byte " + std::to_string(bad) + " is not UTF-8)";
    return 0;
}

int ReadSceneTextFile(const std::string& path, std::string& sceneText, std::string& why) {
    std::string bytes;
    switch (platform::ReadWholeFile(path, bytes, MaxExperimentFileBytes)) {
        case 1:
            return DecodeSceneText(std::move(bytes), path, sceneText, why);
        case -1:
            sceneText.clear();
            why = path + " is larger than " + std::to_string(MaxExperimentFileBytes >> 20) + " MiB";
            return 0;
        default:
            sceneText.clear();
            why = "cannot read " + path;
            return 0;
    }
}

void AdoptScene(Editor mode, Scene& scratch) {
    Scene& target = SceneOfMode(mode);
    // An emptied list takes the one read whole rather than a copy grown member by member beside
    // it: a large file's lists are not held twice while they are taken.
    const auto adopt = [](auto& into, auto& read) {
        if (into.IsEmpty()) {
            into = std::move(read);
            return;
        }
        for (auto& item : read) into.Append(std::move(item));
    };
    adopt(target.components, scratch.components);
    adopt(target.wires, scratch.wires);
    adopt(target.junctions, scratch.junctions);
    adopt(target.annotations, scratch.annotations);
    adopt(target.arrows, scratch.arrows);
    adopt(target.penDrawings, scratch.penDrawings);
    scratch = Scene{};
    RestoreDerivedState(mode);
}

void ShowLoadFailure(LoadStatus status, Editor mode, SceneLimit limit) {
    (void)mode;
    if (status == LoadStatus::BeyondLimits)
        platform::ShowMessage(kTitle, SceneLimitMessage(limit), platform::IconWarning);
    else if (status == LoadStatus::Unreadable)
        platform::ShowMessage(kTitle, "无法读取该文件，请确认文件存在并且可以访问。", platform::IconWarning);
    else if (status == LoadStatus::Damaged)
        platform::ShowMessage(kTitle, "无法打开该文件：文件已损坏，或不是本程序保存的实验文件。",
                              platform::IconWarning);
}

bool RefuseSaveOverSpecialFile(const std::string& path, const std::string& what) {
    if (!platform::IsSpecialFile(path)) return false;
    platform::ShowMessage(kTitle,
                          what + "保存失败：该名称已被文件夹或设备等特殊文件占用，不能替换，请换一个文件名。",
                          platform::IconWarning);
    return true;
}

void ShowPartialLoad() {
    platform::ShowMessage(kTitle, "文件部分内容已损坏，只打开了其中可以读出的部分。", platform::IconWarning);
}

int OpenExperimentFile(Editor mode, const PostPort& posts) {
    const FileDialogTexts& t = TextsOf(mode);
    platform::FileDialogRequest req;
    req.save = false;
    req.title = t.openTitle;
    req.filter = t.openFilter;
    req.defaultExtension = t.extension;
    req.startFolder = StartFolder(mode);
    platform::FileDialogResult chosen = platform::ShowOpenDialog(req);
    if (chosen.cancelled || chosen.path.empty()) return 0;

    // Everything is read before the editor is touched, so a refused file changes nothing.
    Scene scratch;
    SceneLimit limit = SceneLimit::None;
    LoadStatus status = LoadExperimentFile(chosen.path, mode, scratch, &limit, posts);
    if (status != LoadStatus::Loaded && status != LoadStatus::LoadedPartly) {
        ShowLoadFailure(status, mode, limit);
        return 0;
    }
    auto call = [](const std::function<void()>& f) {
        if (f) f();
    };
    // Emptying the editor and analysing what was read each ask for a redraw: the window draws the
    // file once, when this step is over.
    if (mode == Editor::Lab) {
        ClearLab();
        call(TheLabPort.resetTool);
    } else if (mode == Editor::Board) {
        call(TheBoardPort.clear);
        call(TheBoardPort.resetTool);
    } else {
        call(TheHousePort.clear);
        call(TheHousePort.resetTool);
    }
    Remember(mode, chosen.path);
    // What the canvases keep of the old scene's texts goes, so that files opened one after another
    // hold the memory of one, not of all.
    platform::ForgetKeptTexts();
    AdoptScene(mode, scratch);
    if (mode == Editor::Lab)
        call(TheLabPort.analyse);
    else if (mode == Editor::Board)
        call(TheBoardPort.redraw);
    else
        call(TheHousePort.analyse);
    if (status == LoadStatus::LoadedPartly) ShowPartialLoad();
    return 1;
}

namespace {

// The limit the scene goes beyond as its opening would read it from a file, by the same reader;
// None when the file would open. Read without the posts: a junction they would find wrong only
// ends the reading sooner, so without them no limit is missed.
SceneLimit LimitOfSavedScene(Editor mode) {
    Scene scratch;
    return ParseSceneText(SerialiseExperiment(mode), mode, scratch, ReadCheck::File).limit;
}

}  // namespace

int SaveExperimentFile(Editor mode) {
    // A scene that its opening would refuse is not written: the pupil would lose the file.
    if (const SceneLimit limit = LimitOfSavedScene(mode); limit != SceneLimit::None) {
        platform::ShowMessage(kTitle, SceneLimitSaveMessage(limit), platform::IconWarning);
        return 0;
    }
    const FileDialogTexts& t = TextsOf(mode);
    platform::FileDialogRequest req;
    req.save = true;
    req.title = t.saveTitle;
    req.filter = t.saveFilter;
    req.defaultExtension = t.extension;
    req.startFolder = StartFolder(mode);
    req.proposedName = LastFileOfMode(mode);
    platform::FileDialogResult chosen = platform::ShowSaveDialog(req);
    if (chosen.cancelled || chosen.path.empty()) return 0;

    std::string path = chosen.path;
    std::string ending = std::string(".") + t.extension;
    if (!text::EndsWith(text::ToLower(path), ending)) path += ending;
    if (RefuseSaveOverSpecialFile(path, "文件")) return 0;
    if (platform::FileExists(path) &&
        platform::ShowMessage(kTitle, "该文件已存在，是否替换？", platform::IconQuestion,
                              platform::ButtonsYesNo) != platform::AnswerYes)
        return 0;

    // A text that does not convert is a failed save: sealed as nothing, it would replace the
    // file with an empty scene and pass as saved.
    std::string plain, sealed;
    if (text::ToGb18030(SerialiseExperiment(mode), plain) == 1)
        sealed = SealExperimentBytes(plain, ExperimentFilePassword());
    if (sealed.empty() || platform::WriteWholeFile(path, sealed) != 1) {
        platform::ShowMessage(kTitle, "文件保存失败，请确认磁盘空间充足并且有写入权限。",
                              platform::IconWarning);
        return 0;
    }
    Remember(mode, path);
    return 1;
}
