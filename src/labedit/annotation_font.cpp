#include "labedit/annotation_font.h"

#include <cmath>

#include "labedit/control_port.h"
#include "labview/lab_controls.h"
#include "model/editor_state.h"
#include "platform/text.h"

namespace {

platform::Control* Box() {
    return LabControl(lab_controls::kAnnotationBox);
}

// Measures the box's text in the box's font on the lab canvas it floats over; the margin and
// line height are kept only after a change of the font.
void MeasureLabBox(bool keepPadAndLine) {
    platform::Control* canvas = LabControl(lab_controls::kFrontCanvas);
    platform::Control* box = Box();
    if (!canvas || !box) return;
    const AnnotationTextSize m = MeasureAnnotationText(box->Text(), canvas->Raster(), box->Font());
    LabAnnotationBoxWidth = m.width;
    LabAnnotationBoxHeight = m.height;
    if (keepPadAndLine) {
        LabAnnotationCharWidth = m.pad;
        LabAnnotationLineHeight = m.line;
    }
}

void ToggleFlag(const char* valueLabel, const std::string& caption, int platform::CanvasFont::*flag) {
    const bool on = caption == "否";
    ForLabTwins(valueLabel, [on](platform::Control& c) { c.SetText(on ? "是" : "否"); });
    if (platform::Control* box = Box()) {
        platform::CanvasFont font = box->Font();
        font.*flag = on ? 1 : 0;
        box->SetFont(font);
    }
    FitAnnotationBox();
}

// The common tail of choosing a size or a face: both lists show the choice and close.
void CloseBothLists(const char* list, int item) {
    ForLabTwins(list, [item](platform::Control& c) {
        c.SetSelectedIndex(item);
        c.SetVisible(false);
    });
}

// Resizes the open box where it stands and reads the caret's place at its start.
void RefitOpenBox() {
    platform::Control* box = Box();
    if (!box || !box->Visible()) return;
    box->SetWidth(LabAnnotationBoxWidth);
    box->SetHeight(LabAnnotationBoxHeight);
    box->SetFocus();
    LabAnnotationOffset = TheLabControls.annotationBoxStartCaret();
}

}  // namespace

AnnotationTextSize MeasureAnnotationText(const std::string& text, platform::Canvas& canvas,
                                         const platform::CanvasFont& font) {
    canvas.SetFont(font);
    AnnotationTextSize m;
    m.pad = canvas.TextWidth("aaa");
    m.line = canvas.TextHeight("f");
    if (text.empty()) {
        m.width = m.pad;
        m.height = m.line + 8;
        return m;
    }
    const TextList lines = text::Split(text, "\r\n");
    // The line with the most bytes decides, not the widest on screen; a later line must be
    // strictly longer to win.
    int longest = 1;
    for (int i = 2; i <= lines.Count(); ++i)
        if (text::GbkWidth(lines[i]) > text::GbkWidth(lines[longest])) longest = i;
    m.width = canvas.TextWidth(lines[longest]) + m.pad;
    m.height = m.line * lines.Count() + 8;
    return m;
}

void ToggleAnnotationBold(const std::string& caption) {
    ToggleFlag(lab_controls::kBoldValue, caption, &platform::CanvasFont::bold);
}

void ToggleAnnotationItalic(const std::string& caption) {
    ToggleFlag(lab_controls::kItalicValue, caption, &platform::CanvasFont::italic);
}

void ToggleAnnotationUnderline(const std::string& caption) {
    ToggleFlag(lab_controls::kUnderlineValue, caption, &platform::CanvasFont::underline);
}

void ApplyAnnotationFontSize(platform::Control& list) {
    const int item = list.SelectedIndex();
    if (item < 0) return;  // nothing chosen
    const int size = static_cast<int>(std::trunc(text::LeadingNumber(list.ItemText(item))));
    if (size <= 0) return;
    if (platform::Control* box = Box()) {
        platform::CanvasFont font = box->Font();
        font.size = size;
        box->SetFont(font);
    }
    ForLabTwins(lab_controls::kFontSizeLabel,
                [size](platform::Control& c) { c.SetText(text::IntText(size)); });
    MeasureLabBox(true);
    CloseBothLists(lab_controls::kFontSizeList, item);
    RefitOpenBox();
}

void ApplyAnnotationFontFace(platform::Control& list) {
    const int item = list.SelectedIndex();
    if (item < 0) return;
    const std::string face = list.ItemText(item);
    if (platform::Control* box = Box()) {
        platform::CanvasFont font = box->Font();
        font.face = face;
        box->SetFont(font);
    }
    ForLabTwins(lab_controls::kFontNameLabel, [&face](platform::Control& c) { c.SetText(face); });
    MeasureLabBox(true);
    CloseBothLists(lab_controls::kFontList, item);
    RefitOpenBox();
}

void FitAnnotationBox() {
    MeasureLabBox(true);
    RefitOpenBox();
}

void OnAnnotationTextChanged() {
    MeasureLabBox(false);
    if (platform::Control* box = Box()) {
        box->SetWidth(LabAnnotationBoxWidth);
        box->SetHeight(LabAnnotationBoxHeight);
    }
}
