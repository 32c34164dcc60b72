/*
 * Arrow handlers that change nothing; answering false lets dispatch ask later tools.
 */
#include "labedit/lab_tools.h"

void PressArrowTool(EditorContext&, const CanvasEvent&) {}

bool MoveArrowInProgress(EditorContext&, const CanvasEvent&) {
    return false;
}

bool ReleaseArrow(EditorContext&, const CanvasEvent&) {
    return false;
}
