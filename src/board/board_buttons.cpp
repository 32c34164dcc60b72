// The board canvas's double click, right button and loss of focus, the prompt box, and ending a wire.

#include "board/board_tools.h"

void OnBoardCanvasDoubleClicked(int, int, int) {}
void OnBoardCanvasRightPressed(int, int, int) {}
void OnBoardCanvasLostFocus() {}
void OnBoardPromptBoxPressed() {}
void OnBoardAnnotationBoxRightPressed() {}

bool DoubleClickBoardSelectTool(EditorContext&, const CanvasEvent&) {
    return false;
}

bool DoubleClickBoardDeleteTool(EditorContext&, const CanvasEvent&) {
    return false;
}

void EndBoardWire() {}

int BoardRheostatFreeEnd(int) {
    return 0;
}

int StateOfGlyph(int) {
    return 0;
}
