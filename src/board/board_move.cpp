// The mouse moving over the board canvas: the prompt's usage text, then the gesture in progress.

#include "board/board_tools.h"

void OnBoardCanvasMouseMoved(int, int, int) {}

bool MoveBoardWireInProgress(EditorContext&, const CanvasEvent&) {
    return false;
}

bool MoveBoardSelectGesture(EditorContext&, const CanvasEvent&) {
    return false;
}

void AppendBoardArrow(int, int) {}
