/*
 * Lets a drag step reuse a kept picture of the scene. GridDraggedNow names the moving item,
 * GridSceneListsOf marks it in its list, and Compose compares the resulting state with the one
 * KeepAndDraw stored; on false the whole scene has to be drawn without the layer and kept anew.
 */
#include "junctions/grid_picture.h"

GridSceneLists GridSceneListsOf(const Scene& scene, const DraggedLayer& dragged) {
    // A dragged part is compared like the others: its stored place changes only at the release, so
    // the moves in between leave the list equal.
    return {SeenList(scene.components),
            SeenList(scene.wires),
            SeenList(scene.junctions),
            SeenList(scene.annotations, dragged.Index(DrawnKind::Annotation)),
            SeenList(scene.arrows, dragged.Index(DrawnKind::Arrow)),
            SeenList(scene.penDrawings, dragged.Index(DrawnKind::PenDrawing))};
}

bool GridDragPicture::Compose(platform::Canvas& canvas, const GridPictureInputs& now) {
    return picture_.Held() && kept_ == now.state &&
           picture_.Move(canvas, MovingDraggedItem(canvas, now.looks));
}

void GridDragPicture::KeepAndDraw(platform::Canvas& canvas, const GridPictureInputs& now) {
    kept_ = now.state;
    picture_.KeepAndDraw(canvas, MovingDraggedItem(canvas, now.looks), OverDraggedItem(canvas, now.looks));
}

void GridDragPicture::Release() {
    if (!picture_.Held()) return;
    picture_.Release();
    kept_ = GridDrawingState();
}

DraggedLayer GridDraggedNow(const Scene& scene, const GridGestureState& g, int component) {
    // The index alone is not enough, since the press already sets it: without the moved flag
    // nothing is lifted into the layer.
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
