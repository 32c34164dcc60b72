#include "house/house_tools.h"

void PressHouseSelectTool(EditorContext&, const CanvasEvent&) {}
