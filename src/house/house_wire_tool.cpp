#include "house/house_tools.h"

void PressHouseWireTool(EditorContext&, const CanvasEvent&) {}
bool RightPressHouseWireTool(EditorContext&, const CanvasEvent&) {
    return false;
}
void CancelHouseWire(EditorContext&) {}
void OnHouseCanvasRightPressed(int, int, int) {}
void OnHouseCanvasLostFocus() {}
