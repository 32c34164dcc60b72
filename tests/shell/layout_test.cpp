// The main window's layout at two sizes and both panel sizes, the minimum size, and the
// component box that keeps its scroll at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "labedit/tool_box.h"
#include "model/display_switches.h"
#include "platform/screen.h"
#include "shell_fixture.h"

using namespace platform;

TEST_F(ShellTest, LayoutPlacesTheKeyControlsAtBothSizesAndBothPanels) {
    Window& w = Start();
    const struct {
        int clientW, clientH;
        int buttons;
    } sizes[] = {
        {842, 621, 14},   // the design size: canvas 507 high, 14 buttons
        {1192, 866, 21},  // tall enough for every entry
    };
    for (const auto& s : sizes) {
        for (int large : {0, 1}) {
            SCOPED_TRACE(std::to_string(s.clientW) + "x" + std::to_string(s.clientH) +
                         (large ? " large" : " small"));
            SetPanelSize(large ? 0 : 1);
            Resize(w, s.clientW, s.clientH);
            OnLabWindowResized();  // the same size again lays out once more, as a repeated event would
            const int W = s.clientW + 8, H = s.clientH + 34;
            const std::string panel = large ? "实物选择夹大" : "实物选择夹小";
            const std::string other = large ? "实物选择夹小" : "实物选择夹大";
            const int panelW = large ? 195 : 130;
            EXPECT_EQ(C(panel).Bounds(), (Rect{W - (large ? 205 : 140), 62, panelW, H - 143}));
            EXPECT_TRUE(C(panel).Visible());
            EXPECT_FALSE(C(other).Visible());
            const int canvasW = W - (large ? 291 : 226);
            EXPECT_EQ(C("实物前画板").Bounds(), (Rect{84, 69, canvasW, H - 148}));
            EXPECT_EQ(C("实物后画板").Bounds(), (Rect{84, 68, canvasW, H - 148}));
            EXPECT_EQ(C("实物前画板").Raster().Width(), canvasW);
            EXPECT_EQ(C("实物前画板").Raster().Height(), H - 148);
            EXPECT_EQ(C("实物提示超级编辑框").Bounds(), (Rect{4, H - 77, W - 15, 40}));
            EXPECT_EQ(C("提示状态标签").Bounds().top, H - 82);
            EXPECT_EQ(C("实物工具条").Bounds().width, W);
            EXPECT_EQ(C("菜单工具条").Bounds().width, W);
            const std::string s2 = large ? "大" : "小";
            EXPECT_EQ(C("元件设置分组框" + s2).Bounds().height, H - 143);
            EXPECT_EQ(C("实物画笔分组框" + s2).Bounds().height, H - 143);
            EXPECT_EQ(C("实物元件彩条框" + s2).Bounds().top, H - 143 - (large ? 36 : 24));
            EXPECT_EQ(C("实物箭头彩条框" + s2).Bounds().top, H - 143 - (large ? 36 : 24));
            // The usage texts reach down to their colour bars.
            EXPECT_EQ(C("实物元件说明标签" + s2).Bounds().height, H - 143 - (large ? 312 : 232));
            EXPECT_EQ(C("实物画笔说明标签" + s2).Bounds().height, H - 143 - (large ? 182 : 128));

            ASSERT_EQ(LabPressedButtons.Count(), s.buttons);
            EXPECT_EQ(C("元件箱底标签").Bounds().height, s.buttons * 24 + 36);
            EXPECT_EQ(C(LabPressedButtons[s.buttons].control).Bounds(),
                      (Rect{5, 220 + 24 * (s.buttons - 1), 77, 24}));
            EXPECT_EQ(C(LabPressedButtons[s.buttons].control).Tag(), s.buttons);
            EXPECT_EQ(C("实物上下标签").Visible(), s.buttons < 21);
        }
    }
}

