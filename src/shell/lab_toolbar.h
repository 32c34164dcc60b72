#pragma once
// The lab toolbar 实物工具条: the lab's documents (new, open, save, undo, save picture), the
// other work areas (diagram, board, household), help and the end of the program.

// The buttons by their index (0, 5 and 10 are separators).
enum LabToolbarButtonIndex {
    LabButtonNew = 1,
    LabButtonOpen = 2,
    LabButtonSave = 3,
    LabButtonUndo = 4,
    LabButtonPicture = 6,
    LabButtonDiagram = 7,
    LabButtonBoard = 8,
    LabButtonHouse = 9,
    LabButtonHelp = 11,
    LabButtonExit = 12,
};

// Keeps an annotation being typed, then acts by the button.
void OnLabToolbarButton(int index);

// New, open and exit first ask whether to keep a lab changed since it was started, opened or
// saved; a cancelled question (or a cancelled or failed save) leaves everything as it was.
// New: the lab emptied, the power source the tool, the history only the empty scene.
void NewLabExperiment();
// Open: only a file that was opened starts a new history; a cancelled or refused one changes
// nothing, the history included.
void OpenLabExperiment();
// Whether the program may end: the lab, the board and the household each asked about in turn
// when changed; false (a 取消, or a save cancelled or failed) keeps the program and every scene.
bool MayLeaveProgram();
// Exit: the program ends.
void ExitLab();
// The close button of the main window: asks as exit does; false keeps the window open.
bool LabMayClose();
