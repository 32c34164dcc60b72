#include "house/house_view.h"
#include "model/house_state.h"

void RedrawHouse() {}
void ConnectHouseRedraw() {}
void DrawHouseGridLine(platform::Canvas&, const Point&, const Point&) {}
void DrawHouseAnnotation(platform::Canvas&, const Annotation&, int, int, int) {}
void DrawHouseComponent(platform::Canvas&, int, int, int) {}
void DrawHouseComponentLabel(platform::Canvas&, int, int, int) {}
void DrawHouseTerminalTicks(platform::Canvas&, int, int, int) {}
void OnMeterDiscTick() {}
void LoadHousePictures() {}
void ReleaseHousePictures() {}
