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
    GridGestureState& g = GridGestureOf(editor);
    for (const char* name : {board_controls::kComponentHelp, board_controls::kAnnotationBox,
                             board_controls::kNameBox, board_controls::kKindBox})
        if (platform::Control* c = BoardControl(name)) c->SetText("");
    BoardSelectedComponent = 0;
    BoardWireSerial = 0;
    g.lastDrawingIndex = 0;
    controls.setPanelPage(0);
    for (int& serial : BoardKindSerials) serial = 0;
    BoardScene = Scene();
    g.wireDraft.path.Clear();
    g.wiringInProgress = 0;
    g.leftButtonDown = 0;
    g.componentMoved = 0;
    g.panning = 0;
    g.dragDetached = 0;
    // A pending annotation is dropped with its text.
    controls.hideAnnotationBox();
    RedrawBoard();
}

UndoSnapshot TakeBoardUndoSnapshot() {
    UndoSnapshot s;
    s.AddText("操作文本", SerialiseExperiment(Editor::Board));
    s.AddInt("当前手绘元件号", BoardSelectedComponent);
    return s;
}

void PushBoardUndoSnapshot() {
    BoardEditor().PushUndoSnapshot();
}
