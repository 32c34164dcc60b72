#pragma once
// The board's texts: a component's display label beside its symbol.
#include "junctions/grid_drawing.h"
#include "model/records.h"
#include "platform/canvas/canvas.h"

// The display label of component `index` (1-based in BoardScene.components) at the place its glyph code
// gives, relative to the top-left corner (x, y) of its block. The circle symbols go by the label's
// GBK width: none for 0, the letter itself for 1, the label inside the circle for 2 (one Chinese
// character), the kind's letter inside and the label beside it for more.
// The form without a view writes the board's scene's with its switches as they are now.
void DrawBoardComponentLabel(platform::Canvas& canvas, const GridPartView& view, int index, int x, int y);
void DrawBoardComponentLabel(platform::Canvas& canvas, int index, int x, int y);
