#pragma once
#include "editing/canvas_tools.h"

// What the select tool's presses, moves, release and wheel share.

// Makes the lab component at that 1-based index the selected one and shows it in the property
// panel.
void SelectLabComponent(EditorContext& editor, int index);

// Ends a drag of the select tool as a step: an undo snapshot when the drag moved something, else,
// when the gesture changed the lab all the same (LabGestureState::unrecordedChange), a step
// without one.
void EndLabDragStep(EditorContext& editor);
