#pragma once
// Drawing a planned diagram: the canvas is cleared and the plan's steps run in order.
#include "diagram/diagram_generation.h"

// Clears DiagramCanvas and draws the plan's steps on it in order (nothing while it is unset).
// The element steps empty the plan's attach entries as they draw their numbers.
void DrawDiagramPlan(DiagramPlan& plan);
