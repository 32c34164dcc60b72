#include "editing/shared_tools.h"
#include "platform/clock.h"

namespace {

// A stroke pressed no later than this after the previous stroke's release joins its drawing.
constexpr double kJoinMs = 1500;

// The straight modes hold the press point and the constrained mouse point.
void SetSecondPoint(PenStroke& draft, Point second) {
    List<Point>& points = draft.points;
    if (points.IsEmpty()) points.Append({});  // the press always puts one there
    points.Resize(2);
    points[2] = second;
}

}  // namespace

void PressPenTool(EditorContext& editor, const CanvasEvent& e) {
    GestureState& g = *editor.gesture;
    g.leftButtonDown = 1;
    g.strokeInProgress = 1;
    g.strokePressTime = platform::UptimeMs();
    // The stroke's points are stored from the editor's origin (the lab: none).
    const Point o = editor.origin();
    g.strokeDraft.points.Clear();
    g.strokeDraft.points.Append({e.x - o.x, e.y - o.y});
    g.strokeDraft.colour = editor.settings->colour;
    g.strokeDraft.width = editor.settings->penWidth;
}

bool MovePenStroke(EditorContext& editor, const CanvasEvent& e) {
    GestureState& g = *editor.gesture;
    if (g.strokeInProgress != 1) return false;
    PenStroke& draft = g.strokeDraft;
    const std::string& mode = editor.settings->lineMode;
    const Point o = editor.origin();
    const int x = e.x - o.x, y = e.y - o.y;
    if (mode == "自由曲线") {
        // Drawn over the last picture: a long freehand stroke stays smooth without full redraws.
        draft.points.Append({x, y});
        editor.drawOverPicture(draft.points, draft.width, editor.settings->colour);
        return true;
    }
    // The straight modes move a line that must vanish from its previous place.
    const Point first = draft.points.IsEmpty() ? Point{} : draft.points[1];
    if (mode == "自由直线")
        SetSecondPoint(draft, {x, y});
    else if (mode == "垂直线")
        SetSecondPoint(draft, {first.x, y});
    else if (mode == "水平线")
        SetSecondPoint(draft, {x, first.y});
    else
        return true;
    editor.redraw();
    return true;
}

bool ReleasePenStroke(EditorContext& editor, const CanvasEvent&) {
    GestureState& g = *editor.gesture;
    if (g.strokeInProgress != 1) return false;
    g.strokeInProgress = 0;
    List<PenDrawing>& drawings = editor.scene->penDrawings;
    const bool joins = g.strokeReleaseTime != 0 && g.lastDrawingIndex != 0 &&
                       static_cast<double>(g.strokePressTime - g.strokeReleaseTime) - kJoinMs <= 1e-7;
    // The drawing to join must still exist: a stale index would reach past the list.
    if (joins && drawings.IsValidIndex(g.lastDrawingIndex)) {
        drawings[g.lastDrawingIndex].strokes.Append(g.strokeDraft);
    } else {
        PenDrawing fresh;
        fresh.strokes.Append(g.strokeDraft);
        drawings.Append(std::move(fresh));
        g.lastDrawingIndex = drawings.Count();
    }
    g.strokeReleaseTime = platform::UptimeMs();
    editor.PushUndoSnapshot();
    return true;
}

void RemovePenStroke(EditorContext& editor, int drawing, int stroke) {
    List<PenDrawing>& drawings = editor.scene->penDrawings;
    List<PenStroke>& strokes = drawings[drawing].strokes;
    strokes.RemoveAt(stroke);
    if (!strokes.IsEmpty()) return;
    drawings.RemoveAt(drawing);
    int& last = editor.gesture->lastDrawingIndex;
    if (last == drawing)
        last = 0;
    else if (last > drawing)
        --last;
}
