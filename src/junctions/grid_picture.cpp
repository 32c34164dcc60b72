#include "junctions/grid_picture.h"

#include <tuple>
#include <vector>

#include "drawing/primitives.h"
#include "labview/lab_view_state.h"

namespace {

auto Tie(const GridPictureInputs& in) {
    const GridGestureState& g = in.gesture;
    const ToolSettings& t = in.tools;
    return std::tie(in.scene.components, in.scene.wires, in.scene.junctions, in.scene.annotations,
                    in.scene.arrows, g.wireDraft, g.strokeInProgress, g.strokeDraft, g.arrowInProgress,
                    g.arrowStart, g.arrowEnd, g.panOffset, t.arrowKind, t.colour, t.arrowHeadLength,
                    t.arrowShaftWidth, in.switches, in.labelFont, in.layer);
}

template <typename S>
auto Tie(S& s) {
    return std::tie(s.components, s.wires, s.junctions, s.annotations, s.arrows, s.wireDraft,
                    s.strokeInProgress, s.strokeDraft, s.arrowInProgress, s.arrowStart, s.arrowEnd,
                    s.panOffset, s.arrowKind, s.colour, s.arrowHeadLength, s.arrowShaftWidth, s.switches,
                    s.labelFont, s.layer);
}

// The drawings from `first` to `last` shifted by (dx, dy).
void DrawDrawings(platform::Canvas& canvas, const GridLayerLooks& looks, int first, int last, int dx,
                  int dy) {
    const GridGestureState& g = looks.gesture;
    for (int k = first; k <= last; ++k)
        for (const PenStroke& s : looks.scene.penDrawings[k].strokes)
            DrawPolyline(canvas, s.points, s.width, s.colour, looks.grid.left + dx, looks.grid.top + dy,
                         g.panOffset.x, g.panOffset.y);
}

// The layer's grabbed item shifted by (dx, dy), the canvas set up as for every layer.
void DrawLayer(platform::Canvas& canvas, const GridLayerLooks& looks, const DraggedLayer& d, int dx, int dy) {
    const GridGestureState& g = looks.gesture;
    const Scene& scene = looks.scene;
    SetUpDraggedLayer(canvas, LabelFont);
    const int x = CanvasCoordinate(int64_t{g.dragPosition.x} + dx),
              y = CanvasCoordinate(int64_t{g.dragPosition.y} + dy);
    if (d.drawing) {
        DrawDrawings(canvas, looks, d.drawing, d.drawing, dx, dy);
    } else if (d.arrow) {
        DrawStoredArrow(canvas, scene.arrows[d.arrow], x, y);
    } else if (d.annotation) {
        looks.annotation(canvas, scene.annotations[d.annotation], x, y);
    } else if (d.component) {
        looks.component(canvas, d.component, x, y);
    }
}

// Every pixel the layer may touch where it lies now; of a drawing's layer only the dragged drawing
// moves.
platform::CanvasBox LayerReach(platform::Canvas& canvas, const GridLayerLooks& looks, const DraggedLayer& d) {
    const GridGestureState& g = looks.gesture;
    const Scene& scene = looks.scene;
    const Point at = g.dragPosition;
    if (d.drawing)
        return PenDrawingReach(scene.penDrawings[d.drawing], int64_t{looks.grid.left} + g.panOffset.x,
                               int64_t{looks.grid.top} + g.panOffset.y);
    if (d.arrow) return ArrowReach(scene.arrows[d.arrow], at.x, at.y);
    if (d.annotation) return AnnotationReach(canvas, scene.annotations[d.annotation], at.x, at.y);
    if (d.component)
        return PlacedReach(at.x, at.y, looks.partBefore, looks.partAfter, scene.components[d.component].label,
                           looks.labelPixelsPerByte);
    return {};
}

// The dragged layer as the kept picture moves it. The looks are the caller's, for the step.
platform::MovingThing DraggedThing(platform::Canvas& canvas, const GridLayerLooks& looks,
                                   const DraggedLayer& d) {
    const int64_t ink = d.drawing ? DrawnInk(looks.scene.penDrawings[d.drawing])
                        : d.arrow ? DrawnInk(looks.scene.arrows[d.arrow])
                                  : 0;
    return MovingDraggedLayer(
        d, LayerReach(canvas, looks, d), ink,
        [&looks, d](platform::Canvas& c, int dx, int dy) { DrawLayer(c, looks, d, dx, dy); });
}

// What lies over the dragged layer: the drawings after a dragged drawing, which stay where they are.
// Kept with the picture, so it holds its own copy of the looks.
std::vector<platform::LyingOver> OverDraggedLayer(const GridLayerLooks& looks, const DraggedLayer& d) {
    if (!d.drawing || d.drawing >= looks.scene.penDrawings.Count()) return {};
    return {{kEverywhere,
             [looks, d](platform::Canvas& c, int dx, int dy) {
                 SetUpDraggedLayer(c, LabelFont);
                 DrawDrawings(c, looks, d.drawing + 1, looks.scene.penDrawings.Count(), dx, dy);
             },
             true}};
}

}  // namespace

bool GridDragPicture::Same(const GridPictureInputs& now) const {
    if (!(Tie(sources_) == Tie(now))) return false;
    // Every drawing but a dragged one, which moves: those after it are kept on a layer of their own.
    const List<PenDrawing>& drawings = now.scene.penDrawings;
    if (sources_.drawings.Count() != drawings.Count()) return false;
    for (int i = 1; i <= drawings.Count(); ++i)
        if (i != now.layer.drawing && !(sources_.drawings[i] == drawings[i])) return false;
    return true;
}

void GridDragPicture::Take(const GridPictureInputs& now) {
    Tie(sources_) = Tie(now);
    sources_.drawings = now.scene.penDrawings;
}

bool GridDragPicture::Compose(platform::Canvas& canvas, const GridPictureInputs& now) {
    return picture_.Held() && Same(now) && picture_.Move(canvas, DraggedThing(canvas, now.looks, now.layer));
}

void GridDragPicture::KeepAndDraw(platform::Canvas& canvas, const GridPictureInputs& now) {
    Take(now);
    picture_.KeepAndDraw(canvas, DraggedThing(canvas, now.looks, now.layer),
                         OverDraggedLayer(now.looks, now.layer));
}

void GridDragPicture::Release() {
    if (!picture_.Held()) return;
    picture_.Release();
    sources_ = Sources();
}

DraggedLayer GridDraggedNow(const Scene& scene, const GridGestureState& g, int component) {
    DraggedLayer d;
    if (g.arrowMoved == 1 && scene.arrows.IsValidIndex(g.dragArrowIndex))
        d.arrow = g.dragArrowIndex;
    else if (g.annotationMoved == 1 && scene.annotations.IsValidIndex(g.dragAnnotationIndex))
        d.annotation = g.dragAnnotationIndex;
    else if (g.componentMoved == 1 && g.grabbedComponent > 0 && scene.components.IsValidIndex(component))
        d.component = component;
    else if (g.drawingMoved == 1 && scene.penDrawings.IsValidIndex(g.dragDrawingIndex))
        d.drawing = g.dragDrawingIndex;
    return d;
}
