#include "editing/shared_tools.h"

bool ClearAllButParts(EditorContext& editor) {
    Scene& s = *editor.scene;
    // Junctions where only posts meet belong to the parts and come back when they are attached
    // again; with nothing else there is nothing to clear.
    bool wireEnds = false;
    for (const Junction& j : s.junctions)
        wireEnds = wireEnds || !j.startWires.IsEmpty() || !j.endWires.IsEmpty();
    if (s.wires.IsEmpty() && !wireEnds && s.annotations.IsEmpty() && s.arrows.IsEmpty() &&
        s.penDrawings.IsEmpty())
        return false;
    s.wires.Clear();
    s.junctions.Clear();
    s.annotations.Clear();
    s.arrows.Clear();
    s.penDrawings.Clear();
    editor.gesture->lastDrawingIndex = 0;
    return true;
}
