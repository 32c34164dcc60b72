#pragma once
// The parts of the lab picture drawn over or beside the components: wires, the teacher's
// annotations, arrows and pen drawings as the lab lays them, the items a gesture is drawing, the zero-mode
// mark and the flames at a short-circuited source (the powered-time clock: powered_clock.h).
#include <cstdint>
#include <vector>

#include "drawing/drawn_items.h"
#include "labview/lab_view_record.h"
#include "labview/powered_clock.h"
#include "model/records.h"
#include "platform/canvas/canvas.h"
#include "platform/list.h"

// The parts drawn from the lab's view record take what they read of it.
void DrawLabWires(platform::Canvas& canvas, const LabDisplay& display);
// One wire with the marks of its free ends (nothing for a probe joint), and the box its pixels
// lie in at that pen width, every edge included (empty for a probe joint).
void DrawLabWire(platform::Canvas& canvas, const Wire& w, const LabDisplay& display);
void LabWireReach(const Wire& w, int thickness, int64_t& left, int64_t& top, int64_t& right, int64_t& bottom);
// The lab's annotations, arrows and pen drawings where they are stored, a dragged one in its place
// among the others.
DrawnItems LabDrawnItems();
// The annotation, arrow or pen drawing the select tool holds, as the layer a drag moves once it
// has moved.
DraggedLayer LabGrabbedItem();
// That layer as the lab shows it, its item where the drag has put it; it reads the lab's scene and
// the display's label font, which must outlive it.
DraggedItemLooks LabDraggedItemLooks(const DraggedLayer& d, const LabDisplay& display);
// What lies over the dragged layer: the drawn items after it in the lab's order, what a gesture is
// drawing as the view record has it, and the powered clock. Measured on `canvas`.
std::vector<platform::LyingOver> LabOverDraggedLayer(platform::Canvas& canvas, const DraggedItemLooks& looks,
                                                     const LabViewRecord& view, const LabClockLooks& clock);
// The wire's track, the stroke and the arrow a gesture is drawing.
void DrawLabItemsInProgress(platform::Canvas& canvas, const LabDrafts& drafts, const LabDisplay& display);
void DrawZeroModeMark(platform::Canvas& canvas, const LabDisplay& display);
void DrawSourceFlames(platform::Canvas& canvas, const LabDisplay& display);
