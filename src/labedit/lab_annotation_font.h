#pragma once
// The annotation page of the lab's two tool panels: its controls set the font of the annotation
// edit box 实物注释编辑框, and both panels show the choice.
#include <string>

#include "platform/controls.h"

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

// The lab's box after a change of its text.
void OnLabAnnotationTextChanged();
