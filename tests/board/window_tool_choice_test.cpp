// Choosing a board tool as the window shows it, committing the annotation being typed, emptying
// the board and its undo snapshot: headless, the window's controls replaced by a recorder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_editor.h"
#include "board/board_tools.h"
#include "board/board_window.h"
#include "board_fixture.h"
#include "editing/shared_tools.h"
#include "model/scene_text.h"
#include "model/undo.h"

namespace {

// The window's controls as far as these routines touch them.
struct FakeWindow {
    // Page -1 and the prompt "untouched" mark controls that were not set. They let a test tell a
    // routine that sets page 0 or an empty prompt from one that leaves them alone.
    int page = -1;
    // Calls are kept in the order they arrive, so comparing the whole list checks the order and
    // also that no further call was made.
    std::vector<std::pair<std::string, int>> pointers;
    std::string prompt = "untouched";
    int previews = 0;
    std::vector<std::pair<std::string, int>> radios;
    std::vector<std::pair<int, int>> buttons;
    bool boxShown = false;
    std::string boxText;
    // Left, top, width and height, in window pixels like the grid origin it is measured against.
    BoxBounds box{100, 100, 60, 20};
    FontRecord font;

    // Drops whatever hooks were set, then installs ones that capture this object's address. The
    // recorder must therefore stay where it is and outlive the hooks; assigning a new value to it
    // in place is fine.
    void Connect() {
        EditorControls& p = TheBoardControls;
        p = EditorControls{};
        p.setPanelPage = [this](int k) { page = k; };
        p.setPointer = [this](const std::string& c, int k) { pointers.emplace_back(c, k); };
        p.setPrompt = [this](const std::string& t) { prompt = t; };
        p.drawArrowPreviews = [this] { ++previews; };
        p.setRadioChecked = [this](const std::string& c, int on) { radios.emplace_back(c, on); };
        p.setToolButtonChecked = [this](int row, int on) { buttons.emplace_back(row, on); };
        p.annotationBoxVisible = [this] { return boxShown; };
        p.hideAnnotationBox = [this] { boxShown = false; };
        p.annotationBoxText = [this] { return boxText; };
        p.setAnnotationBoxText = [this](const std::string& t) { boxText = t; };
        p.annotationBoxBounds = [this] { return box; };
        p.annotationBoxFont = [this] { return font; };
    }
};

class BoardToolChoiceTest : public BoardCanvasTest {
  protected:
    FakeWindow win;
    // The recorder is connected last, after the base fixture has set itself up, so its hooks are
    // the ones in place when the test body starts.
    void SetUp() override {
        BoardCanvasTest::SetUp();
        BoardUndoStack.Clear();
        win.Connect();
    }
    // The hooks point into win, which dies with the fixture, so they are taken out here. The
    // history and the button list are global and would otherwise reach the next test.
    void TearDown() override {
        TheBoardControls = EditorControls{};
        BoardUndoStack.Clear();
        BoardView().pressedButtons.Clear();
        BoardCanvasTest::TearDown();
    }
};

}  // namespace