TEST_F(ShellTest, PanelSizeSwitchesWidenTheCanvasAndAreStored) {
    Window& w = Start();
    Resize(w, 842, 621);
    SetPanelSize(0);
    EXPECT_EQ(SwitchValues[DisplaySwitch::PanelSize], 1);
    EXPECT_EQ(ReadPreference("XSDMB", "absent"), "");
    const int narrow = C("实物前画板").Bounds().width;
    // A double click on any page heading switches to the other size.
    C("画箭头设置标签大").handlers.doubleClick();
    EXPECT_EQ(SwitchValues[DisplaySwitch::PanelSize], 0);
    EXPECT_TRUE(C("实物选择夹小").Visible());
    EXPECT_FALSE(C("实物选择夹大").Visible());
    EXPECT_EQ(C("实物前画板").Bounds().width, narrow + 65);
    EXPECT_EQ(ReadPreference("XSDMB", "absent"), "1");
    ToggleLabPanelSize();
    EXPECT_EQ(SwitchValues[DisplaySwitch::PanelSize], 1);
    EXPECT_EQ(ReadPreference("XSDMB", "absent"), "");
}

namespace {

int FrameWidth(Window& w) {
    return w.OuterBounds().width - w.ClientBounds().width;
}
int FrameHeight(Window& w) {
    return w.OuterBounds().height - w.ClientBounds().height;
}

}  // namespace

TEST_F(ShellTest, WindowIsHeldAtItsMinimumSize) {
    Window& w = Start();
    Resize(w, 900, 700);
    // Both too small at once: the height is put right first, then the width.
    w.SetClientSize(600, 400);
    ProcessEvents();
    // The minimum, as far as the screen has room for it with the frame (the headless screen is
    // 800 wide).
    EXPECT_EQ(w.ClientBounds().height, std::min(650 - 34, ScreenHeight() - FrameHeight(w)));
    EXPECT_EQ(w.ClientBounds().width, std::min(850 - 8, ScreenWidth() - FrameWidth(w)));
    // A window that is large enough is left alone.
    Resize(w, 1000, 700);
    EXPECT_EQ(w.ClientBounds().width, 1000);
    EXPECT_EQ(w.ClientBounds().height, 700);
}

TEST_F(ShellTest, WindowItselfRefusesASizeBelowItsMinimum) {
    Window& w = Start();
    Resize(w, 900, 700);
    // Without the program's own correction, as when a window manager resizes the frame.
    w.handlers.resized = nullptr;
    w.SetClientSize(600, 400);
    ProcessEvents();
    EXPECT_EQ(w.ClientBounds().width, std::min(850 - 8, ScreenWidth() - FrameWidth(w)));
    EXPECT_EQ(w.ClientBounds().height, std::min(650 - 34, ScreenHeight() - FrameHeight(w)));
}

TEST_F(ShellTest, ComponentBoxScrolledToItsEndStaysThereWhenTheWindowGrows) {
    Window& w = Start();
    Resize(w, 842, 621);
    ASSERT_EQ(LabPressedButtons.Count(), 14);
    C("实物上下标签").handlers.mouseDown(MouseEvent{1, 1, MouseLeft, 0, 0});
    EXPECT_EQ(LabToolScroll, 7);
    EXPECT_EQ(LabScrollPictureUp, 1);
    Resize(w, 842, 700);  // canvas 586 high: 17 buttons
    ASSERT_EQ(LabPressedButtons.Count(), 17);
    EXPECT_EQ(LabToolScroll, 4);
    // Room for all: the toggle goes, the box is back at the top.
    Resize(w, 842, 866);
    EXPECT_EQ(LabPressedButtons.Count(), 21);
    EXPECT_EQ(LabToolScroll, 0);
    EXPECT_EQ(LabScrollPictureUp, 0);
    EXPECT_FALSE(C("实物上下标签").Visible());
    // And shrinking again destroys the copies from the last one.
    Resize(w, 842, 621);
    EXPECT_EQ(LabPressedButtons.Count(), 14);
    EXPECT_EQ(w.Find("实物父按钮15"), nullptr);
    EXPECT_NE(w.Find("实物父按钮14"), nullptr);
}

