#include "shell/parameter_dialog.h"

#include <algorithm>

#include "labview/lab_controls.h"
#include "model/editor_port.h"
#include "model/scene.h"
#include "platform/text.h"
#include "shell/parameter_apply.h"
#include "shell/parameter_requests.h"
#include "shell/shell_state.h"

namespace pd = parameter_dialog;

namespace {

platform::Window* Dialog() {
    return platform::FindWindow(pd::kWindow);
}

platform::Control* Part(const char* name) {
    platform::Window* w = Dialog();
    return w ? w->Find(name) : nullptr;
}

// The design heights less the frame the main window measured, but never so small that the
// buttons would leave the window.
void FitHeight(platform::Window& w, int designHeight, int buttonsTop) {
    const int h = std::max(designHeight - FrameExtraHeight, buttonsTop + 24 + 8);
    w.SetClientSize(pd::kWidth, h);
}

void PlaceButtons(platform::Window& w, int top) {
    w.Get(pd::kCancel).SetTop(top);
    w.Get(pd::kOk).SetTop(top);
}

void FillList(platform::Control& list) {
    const Component* selected = LabScene.components.IsValidIndex(LabSelectedComponent)
                                    ? &LabScene.components[LabSelectedComponent]
                                    : nullptr;
    list.SetItems(ParameterChoicesOf(ParameterRequest, selected));
}

void FocusEdit(platform::Window& w) {
    w.Get(pd::kEdit).SetFocus();
    // Focusing the box is getting the focus, whether or not the window system reports it now.
    OnParameterEditFocused();
}

void Bind(platform::Window& w) {
    w.handlers.created = OnParameterDialogCreated;
    w.handlers.closing = OnParameterDialogDestroyed;
    w.Get(pd::kEdit).handlers.gotFocus = OnParameterEditFocused;
    platform::ControlHandlers& list = w.Get(pd::kCommonList).handlers;
    list.gotFocus = OnCommonValuesFocused;
    list.selected = OnCommonValuesListClosed;
    w.Get(pd::kInputRadio).handlers.click = OnInputRadioClicked;
    w.Get(pd::kCommonRadio).handlers.click = OnCommonRadioClicked;
    w.Get(pd::kOk).handlers.click = OnParameterDialogOk;
    w.Get(pd::kCancel).handlers.click = OnParameterDialogCancel;
    w.SetDialogButtons(pd::kOk, pd::kCancel);
}

}  // namespace

platform::WindowForm ParameterDialogForm() {
    platform::WindowForm f;
    f.name = pd::kWindow;
    f.caption = "";
    f.x = 50;
    f.y = 50;
    f.w = pd::kWidth;
    f.h = pd::kHeight;
    f.options = "dialog";
    f.controls = {
        {pd::kPrompt, platform::ControlLabel, 16, 5, 160, 16, "请选择或输入参数值："},
        {pd::kCommonRadio, platform::ControlRadio, 20, 28, 120, 24},
        {pd::kCommonList, platform::ControlComboBox, 120, 24, 100, 20, "", "list"},
        {pd::kInputRadio, platform::ControlRadio, 20, 56, 80, 24},
        {pd::kEdit, platform::ControlEdit, 40, 54, 188, 26},
        {pd::kCancel, platform::ControlButton, 48, 92, 60, 24, "取消"},
        {pd::kOk, platform::ControlButton, 136, 92, 60, 24, "确定"},
    };
    return f;
}

void OpenParameterDialog() {
    platform::Window* w = platform::CreateFormWindow(ParameterDialogForm());
    if (!w) return;
    Bind(*w);
    if (ParameterDialogScriptForTests) {
        w->Show();
        ParameterDialogScriptForTests(*w);
        if (platform::Window* open = Dialog()) open->Close();
        return;
    }
    w->ShowModal();
}

void OpenParameterDialogFor(const std::string& request, double value) {
    ParameterRequest = request;
    ParameterValue = value;
    OpenParameterDialog();
}

