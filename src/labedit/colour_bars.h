#pragma once
// The colour bars at the foot of every tool-panel page, and the pen page's line settings.
#include "platform/controls.h"

// A press at (x, y) on any colour bar: the colour of that pixel of the visible panel's bar
// picture becomes the current colour. Unless a drawing tool (wire, annotation, arrow, pen) is
// active, the colour brush becomes the tool.
void PickLabColour(int x, int y);
// The mouse over any colour bar: the prompt box says what a press on it does with this tool.
void ShowLabColourBarHint();

// An item chosen in either width list or either mode list: both lists show it and close, both
// labels show it, and new strokes take the width, the moves the mode.
void ApplyLabLineWidth(platform::Control& list);
void ApplyLabLineStyle(platform::Control& list);
