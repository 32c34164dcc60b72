#include "junctions/grid_picture.h"

#include <tuple>

namespace {

auto Tie(const GridPictureInputs& in) {
    const GridGestureState& g = in.gesture;
    const ToolSettings& t = in.tools;
    return std::tie(in.scene.components, in.scene.wires, in.scene.junctions, g.wireDraft, g.strokeInProgress,
                    g.strokeDraft, g.arrowInProgress, g.arrowStart, g.arrowEnd, g.panOffset, t.arrowKind,
                    t.colour, t.arrowHeadLength, t.arrowShaftWidth, in.switches, in.labelFont,
                    in.looks.layer);
}

template <typename S>
auto Tie(S& s) {
    return std::tie(s.components, s.wires, s.junctions, s.wireDraft, s.strokeInProgress, s.strokeDraft,
                    s.arrowInProgress, s.arrowStart, s.arrowEnd, s.panOffset, s.arrowKind, s.colour,
                    s.arrowHeadLength, s.arrowShaftWidth, s.switches, s.labelFont, s.layer);
}

}  // namespace

bool GridDragPicture::Same(const GridPictureInputs& now) const {
    // Every drawn item but a dragged one, which moves.
    return Tie(sources_) == Tie(now) && sources_.items.SameBut(now.looks.items, now.looks.layer);
}

void GridDragPicture::Take(const GridPictureInputs& now) {
    Tie(sources_) = Tie(now);
    sources_.items.Keep(now.looks.items);
}

bool GridDragPicture::Compose(platform::Canvas& canvas, const GridPictureInputs& now) {
    return picture_.Held() && Same(now) && picture_.Move(canvas, MovingDraggedItem(canvas, now.looks));
}

void GridDragPicture::KeepAndDraw(platform::Canvas& canvas, const GridPictureInputs& now) {
    Take(now);
    picture_.KeepAndDraw(canvas, MovingDraggedItem(canvas, now.looks), OverDraggedItem(canvas, now.looks));
}

void GridDragPicture::Release() {
    if (!picture_.Held()) return;
    picture_.Release();
    sources_ = Sources();
}

DraggedLayer GridDraggedNow(const Scene& scene, const GridGestureState& g, int component) {
    if (g.arrowMoved == 1 && scene.arrows.IsValidIndex(g.dragArrowIndex))
        return DraggedLayer::Of(DrawnKind::Arrow, g.dragArrowIndex);
    if (g.annotationMoved == 1 && scene.annotations.IsValidIndex(g.dragAnnotationIndex))
        return DraggedLayer::Of(DrawnKind::Annotation, g.dragAnnotationIndex);
    if (g.componentMoved == 1 && g.grabbedComponent > 0 && scene.components.IsValidIndex(component))
        return DraggedLayer::Of(DrawnKind::Part, component);
    if (g.drawingMoved == 1 && scene.penDrawings.IsValidIndex(g.dragDrawingIndex))
        return DraggedLayer::Of(DrawnKind::PenDrawing, g.dragDrawingIndex);
    return {};
}
