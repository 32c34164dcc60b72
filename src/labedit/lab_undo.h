#pragma once
// The lab's undo snapshot put back: its scene, its display options, its instrument windows, its
// selection and its analysis. The lab's editor calls it after emptying the lab (ClearLab).
#include "editing/canvas_tools.h"
#include "model/undo.h"

void RestoreLabSnapshot(EditorContext& editor, const UndoSnapshot& s);
// A step the lab's history refused taken back to its present `s` (EditorContext::takeBackStep):
// the lab is not emptied, so the running experiment, the instrument windows, the bell, the tool
// and the panels go on as they are.
void TakeBackLabStep(EditorContext& editor, const UndoSnapshot& s);
