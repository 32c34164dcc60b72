// The board's toolbar and its menus: new, open, save, undo, picture, the board's diagram, the
// way back to the lab, help and close (the display switches' items: board_options.cpp).
#include "board/board_editor.h"
#include "board/board_shell_port.h"
#include "board/board_tools.h"
#include "board/board_window.h"
#include "board/board_window_controls.h"
#include "diagram/diagram_window.h"
#include "editing/shared_tools.h"
#include "editing/unsaved_work.h"
#include "junctions/board_geometry.h"
#include "labview/lab_controls.h"
#include "model/editor_port.h"
#include "model/files.h"
#include "model/picture_export.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "model/undo.h"
#include "platform/window.h"

namespace {

// The toolbar's entries by index; 0, 5 and 9 are separators.
enum BoardToolbarEntry {
    kEntryNew = 1,
    kEntryOpen = 2,
    kEntrySave = 3,
    kEntryUndo = 4,
    kEntryPicture = 6,
    kEntryDiagram = 7,
    kEntryLab = 8,
    kEntryHelp = 10,
    kEntryExit = 11,
};

// The board emptied; its history starts afresh with the empty board, once a changed board was
// kept or let go.
void NewBoard() {
    EditorContext& editor = BoardEditor();
    if (!ConfirmDiscard(editor)) return;
    ClearBoard();
    StartHistoryHere(editor);
}

// The history starts afresh only with a board read from a file: a cancelled question or dialog,
// or a refused file, leaves the board and every step of its history as they were.
void OpenBoard() {
    EditorContext& editor = BoardEditor();
    if (!ConfirmDiscard(editor)) return;
    if (OpenExperimentFile(Editor::Board, PostPort{.board = BoardPostAt, .house = {}}) != 1) return;
    StartHistoryHere(editor);
}

void SaveBoard() {
    SaveEditorScene(BoardEditor());
}

void BackToLab() {
    platform::Window* lab = platform::FindWindow(lab_controls::kWindow);
    if (!lab) return;
    if (lab->State() == platform::StateMinimised)
        lab->SetState(BoardShellPortOf(BoardEditor()).labWindowLastState());
    lab->BringToFront();
}

// The board's scene goes with its window, once a changed board was kept or let go.
void CloseBoard() {
    if (platform::Window* w = platform::FindWindow(board_controls::kWindow)) w->RequestClose();
}

}  // namespace

void OnBoardToolbarButton(int index) {
    // A text being typed becomes part of the board, with its own step, and a wire being drawn
    // ends, before any entry acts.
    BoardEditor().finishInput(BoardEditor());
    switch (index) {
        case kEntryNew:
            NewBoard();
            break;
        case kEntryOpen:
            OpenBoard();
            break;
        case kEntrySave:
            SaveBoard();
            break;
        case kEntryUndo:
            BoardEditor().UndoStep();
            break;
        case kEntryPicture:
            SaveCanvasPicture(EditorNumber(Editor::Board));
            break;
        case kEntryDiagram:
            OnDiagramToolbarButton(EditorNumber(Editor::Board));
            break;
        case kEntryLab:
            BackToLab();
            break;
        case kEntryHelp:
            BoardShellPortOf(BoardEditor()).openHelp();
            break;
        case kEntryExit:
            CloseBoard();
            break;
        default:
            break;
    }
}

void OnBoardMenuToolbarButton(int) {
    // The menu opens after this: a text being typed is kept first.
    CommitTypedText(BoardEditor());
}

void OnBoardNewSelected() {
    NewBoard();
}

void OnBoardOpenSelected() {
    OpenBoard();
}

void OnBoardSaveSelected() {
    SaveBoard();
}

void OnBoardHelpSelected() {
    BoardShellPortOf(BoardEditor()).openHelp();
}

namespace {

// What follows the scene read from a snapshot: the selection, the drawing and the panel (emptied
// when the selection it showed went).
void FollowRestoredBoard(EditorContext& editor, const UndoSnapshot& snapshot, int selectedBefore) {
    const int selected = snapshot.GetInt("当前手绘元件号");
    int& selection = *editor.selectedComponent;
    selection = editor.scene->components.IsValidIndex(selected) ? selected : 0;
    editor.redraw();
    if (selection > 0)
        TheLabPort.showComponentProperties(Editor::Board, selection);
    else if (selectedBefore > 0)
        GridRulesOf(editor).emptyPropertyPanel(editor);
}

}  // namespace

void RestoreBoardSnapshot(EditorContext& editor, const UndoSnapshot& snapshot) {
    // The next pen stroke starts a drawing of its own, however soon it follows.
    GridGestureOf(editor).lastDrawingIndex = 0;
    ParseExperiment(snapshot.GetText(kSnapshotSceneText), Editor::Board);
    FollowRestoredBoard(editor, snapshot, 0);
}

void TakeBackBoardStep(EditorContext& editor, const UndoSnapshot& present) {
    const int selectedBefore = *editor.selectedComponent;
    RestGridGesture(editor);
    PutBackPresentScene(editor, present);
    FollowRestoredBoard(editor, present, selectedBefore);
}
