// The household window's layout: the side panel, canvases and hint box follow the window's size,
// the window keeps its minimum size, and the item palette holds as many buttons as the canvas
// height leaves room for, scrolling between its two ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "house_window_fixture.h"
#include "platform/screen.h"

using namespace platform;
namespace hc = house_controls;

namespace {

class HouseLayoutTest : public HouseWindowTest {
  protected:
    // Opens the window with the frame sizes the main window measures on this platform.
    Window& OpenMeasured() {
        Window& w = Open();
        frameW_ = w.OuterBounds().width - w.ClientBounds().width;
        frameH_ = w.OuterBounds().height - w.ClientBounds().height;
        Close();
        return OpenWithFrame();
    }
    // Opens the window as if under a frame of 8 x 34 pixels (the layout reads the outer size).
    Window& OpenFramed() {
        frameW_ = 8;
        frameH_ = 34;
        return OpenWithFrame();
    }
    // The frame as the main window's port gives it to the household.
    Window& OpenWithFrame() {
        HouseWindowPortRecord& port = HouseWindowPortOf(HouseEditor());
        port.frameExtraWidth = [this] { return frameW_; };
        port.frameExtraHeight = [this] { return frameH_; };
        return Open();
    }
    void TearDown() override {
        HouseWindowTest::TearDown();
        HouseWindowPortRecord& port = HouseWindowPortOf(HouseEditor());
        port.frameExtraWidth = nullptr;
        port.frameExtraHeight = nullptr;
    }
    int frameW_ = 0, frameH_ = 0;
};

Rect Bounds(const std::string& name) {
    return HouseWindow()->Get(name).Bounds();
}

}  // namespace

TEST_F(HouseLayoutTest, PanelCanvasesHintBoxAndPaletteFollowTheWindowSize) {
    OpenFramed();
    struct Case {
        int W, H;
        int buttons;
    } cases[] = {{1000, 650, 12}, {1200, 900, 14}};
    for (const Case& c : cases) {
        Resize(c.W, c.H);
        ASSERT_EQ(HouseWindow()->OuterBounds().width, c.W);
        ASSERT_EQ(HouseWindow()->OuterBounds().height, c.H);
        const int clientW = c.W - frameW_, clientH = c.H - frameH_;
        EXPECT_EQ(Bounds(hc::kToolbar).width, c.W);
        EXPECT_EQ(Bounds(hc::kMenuToolbar).width, c.W);
        EXPECT_EQ(Bounds(hc::kPanel), (Rect{clientW - 140, 62, 135, clientH - 143}));
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(Bounds(hc::kPages[k]).height, clientH - 143);
            EXPECT_EQ(Bounds(hc::kColourBars[k]).top, clientH - 143 - 24);
        }
        for (const char* canvas : {hc::kBackCanvas, hc::kFrontCanvas})
            EXPECT_EQ(Bounds(canvas), (Rect{84, 68, clientW - 226, clientH - 148}));
        EXPECT_EQ(HouseView().frontCanvas->Height(), clientH - 148);
        EXPECT_EQ(Bounds(hc::kHintBox), (Rect{4, clientH - 77, clientW - 15, 40}));
        // At most 14 buttons, (canvas height - 160) div 24.
        EXPECT_EQ(std::min(14, (clientH - 148 - 160) / 24), c.buttons);
        ASSERT_EQ(HouseWindowState().pressedButtons.Count(), c.buttons);
        EXPECT_EQ(Bounds(hc::kComponentBoxBottom).height, 24 * c.buttons + 36);
        EXPECT_EQ(C(hc::kScrollLabel).Visible(), c.buttons < 14);
        const std::string last = HouseWindowState().pressedButtons.Last().control;
        EXPECT_EQ(Bounds(last), (Rect{5, 220 + 24 * (c.buttons - 1), 77, 24}));
        EXPECT_EQ(C(last).Tag(), c.buttons);
    }
}

TEST_F(HouseLayoutTest, TheWindowIsHeldAtItsMinimumSize) {
    Window& w = OpenMeasured();
    Resize(1000, 700);
    w.SetOuterSize(800, 600);
    ProcessEvents();
    // As far as the screen has room for it with the frame.
    EXPECT_EQ(w.ClientBounds().height, std::min(kHouseMinimumHeight - frameH_, ScreenHeight() - frameH_));
    EXPECT_EQ(w.ClientBounds().width, std::min(kHouseMinimumWidth - frameW_, ScreenWidth() - frameW_));
}

