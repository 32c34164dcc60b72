// The test pen in the household window: the grips chosen from the side panel, each canvas press
// toggling the grip, and the probe of the correct grip against the live net.
#include <gtest/gtest.h>

#include <string>

#include "house/house_tools.h"
#include "house_window_fixture.h"
#include "platform/canvas/picture.h"

using namespace platform;
namespace hc = house_controls;

namespace {

class HouseTestPenTest : public HouseWindowTest {
  protected:
    static int X(int c, int dx = 0) { return HouseGrid().left + 30 * c + dx; }
    static int Y(int r, int dy = 0) { return HouseGrid().top + 30 * r + dy; }

    static void Press(int x, int y) { DispatchPress(HouseEditor(), CanvasEvent{x, y, 0, 0}); }

    // The large picture shows the carried one, pixel for pixel.
    static bool LargeShows(const char* path) {
        const Picture shown = C("大电笔图片框").ShownPicture();
        const Picture want = LoadCarriedPicture(path, 124, 232);
        if (shown.Width() != want.Width() || shown.Height() != want.Height() || want.IsEmpty()) return false;
        for (int y = 0; y < want.Height(); ++y)
            for (int x = 0; x < want.Width(); ++x)
                if (shown.PixelAt(x, y) != want.PixelAt(x, y)) return false;
        return true;
    }
    static void AddWire(int number, std::initializer_list<Point> points) {
        Wire w;
        w.number = number;
        for (const Point& p : points) w.path.Append(p);
        HouseScene.wires.Append(w);
    }
};

TEST_F(HouseTestPenTest, AGripChosenFromThePanelUnchecksTheToolsAndKeepsThePage) {
    Open();
    ASSERT_TRUE(C(hc::kFirstToolButton).Checked());
    C("家电元件设置标签").SimulateMouse(Control::SimPress, 5, 5);
    EXPECT_EQ(ShownPage(), 4);
    C("错电笔图片框").SimulateMouse(Control::SimPress, 5, 5);
    EXPECT_EQ(HouseToolText(), "测电笔");
    EXPECT_EQ(HouseWindowState().canvasPointer, TestPenWrongGripCursor);
    EXPECT_TRUE(LargeShows("house/window/pen-large-wrong.svg"));
    EXPECT_FALSE(C(hc::kFirstToolButton).Checked());
    EXPECT_EQ(ShownPage(), 4);
    C("对电笔图片框").SimulateMouse(Control::SimPress, 5, 5);
    EXPECT_EQ(HouseWindowState().canvasPointer, TestPenOffCursor);
    EXPECT_TRUE(LargeShows("house/window/pen-large-off.svg"));

    // The title label puts the pen away and offers both grips again.
    C("大电笔图片框").SetVisible(true);
    C("家电测电笔握持标签").SimulateMouse(Control::SimPress, 5, 5);
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_EQ(HouseToolText(), "");
    EXPECT_FALSE(C("大电笔图片框").Visible());
    EXPECT_TRUE(C("对电笔图片框").Visible());
    EXPECT_TRUE(C("错电笔图片框").Visible());
}

TEST_F(HouseTestPenTest, EachPressTogglesTheGripAndTheRightGripProbesTheLiveNet) {
    Open();
    const std::string mains = Item("电源1", "进户二线", 2, 2).name;
    AddWire(1, {{6, 8}, {12, 8}});    // live
    AddWire(2, {{6, 10}, {12, 10}});  // dead
    HouseLiveSet.wires = {1};
    HouseLiveSet.terminals = {mains + "◇"};
    C("错电笔图片框").SimulateMouse(Control::SimPress, 5, 5);

    // The live conductor's stub runs along row 3 from 68 to 90 pixels right of the entry's corner.
    struct Case {
        int x, y;
        int lit;
    } cases[] = {
        {X(9), Y(8, 4), 1},     {X(9), Y(10), 0},        {X(2, 80), Y(3, 4), 1},
        {X(2, 80), Y(3, 5), 0}, {X(2, 80), Y(3, -4), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x - HouseGrid().left << "," << c.y - HouseGrid().top);
        Press(c.x, c.y);
        EXPECT_EQ(HouseWindowState().canvasPointer, c.lit ? TestPenLitCursor : TestPenOffCursor);
        EXPECT_TRUE(LargeShows(c.lit ? "house/window/pen-large-lit.svg" : "house/window/pen-large-off.svg"));
        // The next press, on the live wire too, only turns the pen to the wrong grip.
        Press(X(9), Y(8));
        EXPECT_EQ(HouseWindowState().canvasPointer, TestPenWrongGripCursor);
        EXPECT_TRUE(LargeShows("house/window/pen-large-wrong.svg"));
    }
    // The pen changes nothing of the household and pushes nothing over the window's start.
    EXPECT_EQ(HouseUndoStack.Count(), 1);

    // Another pointer on the canvas: the press does nothing.
    TheHouseControls.setPointer(hc::kFrontCanvas, PointerArrow);
    Press(X(9), Y(8));
    EXPECT_EQ(HouseWindowState().canvasPointer, PointerArrow);
}

TEST_F(HouseTestPenTest, WithoutAMainsEntryNothingIsLive) {
    Open();
    AddWire(1, {{6, 8}, {12, 8}});
    Item("灯1", "电灯", 14, 8);
    AnalyseHousehold();
    ASSERT_TRUE(HouseLiveSet.wires.IsEmpty());
    C("错电笔图片框").SimulateMouse(Control::SimPress, 5, 5);
    Press(X(9), Y(8));
    EXPECT_EQ(HouseWindowState().canvasPointer, TestPenOffCursor);
    EXPECT_EQ(IsHousePointLive(X(9), Y(8)), 0);
}

}  // namespace
