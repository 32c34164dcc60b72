/*
 * Accepts presses of the colour and eyedropper tools, changing nothing.
 */
#include "labedit/lab_tools.h"

void PressColourTool(EditorContext&, const CanvasEvent&) {}

void PressEyedropperTool(EditorContext&, const CanvasEvent&) {}
