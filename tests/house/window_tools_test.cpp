// Choosing a household tool: the page, pointers and hint each tool shows, the radios and item
// buttons acting as one group, the colour bar and swatch, and the annotation kept on a change.
#include <gtest/gtest.h>

#include "editing/shared_tools.h"
#include "house_window_fixture.h"

using namespace platform;
namespace hc = house_controls;

namespace {

// The neighbouring literals join into one string. It is compared with the same number of leading
// bytes of the hint box, so text after it would not fail the test.
const char kSelectHint[] =
    "选择工具用于选择元件，操作开关开合，也用于移动元件、注释文字、箭头、画笔画的线、作图区。右击作图区可快速"
    "切换到"
    "选择工具。";
// The line break and the run of spaces are part of the comparison, since the whole literal must
// match the start of the hint byte for byte.
const char kWireHint[] =
    "画导线：点击导线工具，单击元件或导线连接点，移动鼠标画线，每到导线转折点或新连接点单击确认，不单击连接点"
    "视为跨"
    "过，右击或双击可结束画线。\r\n停止画线：画线结束右击作图区可取消导线工具，切换到选择工具。   "
    "导线颜色：画线前点击右下角彩条可预设导线颜色。";

// Opens the box at left 200, top 100 and then fills it. The position is in canvas pixels, which is
// why the kept annotation is later expected at 200 and 100 less the grid's origin.
void OpenAnnotationBox(const std::string& text) {
    TheHouseControls.openAnnotationBox({200, 100, 60, 24});
    TheHouseControls.setAnnotationBoxText(text);
}

}  // namespace

TEST_F(HouseWindowTest, EachToolShowsItsPagePointersAndHint) {
    Open();
    struct Case {
        // A callable per row lets the table mix real clicks on radios and buttons with direct
        // calls of ChooseHouseTool; both routes have to end in the same kind of state.
        std::function<void()> choose;
        std::string tool;
        int page, canvasPointer;
        const char* bar;
        int barPointer;
        std::string hintStart;
        int typing;  // annotationEditing after the choice, -1 unchanged
    } cases[] = {
        {[] { C(hc::kDeleteRadio).Click(); }, "删除元素", 0, PointerHouseEraser, hc::kColourBars[0],
         PointerBrush, "删除工具用法：单击某元件", 0},
        {[] { C(hc::kWireRadio).Click(); }, "导线", 0, PointerArrow, hc::kColourBars[0], PointerArrow,
         kWireHint, 0},
        {[] { C(hc::kFirstToolButton).Click(); }, "进户二线", 0, PointerArrow, hc::kColourBars[0],
         PointerBrush, "放置元件：点击元件按钮", 0},
        {[] { ChooseHouseTool(ToolId::Annotate); }, "注释", 1, PointerIBeam, hc::kColourBars[1], PointerArrow,
         "", 1},
        {[] { ChooseHouseTool(ToolId::Arrow); }, "箭头", 2, PointerArrow, hc::kColourBars[2], PointerArrow,
         "", 0},
        {[] { ChooseHouseTool(ToolId::Pen); }, "画笔", 3, PointerCross, hc::kColourBars[3], PointerCross, "",
         -1},
        {[] { C(hc::kSelectRadio).Click(); }, "", 0, PointerHand, hc::kColourBars[0], PointerBrush,
         kSelectHint, 0},
        // Any other text is an item to place.
        {[] { ChooseHouseTool(ToolId::Place, "三孔插座"); }, "三孔插座", 0, PointerArrow, hc::kColourBars[0],
         PointerBrush, "放置元件：", 0},
    };
    for (const Case& c : cases) {
        // Old text is put in first, so that a tool with no hint is seen to clear the box and not
        // merely to leave it empty.
        C(hc::kHintBox).SetText("earlier text");
        // No row expects a tool to write 7. The pen row, marked -1, must still find 7 afterwards;
        // the others must have replaced it with 0 or 1.
        GridGestureOf(HouseEditor()).annotationEditing = 7;
        c.choose();
        EXPECT_EQ(HouseToolText(), c.tool);
        EXPECT_EQ(ShownPage(), c.page) << c.tool;
        EXPECT_EQ(HouseWindowState().canvasPointer, c.canvasPointer) << c.tool;
        EXPECT_EQ(HousePointerOf(c.bar), c.barPointer) << c.tool;
        EXPECT_EQ(C(hc::kHintBox).Text().substr(0, c.hintStart.size()), c.hintStart) << c.tool;
        // With an empty hintStart the comparison above takes zero characters and passes whatever
        // the box holds, so these rows need the full text checked.
        if (c.hintStart.empty()) {
            EXPECT_EQ(C(hc::kHintBox).Text(), "") << c.tool;
        }
        EXPECT_EQ(GridGestureOf(HouseEditor()).annotationEditing, c.typing < 0 ? 7 : c.typing) << c.tool;
    }
}

