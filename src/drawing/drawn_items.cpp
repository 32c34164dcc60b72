#include "drawing/drawn_items.h"

#include <utility>

#include "drawing/drawn_item_reach.h"
#include "platform/text.h"

TextList AnnotationLines(const std::string& text) {
    TextList lines;
    if (text.empty()) return lines;
    lines = text::Split(text, "\r\n");
    if (!lines.IsEmpty() && lines.Last().empty()) lines.RemoveAt(lines.Count());
    return lines;
}

void WriteAnnotation(platform::Canvas& canvas, const Annotation& a, int64_t x, int64_t y) {
    canvas.SetFont(CanvasFontOf(a.font));
    canvas.SetTextColour(a.colour);
    const TextList lines = AnnotationLines(a.text);
    for (int i = 1; i <= lines.Count(); ++i)
        if (!lines[i].empty())
            canvas.Text(CanvasCoordinate(x), CanvasCoordinate(y + int64_t{a.lineHeight} * (i - 1)), lines[i]);
}

namespace {

// The items of `kind` from `first` to `last`, but `skip`, shifted by (dx, dy) from their places.
void DrawRange(platform::Canvas& canvas, const DrawnItems& items, DrawnKind kind, int first, int last,
               int skip, int dx, int dy) {
    const int64_t x = items.origin.x + dx, y = items.origin.y + dy;
    switch (kind) {
        case DrawnKind::Part:
            return;  // the editor's own
        case DrawnKind::Annotation:
            for (int i = first; i <= last; ++i) {
                if (i == skip) continue;
                const Annotation& a = items.annotations[i];
                WriteAnnotation(canvas, a, x + a.left, y + a.top);
            }
            return;
        case DrawnKind::Arrow:
            for (int i = first; i <= last; ++i) {
                if (i == skip) continue;
                const Arrow& a = items.arrows[i];
                DrawStoredArrow(canvas, a, x + a.startX, y + a.startY);
            }
            return;
        case DrawnKind::PenDrawing:
            canvas.SetPenType(platform::PenSolid);
            for (int k = first; k <= last; ++k) {
                if (k == skip) continue;
                for (const PenStroke& s : items.drawings[k].strokes)
                    DrawShiftedPolyline(canvas, s.points, s.width, s.colour, {x, y});
            }
            return;
    }
}

int CountOf(const DrawnItems& items, DrawnKind kind) {
    switch (kind) {
        case DrawnKind::Part:
            return 0;
        case DrawnKind::Annotation:
            return items.annotations.Count();
        case DrawnKind::Arrow:
            return items.arrows.Count();
        case DrawnKind::PenDrawing:
            return items.drawings.Count();
    }
    return 0;
}

// Whether a dragged item of its kind rises over everything else while it moves.
bool RisesOnTop(const DrawnItems& items, DrawnKind kind) {
    switch (items.stacking) {
        case DragStacking::SceneOrder:
            return false;
        case DragStacking::OnTop:
            return kind != DrawnKind::PenDrawing;
    }
    return false;
}

// Of the items of `kind`, those after the dragged layer that lie over it: from the first one on,
// or none (a first past the last).
int FirstOver(const DrawnItems& items, DrawnKind kind, const DraggedLayer& dragged) {
    const int count = CountOf(items, kind);
    if (!dragged.Any() || RisesOnTop(items, dragged.kind)) return count + 1;
    if (dragged.kind == kind) return dragged.index + 1;
    // A kind drawn after the dragged one lies over it whole.
    return kind > dragged.kind ? 1 : count + 1;
}

}  // namespace

void DrawDrawnKind(platform::Canvas& canvas, const DrawnItems& items, DrawnKind kind,
                   const DraggedLayer& dragged) {
    // The dragged item is left out: drawn over the kept picture, in its place or on top.
    const int skip = dragged.Index(kind);
    DrawRange(canvas, items, kind, 1, FirstOver(items, kind, dragged) - 1, skip, 0, 0);
}

void DrawStrokeInProgress(platform::Canvas& canvas, const PenStroke& stroke, Point shift) {
    canvas.SetPenType(platform::PenSolid);
    DrawDraftLine(canvas, stroke.points, stroke.width, stroke.colour, shift.x, shift.y);
}

ArrowLooks ArrowLooksOf(const ToolSettings& tools) {
    return {tools.arrowKind, tools.colour, tools.arrowHeadLength, tools.arrowShaftWidth};
}

void DrawArrowInProgress(platform::Canvas& canvas, const ArrowLooks& looks, Point start, Point end) {
    // Both ends come from the mouse on the canvas; a difference beyond the integer range cannot
    // occur and is held at its limit.
    DrawArrow(canvas, looks.kind, looks.colour, looks.headLength, looks.shaftWidth, start.x, start.y,
              ClampedDifference(end.x, start.x), ClampedDifference(end.y, start.y));
}

WidePoint StoredCorner(const DrawnItems& items, const DraggedLayer& layer) {
    switch (layer.kind) {
        case DrawnKind::Part:
        case DrawnKind::PenDrawing:
            return items.origin;
        case DrawnKind::Annotation: {
            if (!layer.Any()) return items.origin;
            const Annotation& a = items.annotations[layer.index];
            return {items.origin.x + a.left, items.origin.y + a.top};
        }
        case DrawnKind::Arrow: {
            if (!layer.Any()) return items.origin;
            const Arrow& a = items.arrows[layer.index];
            return {items.origin.x + a.startX, items.origin.y + a.startY};
        }
    }
    return items.origin;
}

void SetUpDraggedLayer(platform::Canvas& canvas, const FontRecord& labelFont) {
    canvas.SetPen(platform::PenSolid, 2, 0);
    canvas.SetBrush(platform::BrushSolid, 0);
    canvas.SetTextColour(0);
    canvas.SetFont(CanvasFontOf(labelFont));
}

