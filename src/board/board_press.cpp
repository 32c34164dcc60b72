// The board canvas's left press: the steps every press shares, then the select tool's grab.

#include "board/board_tools.h"

void OnBoardCanvasLeftPressed(int, int, int) {}

void PressBoardSelectTool(EditorContext&, const CanvasEvent&) {}
