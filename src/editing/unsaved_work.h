#pragma once
// Work is never thrown away without a question: the steps that replace or end an editor's scene
// (new, open, exit, the window's close button) ask first when the scene changed since it was
// last started, opened or saved. One rule for every editor.
#include "editing/canvas_tools.h"

inline constexpr const char* kUnsavedTitle = "提示";
inline constexpr const char* kUnsavedText = "实验已被修改，是否保存？";

// True when the action may go on. An unchanged scene goes on without a question; otherwise
// 保存 runs the editor's save (a cancelled or failed save stops the action), 不保存 goes on and
// 取消 stops, leaving everything as it was.
bool ConfirmDiscard(EditorContext& editor);
// The editor's save dialog; a written file is the scene kept. 1 when written, else 0.
int SaveEditorScene(EditorContext& editor);