// However few buttons the canvas leaves room for, the scroll button's pages put every entry of
// the box under a button a user can click. The wheel over the box moves nothing: the box has no
// step-wise scrolling.
TEST_F(ShellTest, EveryEntryOfTheComponentBoxIsOnAPageForEveryNumberOfButtons) {
    Window& w = Start();
    Resize(w, 842, 621);
    Control& canvas = C("实物前画板");
    for (int shown = 1; shown <= LabToolCount; ++shown) {
        SCOPED_TRACE(std::to_string(shown) + " buttons");
        const Rect r = canvas.Bounds();
        canvas.SetBounds(r.left, r.top, r.width, 160 + 24 * shown);
        LayoutLabToolBox();
        ASSERT_EQ(LabPressedButtons.Count(), shown);
        EXPECT_EQ(C("实物上下标签").Visible(), shown < LabToolCount);
        std::vector<std::string> chosen;
        int pages = 0;
        do {
            for (int k = 1; k <= shown; ++k) {
                Control& button = k == 1 ? C("实物父按钮") : C("实物父按钮" + std::to_string(k));
                button.handlers.click();
                chosen.push_back(ToolWordOf(LabToolSettings));
            }
            C("实物上下标签").handlers.mouseDown(MouseEvent{1, 1, MouseLeft, 0, 0});
            ASSERT_LE(++pages, LabToolCount);
        } while (LabToolScroll != 0);
        for (int entry = 1; entry <= LabToolCount; ++entry)
            EXPECT_NE(std::find(chosen.begin(), chosen.end(), LabToolNames[entry]), chosen.end())
                << LabToolNames[entry] << " is on no page";
    }

    // Ten buttons, on a middle page and on the last one, the wheel either way over every part of
    // the box.
    const Rect r = canvas.Bounds();
    canvas.SetBounds(r.left, r.top, r.width, 160 + 24 * 10);
    LayoutLabToolBox();
    for (int scroll : {5, LabToolCount - 10}) {
        ShowLabToolBoxFrom(scroll);
        C("实物父按钮3").handlers.click();
        for (const char* name : {"实物父按钮", "实物父按钮3", "元件箱顶标签", "元件箱底标签", "实物上下标签"})
            for (int notches : {3, -1}) {
                SCOPED_TRACE(std::string(name) + " " + std::to_string(notches));
                const int up = LabScrollPictureUp;
                std::vector<bool> checked;
                for (int k = 1; k <= 10; ++k)
                    checked.push_back(C(k == 1 ? "实物父按钮" : "实物父按钮" + std::to_string(k)).Checked());
                C(name).SimulateMouse(Control::SimWheel, 5, 5, MouseNone, 0, notches);
                EXPECT_EQ(LabToolScroll, scroll);
                EXPECT_EQ(LabScrollPictureUp, up);
                EXPECT_EQ(C("实物父按钮").ShownPicture().data_, LabToolButtonPictures[scroll + 1].data_);
                for (int k = 1; k <= 10; ++k)
                    EXPECT_EQ(C(k == 1 ? "实物父按钮" : "实物父按钮" + std::to_string(k)).Checked(),
                              checked[static_cast<size_t>(k) - 1]);
            }
    }
}

TEST_F(ShellTest, MinimisingKeepsTheLastStateAndLaysNothingOut) {
    Window& w = Start();
    Resize(w, 900, 700);
    EXPECT_EQ(MainWindowRestored, 1);
    EXPECT_EQ(MainWindowLastPosition, StateNormal);
    w.SetState(StateMinimised);
    ProcessEvents();
    if (w.State() != StateMinimised) GTEST_SKIP() << "this window system does not minimise";
    EXPECT_EQ(MainWindowRestored, 0);
    EXPECT_EQ(MainWindowLastPosition, StateNormal);
    const Rect before = C("实物前画板").Bounds();
    OnLabWindowResized();
    EXPECT_EQ(C("实物前画板").Bounds(), before);
}
