#include "house/house_tools.h"

void PlaceHouseItem(EditorContext&, const CanvasEvent&) {}