TEST_F(BoardToolChoiceTest, EachToolBecomesTheToolAndShowsItsRow) {
    const struct {
        ToolId tool;
        const char* kind;
        const char* word;
        // The expected annotationEditing, panel page and canvas pointer. An editing value of 7 or
        // a page of -1 means that the tool leaves the preset value as it was.
        int editing, page, canvasPointer;
        const char* bar;  // nullptr: no colour bar's pointer is set
        int barPointer;
        const char* prompt;
        int previews;
    } rows[] = {
        {ToolId::Arrow, "", "箭头", 0, 2, PointerArrow, "手绘箭头彩条框", PointerArrow, "", 1},
        {ToolId::Annotate, "", "注释", 1, 1, PointerIBeam, "手绘注释彩条框", PointerArrow, "", 0},
        {ToolId::Pen, "", "画笔", 7, 3, PointerCross, "手绘画笔彩条框小", PointerCross, "", 0},
        {ToolId::Select, "", "", 0, 0, PointerHand, "手绘元件彩条框", PointerBrush, kBoardSelectUsage, 0},
        {ToolId::Wire, "", "导线", 0, 0, PointerArrow, "手绘元件彩条框", PointerArrow, kBoardWireUsage, 0},
        {ToolId::Delete, "", "删除元素", 0, 0, PointerEraser, "手绘元件彩条框", PointerBrush,
         kBoardDeleteUsage, 0},
        {ToolId::Place, "电阻箱", "电阻箱", 0, 0, PointerArrow, "手绘元件彩条框", PointerBrush,
         kBoardPlacingUsage, 0},
        // The colour brush leaves the page, the bars and the prompt as they are.
        {ToolId::Colour, "", "染色", 0, -1, PointerBrush, nullptr, 0, "untouched", 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.word);
        // Starts an empty record for each row, so pointer calls and preview counts do not add up
        // from one row to the next.
        win = FakeWindow{};
        win.Connect();
        GridGestureOf(BoardEditor()).annotationEditing = 7;  // the pen leaves it as it was
        // No row expects this word, so each choice has to change the tool to pass.
        SetToolWord(*BoardEditor().settings, "电源");
        ChooseBoardTool(r.tool, r.kind);
        EXPECT_EQ(GridGestureOf(BoardEditor()).annotationEditing, r.editing);
        EXPECT_EQ(win.page, r.page);
        // The canvas pointer is set first and the colour bar's second. For the colour brush the
        // list must end after the canvas.
        std::vector<std::pair<std::string, int>> pointers = {{"手绘前画板", r.canvasPointer}};
        if (r.bar) pointers.emplace_back(r.bar, r.barPointer);
        EXPECT_EQ(win.pointers, pointers);
        EXPECT_EQ(win.prompt, r.prompt);
        EXPECT_EQ(win.previews, r.previews);
        EXPECT_EQ(ToolWordOf(*BoardEditor().settings), r.word);
        // Choosing a tool does not touch the radio buttons; setting those is left to
        // ResetBoardTool, tested below.
        EXPECT_TRUE(win.radios.empty());
    }
    const std::string wire = kBoardWireUsage;
    // The line break and the run of three spaces are part of the wording shown, so both are
    // searched for literally.
    EXPECT_NE(wire.find("右击或双击可结束画线。\r\n停止画线"), std::string::npos);
    EXPECT_NE(wire.find("切换到选择工具。   导线颜色"), std::string::npos);
}

