#include "labedit/lab_tools.h"

void PressPenTool(EditorContext&, const CanvasEvent&) {}

bool MovePenStroke(EditorContext&, const CanvasEvent&) {
    return false;
}

bool ReleasePenStroke(EditorContext&, const CanvasEvent&) {
    return false;
}
