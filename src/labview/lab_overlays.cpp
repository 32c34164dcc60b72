/*
 * Draws the wires, marks, flames and unfinished gestures of the lab canvas, and prepares the
 * dragging of an annotation, arrow or pen drawing. For a drag, LabGrabbedItem tells which item is
 * held, LabDraggedItemLooks gathers what is needed to draw it, and LabOverDraggedLayer lists what
 * must be drawn over it again. Scene items and the grabbed index are read from the shared LabScene
 * and LabGesture, while the display settings are passed in, so that one redraw can use the same
 * settings throughout.
 */
#include "labview/lab_overlays.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "drawing/drawn_items.h"
#include "drawing/primitives.h"
#include "labview/lab_components.h"
#include "labview/pictures.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "model/scene.h"

// The result is the path's bounding box widened on each side. An empty path leaves left far
// greater than right, a box that meets nothing; starting from the 64-bit limits is harmless
// because the widening moves them inwards.
void LabWireReach(const Wire& w, int thickness, int64_t& left, int64_t& top, int64_t& right,
                  int64_t& bottom) {
    left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
    for (const Point& p : w.path) {
        left = std::min<int64_t>(left, p.x);
        right = std::max<int64_t>(right, p.x);
        top = std::min<int64_t>(top, p.y);
        bottom = std::max<int64_t>(bottom, p.y);
    }
    // The margin must cover half the line's width and the free-end marks. For thickness 3 it is
    // 11, while a mark reaches 3 from its point; a larger mark would need a larger margin.
    const int64_t reach = int64_t{thickness} + 8;
    left -= reach, top -= reach, right += reach, bottom += reach;
}

namespace {

constexpr int32_t kCopper = 0x00327FCD;

void FreeEndMark(platform::Canvas& canvas, const Point& p, int thickness) {
    // The right and bottom edges are counted from the left and top ones, so an odd size is kept
    // whole: thickness 4 gives d = 7, from x - 3 to x + 4.
    const int d = thickness + 3;
    const int x = CanvasCoordinate(p.x), y = CanvasCoordinate(p.y);
    canvas.SetPen(platform::PenSolid, 1, kCopper);
    canvas.SetBrush(platform::BrushSolid, kCopper);
    canvas.Ellipse(x - d / 2, y - d / 2, x - d / 2 + d, y - d / 2 + d);
}

// 0 when no part of the wire's line or its free-end marks can fall in the box.
bool WireMayShow(const Wire& w, int thickness, int64_t boxLeft, int64_t boxTop, int64_t boxRight,
                 int64_t boxBottom) {
    int64_t left, top, right, bottom;
    LabWireReach(w, thickness, left, top, right, bottom);
    // The wire's right and bottom are pixels it may touch, hence >=, while the box's right and
    // bottom lie just outside it, hence <.
    return right >= boxLeft && bottom >= boxTop && left < boxRight && top < boxBottom;
}

}  // namespace

// Wires are drawn in scene order, so a later one covers an earlier one where they cross. Those out
// of the canvas's reach are skipped before any drawing.
void DrawLabWires(platform::Canvas& canvas, const LabDisplay& display) {
    for (const Wire& w : LabScene.wires)
        if (!w.path.IsEmpty() && WireMayShow(w, display.switches[DisplaySwitch::WireThickness], 0, 0,
                                             canvas.Width(), canvas.Height()))
            DrawLabWire(canvas, w, display);
}

void DrawLabWire(platform::Canvas& canvas, const Wire& w, const LabDisplay& display) {
    if (w.path.IsEmpty()) return;  // a probe joint: the pens show it
    canvas.SetPenType(platform::PenSolid);
    const int width = display.switches[DisplaySwitch::WireThickness];
    DrawPolyline(canvas, w.path, width, w.colour);
    // An empty end name means that this end is joined to nothing. endA belongs to the first point
    // (lists count from 1) and endB to the last; the marks come after the line so that they lie on
    // it.
    if (w.endA.empty()) FreeEndMark(canvas, w.path[1], width);
    if (w.endB.empty()) FreeEndMark(canvas, w.path.Last(), width);
}

DrawnItems LabDrawnItems() {
    return {LabScene.annotations, LabScene.arrows, LabScene.penDrawings, {}, DragStacking::SceneOrder};
}

