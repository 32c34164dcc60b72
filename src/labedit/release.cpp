#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"

void OnLabCanvasLeftReleased(int x, int y, int keys) {
    DispatchGesture(LabEditor(), &CanvasTool::release, CanvasEvent{x, y, keys, 0});
    LabLeftButtonDown = 0;
}

void AppendLabArrow(int, int) {}

void RemovePathPointsNear(List<Point>&, int, int, int) {}
