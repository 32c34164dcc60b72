// The board window's tool box and component box, and its layout when its size changes.
#include <algorithm>
#include <string>

#include "board/board_editor.h"
#include "board/board_shell_port.h"
#include "board/board_tools.h"
#include "board/board_window.h"
#include "board/board_window_controls.h"
#include "editing/tool_box_pages.h"
#include "junctions/grid_editor.h"
#include "platform/window.h"

namespace bc = board_controls;

namespace {

// The window's outer size as the layout's numbers expect it: the client area with the frame of
// the window's design, whatever frame the window system draws.
void OuterSize(const platform::Window& w, int& W, int& H) {
    const platform::Rect r = w.ClientBounds();
    W = r.width + kBoardDesignFrameWidth;
    H = r.height + kBoardDesignFrameHeight;
}

void SetWidth(const char* name, int width) {
    if (platform::Control* c = BoardControl(name)) c->SetWidth(width);
}

void SetHeight(const char* name, int height) {
    if (platform::Control* c = BoardControl(name)) c->SetHeight(height);
}

void SetTop(const char* name, int top) {
    if (platform::Control* c = BoardControl(name)) c->SetTop(top);
}

void SetSize(const char* name, int width, int height) {
    if (platform::Control* c = BoardControl(name)) {
        const platform::Rect r = c->Bounds();
        c->SetBounds(r.left, r.top, width, height);
    }
}

// Nested size changes: the minimum-size correction raises the event again inside the layout.
int LayoutDepth = 0;

}  // namespace

void OnBoardSelectToolClicked() {
    ChooseBoardTool(ToolId::Select);
}

void OnBoardDeleteToolClicked() {
    ChooseBoardTool(ToolId::Delete);
}

void OnBoardWireToolClicked() {
    ChooseBoardTool(ToolId::Wire);
}

void OnBoardWireLabelPressed() {
    ChooseBoardTool(ToolId::Wire);
    EditorControls& controls = TheBoardControls;
    controls.setRadioChecked(bc::kWireRadio, 1);
    controls.setRadioChecked(bc::kSelectRadio, 0);
    controls.setRadioChecked(bc::kDeleteRadio, 0);
    for (int k = 1; k <= BoardView().pressedButtons.Count(); ++k) controls.setToolButtonChecked(k, 0);
}

void OnBoardToolButtonClicked(int row) {
    const int entry = row + BoardView().toolScroll;
    if (!BoardView().toolNames.IsValidIndex(entry)) return;
    ChooseGridToolEntry(BoardEditor(), BoardView().toolNames[entry]);
}

void OnBoardScrollLabelPressed() {
    TheBoardControls.focusCanvas();
    ShowBoardComponentBoxFrom(
        NextToolBoxPage(BoardView().toolScroll, BoardToolCount(), BoardView().pressedButtons.Count()));
}

void ShowBoardComponentBoxFrom(int scroll) {
    BoardView().toolScroll = scroll;
    TheBoardControls.setScrollPicture(
        ToolBoxAtLastPage(scroll, BoardToolCount(), BoardView().pressedButtons.Count()) ? 1 : 0);
    RefreshBoardComponentButtons();
}

void RefreshBoardComponentButtons() {
    const std::string tool = ToolWordOf(*BoardEditor().settings);
    for (int k = 1; k <= BoardView().pressedButtons.Count(); ++k) {
        const int entry = k + BoardView().toolScroll;
        TheBoardControls.setToolButtonPicture(k, entry);
        TheBoardControls.setToolButtonChecked(
            k, BoardView().toolNames.IsValidIndex(entry) && BoardView().toolNames[entry] == tool);
    }
}

