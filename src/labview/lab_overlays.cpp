#include "labview/lab_overlays.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>

#include "analysis/flask_heating.h"
#include "drawing/drawn_item_reach.h"
#include "drawing/drawn_items.h"
#include "drawing/primitives.h"
#include "labview/display_settings.h"
#include "labview/lab_components.h"
#include "labview/lab_port.h"
#include "labview/lab_view_state.h"
#include "labview/pictures.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "model/scene.h"

void LabWireReach(const Wire& w, int64_t& left, int64_t& top, int64_t& right, int64_t& bottom) {
    left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
    for (const Point& p : w.path) {
        left = std::min<int64_t>(left, p.x);
        right = std::max<int64_t>(right, p.x);
        top = std::min<int64_t>(top, p.y);
        bottom = std::max<int64_t>(bottom, p.y);
    }
    const int64_t reach = int64_t{WireThickness} + 8;
    left -= reach, top -= reach, right += reach, bottom += reach;
}

namespace {

constexpr int32_t kBlack = 0x00000000;
constexpr int32_t kRed = 0x000000FF;
constexpr int32_t kCopper = 0x00327FCD;
constexpr int32_t kPaleYellow = 0x00E1FFFF;
constexpr int32_t kPanelGrey = 0x00F0F0F0;

void FreeEndMark(platform::Canvas& canvas, const Point& p) {
    const int d = WireThickness + 3;
    const int x = CanvasCoordinate(p.x), y = CanvasCoordinate(p.y);
    canvas.SetPen(platform::PenSolid, 1, kCopper);
    canvas.SetBrush(platform::BrushSolid, kCopper);
    canvas.Ellipse(x - d / 2, y - d / 2, x - d / 2 + d, y - d / 2 + d);
}

// 0 when no part of the wire's line or its free-end marks can fall in the box.
bool WireMayShow(const Wire& w, int64_t boxLeft, int64_t boxTop, int64_t boxRight, int64_t boxBottom) {
    int64_t left, top, right, bottom;
    LabWireReach(w, left, top, right, bottom);
    return right >= boxLeft && bottom >= boxTop && left < boxRight && top < boxBottom;
}

}  // namespace

void DrawLabWires(platform::Canvas& canvas) {
    for (const Wire& w : LabScene.wires)
        if (!w.path.IsEmpty() && WireMayShow(w, 0, 0, canvas.Width(), canvas.Height()))
            DrawLabWire(canvas, w);
}

void DrawLabWire(platform::Canvas& canvas, const Wire& w) {
    if (w.path.IsEmpty()) return;  // a probe joint: the pens show it
    canvas.SetPenType(platform::PenSolid);
    DrawPolyline(canvas, w.path, WireThickness, w.colour);
    if (w.endA.empty()) FreeEndMark(canvas, w.path[1]);
    if (w.endB.empty()) FreeEndMark(canvas, w.path.Last());
}

DraggedLayer LabGrabbedItem() {
    DraggedLayer d;
    const LabGestureState& g = LabGesture;
    if (LabScene.annotations.IsValidIndex(g.dragAnnotationIndex))
        d.annotation = g.dragAnnotationIndex;
    else if (LabScene.arrows.IsValidIndex(g.dragArrowIndex))
        d.arrow = g.dragArrowIndex;
    else if (LabScene.penDrawings.IsValidIndex(g.dragDrawingIndex))
        d.drawing = g.dragDrawingIndex;
    return d;
}

void DrawLabAnnotations(platform::Canvas& canvas, const DraggedLayer& dragged) {
    const int last = dragged.annotation ? dragged.annotation - 1 : LabScene.annotations.Count();
    for (int i = 1; i <= last; ++i) {
        const Annotation& a = LabScene.annotations[i];
        WriteAnnotation(canvas, a, a.left, a.top);
    }
}

namespace {

void DrawArrowsFrom(platform::Canvas& canvas, int first, int dx, int dy) {
    for (int i = first; i <= LabScene.arrows.Count(); ++i) {
        const Arrow& a = LabScene.arrows[i];
        DrawStoredArrow(canvas, a, int64_t{a.startX} + dx, int64_t{a.startY} + dy);
    }
}

void DrawPenDrawingsFrom(platform::Canvas& canvas, int first, int dx, int dy) {
    canvas.SetPenType(platform::PenSolid);
    for (int k = first; k <= LabScene.penDrawings.Count(); ++k)
        for (const PenStroke& s : LabScene.penDrawings[k].strokes)
            DrawPolyline(canvas, s.points, s.width, s.colour, dx, dy);
}

}  // namespace

