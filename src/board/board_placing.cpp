// Placing a component where the placing tool presses.

#include "board/board_tools.h"

void PressBoardPlaceTool(EditorContext&, const CanvasEvent&) {}