void LayOutBoardComponentBox() {
    platform::Window* w = platform::FindWindow(bc::kWindow);
    platform::Control* canvas = BoardControl(bc::kFrontCanvas);
    if (!w || !canvas) return;
    const int n = BoardView().pressedButtons.Count();
    // The form's first button is never destroyed, whatever the height.
    const int rows = std::max(1, std::min((canvas->Bounds().height - 160) / 24, BoardToolCount()));
    SetHeight(bc::kComponentBoxBottom, rows * 24 + 36);
    for (int k = n; k > rows && k > 1; --k) {
        w->DestroyControl(BoardView().pressedButtons[k]);
        BoardView().pressedButtons.RemoveAt(k);
    }
    for (int k = n + 1; k <= rows; ++k) {
        const std::string name = std::string(bc::kFirstToolButton) + std::to_string(k);
        platform::Control* copy = w->CopyControl(bc::kFirstToolButton, name);
        if (!copy) break;
        copy->SetBounds(5, (k - 1) * 24 + 220, 77, 24);
        copy->SetTag(k);
        copy->SetChecked(false);
        copy->handlers.click = [k] { OnBoardToolButtonClicked(k); };
        copy->SetVisible(true);
        BoardView().pressedButtons.Append(name);
    }
    const int m = BoardView().pressedButtons.Count();
    if (platform::Control* scroll = BoardControl(bc::kScrollLabel)) scroll->SetVisible(m < BoardToolCount());
    // A box on its last page stays on its last page for the new number of rows.
    ShowBoardComponentBoxFrom(ToolBoxScrollForButtons(BoardView().toolScroll,
                                                      BoardView().scrollPictureUp == 1, BoardToolCount(), m));
}

void OnBoardWindowResized() {
    if (BoardView().windowRestored == 0) return;
    platform::Window* w = platform::FindWindow(bc::kWindow);
    if (!w) return;
    // A correction the screen refuses must not raise the event again and again.
    if (LayoutDepth > 2) return;
    ++LayoutDepth;
    int W = 0, H = 0;
    OuterSize(*w, W, H);
    // The minimum in force is what the screen allows: a screen smaller than the layout's least
    // size gets a window laid out smaller, not one reaching beyond its edge.
    const platform::Rect client = w->ClientBounds();
    const int leastHeight = std::min(kBoardMinimumHeight - kBoardDesignFrameHeight, w->MinimumClientHeight());
    const int leastWidth = std::min(kBoardMinimumWidth - kBoardDesignFrameWidth, w->MinimumClientWidth());
    if (H < kBoardMinimumHeight && client.height < leastHeight)
        w->SetClientSize(client.width, leastHeight);
    else if (W < kBoardMinimumWidth && client.width < leastWidth)
        w->SetClientSize(leastWidth, client.height);
    OuterSize(*w, W, H);

    SetWidth(bc::kMenuToolbar, W);
    SetWidth(bc::kToolbar, W);
    const BoardShellPortRecord& shell = BoardShellPortOf(BoardEditor());
    const int extraWidth = shell.frameExtraWidth(), extraHeight = shell.frameExtraHeight();
    const int panelHeight = H - 143 - extraHeight;
    if (platform::Control* tabs = BoardControl(bc::kPanelTabs)) {
        tabs->SetLeft(W - 140 - extraWidth);
        tabs->SetHeight(panelHeight);
    }
    for (const char* panel : {bc::kComponentPanel, bc::kAnnotationPanel, bc::kArrowPanel, bc::kPenPanel})
        SetHeight(panel, panelHeight);
    for (const char* bar :
         {bc::kComponentColourBar, bc::kAnnotationColourBar, bc::kArrowColourBar, bc::kPenColourBar})
        SetTop(bar, panelHeight - 24);
    // Each usage text reaches down to its page's colour bar, where the form's page ends it, so
    // that a taller window shows more of it; what is still longer scrolls.
    for (const char* help : {bc::kComponentHelp, bc::kAnnotationHelp, bc::kArrowHelp, bc::kPenHelp})
        if (platform::Control* c = BoardControl(help))
            c->SetHeight(std::max(0, panelHeight - 26 - c->Bounds().top));
    for (const char* canvas : {bc::kBackCanvas, bc::kFrontCanvas})
        SetSize(canvas, W - 226 - extraWidth, H - 148 - extraHeight);
    HideGridWireBand(BoardEditor());
    if (platform::Control* prompt = BoardControl(bc::kPromptBox)) {
        const platform::Rect r = prompt->Bounds();
        prompt->SetBounds(r.left, H - 77 - extraHeight, W - 15 - extraWidth, r.height);
    }
    LayOutBoardComponentBox();
    // The sizes the window passes through while it is set up, resized or maximised are drawn
    // once, at the last.
    w->RedrawSoon();
    --LayoutDepth;
}
