#include "junctions/grid_picture.h"

bool GridDragPicture::Same(const GridPictureInputs& now) const {
    // Every drawn item but a dragged one, which moves.
    return sources_.state == now.state && sources_.components == now.scene.components &&
           sources_.wires == now.scene.wires && sources_.junctions == now.scene.junctions &&
           sources_.items.SameBut(now.looks.items, now.looks.layer);
}

void GridDragPicture::Take(const GridPictureInputs& now) {
    sources_.components = now.scene.components;
    sources_.wires = now.scene.wires;
    sources_.junctions = now.scene.junctions;
    sources_.items.Keep(now.looks.items);
    sources_.state = now.state;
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
