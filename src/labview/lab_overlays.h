#pragma once
// The parts of the lab picture drawn over or beside the components: wires, the teacher's
// annotations, arrows and pen drawings as the lab lays them, the items a gesture is drawing, the zero-mode
// mark, the flames at a short-circuited source and the powered-time clock.
#include <cstdint>
#include <string>
#include <vector>

#include "drawing/drawn_items.h"
#include "model/records.h"
#include "platform/canvas.h"
#include "platform/list.h"

void DrawLabWires(platform::Canvas& canvas);
// One wire with the marks of its free ends (nothing for a probe joint), and the box its pixels
// lie in, every edge included (empty for a probe joint).
void DrawLabWire(platform::Canvas& canvas, const Wire& w);
void LabWireReach(const Wire& w, int64_t& left, int64_t& top, int64_t& right, int64_t& bottom);
// The lab's annotations, arrows and pen drawings where they are stored, a dragged one in its place
// among the others.
DrawnItems LabDrawnItems();
// The annotation, arrow or pen drawing the select tool holds, as the layer a drag moves once it
// has moved.
DraggedLayer LabGrabbedItem();
// That layer as the lab shows it, its item where the drag has put it; it reads the lab's scene.
DraggedItemLooks LabDraggedItemLooks(const DraggedLayer& d);
// What lies over the dragged layer: the drawn items after it in the lab's order, what a gesture is
// drawing and the powered clock. Measured on `canvas`.
std::vector<platform::LyingOver> LabOverDraggedLayer(platform::Canvas& canvas, const DraggedItemLooks& looks);
// The wire's track, the stroke and the arrow a gesture is drawing.
void DrawLabItemsInProgress(platform::Canvas& canvas);
void DrawZeroModeMark(platform::Canvas& canvas);
void DrawSourceFlames(platform::Canvas& canvas);
// The powered-time clock stands in the top-right corner of what the window shows of the canvas,
// which may be larger than the view and scrolled: that corner, in the canvas's pixels.
Point LabClockCorner();
void DrawPoweredClock(platform::Canvas& canvas);

// "MM:SS.T" of a powered time in milliseconds.
std::string ClockText(int64_t ms);
