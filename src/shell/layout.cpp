#include "shell/layout.h"

#include <algorithm>
#include <string>

#include "editing/switch_menus.h"
#include "editing/tool_box_pages.h"
#include "labedit/lab_editor.h"
#include "labedit/tool_box.h"
#include "labview/lab_controls.h"
#include "labview/redraw.h"
#include "platform/window.h"
#include "shell/lab_window.h"
#include "shell/shell_state.h"

namespace {

void SetHeight(const std::string& name, int h) {
    if (platform::Control* c = LabControl(name)) c->SetHeight(h);
}

void SetTop(const std::string& name, int y) {
    if (platform::Control* c = LabControl(name)) c->SetTop(y);
}

void SetSize(const std::string& name, int w, int h) {
    if (platform::Control* c = LabControl(name)) {
        const platform::Rect r = c->Bounds();
        c->SetBounds(r.left, r.top, w, h);
    }
}

// Outer width and height as the layout's numbers expect them (see LabDesignFrameWidth).
void OuterSize(int& w, int& h) {
    w = h = 0;
    if (platform::Window* win = LabWindow()) {
        const platform::Rect r = win->ClientBounds();
        w = r.width + LabDesignFrameWidth;
        h = r.height + LabDesignFrameHeight;
    }
}

const char* const kPages[] = {lab_controls::kComponentGroup, lab_controls::kAnnotationGroup,
                              lab_controls::kArrowGroup, lab_controls::kPenGroup};
const char* const kBars[] = {lab_controls::kComponentColourBar, lab_controls::kAnnotationColourBar,
                             lab_controls::kArrowColourBar, lab_controls::kPenColourBar};

// The steps both panel layouts share, with the numbers of one panel size.
void LayoutPanel(const std::string& suffix, int panelRight, int barHeight, int canvasRight) {
    int W = 0, H = 0;
    OuterSize(W, H);
    const int pageHeight = H - 143 - FrameExtraHeight;
    if (platform::Control* panel = LabControl(lab_controls::kPanelTabs + suffix)) {
        const platform::Rect r = panel->Bounds();
        panel->SetBounds(W - panelRight - FrameExtraWidth, 62, r.width, pageHeight);
    }
    for (const char* page : kPages) SetHeight(page + suffix, pageHeight);
    for (const char* bar : kBars) SetTop(bar + suffix, pageHeight - barHeight);
    SetSize(lab_controls::kFrontCanvas, W - canvasRight - FrameExtraWidth, H - 148 - FrameExtraHeight);
    // The back canvas is drawn at the front raster's size, which a scrolled lab makes larger than
    // the room: laid out at that size, a layout that changes nothing leaves it as it was drawn,
    // not shrunk for the redraw to grow it again and draw the whole lab anew.
    if (platform::Control* front = LabControl(lab_controls::kFrontCanvas))
        SetSize(lab_controls::kBackCanvas, front->Raster().Width(), front->Raster().Height());
    // Each usage text reaches down to its page's colour bar, so that a taller window shows more of
    // it; what is still longer scrolls.
    for (const char* help : {lab_controls::kComponentHelp, lab_controls::kAnnotationHelp,
                             lab_controls::kArrowHelp, lab_controls::kPenHelp})
        if (platform::Control* c = LabControl(help + suffix))
            c->SetHeight(std::max(0, pageHeight - barHeight - c->Bounds().top));
}

}  // namespace

void LayoutLargeLabPanel() {
    LayoutPanel("大", 205, 36, 291);
}

void LayoutSmallLabPanel() {
    LayoutPanel("小", 140, 24, 226);
}

void LayoutLabToolBox() {
    platform::Window* w = LabWindow();
    if (!w) return;
    const int n = LabPressedButtons.Count();
    platform::Control* canvas = w->Find(lab_controls::kFrontCanvas);
    int d = canvas ? (canvas->Bounds().height - 160) / 24 : 1;
    if (d >= LabToolCount) d = LabToolCount;
    // The form's own first button is never destroyed, however small the canvas.
    if (d < 1) d = 1;
    SetHeight(lab_controls::kComponentBoxBottom, d * 24 + 36);
    if (d < n) {
        for (int k = n; k > d; --k) {
            w->DestroyControl(LabPressedButtons[k].control);
            LabPressedButtons.RemoveAt(k);
        }
    } else if (d > n) {
        for (int i = 1; i <= d - n; ++i) {
            const int tag = n + i;
            const std::string name = lab_controls::kFirstToolButton + std::to_string(tag);
            platform::Control* copy = w->CopyControl(lab_controls::kFirstToolButton, name);
            if (!copy) continue;
            copy->SetBounds(5, 220 + (tag - 1) * 24, 77, 24);
            copy->SetTag(tag);
            copy->SetChecked(false);
            copy->handlers.click = [tag] { OnLabToolButtonClicked(tag); };
            copy->SetVisible(true);
            LabPressedButtons.Append({lab_controls::kWindow, name});
        }
    }
    const int shown = LabPressedButtons.Count();
    if (platform::Control* scroll = w->Find(lab_controls::kScrollButton))
        scroll->SetVisible(shown < LabToolCount);
    // A box on its last page stays on its last page for the new number of buttons.
    ShowLabToolBoxFrom(ToolBoxScrollForButtons(LabToolScroll, LabScrollPictureUp == 1, LabToolCount, shown));
}