void DrawLabArrows(platform::Canvas& canvas, const DraggedLayer& dragged) {
    if (dragged.annotation) return;  // over the dragged annotation
    const int last = dragged.arrow ? dragged.arrow - 1 : LabScene.arrows.Count();
    for (int i = 1; i <= last; ++i) {
        const Arrow& a = LabScene.arrows[i];
        DrawArrow(canvas, a.kind, a.colour, a.headLength, a.shaftWidth, a.startX, a.startY, a.dx, a.dy);
    }
}

void DrawLabPenDrawings(platform::Canvas& canvas, const DraggedLayer& dragged) {
    if (dragged.annotation || dragged.arrow) return;  // over the dragged item
    canvas.SetPenType(platform::PenSolid);
    const int last = dragged.drawing ? dragged.drawing - 1 : LabScene.penDrawings.Count();
    for (int k = 1; k <= last; ++k)
        for (const PenStroke& s : LabScene.penDrawings[k].strokes)
            DrawPolyline(canvas, s.points, s.width, s.colour);
}

void DrawLabDraggedLayer(platform::Canvas& canvas, const DraggedLayer& d, int dx, int dy) {
    SetUpDraggedLayer(canvas, LabelFont);
    if (d.annotation) {
        const Annotation& a = LabScene.annotations[d.annotation];
        WriteAnnotation(canvas, a, int64_t{a.left} + dx, int64_t{a.top} + dy);
    } else if (d.arrow) {
        const Arrow& a = LabScene.arrows[d.arrow];
        DrawStoredArrow(canvas, a, int64_t{a.startX} + dx, int64_t{a.startY} + dy);
    } else if (d.drawing) {
        for (const PenStroke& s : LabScene.penDrawings[d.drawing].strokes)
            DrawPolyline(canvas, s.points, s.width, s.colour, dx, dy);
    }
}

std::vector<platform::LyingOver> LabOverDraggedLayer(platform::Canvas& canvas, const DraggedLayer& d) {
    std::vector<platform::LyingOver> over;
    if (!d.annotation && !d.arrow && !d.drawing) return over;
    // The annotations after a dragged one, each where it is written.
    for (int i = d.annotation ? d.annotation + 1 : LabScene.annotations.Count() + 1;
         i <= LabScene.annotations.Count(); ++i) {
        const Annotation& a = LabScene.annotations[i];
        over.push_back({AnnotationReach(canvas, a, a.left, a.top),
                        [i](platform::Canvas& c, int dx, int dy) {
                            const Annotation& note = LabScene.annotations[i];
                            WriteAnnotation(c, note, int64_t{note.left} + dx, int64_t{note.top} + dy);
                        },
                        false});
    }
    // The arrows over it, then the pen drawings: shapes.
    const int firstArrow = d.arrow ? d.arrow + 1 : d.annotation ? 1 : LabScene.arrows.Count() + 1;
    if (firstArrow <= LabScene.arrows.Count())
        over.push_back(
            {kEverywhere,
             [firstArrow](platform::Canvas& c, int dx, int dy) { DrawArrowsFrom(c, firstArrow, dx, dy); },
             true});
    const int firstDrawing = d.drawing ? d.drawing + 1 : 1;
    if (firstDrawing <= LabScene.penDrawings.Count())
        over.push_back({kEverywhere,
                        [firstDrawing](platform::Canvas& c, int dx, int dy) {
                            DrawPenDrawingsFrom(c, firstDrawing, dx, dy);
                        },
                        true});
    // What a gesture draws, and the clock, are drawn last, anew wherever a step needs them.
    over.push_back({kEverywhere, [](platform::Canvas& c, int, int) { DrawLabItemsInProgress(c); }, false});
    if (ShowClock == 1 && LabPowered == 1)
        over.push_back({kEverywhere, [](platform::Canvas& c, int, int) { DrawPoweredClock(c); }, false});
    return over;
}

int64_t LabDraggedLayerInk(const DraggedLayer& d) {
    if (d.arrow) return DrawnInk(LabScene.arrows[d.arrow]);
    if (d.drawing) return DrawnInk(LabScene.penDrawings[d.drawing]);
    return 0;
}

