/*
 * Carries a choice made on one of the lab's two tool panels to both of them and to the annotation
 * font. Each handler first updates the paired controls through ForLabTwins, then passes the new
 * flag, size or face with LabEditor() to the shared font code.
 */
#include "labedit/lab_annotation_font.h"

#include <cmath>

#include "editing/annotation_font.h"
#include "labedit/lab_editor.h"
#include "labview/lab_controls.h"
#include "platform/text.h"

namespace {

// The caption itself is the stored state: "否" gives on = true and shows "是"; any other text gives
// false and shows "否".
void ToggleFlag(const char* valueLabel, const std::string& caption, int platform::CanvasFont::*flag) {
    const bool on = caption == "否";
    ForLabTwins(valueLabel, [on](platform::Control& c) { c.SetText(on ? "是" : "否"); });
    SetAnnotationFontFlag(LabEditor(), flag, on);
}

// The common tail of choosing a size or a face: both lists show the choice and close.
void CloseBothLists(const char* list, int item) {
    // One index serves both lists, so the two must hold the same items in the same order.
    ForLabTwins(list, [item](platform::Control& c) {
        c.SetSelectedIndex(item);
        c.SetVisible(false);
    });
}

}  // namespace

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
    // A fraction is cut off: 10.5 becomes 10, while 0.5 becomes 0 and is refused below before any
    // control or the font has changed.
    const int size = static_cast<int>(std::trunc(text::LeadingNumber(list.ItemText(item))));
    if (size <= 0) return;
    ForLabTwins(lab_controls::kFontSizeLabel,
                [size](platform::Control& c) { c.SetText(text::IntText(size)); });
    CloseBothLists(lab_controls::kFontSizeList, item);
    SetAnnotationFontSize(LabEditor(), size);
}

void ApplyAnnotationFontFace(platform::Control& list) {
    const int item = list.SelectedIndex();
    if (item < 0) return;
    const std::string face = list.ItemText(item);
    ForLabTwins(lab_controls::kFontNameLabel, [&face](platform::Control& c) { c.SetText(face); });
    CloseBothLists(lab_controls::kFontList, item);
    SetAnnotationFontFace(LabEditor(), face);
}

void OnLabAnnotationTextChanged() {
    OnAnnotationTextChanged(LabEditor());
}
