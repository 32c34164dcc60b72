#pragma once
#include "editing/canvas_tools.h"
// Removing wires and components of the lab, and what must follow every rebuild of its wires.
#include "model/records.h"

// The wire selection and its grabs (the selected wire, the dragged end or bend point and the
// copy of its path) back to rest. Every routine that rebuilds or empties the wires calls it:
// an index left behind would name another wire, or none, at the next select press.
void ForgetLabWireSelection(EditorContext& editor);

// 1 when p lies within `reach` of (x, y) in both axes, edges included.
bool IsPointWithinReach(Point p, int x, int y, int reach);

// 1-based index of the first wire with a path point within `reach` of (x, y) in both axes,
// edges included; wires without points are passed over. 0 when none. Only the points count,
// not the segments between them.
int LabWireWithPointNear(EditorContext& editor, int x, int y, int reach);

// Removes the first wire with a path point within 10 pixels of (x, y) and analyses the lab;
// 1 when it removed one.
int DeleteLabWireAt(EditorContext& editor, int x, int y);

// Removes the component at that 1-based index of the components with every wire that ends on it,
// closes the windows that show it, keeps the selection and the multimeter index on their
// components, frees the serial slot of a kind the lab holds once, then analyses the lab (or
// clears it when nothing but pen drawings is left). Pushes no undo snapshot. An index outside
// the list is the fatal report.
void DeleteLabComponent(EditorContext& editor, int index);
