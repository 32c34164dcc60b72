#pragma once
#include "editing/canvas_tools.h"

// What the select tool's presses, moves, release and wheel share.

// Makes the lab component at that 1-based index the selected one and shows it in the property
// panel.
void SelectLabComponent(EditorContext& editor, int index);