void OnLabWindowResized() {
    if (MainWindowRestored == 0) return;
    platform::Window* w = LabWindow();
    if (!w) return;
    int W = 0, H = 0;
    OuterSize(W, H);
    // One correction per event; the resize it causes brings the other. On a screen without room
    // for the minimum the window's minimum is what the screen allows, and it is laid out smaller.
    const platform::Rect client = w->ClientBounds();
    const int leastHeight = std::min(LabMinimumOuterHeight - LabDesignFrameHeight, w->MinimumClientHeight());
    const int leastWidth = std::min(LabMinimumOuterWidth - LabDesignFrameWidth, w->MinimumClientWidth());
    if (H < LabMinimumOuterHeight && client.height < leastHeight) {
        w->SetClientSize(client.width, leastHeight);
        return;
    }
    if (W < LabMinimumOuterWidth && client.width < leastWidth) {
        w->SetClientSize(leastWidth, client.height);
        return;
    }
    for (const char* bar : {lab_controls::kMenuToolbar, lab_controls::kToolbar})
        if (platform::Control* c = LabControl(bar)) c->SetWidth(W);
    if (SwitchValues[DisplaySwitch::PanelSize] == 1)
        LayoutLargeLabPanel();
    else
        LayoutSmallLabPanel();
    if (platform::Control* prompt = LabControl(lab_controls::kPromptBox))
        prompt->SetBounds(4, H - 77 - FrameExtraHeight, W - 15 - FrameExtraWidth, 40);
    SetTop(lab_controls::kPromptSign, H - 82 - FrameExtraHeight);
    LayoutLabToolBox();
    // The sizes the window passes through while it is set up, resized or maximised are drawn
    // once, at the last.
    w->RedrawSoon();
}

void OnLabWindowMoved() {
    platform::Window* w = LabWindow();
    if (!w) return;
    const int s = w->State();
    const int wasRestored = MainWindowRestored;
    if (s != platform::StateMinimised) MainWindowLastPosition = s;
    MainWindowRestored = s != platform::StateMinimised ? 1 : 0;
    // The window system may deliver the size of a restore before its state; the first event
    // after a restore lays the window out either way.
    if (wasRestored == 0 && MainWindowRestored == 1) OnLabWindowResized();
}

void OnLabWindowFocused() {
    if (platform::Control* c = LabControl(lab_controls::kFrontCanvas)) c->SetFocus();
}

void ShowLabPanelOfSize(int large) {
    if (platform::Control* c = LabControl(std::string(lab_controls::kPanelTabs) + lab_controls::kSmall))
        c->SetVisible(large == 0);
    if (platform::Control* c = LabControl(std::string(lab_controls::kPanelTabs) + lab_controls::kLarge))
        c->SetVisible(large != 0);
}

void ShowLabPanelPage(int page) {
    if (page < 0 || page > 3) return;
    LabPanelPage = page;
    for (const char* suffix : {"小", "大"})
        for (int k = 0; k < 4; ++k)
            if (platform::Control* c = LabControl(std::string(kPages[k]) + suffix)) c->SetVisible(k == page);
}

void SetPanelSize(int size) {
    const int large = size == 1 ? 0 : 1;
    ShowLabPanelOfSize(large);
    ChangeSwitch(LabWindow(), DisplaySwitch::PanelSize, large);
    if (large == 1)
        LayoutLargeLabPanel();
    else
        LayoutSmallLabPanel();
    // The canvas's view took the panel's room or gave it up: what it uncovers and the clock at its
    // corner are drawn for the new size.
    RedrawLabWindow(0);
}

void ToggleLabPanelSize() {
    SetPanelSize(SwitchValues[DisplaySwitch::PanelSize] == 1 ? 1 : 0);
}
