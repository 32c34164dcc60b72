#pragma once
// The annotation font and an editor's annotation edit box. The font belongs to the box: the
// annotation page of the editor's tool panels chooses its face, size, bold, italic and
// underline, and the box is sized to fit its text as it changes. An annotation takes a copy of
// the font when it is kept.
#include <string>

#include "editing/canvas_tools.h"
#include "platform/canvas/canvas.h"

struct AnnotationTextSize {
    int width = 0, height = 0;  // the box for the text
    int pad = 0;                // the width of "aaa", the box's margin
    int line = 0;               // the height of "f", one line
};

// The box for `text` in `font`, measured on `canvas`, which keeps the font afterwards. Lines are
// cut at CR LF (a final break adds an empty line); the box is as wide as the line with the most
// GBK bytes (the first of equally long ones) plus the pad, and as high as the lines plus 8.
AnnotationTextSize MeasureAnnotationText(const std::string& text, platform::Canvas& canvas,
                                         const platform::CanvasFont& font);
// The same without a canvas at hand: a text's measure is its font's, whatever canvas it is
// measured on.
AnnotationTextSize MeasureAnnotationText(const std::string& text, const platform::CanvasFont& font);

// The box's font with one flag (bold, italic, underline) on or off, a size, or a face; the
// box is then fitted.
void SetAnnotationFontFlag(EditorContext& editor, int platform::CanvasFont::*flag, bool on);
void SetAnnotationFontSize(EditorContext& editor, int size);
void SetAnnotationFontFace(EditorContext& editor, const std::string& face);

// After a change of the font: measures the box's text again (the margin and line height too)
// and, while the box is open, resizes it where it stands, gives it the input focus and reads
// the caret's place before the first character; the caret is left after the last one.
void FitAnnotationBox(EditorContext& editor);

// The box's text changed: the box is resized where it stands.
void OnAnnotationTextChanged(EditorContext& editor);
