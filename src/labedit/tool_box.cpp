#include "labedit/tool_box.h"

#include <algorithm>

#include "editing/shared_tools.h"
#include "editing/tool_box_pages.h"
#include "labedit/lab_editor.h"
#include "labview/lab_controls.h"
#include "labview/lab_view_state.h"
#include "labview/prompt_mask.h"
#include "labview/redraw.h"
#include "model/editor_port.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "model/lab_state.h"
#include "model/scene.h"

namespace {

void SetToolRadios(int select, int erase, int wire) {
    TheLabControls.setRadioChecked(lab_controls::kSelectRadio, select);
    TheLabControls.setRadioChecked(lab_controls::kDeleteRadio, erase);
    TheLabControls.setRadioChecked(lab_controls::kWireRadio, wire);
}

void UncheckComponentButtons() {
    for (int i = 1; i <= LabPressedButtons.Count(); ++i) TheLabControls.setToolButtonChecked(i, 0);
}

// A tool chosen by a control: as at a press, the last refusal at a scene limit was read, and the
// typed text is kept (a refusal or cut of it then stays in the prompt over the tool's).
void KeepTypedText(EditorContext& editor) {
    editor.gesture->refusedAt = SceneLimit::None;
    editor.gesture->annotationEditing = 0;
    CommitAnnotation(editor);
}

// A radio of the tool box chosen: typed text is kept first.
void ChooseFromRadio(ToolId id) {
    EditorContext& editor = LabEditor();
    KeepTypedText(editor);
    ChooseTool(editor, id);
}

}  // namespace

TextList LabToolBoxEntries() {
    TextList entries;
    for (LabKind kind : LabToolBoxKinds()) entries.Append(LabKindRowOf(kind).text);
    for (ToolId tool : {ToolId::Annotate, ToolId::Arrow, ToolId::Pen}) entries.Append(ToolWord(tool));
    return entries;
}

void ResetLabTool() {
    EditorContext& editor = LabEditor();
    KeepTypedText(editor);
    ChooseTool(editor, ToolId::Select);
    SetToolRadios(1, 0, 0);
    UncheckComponentButtons();
    // Back from another tool the box shows the circuit's message again, not the select hint.
    if (editor.gesture->refusedAt == SceneLimit::None)
        TheLabControls.setPrompt(MaskCircuitPrompt(PromptHidden, LabPromptText));
}

void ResetLabMouseState() {
    EditorContext& editor = LabEditor();
    editor.gesture->leftButtonDown = 0;
    LabGestureOf(editor).heldProbe = 0;  // a carried probe stays where it is
    CancelGestures(editor);
}

int RefreshLabComponentButtons() {
    const int n = LabPressedButtons.Count();
    const std::string current = ToolWordOf(*LabEditor().settings);
    for (int i = 1; i <= n; ++i) {
        const int position = i + LabToolScroll;
        // A button beyond the entries (a layout taller than the box) shows nothing checked.
        const bool known = LabToolNames.IsValidIndex(position) != 0;
        if (known) TheLabControls.setToolButtonPicture(i, position);
        TheLabControls.setToolButtonChecked(i, known && LabToolNames[position] == current ? 1 : 0);
    }
    return n;
}

void OnLabToolButtonClicked(int tag) {
    EditorContext& editor = LabEditor();
    const std::string entry = LabToolNames[tag + LabToolScroll];
    KeepTypedText(editor);
    // The box's last entries are the annotation, arrow and pen tools; the others are kinds.
    ToolSettings chosen;
    SetToolWord(chosen, entry);
    ChooseTool(editor, chosen.tool, chosen.placeKind);
}

void OnLabSelectToolClicked() {
    ChooseFromRadio(ToolId::Select);
    TheLabControls.focusCanvas();
}

void OnLabDeleteToolClicked() {
    ChooseFromRadio(ToolId::Delete);
}

void OnLabWireToolClicked() {
    ChooseFromRadio(ToolId::Wire);
}

void OnLabWireSwatchPressed() {
    LabEditor().gesture->annotationEditing = 0;
    SetToolRadios(0, 0, 1);
    UncheckComponentButtons();
    OnLabWireToolClicked();
}

void OnLabEyedropperSelected() {
    ChooseTool(LabEditor(), ToolId::Eyedropper);
}

void OnLabToolBoxScrollPressed() {
    TheLabControls.focusCanvas();
    // The layout shows the scroll button only while some entries do not fit.
    ShowLabToolBoxFrom(NextToolBoxPage(LabToolScroll, LabToolCount, LabPressedButtons.Count()));
}

void ShowLabToolBoxFrom(int scroll) {
    LabToolScroll = scroll;
    TheLabControls.setScrollPicture(ToolBoxAtLastPage(scroll, LabToolCount, LabPressedButtons.Count()) ? 1
                                                                                                       : 0);
    RefreshLabComponentButtons();
}

void OnLabControlMouseMoved() {
    ResetLabMouseState();
}

void OnLabAnnotationCommitPressed() {
    LabEditor().gesture->annotationEditing = 0;
    CommitAnnotation(LabEditor());
}

void ResetLabGestureState() {
    LabGestureOf(LabEditor()) = LabGestureState{};
}

void ResetLabComponentBox() {
    LabToolScroll = 0;
    TheLabControls.setScrollPicture(0);
    RefreshLabComponentButtons();
}

void ShowLabSourceTool() {
    EditorContext& editor = LabEditor();
    const std::string source = LabKindRowOf(kKindSource).text;
    // The box's buttons are checked from the current tool, so the tool is set before the box is
    // refreshed, and shown once the radios are cleared.
    ChooseTool(editor, ToolId::Place, source, ToolShown::No);
    ResetLabComponentBox();
    SetToolRadios(0, 0, 0);
    ChooseTool(editor, ToolId::Place, source);
}

void InstallLabEditPort() {
    TheLabPort.resetGestureState = ResetLabGestureState;
    TheLabPort.resetComponentBox = ResetLabComponentBox;
    TheLabPort.showSourceTool = ShowLabSourceTool;
    TheLabPort.resetTool = ResetLabTool;
    TheLabPort.focusCanvas = [] { TheLabControls.focusCanvas(); };
}
