// The board's gestures as the window's canvas delivers them: a double click after the press and
// release of its first click, the loss of focus before the click of the control that took it,
// and the usage text that a move puts back.
#include <string>

#include "window_fixture.h"

using namespace board_controls;

namespace {

class BoardGestureWindowTest : public BoardWindowTest {
  protected:
    static Point NodePixel(int c, int r) {
        const GridGeometry g = BoardGridNow();
        return {g.left + 30 * c, g.top + 30 * r};
    }
};

TEST_F(BoardGestureWindowTest, DoubleClickAfterItsFirstClickOperatesTheSwitchOnce) {
    Open();
    Component c;
    c.name = "开关1";
    c.kind = "开关";
    c.glyph = 5;
    c.x = 4;
    c.y = 4;
    BoardScene.components.Append(c);
    ResetBoardTool();
    platform::Control& canvas = C(kFrontCanvas);
    const Point at = NodePixel(5, 5);
    canvas.SimulateMouse(platform::Control::SimPress, at.x, at.y);
    canvas.SimulateMouse(platform::Control::SimRelease, at.x, at.y);
    canvas.SimulateMouse(platform::Control::SimDoubleClick, at.x, at.y);
    canvas.SimulateMouse(platform::Control::SimRelease, at.x, at.y);
    platform::ProcessEvents();
    EXPECT_EQ(BoardScene.components[1].glyph, 6);
    EXPECT_EQ(BoardScene.components[1].setting, 1);
    EXPECT_EQ(BoardSelectedComponent, 1);
    // One step over the empty board the window started with.
    EXPECT_EQ(BoardUndoStack.Count(), 2);
    EXPECT_EQ(GridGestureOf(BoardEditor()).leftButtonDown, 0);
}

TEST_F(BoardGestureWindowTest, LossOfFocusEndsTheWireBeforeTheOtherControlActs) {
    Open();
    C(kWireRadio).Click();
    ASSERT_EQ(ToolWordOf(*BoardEditor().settings), "导线");
    C(kFrontCanvas).SetFocus();
    platform::ProcessEvents();
    // A wire with a bend, as the wire tool's presses leave it.
    GridGestureState& g = GridGestureOf(BoardEditor());
    g.wiringInProgress = 1;
    g.wireDraft.number = ++BoardWireSerial;
    g.wireDraft.path = List<Point>{{2, 2}, {6, 2}, {6, 5}};
    g.wireAnchor = {6, 5};
    // The delete radio takes the focus, then its click makes it the tool.
    C(kDeleteRadio).SetFocus();
    platform::ProcessEvents();
    EXPECT_EQ(g.wiringInProgress, 0);
    ASSERT_EQ(BoardScene.wires.Count(), 1);
    EXPECT_EQ(BoardScene.wires[1].path.Count(), 3);
    // The ended wire is one step over the empty board the window started with.
    EXPECT_EQ(BoardUndoStack.Count(), 2);
    C(kDeleteRadio).Click();
    EXPECT_EQ(ToolWordOf(*BoardEditor().settings), "删除元素");
}

TEST_F(BoardGestureWindowTest, MovePutsTheUsageTextBackOnlyWhenItDiffers) {
    Open();
    platform::Control& prompt = C(kPromptBox);
    int writes = 0;
    prompt.handlers.changed = [&writes] { ++writes; };
    const struct {
        const char* radio;
        const char* usage;
    } tools[] = {{kWireRadio, kBoardWireUsage}, {kDeleteRadio, kBoardDeleteUsage}};
    for (const auto& t : tools) {
        C(t.radio).Click();
        prompt.SetText("选色提示");
        writes = 0;
        C(kFrontCanvas).SimulateMouse(platform::Control::SimMove, 100, 100, platform::MouseNone);
        EXPECT_EQ(prompt.Text(), t.usage);
        C(kFrontCanvas).SimulateMouse(platform::Control::SimMove, 120, 100, platform::MouseNone);
        EXPECT_EQ(writes, 1);
    }
    // The select tool leaves another hint where it is.
    C(kSelectRadio).Click();
    prompt.SetText("选色提示");
    C(kFrontCanvas).SimulateMouse(platform::Control::SimMove, 100, 100, platform::MouseNone);
    EXPECT_EQ(prompt.Text(), "选色提示");
}

}  // namespace

namespace {

// A move of the wire tool shows the rubber band in the window, over the drawing the move asked
// for: with the window open the drawing waits for the event loop, and must not wipe the band.
TEST_F(BoardGestureWindowTest, TheWiresRubberBandAndAFreehandStrokeStayOnTheCanvasTheWindowShows) {
    Open();
    Component part;
    part.name = part.label = "电阻1";
    part.kind = "电阻";
    part.glyph = 1;
    part.x = 10;
    part.y = 8;
    BoardScene.components.Append(part);
    Wire w;
    w.number = ++BoardWireSerial;
    w.path = List<Point>{{2, 2}, {12, 2}};
    BoardScene.wires.Append(w);
    C(kWireRadio).Click();
    constexpr int32_t kBandColour = 0x0000FF;
    BoardEditor().settings->colour = kBandColour;
    platform::Control& canvas = C(kFrontCanvas);
    const Point anchor = NodePixel(6, 2);
    canvas.SimulateMouse(platform::Control::SimPress, anchor.x, anchor.y);
    canvas.SimulateMouse(platform::Control::SimRelease, anchor.x, anchor.y);
    platform::ProcessEvents();
    ASSERT_EQ(GridGestureOf(BoardEditor()).wiringInProgress, 1);
    for (const int down : {100, 60}) {
        canvas.SimulateMouse(platform::Control::SimMove, anchor.x + 3, anchor.y + down, platform::MouseNone);
        platform::ProcessEvents();
        const platform::Canvas& shown = canvas.Raster();
        for (int y = anchor.y + 10; y <= anchor.y + down; y += 10)
            EXPECT_EQ(shown.GetPixel(anchor.x, y), kBandColour) << "band to " << down << ", at y " << y;
        // A band shorter than the last leaves nothing of the longer one behind.
        if (down == 60) {
            EXPECT_NE(shown.GetPixel(anchor.x, anchor.y + 90), kBandColour);
        }
    }
    // A freehand stroke drawn over the picture is shown too.
    canvas.SimulateMouse(platform::Control::SimPress, anchor.x, anchor.y + 60, platform::MouseRight);
    ChooseGridTool(BoardEditor(), ToolId::Pen);
    BoardEditor().settings->lineMode = "自由曲线";
    BoardEditor().settings->colour = kBandColour;
    const Point from{anchor.x + 60, anchor.y + 150};
    canvas.SimulateMouse(platform::Control::SimPress, from.x, from.y);
    for (int x = from.x + 10; x <= from.x + 100; x += 10)
        canvas.SimulateMouse(platform::Control::SimMove, x, from.y, platform::MouseLeft);
    platform::ProcessEvents();
    ASSERT_EQ(GridGestureOf(BoardEditor()).strokeInProgress, 1);
    for (int x = from.x; x <= from.x + 100; x += 20)
        EXPECT_EQ(canvas.Raster().GetPixel(x, from.y), kBandColour) << "stroke at x " << x;
}

}  // namespace
