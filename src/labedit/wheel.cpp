#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"

void OnLabCanvasWheel(int notches) {
    if (LabLeftButtonDown != 0) return;
    DispatchGesture(LabEditor(), &CanvasTool::wheel,
                    CanvasEvent{LabMousePoint.x, LabMousePoint.y, 0, notches});
}
