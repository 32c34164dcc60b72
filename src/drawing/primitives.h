#pragma once
// Drawing primitives shared by every canvas of the program (lab, board, household, diagram,
// instrument windows and the arrow previews of the panels).
#include <cstdint>
#include <string>
#include <vector>

#include "model/records.h"
#include "platform/canvas/canvas.h"

// Positions may lie anywhere in the 32-bit range. Drawing coordinates are computed from them in
// 64 bits and held within ±kFarCoordinate, which lies far outside every canvas yet far enough
// inside the 32-bit range that a picture's own offsets and the canvas's arithmetic stay in it.
// A shape of bounded size is moved there whole (it stays out of sight); a line or a polygon is
// cut at that bound, so the part that crosses the canvas keeps its course.
inline constexpr int kFarCoordinate = 1 << 22;
int CanvasCoordinate(int64_t v);
// A box computed in 64 bits, held where canvas coordinates are drawn (within twice the far bound:
// a far item's box still holds all of it that is drawn at the bound).
platform::CanvasBox HeldCanvasBox(int64_t left, int64_t top, int64_t right, int64_t bottom);
// Halves away from zero, as the drawing rules mean them: a value like 15·sin 30° that lands a hair
// below .5 in binary still counts as the half it is. Arguments stay well inside ±2^62.
int64_t RoundHalfAway(double v);

// A drawing point computed in 64 bits.
struct WidePoint {
    int64_t x = 0, y = 0;
};

// Whether a shape from (x1, y1) to (x2, y2), widened by `margin` on every side, lies wholly off
// the canvas: what a redraw need not draw.
bool SpanOffCanvas(const platform::Canvas& canvas, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                   int64_t margin);
// Whether what is drawn around a corner at `at` (reaching `before` pixels up and left of it and
// `after` right and down) and its label (at most `pixelsPerByte` per GBK byte of `label`, to the
// right) lies wholly off the canvas.
bool PlacedOffCanvas(const platform::Canvas& canvas, const WidePoint& at, int64_t before, int64_t after,
                     const std::string& label, int64_t pixelsPerByte);

// Sets the canvas pen width (0 draws one pixel) and colour, leaves its pen type, and draws the
// points as one connected line shifted by (dx + dx2, dy + dy2). Fewer than two points draw
// nothing. Returns the number of points.
int DrawPolyline(platform::Canvas& canvas, const List<Point>& points, int penWidth, int32_t penColour,
                 int dx = 0, int dy = 0, int dx2 = 0, int dy2 = 0);
// A line being drawn (a wire's track, a freehand stroke), a piece at a time, each piece a line of
// its own, shifted by (dx, dy): a redraw draws every piece (DrawDraftLine); a move draws only the
// piece its point added (DrawDraftLineEnd) over the picture the last redraw left. Both give the same
// pixels at every ratio: drawn again as one line at each move, the round end the last move drew
// stays under the bend the next one makes of it, a device pixel off one line's bend above a ratio
// of 1. The pen as DrawPolyline sets it.
void DrawDraftLine(platform::Canvas& canvas, const List<Point>& points, int penWidth, int32_t penColour,
                   int dx = 0, int dy = 0);
void DrawDraftLineEnd(platform::Canvas& canvas, const List<Point>& points, int penWidth, int32_t penColour,
                      int dx = 0, int dy = 0);
// The same shifted by a distance computed in 64 bits.
int DrawShiftedPolyline(platform::Canvas& canvas, const List<Point>& points, int penWidth, int32_t penColour,
                        const WidePoint& shift);
// The same for points computed in 64 bits, without a shift.
int DrawWidePolyline(platform::Canvas& canvas, const std::vector<WidePoint>& points, int penWidth,
                     int32_t penColour);

// One arrow from (startX, startY) to its tip (startX + dx, startY + dy). Kind 0: filled head
// of half-angle 20°, the shaft a line below width 4 and a filled band from 4 on; kind 1: open
// head of half-angle 30°, shaft and barbs as lines of the shaft width; any other kind only sets
// the colours. The canvas keeps the pen and brush left here.
void DrawArrow(platform::Canvas& canvas, int kind, int32_t colour, int headLength, int shaftWidth, int startX,
               int startY, int dx, int dy);
// A stored arrow with its start at (x, y), computed in 64 bits: where it lies within the integer
// range, held at the far bound beyond it.
void DrawStoredArrow(platform::Canvas& canvas, const Arrow& a, int64_t x, int64_t y);
// to - from, held within the 32-bit range: the extent of an arrow being drawn between two points.
int ClampedDifference(int32_t to, int32_t from);
