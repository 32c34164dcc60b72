// The left release on the board canvas: it ends exactly one gesture.

#include "board/board_tools.h"

void OnBoardCanvasLeftReleased(int, int, int) {}

bool ReleaseBoardSelectGesture(EditorContext&, const CanvasEvent&) {
    return false;
}
