// Emptying the board, and the snapshots of its undo history.
#include "board/board_editor.h"
#include "board/board_tools.h"
#include "board/board_window_controls.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "model/undo.h"

void ClearBoard() {
    EditorContext& editor = BoardEditor();
    EditorControls& controls = *editor.controls;
    // A lookup that gives null is skipped, so the scene below is emptied even when these boxes are
    // absent.
    for (const char* name : {board_controls::kComponentHelp, board_controls::kAnnotationBox,
                             board_controls::kNameBox, board_controls::kKindBox})
        if (platform::Control* c = BoardControl(name)) c->SetText("");
    controls.setPanelPage(0);
    EmptyGridScene(editor);
    // A pending annotation is dropped with its text.
    controls.hideAnnotationBox();
    // Asked for last, so that the picture is of the emptied scene.
    editor.redraw();
}

UndoSnapshot TakeBoardUndoSnapshot() {
    UndoSnapshot s;
    s.AddText(kSnapshotSceneText, SerialiseExperiment(Editor::Board));
    // FollowRestoredBoard reads the selection back under this same key; an index that is not valid
    // in the restored components becomes 0, no selection.
    s.AddInt("当前手绘元件号", *BoardEditor().selectedComponent);
    return s;
}

void PushBoardUndoSnapshot() {
    BoardEditor().PushUndoSnapshot();
}
