// The press on the household canvas: empty until its tools are written.
#include "house/house_tools.h"

void OnHouseCanvasLeftPressed(int, int, int) {}
