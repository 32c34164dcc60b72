// The arrow page of the household side panel: kind, head length and shaft width, each set by a
// spinner and stored as a preference at once, with the preview beside them.
#include <cmath>
#include <string>

#include "house/house_editor.h"
#include "house/house_tools.h"
#include "house/house_window.h"
#include "platform/preferences.h"
#include "platform/screen.h"
#include "platform/text.h"

namespace {

constexpr int kHeadMin = 10, kHeadMax = 30;

// The widest shaft a head of this length allows.
int ShaftLimit(int head) {
    return static_cast<int>(std::floor(head / 2.0)) - 3;
}

std::string BoxText(const char* name) {
    platform::Control* c = HouseControl(name);
    return c ? c->Text() : std::string();
}

void SetBoxText(const char* name, int value) {
    if (platform::Control* c = HouseControl(name)) c->SetText(std::to_string(value));
}

// A box holds what the program last wrote; text that is no number counts as 0.
int Stepped(const char* box, int step) {
    return static_cast<int>(std::trunc(text::LeadingNumber(BoxText(box)) + step));
}

void RedrawPreview() {
    if (platform::Control* c = HouseControl(house_controls::kArrowPreview))
        c->Raster().Clear(platform::DefaultBackgroundColour());
    TheHouseControls.drawArrowPreviews();
}

void ShowLimitHint(int limit) {
    TheHouseControls.setPrompt("当前箭刃长对应的箭柄粗上限值为" + std::to_string(limit) + "。");
}

}  // namespace

void OnHouseArrowKindSpinnerPressed(int step) {
    int& kind = HouseEditor().settings->arrowKind;
    kind += step;
    if (kind > 1)
        kind = 0;
    else if (kind < 0)
        kind = 1;
    platform::WriteStoreValue("JDJLX", std::to_string(kind));
    RedrawPreview();
}

void OnHouseArrowHeadSpinnerPressed(int step) {
    int head = Stepped(house_controls::kArrowHeadBox, step);
    if (head < kHeadMin)
        head = kHeadMin;
    else if (head > kHeadMax)
        head = kHeadMax;
    HouseEditor().settings->arrowHeadLength = head;
    SetBoxText(house_controls::kArrowHeadBox, head);
    platform::WriteStoreValue("JDJRC", std::to_string(head));
    // A shorter head narrows the shaft shown and used; the stored shaft stays what its own
    // spinner saved.
    const int limit = ShaftLimit(head);
    if (text::LeadingNumber(BoxText(house_controls::kArrowShaftBox)) - limit > 1e-7) {
        SetBoxText(house_controls::kArrowShaftBox, limit);
        HouseEditor().settings->arrowShaftWidth = limit;
    }
    RedrawPreview();
    ShowLimitHint(limit);
}

void OnHouseArrowShaftSpinnerPressed(int step) {
    int shaft = Stepped(house_controls::kArrowShaftBox, step);
    const int limit = ShaftLimit(HouseEditor().settings->arrowHeadLength);
    if (shaft < 1)
        shaft = 1;
    else if (shaft > limit)
        shaft = limit;
    HouseEditor().settings->arrowShaftWidth = shaft;
    SetBoxText(house_controls::kArrowShaftBox, shaft);
    platform::WriteStoreValue("JDJBC", std::to_string(shaft));
    RedrawPreview();
    ShowLimitHint(limit);
}
