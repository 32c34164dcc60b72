#include "editing/shared_tools.h"
#include "labedit/body_boxes.h"
#include "labedit/deleting.h"
#include "labedit/lab_tools.h"

namespace {

// Tries the kinds of item in their fixed order and removes the first found; true when it did.
bool DeleteFirstItemAt(EditorContext& editor, int x, int y) {
    Scene& scene = *editor.scene;
    int drawing = 0, stroke = 0;
    if (FindPenStrokeAt(x, y, scene.penDrawings, drawing, stroke) == 1) {
        RemovePenStroke(editor, drawing, stroke);
        editor.redraw();
        return true;
    }
    if (const int a = FindArrowAt(scene.arrows, x, y); a >= 1) {
        scene.arrows.RemoveAt(a);
        editor.redraw();
        return true;
    }
    if (const int n = FindLabAnnotationAt(x, y); n >= 1) {
        scene.annotations.RemoveAt(n);
        editor.redraw();
        return true;
    }
    if (DeleteLabWireAt(editor, x, y) == 1) return true;
    // From the first component: where bodies overlap, the one under the others goes first.
    for (int i = 1; i <= scene.components.Count(); ++i) {
        if (IsPointOnLabComponent(i, x, y) == 1) {
            DeleteLabComponent(editor, i);
            return true;
        }
    }
    return false;
}

}  // namespace

void PressDeleteTool(EditorContext& editor, const CanvasEvent& e) {
    GestureState& g = *editor.gesture;
    g.deleteHit = 0;
    if (!DeleteFirstItemAt(editor, e.x, e.y)) return;
    // A double click whose first press removed something removes nothing more.
    g.deleteHit = 1;
    // An emptied lab starts its history afresh: one snapshot, the empty lab.
    if (IsLabEmpty(editor) == 1) editor.undo->Clear();
    editor.PushUndoSnapshot();
}
