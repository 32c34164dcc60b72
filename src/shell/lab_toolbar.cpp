/*
 * Carries out the main toolbar's commands, which the file menu shares. Each press first commits
 * typed text, then goes to the matching action. Actions that would lose scenes ask about unsaved
 * work before they touch anything, and a refusal leaves all as it was. A new or opened scene
 * starts its own undo history, once it is completely in place.
 */
#include "shell/lab_toolbar.h"

#include "board/board_editor.h"
#include "diagram/diagram_window.h"
#include "editing/shared_tools.h"
#include "editing/unsaved_work.h"
#include "house/house_editor.h"
#include "labedit/lab_editor.h"
#include "labedit/tool_box.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/files.h"
#include "model/picture_export.h"
#include "model/undo.h"
#include "shell/help.h"
#include "shell/shell_port.h"
#include "shell/startup.h"

void NewLabExperiment() {
    if (!ConfirmDiscard(LabEditor())) return;
    // Clearing comes only after the question, as the old scene is gone from here on.
    ClearLab();
    ResetLabToolToSource();
    // The prompt belongs to the scene: the old lab's message must not outlive it.
    if (TheLabPort.analyse) TheLabPort.analyse();
    // The empty scene is the first step the history can return to.
    StartHistoryHere(LabEditor());
}

void OpenLabExperiment() {
    if (!ConfirmDiscard(LabEditor())) return;
    // When no file was opened the function ends here, so the present undo history is kept.
    if (OpenExperimentFile(Editor::Lab) != 1) return;
    StartHistoryHere(LabEditor());
}

bool MayLeaveProgram() {
    // The board's and the household's scenes go with the program too.
    return ConfirmDiscardAll({&LabEditor(), &BoardEditor(), &HouseEditor()});
}

// Only answers whether the window may close; ending the program is left to the caller, whereas
// ExitLab asks the same question and ends it itself.
bool LabMayClose() {
    return MayLeaveProgram();
}

void ExitLab() {
    if (MayLeaveProgram()) EndProgram(0);
}

void OnLabToolbarButton(int index) {
    // Done ahead of the switch so that a save, a picture or an undo step already counts the text
    // just typed.
    CommitTypedText(LabEditor());
    switch (index) {
        case LabButtonNew:
            NewLabExperiment();
            break;
        case LabButtonOpen:
            OpenLabExperiment();
            break;
        case LabButtonSave:
            SaveEditorScene(LabEditor());
            break;
        case LabButtonUndo:
            LabEditor().UndoStep();
            break;
        case LabButtonPicture:
            SaveCanvasPicture(1);
            break;
        case LabButtonDiagram:
            OnDiagramToolbarButton(1);
            break;
        case LabButtonBoard:
            LabShellPort.openBoardWindow();
            break;
        case LabButtonHouse:
            LabShellPort.openHouseWindow();
            break;
        case LabButtonHelp:
            OpenHelp();
            break;
        case LabButtonExit:
            ExitLab();
            break;
        default:
            break;
    }
}
