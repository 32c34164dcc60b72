#include "editing/annotation_font.h"

#include "platform/controls.h"
#include "platform/text.h"

namespace {

// Measures the box's text in the box's font on the canvas it floats over; the margin and line
// height are kept only after a change of the font.
void MeasureBox(EditorContext& editor, bool keepPadAndLine) {
    platform::Control* canvas = editor.canvasControl();
    platform::Control* box = editor.annotationBox();
    if (!canvas || !box) return;
    const AnnotationTextSize m = MeasureAnnotationText(box->Text(), canvas->Raster(), box->Font());
    editor.gesture->annotationBoxWidth = m.width;
    editor.gesture->annotationBoxHeight = m.height;
    if (keepPadAndLine) {
        editor.settings->annotationCharWidth = m.pad;
        editor.settings->annotationLineHeight = m.line;
    }
}

// Resizes the open box where it stands and reads the caret's place at its start.
void RefitOpenBox(EditorContext& editor) {
    platform::Control* box = editor.annotationBox();
    if (!box || !box->Visible()) return;
    box->SetWidth(editor.gesture->annotationBoxWidth);
    box->SetHeight(editor.gesture->annotationBoxHeight);
    box->SetFocus();
    editor.gesture->annotationOffset = editor.controls->annotationBoxStartCaret();
}

template <typename Change>
void ChangeFont(EditorContext& editor, Change change) {
    if (platform::Control* box = editor.annotationBox()) {
        platform::CanvasFont font = box->Font();
        change(font);
        box->SetFont(font);
    }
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

AnnotationTextSize MeasureAnnotationText(const std::string& text, const platform::CanvasFont& font) {
    platform::Canvas scratch(1, 1);
    return MeasureAnnotationText(text, scratch, font);
}

void SetAnnotationFontFlag(EditorContext& editor, int platform::CanvasFont::*flag, bool on) {
    ChangeFont(editor, [&](platform::CanvasFont& f) { f.*flag = on ? 1 : 0; });
    FitAnnotationBox(editor);
}

void SetAnnotationFontSize(EditorContext& editor, int size) {
    ChangeFont(editor, [&](platform::CanvasFont& f) { f.size = size; });
    FitAnnotationBox(editor);
}

void SetAnnotationFontFace(EditorContext& editor, const std::string& face) {
    ChangeFont(editor, [&](platform::CanvasFont& f) { f.face = face; });
    FitAnnotationBox(editor);
}

void FitAnnotationBox(EditorContext& editor) {
    MeasureBox(editor, true);
    RefitOpenBox(editor);
}

void OnAnnotationTextChanged(EditorContext& editor) {
    MeasureBox(editor, false);
    if (platform::Control* box = editor.annotationBox()) {
        box->SetWidth(editor.gesture->annotationBoxWidth);
        box->SetHeight(editor.gesture->annotationBoxHeight);
    }
}
