#pragma once
#include "editing/canvas_tools.h"
// Reshaping the selected wire with the select tool: pulling its free end, or one of its bend
// points, while the rest of the wire follows like a rope. Every move starts again from the copy
// of the path taken at the press.

// The free end of the selected wire (end A when it is free, else end B) follows the mouse fully,
// the other end stays, the points between move in proportion to their place along the path.
void StretchLabWireEnd(EditorContext& editor, int x, int y);

// The grabbed bend point follows the mouse fully, both ends stay.
void DragLabWireBend(EditorContext& editor, int x, int y);
