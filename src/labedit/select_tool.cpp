#include "labedit/lab_tools.h"

void PressSelectTool(EditorContext&, const CanvasEvent&) {}

bool MoveSelectGesture(EditorContext&, const CanvasEvent&) {
    return false;
}

bool ReleaseSelectGesture(EditorContext&, const CanvasEvent&) {
    return false;
}

bool WheelSelectTool(EditorContext&, const CanvasEvent&) {
    return false;
}