TEST_F(HouseWindowTest, RadiosAndItemButtonsAreOneGroupAndTheSwatchChoosesTheWire) {
    Open();
    ASSERT_TRUE(C(hc::kFirstToolButton).Checked());
    C(hc::kDeleteRadio).Click();
    EXPECT_TRUE(C(hc::kDeleteRadio).Checked());
    EXPECT_FALSE(C(hc::kFirstToolButton).Checked());
    // Entry 2 of the list, which counts from 1, is the second item button; its control name is
    // taken from the window's own list instead of being written out here.
    const std::string second = HouseWindowState().pressedButtons[2].control;
    C(second).Click();
    EXPECT_EQ(HouseToolText(), "进户三线");
    // Pressing an item button must release the radio as well, so the exclusion holds in both
    // directions.
    EXPECT_FALSE(C(hc::kDeleteRadio).Checked());

    // The swatch lies over the wire radio: its press checks the radio itself.
    C(hc::kWireSwatch).SimulateMouse(Control::SimPress, 3, 1);
    EXPECT_EQ(HouseToolText(), "导线");
    EXPECT_TRUE(C(hc::kWireRadio).Checked());
    // Choosing the wire through the swatch must leave no item button down, the one pressed just
    // before included.
    for (const HouseButtonRef& b : HouseWindowState().pressedButtons)
        EXPECT_FALSE(C(b.control).Checked()) << b.control;

    // The select tool is the one with empty text, so a reset shows as "" together with the checked
    // select radio.
    ResetHouseTool();
    EXPECT_EQ(HouseToolText(), "");
    EXPECT_TRUE(C(hc::kSelectRadio).Checked());
    EXPECT_FALSE(C(hc::kWireRadio).Checked());
}

TEST_F(HouseWindowTest, TheItemColourBarPresetsTheWireColourOrTakesUpTheBrush) {
    Open();
    C(hc::kWireRadio).Click();
    C(hc::kColourBars[0]).SimulateMouse(Control::SimPress, 60, 12);
    // The picked colour is read back instead of being compared with a constant. What matters is
    // that the swatch shows the colour the editor now holds, and that the wire tool stays chosen.
    const int32_t picked = HouseEditor().settings->colour;
    EXPECT_EQ(HouseToolText(), "导线");
    EXPECT_EQ(C(hc::kWireSwatch).BackColour(), picked);

    C(hc::kSelectRadio).Click();
    // The same bar acts differently by tool: under the wire tool a press only presets the colour,
    // but under the select tool it switches to the brush, which belongs to no radio and so leaves
    // the select radio unchecked.
    C(hc::kColourBars[0]).SimulateMouse(Control::SimPress, 5, 12);
    EXPECT_EQ(HouseToolText(), "染色");
    EXPECT_EQ(HouseWindowState().canvasPointer, PointerBrush);
    EXPECT_FALSE(C(hc::kSelectRadio).Checked());
    EXPECT_EQ(ShownPage(), 0);
}

