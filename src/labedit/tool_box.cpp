#include "labedit/tool_box.h"

#include <algorithm>

#include "labedit/control_port.h"
#include "labview/lab_controls.h"
#include "labview/lab_view_state.h"
#include "labview/primitives.h"
#include "labview/redraw.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/scene.h"
#include "model/undo.h"

namespace {

constexpr const char* kCanvas = lab_controls::kFrontCanvas;

const char kSelectHint[] =
    "选择工具用途：用于选择或操作实验区元件、导线，也用于移动元件、导线、注释文字、箭头、画笔画的线、整个实验"
    "区等。"
    "\r\n快速切换到选择工具：在实验区空白处右击鼠标可切换到选择工具并同时终止放置元件、连导线、删除等状态。";
const char kDeleteHint[] =
    "删除工具用法：单击元件、导线、注释文字、箭头、画笔画的线，可将其删除。删元件时与之相连的导线也一并删除。"
    "双击空白区可删除所有导线、注释文字、箭头、画笔画的线。\r\n取消删除工具：在实验区空白处右击鼠标可切换到选"
    "择工具。";
// The pointer of one of the four colour-bar pairs ("元件", "注释", "箭头", "画笔").
void SetColourBarPointer(const std::string& which, int pointer) {
    TheLabControls.setPointer("实物" + which + "彩条框小", pointer);
    TheLabControls.setPointer("实物" + which + "彩条框大", pointer);
}

void UncheckComponentButtons() {
    for (int i = 1; i <= LabPressedButtons.Count(); ++i) TheLabControls.setToolButtonChecked(i, 0);
}

// Blanks are the ASCII and the full-width space; line breaks and tabs are content.
bool IsAllBlank(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        if (s[i] == ' ') {
            ++i;
        } else if (s.compare(i, 3, "\u3000") == 0) {
            i += 3;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

void ResetLabTool() {
    LabAnnotationEditing = 0;
    CommitLabAnnotation();
    LabTool = "";
    TheLabControls.setPointer(kCanvas, PointerHand);
    TheLabControls.setPanelPage(0);
    SetColourBarPointer("元件", PointerBrush);
    TheLabControls.setRadioChecked(lab_controls::kSelectRadio, 1);
    TheLabControls.setRadioChecked(lab_controls::kDeleteRadio, 0);
    TheLabControls.setRadioChecked(lab_controls::kWireRadio, 0);
    UncheckComponentButtons();
    TheLabControls.setPrompt(MaskCircuitPrompt(PromptHidden, LabPromptText));
}

void CommitLabAnnotation() {
    EditorControls& box = TheLabControls;
    if (!box.annotationBoxVisible || !box.annotationBoxVisible()) return;
    box.hideAnnotationBox();
    const std::string typed = box.annotationBoxText();
    if (!IsAllBlank(typed)) {
        const BoxBounds b = box.annotationBoxBounds();
        Annotation& a = LabAnnotationDraft;
        a.left = b.left + LabAnnotationOffset.x;
        a.top = b.top + LabAnnotationOffset.y;
        a.width = b.width - LabAnnotationCharWidth + LabAnnotationOffset.x;
        a.height = b.height - 8;
        a.text = typed;
        a.font = box.annotationBoxFont();
        a.charWidth = LabAnnotationCharWidth;
        a.lineHeight = LabAnnotationLineHeight;
        a.colour = CurrentColour;
        LabAnnotations.Append(a);
        TheLabPort.redrawLab(0);
        PushLabUndoSnapshot();
    }
    box.setAnnotationBoxText("");
}

void ResetLabMouseState() {
    LabLeftButtonDown = 0;
    LabHeldProbe = 0;  // a carried probe stays where it is
    if (LabWiringInProgress == 1) {
        LabWiringInProgress = 0;
        LabWireStart = "";
        LabWirePath.Clear();
        TheLabControls.updatePanelLocks();
        TheLabPort.redrawLab(0);
    }
    if (LabComponentDragging == 1) LabComponentDragging = 0;
    if (LabWireEndDragging == 1) LabWireEndDragging = 0;
    if (LabWirePointDragging > 0) {
        if (LabWirePointMoved == 1) {
            LabWirePointMoved = 0;
            LabSelectedWire = 0;
        }
        LabWirePointDragging = 0;
        LabDragWirePath.Clear();
    }
}

int RefreshLabComponentButtons() {
    const int n = LabPressedButtons.Count();
    for (int i = 1; i <= n; ++i) {
        const int position = i + LabToolScroll;
        // A button beyond the entries (a layout taller than the box) shows nothing checked.
        const bool known = LabToolNames.IsValidIndex(position) != 0;
        if (known) TheLabControls.setToolButtonPicture(i, position);
        TheLabControls.setToolButtonChecked(i, known && LabToolNames[position] == LabTool ? 1 : 0);
    }
    return n;
}

void OnLabToolButtonClicked(int tag) {
    LabTool = LabToolNames[tag + LabToolScroll];
    LabAnnotationEditing = 0;
    CommitLabAnnotation();
    if (LabTool == "注释") {
        TheLabControls.setPanelPage(1);
        TheLabControls.setPointer(kCanvas, PointerIBeam);
        SetColourBarPointer("注释", PointerIBeam);
        TheLabControls.setPrompt("");
    } else if (LabTool == "箭头") {
        TheLabControls.setPanelPage(2);
        TheLabControls.setPointer(kCanvas, PointerCross);
        SetColourBarPointer("箭头", PointerCross);
        TheLabControls.drawArrowPreviews();
        TheLabControls.setPrompt("");
    } else if (LabTool == "画笔") {
        TheLabControls.setPanelPage(3);
        TheLabControls.setPointer(kCanvas, PointerCross);
        SetColourBarPointer("画笔", PointerCross);
        TheLabControls.setPrompt("");
    } else {
        TheLabControls.setPointer(kCanvas, PointerCross);
        TheLabControls.setPanelPage(0);
        SetColourBarPointer("元件", PointerBrush);
        TheLabControls.setPrompt(TheLabControls.placingHint());
    }
}

void OnLabSelectToolClicked() {
    CommitLabAnnotation();
    LabAnnotationEditing = 0;
    LabTool = "";
    TheLabControls.setPointer(kCanvas, PointerHand);
    TheLabControls.focusCanvas();
    TheLabControls.setPanelPage(0);
    SetColourBarPointer("元件", PointerBrush);
    TheLabControls.setPrompt(kSelectHint);
}

void OnLabDeleteToolClicked() {
    CommitLabAnnotation();
    LabAnnotationEditing = 0;
    LabTool = "删除元素";
    TheLabControls.setPointer(kCanvas, PointerEraser);
    TheLabControls.setPanelPage(0);
    SetColourBarPointer("元件", PointerBrush);
    TheLabControls.setPrompt(kDeleteHint);
}

void OnLabWireToolClicked() {
    CommitLabAnnotation();
    LabAnnotationEditing = 0;
    LabTool = "导线";
    TheLabControls.setPointer(kCanvas, PointerCross);
    TheLabControls.setPanelPage(0);
    SetColourBarPointer("元件", PointerCross);
    TheLabControls.setPrompt(WiringHintText);
}

void OnLabWireSwatchPressed() {
    TheLabControls.setRadioChecked(lab_controls::kWireRadio, 1);
    LabAnnotationEditing = 0;
    TheLabControls.setRadioChecked(lab_controls::kSelectRadio, 0);
    TheLabControls.setRadioChecked(lab_controls::kDeleteRadio, 0);
    UncheckComponentButtons();
    OnLabWireToolClicked();
}

void OnLabEyedropperSelected() {
    LabTool = "吸管";
    TheLabControls.setPointer(kCanvas, PointerEyedropper);
    TheLabControls.setRadioChecked(lab_controls::kSelectRadio, 0);
    TheLabControls.setRadioChecked(lab_controls::kDeleteRadio, 0);
    TheLabControls.setRadioChecked(lab_controls::kWireRadio, 0);
    UncheckComponentButtons();
}

void OnLabToolBoxScrollPressed() {
    TheLabControls.focusCanvas();
    if (LabToolScroll != 0) {
        LabToolScroll = 0;
        TheLabControls.setScrollPicture(0);
    } else {
        // The layout shows the scroll button only while some entries do not fit.
        LabToolScroll = std::max(0, LabToolCount - LabPressedButtons.Count());
        TheLabControls.setScrollPicture(1);
    }
    RefreshLabComponentButtons();
}

void OnLabControlMouseMoved() {
    ResetLabMouseState();
}

void OnLabAnnotationCommitPressed() {
    LabAnnotationEditing = 0;
    CommitLabAnnotation();
}

void ResetLabGestureState() {
    LabGesture = LabGestureState{};
}

void ResetLabComponentBox() {
    LabToolScroll = 0;
    TheLabControls.setScrollPicture(0);
    RefreshLabComponentButtons();
}

void ShowLabSourceTool() {
    LabTool = "电源";
    ResetLabComponentBox();
    TheLabControls.setRadioChecked(lab_controls::kSelectRadio, 0);
    TheLabControls.setRadioChecked(lab_controls::kDeleteRadio, 0);
    TheLabControls.setRadioChecked(lab_controls::kWireRadio, 0);
    TheLabControls.setPointer(kCanvas, PointerCross);
    SetColourBarPointer("元件", PointerBrush);
    TheLabControls.setPanelPage(0);
    TheLabControls.setPrompt(TheLabControls.placingHint());
}

void InstallLabEditPort() {
    TheLabPort.resetGestureState = ResetLabGestureState;
    TheLabPort.resetComponentBox = ResetLabComponentBox;
    TheLabPort.showSourceTool = ShowLabSourceTool;
    TheLabPort.resetTool = ResetLabTool;
    TheLabPort.focusCanvas = [] { TheLabControls.focusCanvas(); };
}
