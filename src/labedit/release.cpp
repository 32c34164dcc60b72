#include "labedit/deleting.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
#include "labedit/shared_tools.h"

void OnLabCanvasLeftReleased(int x, int y, int keys) {
    // The release's handlers still see LabLeftButtonDown as it was when the button went up
    // (the whole-scene and slider drags end only after a press that armed a drag); it is 0
    // once they are done. Everything else a press or a move may have armed is back at rest
    // before they run; the follow lists name wires by index and must not outlive their grab.
    LeadsStale = 0;
    LabRheostatSliding = 0;
    LabBenchSlider1Sliding = 0;
    LabBenchSlider2Sliding = 0;
    LeadWiresA.Clear();
    LeadWiresB.Clear();
    LeadWiresC.Clear();
    DispatchGesture(LabEditor(), &CanvasTool::release, CanvasEvent{x, y, keys, 0});
    LabLeftButtonDown = 0;
}

void AppendLabArrow(int x, int y) {
    AppendArrow(LabEditor(), x, y);
}

void RemovePathPointsNear(List<Point>& points, int x, int y, int h) {
    List<Point> kept;
    for (const Point& p : points)
        if (!IsPointWithinReach(p, x, y, h)) kept.Append(p);
    points = std::move(kept);
}
