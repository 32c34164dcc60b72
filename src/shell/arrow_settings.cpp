/*
 * Steps the three settings of new arrows and shows the result. A spinner press reads the texts of
 * its own panel, computes the stepped value, then puts it in LabToolSettings, the preference store
 * and, for the two lengths, the boxes sharing the stem. The previews read LabToolSettings, so they
 * are drawn only after the settings are changed. Head and shaft are tied together: the head length
 * sets the largest shaft width allowed.
 */
#include "shell/arrow_settings.h"

#include "drawing/primitives.h"
#include "labview/lab_controls.h"
#include "model/editor_state.h"
#include "platform/screen.h"
#include "shell/preferences.h"

namespace {

// A press steps from the text in its own panel's box, so a new value has to reach the other
// panel's box as well, or the next press there would start from an old number.
void ShowTwins(const char* stem, int value) {
    ForLabTwins(stem, [&](platform::Control& c) { c.SetText(std::to_string(value)); });
}

void ShowShaftCapHint(int cap) {
    if (platform::Control* prompt = LabControl(lab_controls::kPromptBox))
        prompt->SetText(ArrowShaftCapHint(cap));
}

}  // namespace

void DrawArrowPreviews(bool clearFirst) {
    // The previews differ only in the extent handed to DrawArrow, 48 on the small panel and 90 on
    // the large one; head and shaft are not scaled with it.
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
    LabToolSettings.arrowKind = SteppedArrowKind(LabToolSettings.arrowKind, step);
    WritePreference("SWJLX", std::to_string(LabToolSettings.arrowKind));
    DrawArrowPreviews(true);
}

void StepArrowHeadLength(int step, const std::string& headText, const std::string& shaftText) {
    // The step starts from the text in the box, not from the stored head length, so a typed number
    // is what gets stepped.
    const int head = SteppedArrowHead(headText, step);
    LabToolSettings.arrowHeadLength = head;
    ShowTwins(lab_controls::kArrowHeadBox, head);
    WritePreference("SWJRC", std::to_string(head));
    // A shorter head narrows the shaft with it; the stored shaft is rewritten only by its own
    // spinner.
    const int cap = ArrowShaftCap(head);
    if (ArrowShaftAboveCap(shaftText, cap)) {
        ShowTwins(lab_controls::kArrowShaftBox, cap);
        LabToolSettings.arrowShaftWidth = cap;
    }
    // Drawn after the shaft has been settled too, so the previews never show the new head with a
    // shaft just found too wide for it.
    DrawArrowPreviews(true);
    ShowShaftCapHint(cap);
}

void StepArrowShaftWidth(int step, const std::string& shaftText) {
    // The cap follows from the head length in the settings; the text in the head box is not read
    // here.
    const int cap = ArrowShaftCap(LabToolSettings.arrowHeadLength);
    const int shaft = SteppedArrowShaft(shaftText, step, cap);
    LabToolSettings.arrowShaftWidth = shaft;
    ShowTwins(lab_controls::kArrowShaftBox, shaft);
    WritePreference("SWJBC", std::to_string(shaft));
    DrawArrowPreviews(true);
    ShowShaftCapHint(cap);
}

void BindArrowSpinners(platform::Window& w) {
    for (const char* size : {lab_controls::kSmall, lab_controls::kLarge}) {
        // The size is held as a std::string because + cannot join two character pointers. The
        // handlers below copy the finished names, which therefore outlive this turn of the loop.
        const std::string s = size;
        const std::string head = lab_controls::kArrowHeadBox + s;
        const std::string shaft = lab_controls::kArrowShaftBox + s;
        if (platform::Control* c = w.Find(lab_controls::kArrowKindSpinner + s))
            c->handlers.spin = StepArrowKind;
        // The boxes are looked up at the press: the program keeps names, not controls.
        if (platform::Control* c = w.Find(lab_controls::kArrowHeadSpinner + s))
            c->handlers.spin = [head, shaft](int step) {
                // A box that cannot be found counts as an empty text, and the step is still
                // carried out.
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
