#pragma once
// What a clip reaches at a pixel ratio other than 1: the clip takes whole every device pixel its
// boxes touch (Canvas::SetClip), and such a pixel may hold part of a canvas pixel beside a box.
#include "platform/canvas/canvas.h"

namespace platform {

// The canvas pixels that share a device pixel with the box at the canvas's ratio: the box grown on
// each side whose edge falls inside a device pixel (no side at a ratio of 1 or 2, nor at 1.5 where
// the edge meets a device pixel's). A redraw clipped to the box gives there the pixels a whole
// redraw gives when it draws everything whose drawing meets this reach.
CanvasBox ClipReach(const Canvas& canvas, const CanvasBox& box);

}  // namespace platform