TEST_F(HouseLayoutTest, ThePaletteScrollsBetweenItsTwoEndsAndStaysAtTheEndWhenItShrinks) {
    OpenFramed();
    Resize(1000, 650 + 48);  // two buttons more than at 650: 14, all fit
    ASSERT_EQ(HouseWindowState().pressedButtons.Count(), 14);
    EXPECT_FALSE(C(hc::kScrollLabel).Visible());
    Resize(1000, 650);
    ASSERT_EQ(HouseWindowState().pressedButtons.Count(), 12);
    // Buttons 14 and 13 went, the last first; the palette still shows its first entries.
    EXPECT_EQ(HouseWindow()->Find(std::string(hc::kFirstToolButton) + "13"), nullptr);
    EXPECT_EQ(HouseWindowState().toolScroll, 0);

    ChooseHouseTool(ToolId::Place, "进户三线");  // entry 2, on button 2
    C(hc::kScrollLabel).SimulateMouse(Control::SimPress, 5, 5);
    EXPECT_EQ(HouseWindowState().toolScroll, 2);
    EXPECT_EQ(HouseWindowState().scrollPictureUp, 1);
    // Button 1 now offers "电能表" and button 12 "画笔"; the tool's own entry is out of view.
    C(hc::kFirstToolButton).Click();
    EXPECT_EQ(HouseToolText(), "电能表");
    ChooseHouseTool(ToolId::Place, "进户三线");
    RefreshHouseComponentButtons();
    for (const HouseButtonRef& b : HouseWindowState().pressedButtons)
        EXPECT_FALSE(C(b.control).Checked()) << b.control;

    // A palette at its end stays there as the number of buttons changes.
    Resize(1000, 655);
    ASSERT_EQ(HouseWindowState().pressedButtons.Count(), 13);
    EXPECT_EQ(HouseWindowState().toolScroll, 1);
    Resize(1000, 650);
    ASSERT_EQ(HouseWindowState().pressedButtons.Count(), 12);
    EXPECT_EQ(HouseWindowState().toolScroll, 2);

    C(hc::kScrollLabel).SimulateMouse(Control::SimPress, 5, 5);
    EXPECT_EQ(HouseWindowState().toolScroll, 0);
    EXPECT_EQ(HouseWindowState().scrollPictureUp, 0);
    EXPECT_TRUE(C(std::string(hc::kFirstToolButton) + "2").Checked());

    // Minimised and restored to the same size: the same buttons, the same scroll.
    HouseWindow()->SetState(StateMinimised);
    ProcessEvents();
    HouseWindow()->SetState(StateNormal);
    ProcessEvents();
    EXPECT_EQ(HouseWindowState().pressedButtons.Count(), 12);
    EXPECT_EQ(HouseWindowState().toolScroll, 0);
}

// A canvas with room for fewer buttons than half the palette: the label turns it page by page, so
// every item comes under a button. The wheel over the palette moves nothing: it has no step-wise
// scrolling.
TEST_F(HouseLayoutTest, FewButtonsPageThroughEveryItemAndTheWheelMovesNothing) {
    OpenFramed();
    Resize(1000, 650);
    Control& canvas = C(hc::kFrontCanvas);
    const Rect r = canvas.Bounds();
    canvas.SetBounds(r.left, r.top, r.width, 160 + 24 * 4);
    LayoutHousePalette();
    ASSERT_EQ(HouseWindowState().pressedButtons.Count(), 4);
    std::vector<std::string> chosen;
    int pages = 0;
    do {
        for (const HouseButtonRef& b : HouseWindowState().pressedButtons) {
            C(b.control).Click();
            chosen.push_back(HouseToolText());
        }
        C(hc::kScrollLabel).SimulateMouse(Control::SimPress, 5, 5);
        ++pages;
    } while (HouseWindowState().toolScroll != 0 && pages < 14);
    EXPECT_EQ(pages, 4);
    for (const std::string& tool : HouseToolBoxEntries())
        EXPECT_NE(std::find(chosen.begin(), chosen.end(), tool), chosen.end()) << tool;

    // On a middle page and on the last one, either way, over every part of the palette.
    for (int scroll : {4, 10}) {
        ShowHousePaletteFrom(scroll);
        C(HouseWindowState().pressedButtons[2].control).Click();
        for (const std::string& name :
             {std::string(hc::kFirstToolButton), HouseWindowState().pressedButtons[3].control,
              std::string(hc::kComponentBoxTop), std::string(hc::kComponentBoxBottom),
              std::string(hc::kScrollLabel)})
            for (int notches : {3, -1}) {
                SCOPED_TRACE(name + " " + std::to_string(notches));
                const int up = HouseWindowState().scrollPictureUp;
                std::vector<bool> checked;
                for (const HouseButtonRef& b : HouseWindowState().pressedButtons)
                    checked.push_back(C(b.control).Checked());
                C(name).SimulateMouse(Control::SimWheel, 5, 5, MouseNone, 0, notches);
                EXPECT_EQ(HouseWindowState().toolScroll, scroll);
                EXPECT_EQ(HouseWindowState().scrollPictureUp, up);
                EXPECT_EQ(C(hc::kFirstToolButton).ShownPicture().data_,
                          HouseWindowState().toolPictures[scroll + 1].data_);
                for (size_t k = 0; k < checked.size(); ++k)
                    EXPECT_EQ(C(HouseWindowState().pressedButtons[static_cast<int>(k) + 1].control).Checked(),
                              checked[k]);
            }
    }
    C(hc::kFirstToolButton).Click();
    EXPECT_EQ(HouseToolText(), HouseToolBoxEntries()[11]);
}
