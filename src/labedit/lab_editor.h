#pragma once
// The apparatus lab as an editor: its context with its tool table, and the handlers of its canvas.
#include "labedit/canvas_tools.h"

// The lab's editor. Its tool rows are in the order the mouse-move dispatch serves gestures.
EditorContext& LabEditor();

// Handler of the left press on 实物前画板 (x, y in canvas pixels; the key state is not used).
void OnLabCanvasLeftPressed(int x, int y, int keys);

// Whether (x, y) lies in the canvas's top-right corner where the powered-time clock and its
// freeze button stand.
bool InLabClockCorner(int x, int y);
