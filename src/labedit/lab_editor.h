#pragma once
// The apparatus lab as an editor: its context with its tool table, and the handlers of its canvas.
#include "editing/canvas_tools.h"
#include "model/editor_state.h"

// The main window's controls that the lab's tools act on; the main window fills them when it is
// created. There is one main window, so there is one of these.
extern EditorControls TheLabControls;

// The lab's editor. Its tool rows are in the order the mouse-move dispatch serves gestures.
EditorContext& LabEditor();

// The lab's own gesture record, which its context's gesture points to.
LabGestureState& LabGestureOf(EditorContext& editor);

// Handler of the left press on 实物前画板 (x, y in canvas pixels; the key state is not used).
void OnLabCanvasLeftPressed(int x, int y, int keys);
