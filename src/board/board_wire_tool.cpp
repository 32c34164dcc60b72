// The wire tool's press: starting, bending and ending a wire on the grid.

#include "board/board_tools.h"

void PressBoardWireTool(EditorContext&, const CanvasEvent&) {}
