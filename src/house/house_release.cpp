#include "house/house_tools.h"

void OnHouseCanvasLeftReleased(int, int, int) {}
bool ReleaseHouseSelectGesture(EditorContext&, const CanvasEvent&) {
    return false;
}
