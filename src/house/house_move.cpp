#include "house/house_tools.h"

void OnHouseCanvasMouseMoved(int, int, int) {}
bool MoveHouseSelectGesture(EditorContext&, const CanvasEvent&) {
    return false;
}
bool MoveHouseWireInProgress(EditorContext&, const CanvasEvent&) {
    return false;
}
bool MoveHouseTestPen(EditorContext&, const CanvasEvent&) {
    return false;
}
