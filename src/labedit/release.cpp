#include "editing/shared_tools.h"
#include "labedit/deleting.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"

void OnLabCanvasLeftReleased(int x, int y, int keys) {
    EditorContext& editor = LabEditor();
    LabGestureState& g = LabGestureOf(editor);
    // The release's handlers still see leftButtonDown as it was when the button went up (the
    // whole-scene and slider drags end only after a press that armed a drag); it is 0 once they
    // are done. Everything else a press or a move may have armed is back at rest before they
    // run; the follow lists name wires by index and must not outlive their grab.
    g.leadsStale = 0;
    g.rheostatSliding = 0;
    g.benchSlider1Sliding = 0;
    g.benchSlider2Sliding = 0;
    g.leadWiresA.Clear();
    g.leadWiresB.Clear();
    g.leadWiresC.Clear();
    DispatchGesture(editor, &CanvasTool::release, CanvasEvent{x, y, keys, 0});
    g.leftButtonDown = 0;
}

void RemovePathPointsNear(List<Point>& points, int x, int y, int h) {
    List<Point> kept;
    for (const Point& p : points)
        if (!IsPointWithinReach(p, x, y, h)) kept.Append(p);
    points = std::move(kept);
}
