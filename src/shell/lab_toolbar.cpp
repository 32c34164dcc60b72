#include "shell/lab_toolbar.h"

#include "diagram/diagram_window.h"
#include "editing/shared_tools.h"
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
    ClearLab();
    ResetLabToolToSource();
    // The empty scene is the first step the history can return to.
    LabEditor().RestartHistory();
}

void OpenLabExperiment() {
    if (OpenExperimentFile(Editor::Lab) != 1) return;
    LabEditor().RestartHistory();
}

void OnLabToolbarButton(int index) {
    LabEditor().gesture->annotationEditing = 0;
    CommitAnnotation(LabEditor());
    switch (index) {
        case LabButtonNew:
            NewLabExperiment();
            break;
        case LabButtonOpen:
            OpenLabExperiment();
            break;
        case LabButtonSave:
            SaveExperimentFile(Editor::Lab);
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
            EndProgram(0);
            break;
        default:
            break;
    }
}
