#pragma once
// One board component as its circuit symbol: the picture of its glyph code, its label or kind
// letter, the "P" at a rheostat's slider, and a short stub of lead from the picture out to each
// terminal's grid node. (x, y) is the canvas pixel of the top-left corner of its 2 x 2-cell block.
#include "junctions/grid_drawing.h"
#include "platform/canvas/canvas.h"

// `index` is 1-based in BoardScene.components. A glyph code outside 1..48 draws nothing.
// `index` is 1-based in the view's parts; the forms without a view draw the board's scene with its
// switches as they are now.
void DrawBoardComponent(platform::Canvas& canvas, const GridPartView& view, int index, int x, int y);
void DrawBoardComponent(platform::Canvas& canvas, int index, int x, int y);
void DrawBoardComponentLeads(platform::Canvas& canvas, const GridPartView& view, int index, int x, int y);

// The font of the circle symbols' letters.
void SetBoardLetterFont(platform::Canvas& canvas);
