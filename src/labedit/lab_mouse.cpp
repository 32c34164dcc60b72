#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"

void OnLabCanvasMouseMoved(int x, int y, int keys) {
    LabMousePoint = {x, y};
    DispatchGesture(LabEditor(), &CanvasTool::move, CanvasEvent{x, y, keys, 0});
}

void OnLabCanvasDoubleClicked(int x, int y, int keys) {
    DispatchGesture(LabEditor(), &CanvasTool::doubleClick, CanvasEvent{x, y, keys, 0});
}

void OnLabCanvasRightPressed(int x, int y, int keys) {
    DispatchGesture(LabEditor(), &CanvasTool::rightPress, CanvasEvent{x, y, keys, 0});
}

void OnLabCanvasRightReleased(int, int, int) {}