TEST_F(HouseWindowTest, ABlankAnnotationIsDroppedAndATypedOneKeptBeforeAToolChange) {
    Open();
    const int undoBefore = HouseUndoStack.Count();
    // U+3000 is the full-width space of Chinese text. Blank therefore has to include it, not just
    // the ASCII space, or this box would be kept as an annotation.
    OpenAnnotationBox(" \u3000 ");
    C(hc::kDeleteRadio).Click();
    EXPECT_TRUE(HouseScene.annotations.IsEmpty());
    EXPECT_EQ(HouseUndoStack.Count(), undoBefore);
    EXPECT_FALSE(C(hc::kAnnotationBox).Visible());
    EXPECT_EQ(C(hc::kAnnotationBox).Text(), "");

    // Hidden, the box is left as it is.
    TheHouseControls.setAnnotationBoxText("left over");
    // Committing acts only on a visible box: the text set while it is hidden neither becomes an
    // annotation nor gets cleared.
    CommitHouseAnnotation();
    EXPECT_EQ(C(hc::kAnnotationBox).Text(), "left over");

    // A kept annotation stands relative to the grid's first node, its spaces and break kept.
    OpenAnnotationBox(" 插座\r\n");
    const GridGeometry grid =
        HouseGridFor(HouseView().frontCanvas->Width(), HouseView().frontCanvas->Height());
    // The grid the household's routines take is the canvas's, with or without a drawing.
    ASSERT_EQ(HouseGrid().left, grid.left);
    ASSERT_EQ(HouseGrid().top, grid.top);
    // As the press that opens the box reads it.
    const Point caret = GridGestureOf(HouseEditor()).annotationOffset =
        TheHouseControls.annotationBoxStartCaret();
    // Changing the tool is what commits the open box; nothing calls CommitHouseAnnotation directly
    // here.
    ChooseHouseTool(ToolId::Arrow);
    ASSERT_EQ(HouseScene.annotations.Count(), 1);
    EXPECT_EQ(HouseScene.annotations[1].text, " 插座\r\n");
    // The stored place is the box's corner less the grid's origin plus the caret's offset inside
    // the box. With a grid starting at 30 and a caret at 2, say, left would be 200 - 30 + 2 = 172.
    EXPECT_EQ(HouseScene.annotations[1].left, 200 - grid.left + caret.x);
    EXPECT_EQ(HouseScene.annotations[1].top, 100 - grid.top + caret.y);
    // Keeping the annotation adds exactly one undo step, where the blank one added none.
    EXPECT_EQ(HouseUndoStack.Count(), undoBefore + 1);
}

TEST_F(HouseWindowTest, PenStrokesAndArrowsAreKeptRelativeToTheGrid) {
    Open();
    const GridGeometry grid = HouseGrid();
    EditorContext& editor = HouseEditor();
    ChooseHouseTool(ToolId::Pen);
    DispatchPress(editor, {100, 80});
    DispatchGesture(editor, &CanvasTool::move, {110, 90});
    DispatchGesture(editor, &CanvasTool::release, {110, 90});
    ASSERT_EQ(HouseScene.penDrawings.Count(), 1);
    // Two points are expected from three events: the release falls on the same pixel as the move
    // and adds no third.
    EXPECT_EQ(HouseScene.penDrawings[1].strokes[1].points,
              (List<Point>{{100 - grid.left, 80 - grid.top}, {110 - grid.left, 90 - grid.top}}));

    ChooseHouseTool(ToolId::Arrow);
    // The start is set by hand in place of a press, and AppendArrow receives the end, both in
    // canvas pixels.
    GridGestureOf(HouseEditor()).arrowStart = {100, 80};
    AppendArrow(editor, 150, 60);
    ASSERT_EQ(HouseScene.arrows.Count(), 1);
    EXPECT_EQ(HouseScene.arrows[1].startX, 100 - grid.left);
    EXPECT_EQ(HouseScene.arrows[1].startY, 80 - grid.top);
    // The arrow is a start plus an offset: 150 - 100 = 50 and 60 - 80 = -20, negative meaning
    // upwards. The grid's origin cancels out in the difference, so only the start is corrected for
    // it.
    EXPECT_EQ(HouseScene.arrows[1].dx, 50);
    EXPECT_EQ(HouseScene.arrows[1].dy, -20);
}

