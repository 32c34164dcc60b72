#include <algorithm>

#include "editing/tool_box_pages.h"
#include "house/house_editor.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "junctions/grid_editor.h"

namespace hc = house_controls;

namespace {

void SetHeight(const char* name, int h) {
    if (platform::Control* c = HouseControl(name)) c->SetHeight(h);
}

}  // namespace

void OnHouseWindowMoved() {
    platform::Window* w = HouseWindow();
    if (!w) return;
    const int wasRestored = HouseWindowState().windowRestored;
    HouseWindowState().windowRestored = w->State() != platform::StateMinimised ? 1 : 0;
    // The size of a restore may come before its state; the first event after it lays out either way.
    if (wasRestored == 0 && HouseWindowState().windowRestored == 1) OnHouseWindowResized();
}

void OnHouseWindowResized() {
    if (HouseWindowState().windowRestored == 0) return;
    platform::Window* w = HouseWindow();
    if (!w) return;
    // One axis per event: the correction is itself a change of size. A maximised window has
    // the screen's size, and a screen without room for the minimum allows what it has.
    platform::Rect outer = w->OuterBounds();
    const platform::Rect client = w->ClientBounds();
    if (w->State() != platform::StateMaximised) {
        if (outer.height < kHouseMinimumHeight && client.height < w->MinimumClientHeight())
            w->SetClientSize(client.width, w->MinimumClientHeight());
        else if (outer.width < kHouseMinimumWidth && client.width < w->MinimumClientWidth())
            w->SetClientSize(w->MinimumClientWidth(), client.height);
        outer = w->OuterBounds();
    }
    const int W = outer.width, H = outer.height;
    const HouseWindowPortRecord& port = HouseWindowPortOf(HouseEditor());
    const int clientW = W - port.frameExtraWidth(), clientH = H - port.frameExtraHeight();
    const int panelHeight = clientH - 143;

    for (const char* bar : {hc::kMenuToolbar, hc::kToolbar})
        if (platform::Control* c = HouseControl(bar)) c->SetWidth(W);
    if (platform::Control* panel = HouseControl(hc::kPanel)) {
        panel->SetLeft(clientW - 140);
        panel->SetHeight(panelHeight);
    }
    for (const char* page : hc::kPages) SetHeight(page, panelHeight);
    for (const char* bar : hc::kColourBars)
        if (platform::Control* c = HouseControl(bar)) c->SetTop(panelHeight - 24);
    // Each usage text reaches down to its page's colour bar, where the form's item page ends it,
    // so that a taller window shows more of it; what is still longer scrolls.
    for (const char* help : hc::kUsageTexts)
        if (platform::Control* c = HouseControl(help))
            c->SetHeight(std::max(0, panelHeight - 28 - c->Bounds().top));
    for (const char* canvas : {hc::kBackCanvas, hc::kFrontCanvas})
        if (platform::Control* c = HouseControl(canvas)) {
            c->SetWidth(clientW - 226);
            c->SetHeight(clientH - 148);
        }
    HideGridWireBand(HouseEditor());
    if (platform::Control* hint = HouseControl(hc::kHintBox)) {
        hint->SetTop(clientH - 77);
        hint->SetWidth(clientW - 15);
    }
    LayoutHousePalette();
    // The sizes the window passes through while it is set up, resized or maximised are drawn
    // once, at the last.
    w->RedrawSoon();
}

void LayoutHousePalette() {
    platform::Window* w = HouseWindow();
    if (!w) return;
    const int b = HouseWindowState().pressedButtons.Count();
    platform::Control* canvas = w->Find(hc::kFrontCanvas);
    int n = canvas ? (canvas->Bounds().height - 160) / 24 : 1;
    if (n >= HouseToolCount()) n = HouseToolCount();
    // The form's own button is the template of every copy and is never destroyed.
    if (n < 1) n = 1;
    SetHeight(hc::kComponentBoxBottom, 24 * n + 36);
    if (n < b) {
        for (int k = b; k > n; --k) {
            w->DestroyControl(HouseWindowState().pressedButtons[k].control);
            HouseWindowState().pressedButtons.RemoveAt(k);
        }
    } else {
        for (int k = b + 1; k <= n; ++k) {
            const std::string name = hc::kFirstToolButton + std::to_string(k);
            platform::Control* copy = w->CopyControl(hc::kFirstToolButton, name);
            if (!copy) continue;
            copy->SetBounds(5, 220 + 24 * (k - 1), 77, 24);
            copy->SetTag(k);
            copy->SetChecked(false);
            copy->handlers.click = [k] { OnHouseToolButtonClicked(k); };
            copy->SetVisible(true);
            HouseWindowState().pressedButtons.Append({hc::kWindow, name});
        }
    }
    const int shown = HouseWindowState().pressedButtons.Count();
    if (platform::Control* scroll = w->Find(hc::kScrollLabel)) scroll->SetVisible(shown < HouseToolCount());
    // A palette on its last page stays on its last page with the new number of buttons.
    ShowHousePaletteFrom(ToolBoxScrollForButtons(
        HouseWindowState().toolScroll, HouseWindowState().scrollPictureUp == 1, HouseToolCount(), shown));
}
