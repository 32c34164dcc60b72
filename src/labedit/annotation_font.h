#pragma once
// The annotation font and the annotation edit box 实物注释编辑框. The font is the box's own: the
// annotation page of both tool panels sets its face, size, bold, italic and underline, and the
// box grows and shrinks with its text. Each new annotation copies the font when it is kept.
#include <string>

#include "platform/canvas.h"
#include "platform/controls.h"

struct AnnotationTextSize {
    int width = 0, height = 0;  // the box for the text
    int pad = 0;                // the width of "aaa", the box's margin
    int line = 0;               // the height of "f", one line
};

// The box for `text` in `font`, measured on `canvas`, which keeps the font afterwards. Lines are
// cut at CR LF (a final break adds an empty line); the box is as wide as the line with the most
// GBK bytes (the first of equally long ones) plus the pad, and as high as the lines plus 8.
// Serves the annotation boxes of all three editors.
AnnotationTextSize MeasureAnnotationText(const std::string& text, platform::Canvas& canvas,
                                         const platform::CanvasFont& font);

// A press on a value label or its caption in either panel, with the caption of that panel's
// value label: "否" turns the flag on in the box's font and shows "是" in both panels, anything
// else turns it off and shows "否". The box is then fitted.
void ToggleAnnotationBold(const std::string& caption);
void ToggleAnnotationItalic(const std::string& caption);
void ToggleAnnotationUnderline(const std::string& caption);

// An item chosen in either size list or either face list: the box's font takes it, both
// panels show it and both lists close; the measurements follow, and an open box is refitted.
void ApplyAnnotationFontSize(platform::Control& list);
void ApplyAnnotationFontFace(platform::Control& list);

// After a change of the font: measures the box's text again (the margin and line height too)
// and, while the box is open, resizes it where it stands, gives it the input focus and reads
// the caret's place before the first character; the caret is left after the last one.
void FitAnnotationBox();

// The box's text changed: the box is resized where it stands.
void OnAnnotationTextChanged();
