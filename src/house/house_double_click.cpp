#include "house/house_tools.h"

void OnHouseCanvasDoubleClicked(int, int, int) {}
bool DoubleClickHouseSelectTool(EditorContext&, const CanvasEvent&) {
    return false;
}
bool DoubleClickHouseWireTool(EditorContext&, const CanvasEvent&) {
    return false;
}
bool DoubleClickHouseDeleteTool(EditorContext&, const CanvasEvent&) {
    return false;
}
