#pragma once
// Screen services: size, the colour of a screen pixel (the eyedropper), the installed font
// families, the mouse position and the system's default background colour.
#include <cstdint>
#include <string>

#include "platform/list.h"

namespace platform {

int ScreenWidth();
int ScreenHeight();
// Colour 0x00BBGGRR of the screen pixel at (x, y); -1 where the screen cannot be read.
int32_t ReadScreenPixel(int x, int y);
// Every font family once, in the order the system reports them.
TextList FontFamilies();
void MousePosition(int& x, int& y);
// The button-face colour of the system, 0x00BBGGRR.
int32_t DefaultBackgroundColour();

}  // namespace platform