void DrawDraggedItem(platform::Canvas& canvas, const DraggedItemLooks& looks, int dx, int dy) {
    SetUpDraggedLayer(canvas, looks.labelFont);
    const DraggedLayer& d = looks.layer;
    if (!d.Any()) return;
    const int64_t x = looks.at.x + dx, y = looks.at.y + dy;
    switch (d.kind) {
        case DrawnKind::Part:
            if (looks.part) looks.part(canvas, d.index, CanvasCoordinate(x), CanvasCoordinate(y));
            return;
        case DrawnKind::Annotation:
            WriteAnnotation(canvas, looks.items.annotations[d.index], x, y);
            return;
        case DrawnKind::Arrow:
            DrawStoredArrow(canvas, looks.items.arrows[d.index], x, y);
            return;
        case DrawnKind::PenDrawing:
            DrawRange(canvas, looks.items, DrawnKind::PenDrawing, d.index, d.index, 0, dx, dy);
            return;
    }
}

namespace {

// Every pixel the layer may touch where it lies now (only its grabbed item moves).
platform::CanvasBox DraggedItemReach(platform::Canvas& canvas, const DraggedItemLooks& looks) {
    const DraggedLayer& d = looks.layer;
    if (!d.Any()) return {};
    switch (d.kind) {
        case DrawnKind::Part:
            return PlacedReach(looks.at.x, looks.at.y, looks.partBefore, looks.partAfter,
                               looks.parts ? (*looks.parts)[d.index].label : std::string(),
                               looks.labelPixelsPerByte);
        case DrawnKind::Annotation:
            return AnnotationReach(canvas, looks.items.annotations[d.index], looks.at.x, looks.at.y);
        case DrawnKind::Arrow:
            return ArrowReach(looks.items.arrows[d.index], looks.at.x, looks.at.y);
        case DrawnKind::PenDrawing:
            return PenDrawingReach(looks.items.drawings[d.index], looks.items.origin.x, looks.items.origin.y);
    }
    return {};
}

// About how many pixels the layer's drawing covers; 0 for what is not of shapes alone.
int64_t DraggedItemInk(const DraggedItemLooks& looks) {
    const DraggedLayer& d = looks.layer;
    if (!d.Any()) return 0;
    switch (d.kind) {
        case DrawnKind::Part:
        case DrawnKind::Annotation:
            return 0;
        case DrawnKind::Arrow:
            return DrawnInk(looks.items.arrows[d.index]);
        case DrawnKind::PenDrawing:
            return DrawnInk(looks.items.drawings[d.index]);
    }
    return 0;
}

// Whether the layer is drawn of shapes alone, which a kept picture may shift as drawn once.
bool ShapesOnly(DrawnKind kind) {
    switch (kind) {
        case DrawnKind::Part:
        case DrawnKind::Annotation:
            return false;
        case DrawnKind::Arrow:
        case DrawnKind::PenDrawing:
            return true;
    }
    return false;
}

}  // namespace

platform::MovingThing MovingDraggedItem(platform::Canvas& canvas, const DraggedItemLooks& looks) {
    return {DraggedItemReach(canvas, looks),
            [&looks](platform::Canvas& c, int dx, int dy) { DrawDraggedItem(c, looks, dx, dy); },
            looks.layer.Any() && ShapesOnly(looks.layer.kind), DraggedItemInk(looks)};
}

std::vector<platform::LyingOver> OverDraggedItem(platform::Canvas& canvas, const DraggedItemLooks& looks) {
    std::vector<platform::LyingOver> over;
    const DrawnItems& items = looks.items;
    const DraggedLayer& d = looks.layer;
    if (!d.Any()) return over;
    // The annotations, each where it is written; the arrows, then the pen drawings: shapes, over the
    // whole canvas.
    for (int i = FirstOver(items, DrawnKind::Annotation, d); i <= items.annotations.Count(); ++i) {
        const Annotation& a = items.annotations[i];
        over.push_back({AnnotationReach(canvas, a, items.origin.x + a.left, items.origin.y + a.top),
                        [looks, i](platform::Canvas& c, int dx, int dy) {
                            DrawRange(c, looks.items, DrawnKind::Annotation, i, i, 0, dx, dy);
                        },
                        false});
    }
    for (const DrawnKind kind : {DrawnKind::Arrow, DrawnKind::PenDrawing}) {
        const int first = FirstOver(items, kind, d), last = CountOf(items, kind);
        if (first > last) continue;
        over.push_back({kEverywhere,
                        [looks, kind, first, last](platform::Canvas& c, int dx, int dy) {
                            SetUpDraggedLayer(c, looks.labelFont);
                            DrawRange(c, looks.items, kind, first, last, 0, dx, dy);
                        },
                        true});
    }
    return over;
}

void KeptDrawnItems::Keep(const DrawnItems& now) {
    annotations = now.annotations;
    arrows = now.arrows;
    drawings = now.drawings;
}

namespace {

// Whether two lists are the same but for their item `except`, which a drag moves.
template <typename T>
bool SameExcept(const List<T>& a, const List<T>& b, int except) {
    if (a.Count() != b.Count()) return false;
    for (int i = 1; i <= a.Count(); ++i)
        if (i != except && !(a[i] == b[i])) return false;
    return true;
}

}  // namespace

bool KeptDrawnItems::SameBut(const DrawnItems& now, const DraggedLayer& dragged) const {
    return SameExcept(annotations, now.annotations, dragged.Index(DrawnKind::Annotation)) &&
           SameExcept(arrows, now.arrows, dragged.Index(DrawnKind::Arrow)) &&
           SameExcept(drawings, now.drawings, dragged.Index(DrawnKind::PenDrawing));
}
