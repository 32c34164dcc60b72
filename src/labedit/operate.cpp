#include "labedit/lab_tools.h"

bool DoubleClickSelectTool(EditorContext&, const CanvasEvent&) {
    return false;
}

bool DoubleClickDeleteTool(EditorContext&, const CanvasEvent&) {
    return false;
}
