#pragma once
#include "editing/canvas_tools.h"
// The colour tool's step for the lab's wires.

// Gives the current colour to the first wire with a path point within 15 pixels of (x, y) in
// both axes and redraws; 1 when it coloured one. Nothing electrical changes, so nothing is
// analysed, and the selection and the wire grabs stay.
int ColourLabWireAt(EditorContext& editor, int x, int y);
