#pragma once
// Where the drawings of the items every editor shares may put pixels, in canvas pixels: an
// annotation written with its first line at a corner, an arrow from its start, a pen drawing with
// its strokes shifted. The drags that draw only what moves take these as the boxes they draw
// again, so each holds every pixel with room to spare (a slanted or bold glyph's overhang, a pen's
// round ends).
#include <cstdint>
#include <string>

#include "model/records.h"
#include "platform/canvas/canvas.h"

// An annotation in its own font, its first line's cell at (x, y). Measured on `canvas`, whose
// font it sets.
platform::CanvasBox AnnotationReach(platform::Canvas& canvas, const Annotation& a, int64_t x, int64_t y);
// An arrow from (x, y) to (x + dx, y + dy) with its head and shaft.
platform::CanvasBox ArrowReach(const Arrow& a, int64_t x, int64_t y);
// Every stroke of a pen drawing, its points shifted by (dx, dy).
platform::CanvasBox PenDrawingReach(const PenDrawing& d, int64_t dx, int64_t dy);
// What is drawn around a corner at (x, y), reaching `before` pixels up and left of it and `after`
// right and down, with a label of at most `pixelsPerByte` per GBK byte of `label` to the right (as
// PlacedOffCanvas counts it).
platform::CanvasBox PlacedReach(int64_t x, int64_t y, int64_t before, int64_t after, const std::string& label,
                                int64_t pixelsPerByte);

// About how many canvas pixels an item's drawing covers: a pen drawing's strokes, their length times
// their width; an arrow's shaft, its length times its width, and its head.
int64_t DrawnInk(const PenDrawing& d);
int64_t DrawnInk(const Arrow& a);
