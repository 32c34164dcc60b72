#pragma once
// The left press on the lab canvas: the steps every press shares, then the current tool's own.
#include "platform/hook.h"

// The presses of the tools other than placing, filled in by their own modules; an unset one
// does nothing. Each gets the press point in canvas pixels.
struct LabPressTools {
    Hook<void(int x, int y)> select, wire, erase, eyedropper, colour, annotate, arrow, pen;
};

inline LabPressTools TheLabPressTools;

// Handler of the left press on 实物前画板 (x, y in canvas pixels; the key state is not used).
void OnLabCanvasLeftPressed(int x, int y, int keys);
