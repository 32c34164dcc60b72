#include "labedit/lab_tools.h"

void PressWireTool(EditorContext&, const CanvasEvent&) {}

bool MoveWireInProgress(EditorContext&, const CanvasEvent&) {
    return false;
}

void CancelLabWire() {}
