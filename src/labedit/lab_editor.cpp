#include "labedit/lab_editor.h"

#include "labedit/lab_tools.h"
#include "labedit/placing.h"
#include "labedit/shared_tools.h"
#include "labedit/tool_box.h"
#include "labview/lab_port.h"
#include "model/editor_port.h"
#include "model/scene.h"

namespace {

// In the order the move and the release serve gestures: the wire in progress, the pen stroke,
// the select tool's grabs, the arrow; then the tools whose gestures end with their press.
CanvasTool Row(const char* word, int page) {
    CanvasTool t;
    t.word = word;
    t.panelPage = page;
    return t;
}

List<CanvasTool> LabTools() {
    CanvasTool wire = Row("导线", 0);
    wire.press = PressWireTool;
    wire.move = MoveWireInProgress;
    wire.cancel = [](EditorContext&) { CancelLabWire(); };

    CanvasTool pen = Row("画笔", 3);
    pen.press = PressPenTool;
    pen.move = MovePenStroke;
    pen.release = ReleasePenStroke;

    CanvasTool select = Row("", 0);
    select.press = PressSelectTool;
    select.move = MoveSelectGesture;
    select.release = ReleaseSelectGesture;
    select.doubleClick = DoubleClickSelectTool;
    select.wheel = WheelSelectTool;

    CanvasTool arrow = Row("箭头", 2);
    arrow.press = PressArrowTool;
    arrow.move = MoveArrowInProgress;
    arrow.release = ReleaseArrow;

    CanvasTool annotate = Row("注释", 1);
    annotate.press = PressAnnotationTool;

    CanvasTool erase = Row("删除元素", 0);
    erase.press = PressDeleteTool;
    erase.doubleClick = DoubleClickDeleteTool;

    CanvasTool eyedropper = Row("吸管", -1);
    eyedropper.press = PressEyedropperTool;

    CanvasTool colour = Row("染色", -1);
    colour.press = PressColourTool;

    CanvasTool placing = Row("", 0);
    placing.placesKinds = true;
    placing.press = [](EditorContext&, const CanvasEvent& e) { PlaceLabComponent(e.x, e.y); };

    return {wire, pen, select, arrow, annotate, erase, eyedropper, colour, placing};
}

EditorContext MakeLabEditor() {
    EditorContext e;
    e.editor = Editor::Lab;
    e.scene = &LabScene;
    e.gesture = &LabGesture;
    e.settings = &LabToolSettings;
    e.controls = &TheLabControls;
    e.undo = &LabUndoStack;
    e.tools = LabTools();
    e.pushUndoSnapshot = [] { PushLabUndoSnapshot(); };
    e.redraw = [] { TheLabPort.redrawLab(0); };
    SetLabToolDetails(e);
    return e;
}

}  // namespace

EditorContext& LabEditor() {
    static EditorContext editor = MakeLabEditor();
    return editor;
}

void OnLabCanvasLeftPressed(int x, int y, int keys) {
    LabArrowStart = {x, y};
    LabLeftButtonDown = 0;
    LabAnnotationEditing = 0;
    // Text still being typed becomes an annotation before the tool acts.
    CommitLabAnnotation();
    DispatchPress(LabEditor(), CanvasEvent{x, y, keys, 0});
}

bool InLabClockCorner(int x, int y) {
    constexpr int kClockCornerWidth = 135, kClockCornerBottom = 77;
    const int width = LabFrontCanvas ? LabFrontCanvas->Width() : LabBackCanvasRef().Width();
    return x >= width - kClockCornerWidth && y <= kClockCornerBottom;
}
