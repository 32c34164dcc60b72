// The board's annotation font page: face, size, bold, italic and underline of the annotation
// box's font, each applied at once to the text being typed; and the box following its text.
#include <cmath>
#include <string>

#include "board/board_editor.h"
#include "board/board_tools.h"
#include "board/board_window_controls.h"
#include "editing/annotation_font.h"
#include "platform/text.h"

namespace bc = board_controls;

namespace {

void SetText(const char* control, const std::string& text) {
    if (platform::Control* c = BoardControl(control)) c->SetText(text);
}

// The value label's caption is the style's only record: "否" turns it on, any other caption off.
void ToggleStyle(const char* valueLabel, int platform::CanvasFont::*flag) {
    platform::Control* label = BoardControl(valueLabel);
    const bool on = label && label->Text() == "否";
    SetText(valueLabel, on ? "是" : "否");
    SetAnnotationFontFlag(BoardEditor(), flag, on);
}

// The chosen item's text, "" when nothing is chosen.
std::string ChosenItem(const char* list) {
    platform::Control* l = BoardControl(list);
    if (!l || l->SelectedIndex() < 0) return std::string();
    return l->ItemText(l->SelectedIndex());
}

}  // namespace

void OnBoardAnnotationTextChanged() {
    OnAnnotationTextChanged(BoardEditor());
}

void OnBoardFontNameLabelPressed() {
    ToggleBoardDropDown(bc::kFontNameList, bc::kFontNameLabel);
}

void OnBoardFontNameListLostFocus() {
    HideBoardList(bc::kFontNameList);
}

void OnBoardFontSizeLabelPressed() {
    ToggleBoardDropDown(bc::kFontSizeList, bc::kFontSizeLabel);
}

void OnBoardFontSizeListLostFocus() {
    HideBoardList(bc::kFontSizeList);
}

void ApplyBoardAnnotationFontName() {
    const std::string face = ChosenItem(bc::kFontNameList);
    if (face.empty()) return;
    SetText(bc::kFontNameLabel, face);
    HideBoardList(bc::kFontNameList);
    SetAnnotationFontFace(BoardEditor(), face);
}

void ApplyBoardAnnotationFontSize() {
    const int size = static_cast<int>(std::trunc(text::LeadingNumber(ChosenItem(bc::kFontSizeList))));
    if (size <= 0) return;  // nothing chosen
    SetText(bc::kFontSizeLabel, text::IntText(size));
    HideBoardList(bc::kFontSizeList);
    SetAnnotationFontSize(BoardEditor(), size);
}

void ToggleBoardAnnotationBold() {
    ToggleStyle(bc::kBoldValue, &platform::CanvasFont::bold);
}

void ToggleBoardAnnotationItalic() {
    ToggleStyle(bc::kItalicValue, &platform::CanvasFont::italic);
}

void ToggleBoardAnnotationUnderline() {
    ToggleStyle(bc::kUnderlineValue, &platform::CanvasFont::underline);
}
