/*
 * Builds the lab's EditorContext, the record through which the shared canvas code reaches the lab.
 * MakeLabEditor points it at the lab's scene, gesture, undo stack and controls and hangs callbacks
 * on it, and LabTools supplies the tool rows with their handlers. LabEditor builds the context on
 * its first call and hands out the same object afterwards. A left press enters at
 * OnLabCanvasLeftPressed and goes on to PressCanvas, while moves and double clicks are dispatched
 * over the same rows.
 */
#include "labedit/lab_editor.h"

#include "drawing/primitives.h"
#include "editing/shared_tools.h"
#include "labedit/lab_tools.h"
#include "labedit/lab_undo.h"
#include "labedit/placing.h"
#include "labedit/tool_box.h"
#include "labview/lab_controls.h"
#include "labview/lab_port.h"
#include "labview/redraw.h"
#include "model/editor_port.h"
#include "model/scene.h"
#include "model/undo.h"

EditorControls TheLabControls;

namespace {

const char kSelectHint[] =
    "选择工具用途：用于选择或操作实验区元件、导线，也用于移动元件、导线、注释文字、箭头、画笔画的线、整个实验"
    "区等。"
    "\r\n快速切换到选择工具：在实验区空白处右击鼠标可切换到选择工具并同时终止放置元件、连导线、删除等状态。";
const char kDeleteHint[] =
    "删除工具用法：单击元件、导线、注释文字、箭头、画笔画的线，可将其删除。删元件时与之相连的导线也一并删除。"
    "双击空白区可删除所有导线、注释文字、箭头、画笔画的线。\r\n取消删除工具：在实验区空白处右击鼠标可切换到选"
    "择工具。";
const char kBrushHint[] =
    "颜料刷子用法：用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、箭头、画笔画的线可"
    "更改其颜色。\r\n取消颜料刷子：在实验区右击鼠标可切换到选择工具。";

// A row showing a fixed prompt when chosen.
CanvasTool Row(ToolId id, int pointer, int page, const char* prompt = nullptr) {
    // The default nullptr marks a row without a fixed prompt, as for the eyedropper, the brush and
    // placing; pen, arrow and annotation pass an empty text instead.
    return ToolRow(id, pointer, page, kBrushHint, prompt);
}

// A drawing tool keeps a colour picked from the bars for its next item, and marks its own bar.
void KeepsPickedColour(CanvasTool& t, const char* bar, int barPointer, const char* hint) {
    // The bar is named by its middle part only, such as "画笔"; setColourBarPointer adds the rest of
    // the control names.
    t.colourBar = bar;
    t.colourBarPointer = barPointer;
    ::KeepsPickedColour(t, hint);
}

// In the order the move and the release serve gestures: the wire in progress, the pen stroke,
// the select tool's grabs, the arrow; then the tools whose gestures end with their press.
List<CanvasTool> LabTools() {
    CanvasTool wire = Row(ToolId::Wire, PointerCross, 0, WiringHintText);
    KeepsPickedColour(wire, "元件", PointerCross,
                      "当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。");
    wire.press = PressWireTool;
    wire.move = MoveWireInProgress;
    wire.rightPress = RightPressWireTool;
    wire.cancel = [](EditorContext& e) {
        // The test makes cancelling harmless to a lab where no wire is being drawn.
        if (LabGestureOf(e).wiringInProgress == 1) CancelLabWire(e);
    };

    CanvasTool pen = Row(ToolId::Pen, PointerCross, 3, "");
    KeepsPickedColour(pen, "画笔", PointerCross,
                      "当画笔按钮处于按下状态时，点击右下角彩条可画相应色彩的线。");
    pen.press = PressPenTool;
    pen.move = MovePenStroke;
    pen.release = ReleasePenStroke;

    CanvasTool select = Row(ToolId::Select, PointerHand, 0, kSelectHint);
    select.press = PressSelectTool;
    select.move = MoveSelectGesture;
    select.release = ReleaseSelectGesture;
    select.doubleClick = DoubleClickSelectTool;
    select.wheel = WheelSelectTool;
    select.cancel = CancelSelectGesture;

    CanvasTool arrow = Row(ToolId::Arrow, PointerCross, 2, "");
    KeepsPickedColour(arrow, "箭头", PointerCross,
                      "当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。");
    arrow.chosen = [](EditorContext& e) { e.controls->drawArrowPreviews(); };
    arrow.press = PressArrowTool;
    arrow.move = MoveArrowInProgress;
    arrow.release = ReleaseArrow;

    CanvasTool annotate = Row(ToolId::Annotate, PointerIBeam, 1, "");
    KeepsPickedColour(annotate, "注释", PointerIBeam,
                      "当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。");
    annotate.press = PressAnnotationTool;
    annotate.rightPress = RightPressAnnotationTool;

    CanvasTool erase = Row(ToolId::Delete, PointerEraser, 0, kDeleteHint);
    erase.press = PressDeleteTool;
    erase.doubleClick = DoubleClickDeleteTool;

    // The eyedropper and the brush are chosen beside the panels, which stay on their page, and
    // leave the bars' pointers and the prompt alone; no tool button stays pressed.
    CanvasTool eyedropper = Row(ToolId::Eyedropper, PointerEyedropper, -1);
    eyedropper.colourBar.clear();
    eyedropper.chosen = [](EditorContext& e) { e.uncheckToolButtons(); };
    eyedropper.press = PressEyedropperTool;

    CanvasTool colour = Row(ToolId::Colour, PointerBrush, -1);
    colour.colourBar.clear();
    colour.press = PressColourTool;

    CanvasTool placing = Row(ToolId::Place, PointerCross, 0);
    // The hint is fetched from the controls at each call, not stored in the row, so it can follow
    // the kind being placed.
    placing.prompt = [](EditorContext& e) { return e.controls->placingHint(); };
    placing.press = [](EditorContext& e, const CanvasEvent& ev) { PlaceLabComponent(e, ev.x, ev.y); };

    // The list takes copies of the rows, so each row must be complete before this line.
    return {wire, pen, select, arrow, annotate, erase, eyedropper, colour, placing};
}

EditorContext MakeLabEditor() {
    EditorContext e;
    e.editor = Editor::Lab;
    e.scene = &LabScene;
    e.gesture = &LabGesture;
    e.settings = &LabToolSettings;
    // A pointer, not a copy: the main window may fill TheLabControls after the context is built,
    // and the tools still see its functions.
    e.controls = &TheLabControls;
    e.undo = &LabUndoStack;
    e.kindSerials = &LabKindSerials;
    e.selectedComponent = &LabSelectedComponent;
    e.tools = LabTools();
    e.takeSnapshot = TakeLabUndoSnapshot;
    e.clearForUndo = ClearLab;
    e.restoreSnapshot = RestoreLabSnapshot;
    e.takeBackStep = TakeBackLabStep;
    e.redraw = [] { TheLabPort.redrawLab(0); };
    e.finishInput = CommitTypedText;
    e.setColourBarPointer = [](const std::string& bar, int pointer) {
        // With bar "元件" this sets the pointer of "实物元件彩条框小", and the next line that of "实物元件彩条框大",
        // so both panels' bars agree.
        TheLabControls.setPointer("实物" + bar + "彩条框小", pointer);
        TheLabControls.setPointer("实物" + bar + "彩条框大", pointer);
    };
    e.uncheckToolButtons = [] {
        TheLabControls.setRadioChecked(lab_controls::kSelectRadio, 0);
        TheLabControls.setRadioChecked(lab_controls::kDeleteRadio, 0);
        TheLabControls.setRadioChecked(lab_controls::kWireRadio, 0);
        // Tool buttons are numbered from 1, so the loop runs up to and including Count().
        for (int i = 1; i <= LabPressedButtons.Count(); ++i) TheLabControls.setToolButtonChecked(i, 0);
    };
    e.canvasControl = [] { return LabControl(lab_controls::kFrontCanvas); };
    e.annotationBox = [] { return LabControl(lab_controls::kAnnotationBox); };
    // Fills in the fields not set above, such as the canvas name and size and the wire colouring,
    // so the context is complete only after this call.
    SetLabToolDetails(e);
    return e;
}

}  // namespace

EditorContext& LabEditor() {
    // Nothing called while the context is being built may call LabEditor(), because re-entering
    // the initialisation of a local static is undefined; SetLabToolDetails gets the context as a
    // parameter instead.
    static EditorContext editor = MakeLabEditor();
    return editor;
}

LabGestureState& LabGestureOf(EditorContext& editor) {
    // The downcast is unchecked: it holds because MakeLabEditor points gesture at LabGesture, so
    // the function must be given the lab's context and no other editor's.
    return static_cast<LabGestureState&>(*editor.gesture);
}

void OnLabCanvasLeftPressed(int x, int y, int keys) {
    EditorContext& editor = LabEditor();
    // Cleared before the tools see the press, so that one which arms no drag leaves 0 behind, even
    // if an earlier drag never got its release.
    editor.gesture->leftButtonDown = 0;
    PressCanvas(editor, x, y, keys);
}
