// The delete tool's press and the colouring of wires.

#include "board/board_tools.h"

void PressBoardDeleteTool(EditorContext&, const CanvasEvent&) {}

int ColourBoardWireAt(EditorContext&, int, int) {
    return 0;
}

int IsBoardEmpty() {
    return 0;
}
