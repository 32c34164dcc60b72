#include "house/house_tools.h"

void BindHousePanelHandlers(platform::Window& window) {
    BindHouseFlipLabels(window);
}
void ToggleHouseAnnotationItalic() {}
