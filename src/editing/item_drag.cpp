#include "editing/item_drag.h"

#include "editing/shared_tools.h"
#include "model/scene_limits.h"

namespace {

// The offset of the mouse from the press point.
Point Offset(const GestureState& g, int x, int y) {
    return {x - g.arrowStart.x, y - g.arrowStart.y};
}

// Each point of `to` becomes the same point of `from` shifted; `from` has the same shape. A drag
// holds every position where a file can keep it (scene_limits.h), far as the item may lie.
void ShiftPoints(const List<Point>& from, List<Point>& to, int dx, int dy) {
    to.Clear();
    for (const Point& p : from) to.Append({ShiftedWithinReach(p.x, dx), ShiftedWithinReach(p.y, dy)});
}

void ShiftDrawing(const PenDrawing& from, PenDrawing& to, int dx, int dy) {
    for (int j = 1; j <= to.strokes.Count() && j <= from.strokes.Count(); ++j)
        ShiftPoints(from.strokes[j].points, to.strokes[j].points, dx, dy);
}

}  // namespace

bool GrabDrawnItem(EditorContext& editor, int x, int y, const std::function<int(int, int)>& annotationAt,
                   Point origin) {
    GestureState& g = *editor.gesture;
    Scene& s = *editor.scene;
    int drawing = 0, stroke = 0;
    g.dragDrawingIndex = g.dragArrowIndex = g.dragAnnotationIndex = 0;
    if (FindPenStrokeAt(x, y, s.penDrawings, drawing, stroke, origin.x, origin.y) != 0 &&
        s.penDrawings.IsValidIndex(drawing)) {
        g.dragDrawingIndex = drawing;
        g.dragDrawing = s.penDrawings[drawing];
        return true;
    }
    g.dragArrowIndex = FindArrowAt(s.arrows, x, y, origin.x, origin.y);
    if (s.arrows.IsValidIndex(g.dragArrowIndex)) {
        const Arrow& a = s.arrows[g.dragArrowIndex];
        g.dragOrigin = {a.startX, a.startY};
        return true;
    }
    g.dragArrowIndex = 0;
    g.dragAnnotationIndex = annotationAt ? annotationAt(x, y) : 0;
    if (s.annotations.IsValidIndex(g.dragAnnotationIndex)) {
        const Annotation& a = s.annotations[g.dragAnnotationIndex];
        g.dragOrigin = {a.left, a.top};
        return true;
    }
    g.dragAnnotationIndex = 0;
    return false;
}

void PlaceDrawnItem(EditorContext& editor, Point d) {
    const GestureState& g = *editor.gesture;
    Scene& s = *editor.scene;
    if (g.dragDrawingIndex > 0) {
        if (s.penDrawings.IsValidIndex(g.dragDrawingIndex))
            ShiftDrawing(g.dragDrawing, s.penDrawings[g.dragDrawingIndex], d.x, d.y);
    } else if (g.dragArrowIndex > 0) {
        if (s.arrows.IsValidIndex(g.dragArrowIndex)) {
            Arrow& a = s.arrows[g.dragArrowIndex];
            a.startX = ShiftedWithinReach(g.dragOrigin.x, d.x);
            a.startY = ShiftedWithinReach(g.dragOrigin.y, d.y);
        }
    } else if (s.annotations.IsValidIndex(g.dragAnnotationIndex)) {
        Annotation& a = s.annotations[g.dragAnnotationIndex];
        a.left = ShiftedWithinReach(g.dragOrigin.x, d.x);
        a.top = ShiftedWithinReach(g.dragOrigin.y, d.y);
    }
}

bool MoveDrawnItem(EditorContext& editor, int x, int y) {
    GestureState& g = *editor.gesture;
    if (g.dragDrawingIndex <= 0 && g.dragArrowIndex <= 0 && g.dragAnnotationIndex <= 0) return false;
    const Point d = Offset(g, x, y);
    const bool away = d.x != 0 || d.y != 0;
    // Back on the press point the item must be back at its place too, not where the previous
    // move left it; when it never left, there is nothing to do.
    if (!away && g.dragChanged != 1) return true;
    g.dragChanged = away ? 1 : 0;
    PlaceDrawnItem(editor, d);
    editor.redraw();
    return true;
}

bool ReleaseDrawnItem(EditorContext& editor) {
    GestureState& g = *editor.gesture;
    if (g.dragDrawingIndex >= 1) {
        g.dragDrawingIndex = 0;
        g.dragDrawing = PenDrawing{};
    } else if (g.dragArrowIndex >= 1) {
        g.dragArrowIndex = 0;
    } else if (g.dragAnnotationIndex >= 1) {
        g.dragAnnotationIndex = 0;
    } else {
        return false;
    }
    // The moves have drawn the item at its place, over everything else: drawn again, it goes back
    // among the others.
    editor.redraw();
    PushSnapshotIfDragChanged(editor);
    return true;
}

void KeepDrawnItemsBase(EditorContext& editor) {
    GestureState& g = *editor.gesture;
    g.moveBaseAnnotations = editor.scene->annotations;
    g.moveBaseArrows = editor.scene->arrows;
    g.moveBasePenDrawings = editor.scene->penDrawings;
}

void ShiftDrawnItemsFromBase(EditorContext& editor, int dx, int dy) {
    const GestureState& g = *editor.gesture;
    Scene& s = *editor.scene;
    // The lists cannot change between the press and the release; the bounds only guard the copies.
    for (int i = 1; i <= s.annotations.Count() && i <= g.moveBaseAnnotations.Count(); ++i) {
        s.annotations[i].left = ShiftedWithinReach(g.moveBaseAnnotations[i].left, dx);
        s.annotations[i].top = ShiftedWithinReach(g.moveBaseAnnotations[i].top, dy);
    }
    for (int i = 1; i <= s.arrows.Count() && i <= g.moveBaseArrows.Count(); ++i) {
        s.arrows[i].startX = ShiftedWithinReach(g.moveBaseArrows[i].startX, dx);
        s.arrows[i].startY = ShiftedWithinReach(g.moveBaseArrows[i].startY, dy);
    }
    for (int i = 1; i <= s.penDrawings.Count() && i <= g.moveBasePenDrawings.Count(); ++i)
        ShiftDrawing(g.moveBasePenDrawings[i], s.penDrawings[i], dx, dy);
}

void ForgetDrawnItemsBase(EditorContext& editor) {
    GestureState& g = *editor.gesture;
    g.moveBaseAnnotations.Clear();
    g.moveBaseArrows.Clear();
    g.moveBasePenDrawings.Clear();
}

void PushSnapshotIfDragChanged(EditorContext& editor) {
    if (editor.gesture->dragChanged != 1) return;
    editor.gesture->dragChanged = 0;
    editor.PushUndoSnapshot();
}
