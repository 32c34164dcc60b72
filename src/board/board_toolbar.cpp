// The board's toolbars and menus: files, undo, picture, diagram, display switches, help.

#include "board/board_tools.h"

void OnBoardToolbarButton(int) {}
void OnBoardMenuToolbarButton(int) {}
void OnBoardNewSelected() {}
void OnBoardOpenSelected() {}
void OnBoardSaveSelected() {}
void OnBoardShowNamesSelected() {}
void OnBoardHideNamesSelected() {}
void OnBoardShowMarksSelected() {}
void OnBoardHideMarksSelected() {}
void OnBoardHelpSelected() {}

void RestoreBoardSnapshot(EditorContext&, const UndoSnapshot&) {}
