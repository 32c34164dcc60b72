#pragma once
// The parts of the lab picture drawn over or beside the components: wires, the teacher's
// annotations, arrows and pen drawings, the items a gesture is drawing, the zero-mode mark,
// the flames at a short-circuited source and the powered-time clock.
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/drawn_item_reach.h"
#include "model/records.h"
#include "platform/canvas.h"
#include "platform/list.h"

void DrawLabWires(platform::Canvas& canvas);
// One wire with the marks of its free ends (nothing for a probe joint), and the box its pixels
// lie in, every edge included (empty for a probe joint).
void DrawLabWire(platform::Canvas& canvas, const Wire& w);
void LabWireReach(const Wire& w, int64_t& left, int64_t& top, int64_t& right, int64_t& bottom);
// The annotations, arrows and pen drawings in the order the lab draws them (annotations, arrows,
// pen drawings), those under a dragged layer only while one is dragged.
void DrawLabAnnotations(platform::Canvas& canvas, const DraggedLayer& dragged = {});
void DrawLabArrows(platform::Canvas& canvas, const DraggedLayer& dragged = {});
void DrawLabPenDrawings(platform::Canvas& canvas, const DraggedLayer& dragged = {});
// The annotation, arrow or pen drawing the select tool holds, as the layer a drag moves once it
// has moved.
DraggedLayer LabGrabbedItem();
// The layer's grabbed item drawn shifted by (dx, dy).
void DrawLabDraggedLayer(platform::Canvas& canvas, const DraggedLayer& d, int dx, int dy);
// What lies over the dragged layer, in the lab's order: the annotations after a dragged one, the
// arrows after it, the pen drawings after it, what a gesture is drawing and the powered clock.
// Measured on `canvas`.
std::vector<platform::LyingOver> LabOverDraggedLayer(platform::Canvas& canvas, const DraggedLayer& d);
// About how many pixels the dragged layer's drawing covers.
int64_t LabDraggedLayerInk(const DraggedLayer& d);
// Every pixel the dragged layer may touch where it lies now (only its grabbed item moves).
platform::CanvasBox LabDraggedLayerReach(platform::Canvas& canvas, const DraggedLayer& d);
void DrawLabItemsInProgress(platform::Canvas& canvas);
void DrawZeroModeMark(platform::Canvas& canvas);
void DrawSourceFlames(platform::Canvas& canvas);
// The powered-time clock stands in the top-right corner of what the window shows of the canvas,
// which may be larger than the view and scrolled: that corner, in the canvas's pixels.
Point LabClockCorner();
void DrawPoweredClock(platform::Canvas& canvas);

// "MM:SS.T" of a powered time in milliseconds.
std::string ClockText(int64_t ms);
