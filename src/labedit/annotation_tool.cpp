/*
 * Accepts the annotation tool's press and leaves the editor unchanged.
 */
#include "labedit/lab_tools.h"

void PressAnnotationTool(EditorContext&, const CanvasEvent&) {}
