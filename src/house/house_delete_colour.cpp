#include "house/house_tools.h"

void PressHouseDeleteTool(EditorContext&, const CanvasEvent&) {}
int ColourHouseWireAt(EditorContext&, int, int) {
    return 0;
}
