#pragma once
// Work is never thrown away without a question: the steps that replace or end an editor's scene
// (new, open, exit, the window's close button, the end of the program) ask first when the scene
// changed since it was last started, opened or saved. One rule for every editor.
#include <initializer_list>

#include "editing/canvas_tools.h"

inline constexpr const char* kUnsavedTitle = "提示";

// The question about a changed scene, in the editor's own words.
const char* UnsavedQuestion(Editor editor);

// True when the action may go on. What the user is in the middle of (typed text, a wire being
// drawn) is finished first, as part of the scene. An unchanged scene goes on without a question;
// otherwise 保存 runs the editor's save (a cancelled or failed save stops the action), 不保存 goes
// on and 取消 stops, leaving everything as it was.
bool ConfirmDiscard(EditorContext& editor);
// Leaving the program: each editor in turn, in the order given; the first 取消 (or failed save)
// stops, and the editors asked before it stay as they are too.
bool ConfirmDiscardAll(std::initializer_list<EditorContext*> editors);
// The editor's save dialog; a written file is the scene kept. 1 when written, else 0.
int SaveEditorScene(EditorContext& editor);
// The scene as it stands is where the history begins and the work the user has kept: after new,
// after open and when the editor's window starts. Undo never goes further back than this.
void StartHistoryHere(EditorContext& editor);
