// The left press on the household canvas: what every press does first, then the current tool's.
#include "editing/shared_tools.h"
#include "house/house_editor.h"
#include "house/house_tools.h"

void OnHouseCanvasLeftPressed(int x, int y, int keys) {
    PressCanvas(HouseEditor(), x, y, keys);
}
