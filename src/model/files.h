#pragma once
// Opening and saving the editors' experiment files (lab ".aie", board ".aip", household ".aij").
#include <string>

#include "model/editor.h"
#include "model/records.h"
#include "model/scene_limits.h"
#include "model/scene_text.h"

// BeyondLimits: the file holds more than a scene may (scene_limits.h); nothing of it is kept.
enum class LoadStatus { Loaded, LoadedPartly, Unreadable, Damaged, BeyondLimits };

// The largest experiment file that is opened.
inline constexpr size_t MaxExperimentFileBytes = 64u * 1024u * 1024u;

// The scene text of a plain scene file given to a command-line tool, read by one rule for every
// tool: at most MaxExperimentFileBytes (judged before reading), UTF-8 as it stands, else
// GB18030 (the form the program writes); a byte-order mark of either before it is passed over.
// 1 and the text; 0 and, in `why`, the reason in a sentence naming the file ("FILE is ...").
int ReadSceneTextFile(const std::string& path, std::string& sceneText, std::string& why);
// The same rule for bytes already read, named `name` in the reason.
int DecodeSceneText(std::string bytes, const std::string& name, std::string& sceneText, std::string& why);
// A byte-order mark (U+FEFF) at the start of a decoded text taken away.
void DropByteOrderMark(std::string& text);

// Reads, deciphers and parses a file of editor `mode` into the empty scratch scene, its junctions
// checked against `posts`. Shows nothing. A file beyond the scene limits leaves the scratch scene
// empty and says which limit in `limit`.
LoadStatus LoadExperimentFile(const std::string& path, Editor mode, Scene& scratch,
                              SceneLimit* limit = nullptr, const PostPort& posts = {});
// The same for the bytes of a file already read.
LoadStatus LoadExperimentBytes(const std::string& bytes, Editor mode, Scene& scratch,
                               SceneLimit* limit = nullptr, const PostPort& posts = {});
// Moves the scratch records to the end of the editor's (emptied) lists and restores its derived state.
void AdoptScene(Editor mode, Scene& scratch);
// The open dialog of the editor, the file's junctions checked against `posts`; 1 when a file was opened. A
// cancelled dialog or a refused file changes nothing: not the scene, not the last file, not the undo history.
int OpenExperimentFile(Editor mode, const PostPort& posts = {});
// The save dialog of the editor; 1 when the file was written (atomically), 0 when cancelled or failed.
int SaveExperimentFile(Editor mode);
// Whether a save to `path` must be refused because the path (after links) names a folder, a device,
// a FIFO or a socket, which a save would replace; if so, says so ("文件" or "图片" saved, as `what`).
bool RefuseSaveOverSpecialFile(const std::string& path, const std::string& what);
// The message for a failed load; `limit` names what a file beyond the limits holds too much of.
void ShowLoadFailure(LoadStatus status, Editor mode, SceneLimit limit = SceneLimit::None);
// The message after a file was opened in part.
void ShowPartialLoad();

// The editor's last folder (ending in its separator) and last file name.
std::string& LastFolderOfMode(Editor mode);
std::string& LastFileOfMode(Editor mode);
