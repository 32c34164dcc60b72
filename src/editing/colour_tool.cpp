#include "editing/shared_tools.h"

void PressColourTool(EditorContext& editor, const CanvasEvent& e) {
    Scene& scene = *editor.scene;
    const int32_t colour = editor.settings->colour;
    const Point origin = editor.origin();
    // Only the stroke under the press takes the colour, not its whole drawing.
    int drawing = 0, stroke = 0;
    if (FindPenStrokeAt(e.x, e.y, scene.penDrawings, drawing, stroke, origin.x, origin.y) == 1) {
        scene.penDrawings[drawing].strokes[stroke].colour = colour;
    } else if (const int a = FindArrowAt(scene.arrows, e.x, e.y, origin.x, origin.y); a >= 1) {
        scene.arrows[a].colour = colour;
    } else if (const int n = FindAnnotationAt(scene.annotations, e.x, e.y, origin); n >= 1) {
        scene.annotations[n].colour = colour;
    } else {
        // Components are never coloured; a wire redraws itself.
        if (editor.colourWireAt(editor, e.x, e.y) == 1) editor.PushUndoSnapshot();
        return;
    }
    editor.redraw();
    editor.PushUndoSnapshot();
}

void PressEyedropperTool(EditorContext& editor, const CanvasEvent&) {
    // The pixel may lie anywhere on the screen, outside the program's windows too.
    const int32_t picked = editor.controls->screenColourAtPointer();
    TakeColour(editor, picked >= 0 ? picked : editor.settings->colour);
    editor.controls->drawArrowPreviews();
    // The colour is applied by the next press, with the colour brush.
    ChooseTool(editor, ToolId::Colour);
}

void TakeColour(EditorContext& editor, int32_t colour) {
    editor.settings->colour = colour;
    editor.controls->setSwatchColour(colour);
    editor.controls->setAnnotationBoxColour(colour);
    // What a gesture in progress draws in the current colour (the arrow being drawn, the lab's
    // wire following the mouse) shows the colour it will be stored in.
    if (editor.gesture->arrowInProgress == 1 || editor.drawsInCurrentColour(editor)) editor.redraw();
}

void PickColour(EditorContext& editor, int32_t picked) {
    // A pixel outside the picture, or a picture not loaded, has no colour to give.
    TakeColour(editor, picked >= 0 ? picked : editor.settings->colour);
    const CanvasTool* row = editor.CurrentTool();
    if (!row || !row->keepsToolOnColourPick) {
        ChooseTool(editor, ToolId::Colour);
        editor.uncheckToolButtons();
    }
    editor.controls->drawArrowPreviews();
}

void ShowColourBarHint(EditorContext& editor) {
    const CanvasTool* row = editor.CurrentTool();
    editor.controls->setPrompt(row ? row->colourBarHint : std::string());
}