// A move of the wire tool shows the rubber band in the window, over the drawing the move asked
// for: with the window open the drawing waits for the event loop, and must not wipe the band.
TEST_F(HouseWindowTest, TheWiresRubberBandAndAFreehandStrokeStayOnTheCanvasTheWindowShows) {
    Open();
    Item("电灯1", "电灯", 10, 8);
    Wire w;
    w.number = ++HouseWireSerial;
    w.path = List<Point>{{2, 2}, {12, 2}};
    HouseScene.wires.Append(w);
    C(hc::kWireRadio).Click();
    constexpr int32_t kBandColour = 0x0000FF;
    HouseEditor().settings->colour = kBandColour;
    // Drawing and then running the events clears any waiting redraw, so what the canvas shows
    // later comes from the mouse moves below.
    RedrawHouseWindow();
    platform::ProcessEvents();
    platform::Control& canvas = C(hc::kFrontCanvas);
    const GridGeometry g = HouseGrid();
    // Node (6, 2) at 30 pixels a step, which lies on the wire laid from (2, 2) to (12, 2), so the
    // press lands on an existing wire.
    const Point anchor{g.left + 30 * 6, g.top + 30 * 2};
    canvas.SimulateMouse(Control::SimPress, anchor.x, anchor.y);
    canvas.SimulateMouse(Control::SimRelease, anchor.x, anchor.y);
    platform::ProcessEvents();
    // Wiring must still be going on after the release, because the band follows moves made with no
    // button held.
    ASSERT_EQ(GridGestureOf(HouseEditor()).wiringInProgress, 1);
    // The longer band comes first, so the shorter one has something to wipe.
    for (const int down : {100, 60}) {
        canvas.SimulateMouse(Control::SimMove, anchor.x + 3, anchor.y + down, MouseNone);
        // Lets the drawing that the move asked for run before the pixels are read; reading earlier
        // would miss a redraw that wipes the band.
        platform::ProcessEvents();
        const platform::Canvas& shown = canvas.Raster();
        for (int y = anchor.y + 10; y <= anchor.y + down; y += 10)
            EXPECT_EQ(shown.GetPixel(anchor.x, y), kBandColour) << "band to " << down << ", at y " << y;
        // A band shorter than the last leaves nothing of the longer one behind.
        if (down == 60) {
            // 90 below the anchor lies inside the band of 100 but beyond the one of 60, so the
            // band's colour here would be a remnant.
            EXPECT_NE(shown.GetPixel(anchor.x, anchor.y + 90), kBandColour);
        }
    }
    // A freehand stroke drawn over the picture is shown too.
    canvas.SimulateMouse(Control::SimPress, anchor.x, anchor.y + 60, platform::MouseRight);
    ChooseGridTool(HouseEditor(), ToolId::Pen);
    HouseEditor().settings->lineMode = "自由曲线";
    HouseEditor().settings->colour = kBandColour;
    const Point from{anchor.x + 60, anchor.y + 150};
    canvas.SimulateMouse(Control::SimPress, from.x, from.y);
    for (int x = from.x + 10; x <= from.x + 100; x += 10)
        canvas.SimulateMouse(Control::SimMove, x, from.y, platform::MouseLeft);
    platform::ProcessEvents();
    // No release has been sent, so the pixels checked next belong to a stroke still being drawn,
    // not to one already stored in the scene.
    ASSERT_EQ(GridGestureOf(HouseEditor()).strokeInProgress, 1);
    for (int x = from.x; x <= from.x + 100; x += 20)
        EXPECT_EQ(canvas.Raster().GetPixel(x, from.y), kBandColour) << "stroke at x " << x;
}
