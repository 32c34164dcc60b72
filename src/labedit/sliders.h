#pragma once
#include "editing/canvas_tools.h"
// Dragging the slider of a rheostat and the two slider blocks of the wire test bench with the
// select tool. Only the horizontal movement counts; the circuit is analysed at every move.

// The move of the slider grabbed by the press to the mouse's x; false when no slider is grabbed.
bool MoveLabSlider(EditorContext& editor, int x);

// The rheostat's contact lies under (x, y): the 29 pixels of its knob, which travels one pixel
// per percent, over the picture's top 32 pixels.
bool IsOnRheostatKnob(EditorContext& editor, int index, int x, int y);
