/*
 * Finds the table row for a tool word and sends canvas events through the table.
 */
#include "labedit/canvas_tools.h"

CanvasTool* EditorContext::Tool(const std::string& word) {
    CanvasTool* placing = nullptr;
    for (CanvasTool& t : tools) {
        if (t.placesKinds) {
            // Held back rather than returned, so a named row further down still wins; of several
            // placing rows the last is used.
            placing = &t;
            continue;
        }
        if (t.word == word) return &t;
    }
    return placing;
}

void DispatchPress(EditorContext& editor, const CanvasEvent& event) {
    CanvasTool* tool = editor.CurrentTool();
    if (!tool) return;
    if (tool->panelPage >= 0) editor.controls->setPanelPage(tool->panelPage);
    tool->press(editor, event);
}

bool DispatchGesture(EditorContext& editor, GestureHandler CanvasTool::*handler, const CanvasEvent& event) {
    for (CanvasTool& t : editor.tools)
        if ((t.*handler)(editor, event)) return true;
    return false;
}

void CancelGestures(EditorContext& editor) {
    for (CanvasTool& t : editor.tools) t.cancel(editor);
}