void OnParameterDialogCreated() {
    platform::Window* w = Dialog();
    if (!w) return;
    const std::string& request = ParameterRequest;
    w->SetCaption(request);
    platform::Control& prompt = w->Get(pd::kPrompt);
    platform::Control& common = w->Get(pd::kCommonRadio);
    platform::Control& list = w->Get(pd::kCommonList);
    platform::Control& input = w->Get(pd::kInputRadio);
    platform::Control& edit = w->Get(pd::kEdit);
    prompt.SetText(ParameterPromptOf(request));

    switch (ParameterLayoutOf(request)) {
        case ParameterLayout::IdealOrValue:
            FitHeight(*w, pd::kHeight, 92);
            list.SetVisible(false);
            edit.SetBounds(40, 54, 188, edit.Bounds().height);
            PlaceButtons(*w, 92);
            common.SetVisible(true);
            input.SetVisible(true);
            edit.SetVisible(true);
            common.SetText(IdealRadioCaptionOf(request));
            input.SetText("");
            edit.SetDecimalInput(true);
            FocusEdit(*w);
            break;
        case ParameterLayout::CommonValues:
            FitHeight(*w, pd::kHeight, 92);
            list.SetVisible(true);
            list.SetBounds(100, 24, 120, list.Bounds().height);
            edit.SetBounds(100, 54, 120, edit.Bounds().height);
            PlaceButtons(*w, 92);
            common.SetVisible(true);
            input.SetVisible(true);
            edit.SetVisible(true);
            common.SetText("常用规格");
            input.SetText("输入参数");
            list.ClearItems();
            FillList(list);
            edit.SetDecimalInput(true);
            FocusEdit(*w);
            break;
        case ParameterLayout::ChoiceList:
            FitHeight(*w, 130, 64);
            w->Get(pd::kOk).SetFocus();
            list.ClearItems();
            FillList(list);
            list.SetVisible(true);
            list.SetSelectedIndex(0);
            list.SetBounds(16, list.Bounds().top, 212, list.Bounds().height);
            PlaceButtons(*w, 64);
            common.SetVisible(false);
            input.SetVisible(false);
            edit.SetVisible(false);
            break;
        case ParameterLayout::TextEntry:
            edit.SetVisible(true);
            edit.SetBounds(16, 24, 212, edit.Bounds().height);
            PlaceButtons(*w, 64);
            common.SetVisible(false);
            input.SetVisible(false);
            list.SetVisible(false);
            // A name is free text; every other value typed here is a decimal number.
            edit.SetDecimalInput(!IsLabelRequest(request));
            FocusEdit(*w);
            break;
    }
}

void OnParameterEditFocused() {
    if (platform::Control* c = Part(pd::kCommonRadio)) c->SetChecked(false);
    if (platform::Control* c = Part(pd::kInputRadio)) c->SetChecked(true);
    if (platform::Control* c = Part(pd::kCommonList)) c->SetSelectedIndex(-1);
}

void OnCommonValuesFocused() {
    if (platform::Control* c = Part(pd::kCommonRadio)) c->SetChecked(true);
    if (platform::Control* c = Part(pd::kInputRadio)) c->SetChecked(false);
    if (platform::Control* c = Part(pd::kEdit)) c->SetText("");
}

void OnCommonValuesListClosed() {
    if (platform::Control* c = Part(pd::kOk)) c->SetFocus();
}

void OnInputRadioClicked() {
    if (platform::Control* c = Part(pd::kCommonList)) c->SetSelectedIndex(-1);
    platform::Control* edit = Part(pd::kEdit);
    if (edit && text::Replace(edit->Text(), " ", "").empty()) edit->SetFocus();
}

void OnCommonRadioClicked() {
    if (platform::Control* c = Part(pd::kEdit)) c->SetText("");
    // The ideal-meter radio is itself the answer; a list of common values opens for a choice.
    if (ParameterLayoutOf(ParameterRequest) == ParameterLayout::CommonValues)
        if (platform::Control* c = Part(pd::kCommonList)) c->OpenDropDown();
}

void OnParameterDialogOk() {
    platform::Control* list = Part(pd::kCommonList);
    platform::Control* common = Part(pd::kCommonRadio);
    platform::Control* input = Part(pd::kInputRadio);
    platform::Control* edit = Part(pd::kEdit);
    if (!list || !common || !input || !edit) return;
    ParameterAnswer answer;
    answer.chosen = list->SelectedIndex();
    answer.commonShown = common->Visible();
    answer.commonChecked = common->Checked();
    answer.inputChecked = input->Checked();
    answer.text = edit->Text();
    if (AcceptParameterAnswer(answer) == ParameterOutcome::Refused) {
        edit->SetText("");
        edit->SetFocus();
        return;
    }
    if (platform::Window* w = Dialog()) w->Close();
}

void OnParameterDialogCancel() {
    if (platform::Window* w = Dialog()) w->Close();
}

void OnParameterDialogDestroyed() {
    switch (ParameterEditorOf(ParameterRequest)) {
        case Editor::Board:
            TheBoardPort.focusCanvas();
            break;
        case Editor::House:
            TheHousePort.focusCanvas();
            break;
        case Editor::Lab:
            if (platform::Control* canvas = LabControl(lab_controls::kFrontCanvas)) canvas->SetFocus();
            break;
    }
}
