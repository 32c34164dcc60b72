#include "analysis/lab_analysis.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
#include "labedit/select_tool.h"
#include "labedit/sliders.h"
#include "model/lab_kinds.h"
#include "model/scene.h"

void OnLabCanvasWheel(int notches) {
    EditorContext& editor = LabEditor();
    const GestureState& g = *editor.gesture;
    if (g.leftButtonDown != 0) return;
    DispatchGesture(editor, &CanvasTool::wheel, CanvasEvent{g.mousePoint.x, g.mousePoint.y, 0, notches});
}

// One percent a notch on the rheostat whose knob lies under the last mouse point, the one drawn
// last first; rolling away from the user moves the contact towards 0.
bool WheelSelectTool(EditorContext& editor, const CanvasEvent& e) {
    Scene& scene = *editor.scene;
    if (!editor.ToolIs(ToolId::Select) || editor.gesture->leftButtonDown != 0) return false;
    for (int i = scene.components.Count(); i >= 1; --i) {
        Component& c = scene.components[i];
        if (LabKindOf(c) != kKindRheostat || !IsOnRheostatKnob(editor, i, e.x, e.y)) continue;
        const long long n = static_cast<long long>(c.setting) - e.delta;
        const int setting = static_cast<int>(n < 0 ? 0 : n > 100 ? 100 : n);
        // Like the resistance box's knobs, the wheel leaves the undo history alone; the scene is
        // changed all the same.
        if (setting != c.setting) {
            c.setting = setting;
            editor.undo->NotePresentAhead();
        }
        SelectLabComponent(editor, i);
        AnalyseCircuit();
        return true;
    }
    return false;
}