TEST_F(BoardToolChoiceTest, ResetCommitsTheTypedTextThenShowsTheSelectTool) {
    // The reset releases one button row for each name in this list, so three names lead to the
    // calls for rows 1 to 3 expected below.
    BoardView().pressedButtons = TextList{"手绘父按钮", "手绘父按钮2", "手绘父按钮3"};
    SetToolWord(*BoardEditor().settings, "注释");
    win.boxShown = true;
    win.boxText = "甲";
    ResetBoardTool();
    EXPECT_EQ(ToolWordOf(*BoardEditor().settings), "");
    EXPECT_EQ(BoardScene.annotations.Count(), 1);
    // The one snapshot comes from committing the annotation; going back to the select tool adds
    // none.
    EXPECT_EQ(BoardUndoStack.Count(), 1);
    EXPECT_FALSE(win.boxShown);
    EXPECT_EQ(win.boxText, "");
    const std::vector<std::pair<std::string, int>> radios = {
        {"手绘_选择", 1}, {"手绘_删除", 0}, {"手绘_导线", 0}};
    EXPECT_EQ(win.radios, radios);
    EXPECT_EQ(win.buttons, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(win.page, 0);
    EXPECT_EQ(win.prompt, kBoardSelectUsage);
    EXPECT_EQ(GridGestureOf(BoardEditor()).annotationEditing, 0);
}

TEST_F(BoardToolChoiceTest, CommitStoresTheBoxFromTheGridOriginAndDropsABlankOne) {
    BoardEditor().settings->annotationCharWidth = 12;
    BoardEditor().settings->annotationLineHeight = 14;
    BoardEditor().settings->colour = 0x00FF00;
    GridGestureOf(BoardEditor()).annotationOffset = {2, 3};
    win.font.face = "黑体";
    const GridGeometry g = BoardGridNow();
    const struct {
        const char* what;
        bool shown;
        std::string text;
        bool kept;
    } cases[] = {
        {"hidden box: nothing, its text stays", false, "留下", false},
        {"ASCII and full-width spaces only", true, "  \u3000 ", false},
        {"empty", true, "", false},
        {"line breaks are content", true, "\r\n\r\n", true},
        {"leading and trailing spaces kept", true, "  两边 ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoardScene.annotations.Clear();
        BoardUndoStack.Clear();
        win.boxShown = c.shown;
        win.boxText = c.text;
        // The box starts 30 pixels left of and 20 above the grid origin, so the stored position
        // can be checked for negative values.
        win.box = {g.left - 30, g.top - 20, 80, 36};
        CommitBoardAnnotation();
        EXPECT_FALSE(win.boxShown);
        // A box that was shown is emptied whether or not its text was kept; the text of a hidden
        // box is left alone.
        EXPECT_EQ(win.boxText, c.shown ? "" : c.text);
        // An assertion, because the lines below read the first annotation, which must exist. Lists
        // count from 1.
        ASSERT_EQ(BoardScene.annotations.Count(), c.kept ? 1 : 0);
        // A snapshot is pushed only when an annotation was stored, so a blank box does not add an
        // empty undo step.
        EXPECT_EQ(BoardUndoStack.Count(), c.kept ? 1 : 0);
        if (!c.kept) continue;
        const Annotation& a = BoardScene.annotations[1];
        EXPECT_EQ(a.text, c.text);
        // The position is the box's distance from the grid origin plus the annotation offset: -30
        // + 2 = -28 across and -20 + 3 = -17 down.
        EXPECT_EQ(a.left, -30 + 2);  // left of the grid origin: negative
        EXPECT_EQ(a.top, -20 + 3);
        // The width gives up one character width and gains 2, 80 - 12 + 2 = 70; the height loses
        // 8, 36 - 8 = 28.
        EXPECT_EQ(a.width, 80 - 12 + 2);
        EXPECT_EQ(a.height, 36 - 8);
        EXPECT_EQ(a.charWidth, 12);
        EXPECT_EQ(a.lineHeight, 14);
        EXPECT_EQ(a.colour, 0x00FF00);
        EXPECT_EQ(a.font.face, "黑体");
    }
}

TEST_F(BoardToolChoiceTest, ClearEmptiesTheBoardButKeepsHistoryAndTool) {
    AddComponent("电阻", 25, 2, 2);
    AddWire({{1, 1}, {3, 1}});
    BoardScene.junctions.Append(Junction{});
    BoardScene.annotations.Append(Annotation{});
    BoardScene.arrows.Append(Arrow{});
    BoardScene.penDrawings.Append(PenDrawing{});
    BoardSelectedComponent = 1;
    BoardWireSerial = 4;
    BoardKindSerials.Fill(3);
    GridGestureState& g = GridGestureOf(BoardEditor());
    g.lastDrawingIndex = 1;
    g.wiringInProgress = g.leftButtonDown = g.componentMoved = g.panning = g.dragDetached = 1;
    g.wireDraft.number = 5;
    g.wireDraft.colour = 0xFF;
    g.wireDraft.path = List<Point>{{1, 1}};
    g.strokeReleaseTime = 99;
    g.arrowInProgress = 1;
    SetToolWord(*BoardEditor().settings, "导线");
    BoardUndoStack.Push(UndoSnapshot{});
    win.boxShown = true;
    win.boxText = "未完";
    // Started right before the clearing, so that the Line calls counted at the end come from the
    // grid ClearBoard draws and not from the preparation.
    Record();

    ClearBoard();
    EXPECT_EQ(BoardScene, Scene());
    EXPECT_EQ(BoardSelectedComponent, 0);
    // The next wire is number 1 again.
    EXPECT_EQ(BoardWireSerial, 0);
    EXPECT_EQ(BoardKindSerials.Count(), 15);
    for (int s : BoardKindSerials) EXPECT_EQ(s, 0);
    EXPECT_EQ(g.lastDrawingIndex, 0);
    // The flags were each set to 1, so a sum of 0 shows that all five were reset.
    EXPECT_EQ(g.wiringInProgress + g.leftButtonDown + g.componentMoved + g.panning + g.dragDetached, 0);
    // Only the path of the draft is emptied. Its number stays at 5, although the serial that
    // numbers the next wire goes back to 0.
    EXPECT_TRUE(g.wireDraft.path.IsEmpty());
    EXPECT_EQ(g.wireDraft.number, 5);
    // What belongs to others stays: the history, the tool, the stroke time, an arrow being drawn.
    EXPECT_EQ(g.strokeReleaseTime, 99);
    EXPECT_EQ(g.arrowInProgress, 1);
    EXPECT_EQ(ToolWordOf(*BoardEditor().settings), "导线");
    // The one entry is the snapshot pushed above. ClearBoard pushes none of its own, so a caller
    // that wants the clearing to be undoable has to do that itself.
    EXPECT_EQ(BoardUndoStack.Count(), 1);
    // A pending annotation is dropped, the component page shown, the empty grid drawn.
    EXPECT_FALSE(win.boxShown);
    EXPECT_TRUE(BoardScene.annotations.IsEmpty());
    EXPECT_EQ(win.page, 0);
    EXPECT_GT(Count("Line("), 0);
}

TEST_F(BoardToolChoiceTest, TheSnapshotHoldsTheSceneTextAndTheSelection) {
    AddComponent("电阻", 25, 2, 2);
    BoardSelectedComponent = 1;
    // Two snapshots of the same scene are pushed with different selections. The top one must read
    // 0 and, once it is popped, the one below 1, which shows that each keeps the selection of its
    // own moment.
    PushBoardUndoSnapshot();
    BoardSelectedComponent = 0;
    PushBoardUndoSnapshot();
    ASSERT_EQ(BoardUndoStack.Count(), 2);
    EXPECT_EQ(BoardUndoStack.Peek().GetText(kSnapshotSceneText), SerialiseExperiment(Editor::Board));
    EXPECT_EQ(BoardUndoStack.Peek().GetInt("当前手绘元件号"), 0);
    BoardUndoStack.Pop();
    EXPECT_EQ(BoardUndoStack.Peek().GetInt("当前手绘元件号"), 1);
}

TEST_F(BoardToolChoiceTest, TheToolRowsSayWhatAColourBarPressDoes) {
    const std::string brush =
        "颜料刷子用法： "
        "用刷子尖点击彩条取色，再用刷子点击现有的导线、注释、箭头、画笔画的线可更改其颜色。\r\n取消颜料刷子："
        " 在绘图区右击鼠标可切换到选择工具。";
    // The four drawing tools have a hint of their own. Any other word falls back to the brush
    // text, including the empty word of the select tool and the name of a component to place.
    const struct {
        const char* word;
        std::string hint;
    } rows[] = {
        {"箭头", "当箭头按钮处于按下状态时，点击右下角彩条可画相应色彩箭头。"},
        {"注释", "当注释按钮处于按下状态时，点击右下角彩条可输入相应色彩文字注释。"},
        {"导线", "当导线按钮处于按下状态时，点击右下角彩条可画相应色彩导线。"},
        {"画笔", "当画笔按钮处于按下状态时，点击右下角彩条可画相应色彩的线。"},
        {"", brush},
        {"删除元素", brush},
        {"染色", brush},
        {"电铃", brush},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.word);
        SetToolWord(*BoardEditor().settings, r.word);
        ShowColourBarHint(BoardEditor());
        EXPECT_EQ(win.prompt, r.hint);
    }
}
