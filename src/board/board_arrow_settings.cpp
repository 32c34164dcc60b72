// The board's arrow page: kind, head length and shaft width of new arrows, each stepped by its
// spinner, previewed at once and kept in the preferences.
#include <string>

#include "board/board_editor.h"
#include "board/board_tools.h"
#include "board/board_window_controls.h"
#include "editing/arrow_steps.h"
#include "platform/preferences.h"
#include "platform/screen.h"

namespace bc = board_controls;

namespace {

std::string BoxText(const char* box) {
    platform::Control* c = BoardControl(box);
    return c ? c->Text() : std::string();
}

void SetBoxText(const char* box, int value) {
    if (platform::Control* c = BoardControl(box)) c->SetText(std::to_string(value));
}

void Store(const char* key, int value) {
    platform::WriteStoreValue(key, std::to_string(value));
}

// The preview on a cleared canvas, with the present settings and colour.
void RedrawPreview() {
    if (platform::Control* c = BoardControl(bc::kArrowPreview))
        c->Raster().Clear(platform::DefaultBackgroundColour());
    BoardEditor().controls->drawArrowPreviews();
}

}  // namespace

void OnBoardArrowKindSpin(int direction) {
    ToolSettings& s = *BoardEditor().settings;
    s.arrowKind = SteppedArrowKind(s.arrowKind, direction);
    Store("SHJLX", s.arrowKind);
    RedrawPreview();
}

void OnBoardHeadLengthSpin(int direction) {
    EditorContext& editor = BoardEditor();
    ToolSettings& s = *editor.settings;
    s.arrowHeadLength = SteppedArrowHead(BoxText(bc::kHeadLengthBox), direction);
    SetBoxText(bc::kHeadLengthBox, s.arrowHeadLength);
    Store("SHJRC", s.arrowHeadLength);
    // A shorter head narrows the shaft with it; the stored shaft changes only by its own spinner.
    const int cap = ArrowShaftCap(s.arrowHeadLength);
    if (ArrowShaftAboveCap(BoxText(bc::kShaftWidthBox), cap)) {
        SetBoxText(bc::kShaftWidthBox, cap);
        s.arrowShaftWidth = cap;
    }
    RedrawPreview();
    editor.controls->setPrompt(ArrowShaftCapHint(cap));
}

void OnBoardShaftWidthSpin(int direction) {
    EditorContext& editor = BoardEditor();
    ToolSettings& s = *editor.settings;
    const int cap = ArrowShaftCap(s.arrowHeadLength);
    s.arrowShaftWidth = SteppedArrowShaft(BoxText(bc::kShaftWidthBox), direction, cap);
    SetBoxText(bc::kShaftWidthBox, s.arrowShaftWidth);
    Store("SHJBC", s.arrowShaftWidth);
    RedrawPreview();
    editor.controls->setPrompt(ArrowShaftCapHint(cap));
}
