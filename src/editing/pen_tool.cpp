#include <algorithm>

#include "editing/scene_room.h"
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

// Whether the stroke pressed at the gesture's press time joins the drawing of the stroke before:
// pressed soon enough after its release, and that drawing still there (a stale index would reach
// past the list).
bool JoinsLastDrawing(const GestureState& g, const List<PenDrawing>& drawings) {
    return g.strokeReleaseTime != 0 && g.lastDrawingIndex != 0 &&
           static_cast<double>(g.strokePressTime - g.strokeReleaseTime) - kJoinMs <= 1e-7 &&
           drawings.IsValidIndex(g.lastDrawingIndex);
}

// What the stroke being drawn adds to the scene: its points, and a drawing unless it joins one.
SceneUsage StrokeUsage(const GestureState& g, const List<PenDrawing>& drawings) {
    SceneUsage u = UsageOf(g.strokeDraft);
    u.drawnItems = JoinsLastDrawing(g, drawings) ? 0 : 1;
    return u;
}

// Whether the draft may hold `points` points covering `area` pixels: past the room its press left,
// the stroke ends at the limit, and the moves add nothing until the release. The prompt says so
// once, naming the limit the stroke reached.
bool DraftHasRoom(EditorContext& editor, int64_t points, int64_t area) {
    GestureState& g = *editor.gesture;
    if (points <= g.pointRoom && area <= g.lineAreaRoom) return true;
    const SceneLimit limit = points > g.pointRoom ? SceneLimit::Points : SceneLimit::LineArea;
    if (g.refusedAt != limit) RefuseAtLimit(editor, limit);
    return false;
}

}  // namespace

void PressPenTool(EditorContext& editor, const CanvasEvent& e) {
    GestureState& g = *editor.gesture;
    g.leftButtonDown = 1;
    g.strokePressTime = platform::UptimeMs();
    // The stroke's points are stored from the editor's origin (the lab: none).
    const Point o = editor.origin();
    g.strokeDraft.points.Clear();
    g.strokeDraft.points.Append({e.x - o.x, e.y - o.y});
    g.strokeDraft.colour = editor.settings->colour;
    g.strokeDraft.width = editor.settings->penWidth;
    // A scene without room for the first point, or for a new drawing, takes no stroke; the moves
    // then compare the draft with the room counted here.
    const SceneUsage held = UsageOf(*editor.scene, editor.editor);
    const SceneUsage first = StrokeUsage(g, editor.scene->penDrawings);
    const SceneLimit limit = LimitPassed(held + first);
    if (limit != SceneLimit::None) {
        g.strokeDraft.points.Clear();
        RefuseAtLimit(editor, limit);
        return;
    }
    g.pointRoom = kMostPoints - held.points;
    g.lineAreaRoom = kMostLineArea - held.lineArea;
    g.draftLineArea = first.lineArea;
    g.strokeInProgress = 1;
}

bool MovePenStroke(EditorContext& editor, const CanvasEvent& e) {
    GestureState& g = *editor.gesture;
    if (g.strokeInProgress != 1) return false;
    PenStroke& draft = g.strokeDraft;
    const std::string& mode = editor.settings->lineMode;
    const Point o = editor.origin();
    const int x = e.x - o.x, y = e.y - o.y;
    if (mode == "自由曲线") {
        const int64_t area = draft.points.IsEmpty()
                                 ? LineArea(List<Point>{{x, y}}, draft.width)
                                 : g.draftLineArea + LineArea(draft.points.Last(), {x, y}, draft.width);
        if (!DraftHasRoom(editor, draft.points.Count() + 1, area)) return true;
        // Drawn over the last picture: a long freehand stroke stays smooth without full redraws.
        draft.points.Append({x, y});
        g.draftLineArea = area;
        editor.drawOverPicture(draft.points, draft.width, editor.settings->colour);
        return true;
    }
    // The straight modes move a line that must vanish from its previous place.
    const Point first = draft.points.IsEmpty() ? Point{} : draft.points[1];
    Point second;
    if (mode == "自由直线")
        second = {x, y};
    else if (mode == "垂直线")
        second = {first.x, y};
    else if (mode == "水平线")
        second = {x, first.y};
    else
        return true;
    const int64_t area = LineArea(List<Point>{first, second}, draft.width);
    if (!DraftHasRoom(editor, 2, area)) return true;
    SetSecondPoint(draft, second);
    g.draftLineArea = area;
    editor.redraw();
    return true;
}

bool ReleasePenStroke(EditorContext& editor, const CanvasEvent&) {
    GestureState& g = *editor.gesture;
    if (g.strokeInProgress != 1) return false;
    g.strokeInProgress = 0;
    List<PenDrawing>& drawings = editor.scene->penDrawings;
    if (JoinsLastDrawing(g, drawings)) {
        drawings[g.lastDrawingIndex].strokes.Append(g.strokeDraft);
    } else {
        PenDrawing fresh;
        fresh.strokes.Append(g.strokeDraft);
        drawings.Append(std::move(fresh));
        g.lastDrawingIndex = drawings.Count();
    }
    g.strokeReleaseTime = platform::UptimeMs();
    editor.PushUndoSnapshot();
    // A freehand stroke was drawn a segment at a time over the picture; stored, it is drawn as one
    // line, whose joins the painter fills otherwise than it overlaps the segments' round ends (at a
    // ratio of 1.5 a width-3 line has a device pixel open at a join the segments cover), so the
    // picture is drawn again to show the stroke as it stays.
    editor.redraw();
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
