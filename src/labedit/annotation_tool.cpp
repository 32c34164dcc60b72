#include <cmath>

#include "labedit/lab_tools.h"

void PressAnnotationTool(EditorContext& editor, const CanvasEvent& e) {
    GestureState& g = *editor.gesture;
    const ToolSettings& s = *editor.settings;
    EditorControls& box = *editor.controls;
    g.annotationEditing = 1;
    g.annotationBoxWidth = s.annotationCharWidth;
    g.annotationBoxHeight = s.annotationLineHeight + 8;
    box.setAnnotationBoxText("");
    box.setAnnotationBoxColour(s.colour);
    // The box's left edge at the press point, its first line's middle about there.
    const int top = static_cast<int>(std::trunc(e.y - s.annotationLineHeight / 2.0));
    box.openAnnotationBox({e.x, top, g.annotationBoxWidth, g.annotationBoxHeight});
    g.annotationOffset = box.annotationBoxStartCaret();
}
