#include "labedit/lab_tools.h"

void PressDeleteTool(EditorContext&, const CanvasEvent&) {}
