// Empty until the household's canvas tools and side-panel handlers are written.
#include "house/house_tools.h"

void OnHouseCanvasLeftPressed(int, int, int) {}
void OnHouseCanvasLeftReleased(int, int, int) {}
void OnHouseCanvasMouseMoved(int, int, int) {}
void OnHouseCanvasDoubleClicked(int, int, int) {}
void OnHouseCanvasRightPressed(int, int, int) {}
void OnHouseCanvasLostFocus() {}

void PressHouseSelectTool(EditorContext&, const CanvasEvent&) {}
bool MoveHouseSelectGesture(EditorContext&, const CanvasEvent&) {
    return false;
}
bool ReleaseHouseSelectGesture(EditorContext&, const CanvasEvent&) {
    return false;
}
bool DoubleClickHouseSelectTool(EditorContext&, const CanvasEvent&) {
    return false;
}
void PressHouseWireTool(EditorContext&, const CanvasEvent&) {}
bool MoveHouseWireInProgress(EditorContext&, const CanvasEvent&) {
    return false;
}
bool RightPressHouseWireTool(EditorContext&, const CanvasEvent&) {
    return false;
}
bool DoubleClickHouseWireTool(EditorContext&, const CanvasEvent&) {
    return false;
}
void CancelHouseWire(EditorContext&) {}
void PressHouseDeleteTool(EditorContext&, const CanvasEvent&) {}
bool DoubleClickHouseDeleteTool(EditorContext&, const CanvasEvent&) {
    return false;
}
void PressHouseTestPen(EditorContext&, const CanvasEvent&) {}
bool MoveHouseTestPen(EditorContext&, const CanvasEvent&) {
    return false;
}
void PlaceHouseItem(EditorContext&, const CanvasEvent&) {}
int ColourHouseWireAt(EditorContext&, int, int) {
    return 0;
}

void BindHousePanelHandlers(platform::Window&) {}
void ToggleHouseAnnotationItalic() {}