platform::CanvasBox LabDraggedLayerReach(platform::Canvas& canvas, const DraggedLayer& d) {
    if (d.annotation) {
        const Annotation& a = LabScene.annotations[d.annotation];
        return AnnotationReach(canvas, a, a.left, a.top);
    }
    if (d.arrow) {
        const Arrow& a = LabScene.arrows[d.arrow];
        return ArrowReach(a, a.startX, a.startY);
    }
    if (d.drawing) return PenDrawingReach(LabScene.penDrawings[d.drawing], 0, 0);
    return {};
}

void DrawLabItemsInProgress(platform::Canvas& canvas) {
    canvas.SetPenType(platform::PenSolid);
    if (LabGesture.wiringInProgress == 1)
        DrawDraftLine(canvas, LabGesture.wirePath, WireThickness, LabToolSettings.colour);
    if (LabGesture.strokeInProgress == 1)
        DrawDraftLine(canvas, LabGesture.strokeDraft.points, LabGesture.strokeDraft.width,
                      LabGesture.strokeDraft.colour);
    if (LabGesture.arrowInProgress == 1) {
        // Both ends come from the mouse on the canvas; a difference beyond the integer range
        // cannot occur and is held at its limit.
        auto difference = [](int32_t to, int32_t from) {
            return static_cast<int>(std::clamp<int64_t>(int64_t{to} - from, INT32_MIN, INT32_MAX));
        };
        DrawArrow(canvas, LabToolSettings.arrowKind, LabToolSettings.colour, LabToolSettings.arrowHeadLength,
                  LabToolSettings.arrowShaftWidth, LabGesture.arrowStart.x, LabGesture.arrowStart.y,
                  difference(LabGesture.arrowEnd.x, LabGesture.arrowStart.x),
                  difference(LabGesture.arrowEnd.y, LabGesture.arrowStart.y));
    }
}

void DrawZeroModeMark(platform::Canvas& canvas) {
    if (ManualZeroing == 1) canvas.DrawPicture(ZeroModePicture, 2, 2);
}

void DrawSourceFlames(platform::Canvas& canvas) {
    if (TextOnlyWarning != 0) return;
    for (const Component& c : LabScene.components) {
        if (c.results.SourceShorted != 1 || LabKindOf(c) != kKindSource) continue;
        for (const Point& p : SourceTerminalOffsets(c))
            canvas.DrawPicture(FlamePicture, CanvasCoordinate(int64_t{c.x} + p.x - 17),
                               CanvasCoordinate(int64_t{c.y} + p.y - 50));
        return;  // the first shorted source only
    }
}

std::string ClockText(int64_t ms) {
    const int64_t t = ms / 100;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld.%lld", static_cast<long long>(t / 600),
                  static_cast<long long>((t / 10) % 60), static_cast<long long>(t % 10));
    return buf;
}

Point LabClockCorner() {
    const platform::Rect shown = LabViewPort.shownCanvasArea();
    if (shown.width > 0) return {shown.left + shown.width, shown.top};
    return {LabFrontCanvas ? LabFrontCanvas->Width() : LabBackCanvasRef().Width(), 0};
}

void DrawPoweredClock(platform::Canvas& canvas) {
    if (ShowClock != 1 || LabPowered != 1) return;
    const auto [w, top] = LabClockCorner();
    canvas.SetPen(platform::PenSolid, 1, kBlack);
    canvas.SetBrush(platform::BrushSolid, kPaleYellow);
    canvas.Rectangle(w - 132, top + 4, w - 4, top + 74);
    canvas.SetFont(platform::FontOf(LabelFont.face, 9, 0));
    canvas.SetTextColour(kBlack);
    canvas.Text(w - 124, top + 8, "通电时间");
    canvas.SetFont(platform::FontOf("Arial", 16, 1));
    canvas.SetTextColour(ClockFrozen == 1 ? kRed : kBlack);
    canvas.Text(w - 124, top + 24, ClockText(FlaskHeatingTimeMs));

    canvas.SetPen(platform::PenSolid, 1, 0x00808080);
    canvas.SetBrush(platform::BrushSolid, kPanelGrey);
    canvas.Rectangle(w - 100, top + 50, w - 36, top + 70);
    canvas.SetFont(platform::FontOf(LabelFont.face, 9, 0));
    canvas.SetTextColour(kBlack);
    const std::string caption = ClockFrozen == 1 ? "恢 复" : "冻 结";
    canvas.Text(w - 68 - canvas.TextWidth(caption) / 2, top + 60 - canvas.TextHeight(caption) / 2, caption);
}
