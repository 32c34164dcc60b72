#include "shell/arrow_settings.h"

#include <cmath>

#include "labview/lab_controls.h"
#include "labview/primitives.h"
#include "model/editor_state.h"
#include "platform/screen.h"
#include "platform/text.h"
#include "shell/preferences.h"

namespace {

// A spinner starts from the number typed in its box (0 for text that is none), plus its step.
int SteppedValue(const std::string& typed, int step) {
    return static_cast<int>(std::trunc(text::LeadingNumber(typed) + step));
}

void ShowTwins(const char* stem, int value) {
    ForLabTwins(stem, [&](platform::Control& c) { c.SetText(std::to_string(value)); });
}

void ShowShaftCapHint(int cap) {
    if (platform::Control* prompt = LabControl(lab_controls::kPromptBox))
        prompt->SetText("当前箭刃长对应的箭柄粗上限值为" + std::to_string(cap) + "。");
}

}  // namespace

int ArrowShaftCap(int headLength) {
    return static_cast<int>(std::floor(headLength / 2.0)) - 3;
}

void DrawArrowPreviews(bool clearFirst) {
    const struct {
        const char* size;
        int extent;
    } previews[] = {{lab_controls::kSmall, 48}, {lab_controls::kLarge, 90}};
    for (const auto& p : previews) {
        platform::Control* c = LabControl(std::string(lab_controls::kArrowPreview) + p.size);
        if (!c) continue;
        platform::Canvas& canvas = c->Raster();
        if (clearFirst) canvas.Clear(platform::DefaultBackgroundColour());
        DrawArrow(canvas, LabToolSettings.arrowKind, LabToolSettings.colour, LabToolSettings.arrowHeadLength,
                  LabToolSettings.arrowShaftWidth, 0, 16, p.extent, 0);
    }
}

void StepArrowKind(int step) {
    LabToolSettings.arrowKind += step;
    if (LabToolSettings.arrowKind > 1) LabToolSettings.arrowKind = 0;
    if (LabToolSettings.arrowKind < 0) LabToolSettings.arrowKind = 1;
    WritePreference("SWJLX", std::to_string(LabToolSettings.arrowKind));
    DrawArrowPreviews(true);
}

void StepArrowHeadLength(int step, const std::string& headText, const std::string& shaftText) {
    int head = SteppedValue(headText, step);
    if (head < ArrowHeadMin) head = ArrowHeadMin;
    if (head > ArrowHeadMax) head = ArrowHeadMax;
    LabToolSettings.arrowHeadLength = head;
    ShowTwins(lab_controls::kArrowHeadBox, head);
    WritePreference("SWJRC", std::to_string(head));
    // A shorter head narrows the shaft with it; the stored shaft is rewritten only by its own
    // spinner.
    const int cap = ArrowShaftCap(head);
    if (text::LeadingNumber(shaftText) - cap > 1e-7) {
        ShowTwins(lab_controls::kArrowShaftBox, cap);
        LabToolSettings.arrowShaftWidth = cap;
    }
    DrawArrowPreviews(true);
    ShowShaftCapHint(cap);
}

void StepArrowShaftWidth(int step, const std::string& shaftText) {
    int shaft = SteppedValue(shaftText, step);
    const int cap = ArrowShaftCap(LabToolSettings.arrowHeadLength);
    if (shaft < 1)
        shaft = 1;
    else if (shaft > cap)
        shaft = cap;
    LabToolSettings.arrowShaftWidth = shaft;
    ShowTwins(lab_controls::kArrowShaftBox, shaft);
    WritePreference("SWJBC", std::to_string(shaft));
    DrawArrowPreviews(true);
    ShowShaftCapHint(cap);
}

void BindArrowSpinners(platform::Window& w) {
    for (const char* size : {lab_controls::kSmall, lab_controls::kLarge}) {
        const std::string s = size;
        const std::string head = lab_controls::kArrowHeadBox + s;
        const std::string shaft = lab_controls::kArrowShaftBox + s;
        if (platform::Control* c = w.Find(lab_controls::kArrowKindSpinner + s))
            c->handlers.spin = StepArrowKind;
        // The boxes are looked up at the press: the program keeps names, not controls.
        if (platform::Control* c = w.Find(lab_controls::kArrowHeadSpinner + s))
            c->handlers.spin = [head, shaft](int step) {
                platform::Control* h = LabControl(head);
                platform::Control* t = LabControl(shaft);
                StepArrowHeadLength(step, h ? h->Text() : "", t ? t->Text() : "");
            };
        if (platform::Control* c = w.Find(lab_controls::kArrowShaftSpinner + s))
            c->handlers.spin = [shaft](int step) {
                platform::Control* t = LabControl(shaft);
                StepArrowShaftWidth(step, t ? t->Text() : "");
            };
    }
}
