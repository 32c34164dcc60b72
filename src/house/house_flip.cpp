#include "house/house_tools.h"

void BindHouseFlipLabels(platform::Window&) {}