// The indexes are tried in a fixed order, so an annotation wins over an arrow and an arrow over a
// pen drawing if more than one is valid. An index that is no longer in its list counts as nothing
// grabbed.
DraggedLayer LabGrabbedItem() {
    const LabGestureState& g = LabGesture;
    if (LabScene.annotations.IsValidIndex(g.dragAnnotationIndex))
        return DraggedLayer::Of(DrawnKind::Annotation, g.dragAnnotationIndex);
    if (LabScene.arrows.IsValidIndex(g.dragArrowIndex))
        return DraggedLayer::Of(DrawnKind::Arrow, g.dragArrowIndex);
    if (LabScene.penDrawings.IsValidIndex(g.dragDrawingIndex))
        return DraggedLayer::Of(DrawnKind::PenDrawing, g.dragDrawingIndex);
    return {};
}

// The corner is looked up in the same items that are handed on, so `d` must be an index into the
// scene as it stands now.
DraggedItemLooks LabDraggedItemLooks(const DraggedLayer& d, const LabDisplay& display) {
    const DrawnItems items = LabDrawnItems();
    return {items, d, StoredCorner(items, d), display.labelFont};
}

std::vector<platform::LyingOver> LabOverDraggedLayer(platform::Canvas& canvas, const DraggedItemLooks& looks,
                                                     const LabViewRecord& view, const LabClockLooks& clock) {
    std::vector<platform::LyingOver> over = OverDraggedItem(canvas, looks);
    // With no item dragged, the list stays as OverDraggedItem gave it, without drafts or clock.
    if (!looks.layer.Any()) return over;
    // What a gesture draws, and the clock, are drawn last, anew wherever a step needs them: from
    // the record the picture was kept with, which a step that composes over it still has.
    over.push_back({kEverywhere,
                    [drafts = view.drafts, display = view.display](platform::Canvas& c, int, int) {
                        // The entry holds its own copies of the drafts and display, so it can
                        // still be drawn after `view` has changed or gone.
                        DrawLabItemsInProgress(c, drafts, display);
                    },
                    false});
    // Added after the drafts, so the clock comes last in the list.
    if (clock.Shows()) over.push_back(ClockLyingOver(clock, view.display.labelFont));
    return over;
}

// The three flags are tested independently, and a draft is drawn when its flag is exactly 1.
void DrawLabItemsInProgress(platform::Canvas& canvas, const LabDrafts& drafts, const LabDisplay& display) {
    canvas.SetPenType(platform::PenSolid);
    if (drafts.wiringInProgress == 1)
        DrawDraftLine(canvas, drafts.wirePath, display.switches[DisplaySwitch::WireThickness], drafts.colour);
    if (drafts.strokeInProgress == 1) DrawStrokeInProgress(canvas, drafts.stroke);
    if (drafts.arrowInProgress == 1)
        DrawArrowInProgress(canvas, drafts.arrow, drafts.arrowStart, drafts.arrowEnd);
}

void DrawZeroModeMark(platform::Canvas& canvas, const LabDisplay& display) {
    if (display.switches[DisplaySwitch::ZeroMode] == 1) canvas.DrawPicture(ZeroModePicture, 2, 2);
}

void DrawSourceFlames(platform::Canvas& canvas, const LabDisplay& display) {
    // This switch works the other way round from ZeroMode: 0 shows the flames and any other value
    // hides them.
    if (display.switches[DisplaySwitch::ShortCircuitWarning] != 0) return;
    for (const Component& c : LabScene.components) {
        if (c.results.SourceShorted != 1 || LabKindOf(c) != kKindSource) continue;
        // One flame for each terminal: a source at (300, 200) with a terminal at offset (20, 10)
        // gets its picture at (303, 160). The sums are in 64 bits because position and offset
        // together may pass the 32-bit range. A shorted source without terminal points draws
        // nothing, yet still ends the search.
        for (const Point& p : SourceTerminalOffsets(c))
            canvas.DrawPicture(FlamePicture, CanvasCoordinate(int64_t{c.x} + p.x - 17),
                               CanvasCoordinate(int64_t{c.y} + p.y - 50));
        return;  // the first shorted source only
    }
}
