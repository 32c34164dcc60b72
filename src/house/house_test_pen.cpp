#include "house/house_tools.h"

void PressHouseTestPen(EditorContext&, const CanvasEvent&) {}
