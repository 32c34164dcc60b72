#pragma once
// The drop-down choosers of the editors' tool panels: a label showing the value, a small arrow
// label beside it and a list hidden until one of the two labels is pressed.
#include "platform/controls.h"

// Opens the list under the label (10 pixels further left), or closes it when it is open; the
// list takes the input focus either way. List and label share one parent.
void ToggleDropDownList(platform::Control& list, const platform::Control& label);
