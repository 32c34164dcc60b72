// Opening and closing the board window: what each opening sets up, what each closing discards,
// the preferences read at the opening, and a gesture cut off by the closing.
#include <string>

#include "board/board_window.h"
#include "junctions/glyph_table.h"
#include "platform/screen.h"
#include "window_fixture.h"

using namespace board_controls;

namespace {

// Puts an entry in each of six scene lists and gives the selection, the serials and the history
// values that differ from the ones checked after Close. Without this the checks would pass on a
// board that was empty anyway, even if the closing cleared nothing.
void FillBoard() {
    Component c;
    c.name = "电阻1";
    c.kind = "电阻";
    c.glyph = 25;
    c.x = 4;
    c.y = 4;
    BoardScene.components.Append(c);
    Wire w;
    w.number = 3;
    w.path = List<Point>{{1, 1}, {4, 1}};
    BoardScene.wires.Append(w);
    BoardScene.junctions.Append(Junction{});
    BoardScene.annotations.Append(Annotation{});
    BoardScene.arrows.Append(Arrow{});
    BoardScene.penDrawings.Append(PenDrawing{});
    BoardSelectedComponent = 1;
    BoardWireSerial = 3;
    BoardKindSerials.Fill(2);
    BoardUndoStack.Push(UndoSnapshot{});
}

}  // namespace

TEST_F(BoardWindowTest, OpenCloseOpenStartsFromTheSameState) {
    // The number of font families differs between machines, so the list is compared with the
    // platform's own count instead of a fixed number.
    const int families = platform::FontFamilies().Count();
    // The second round opens on what the first Close left of a filled board. Anything that
    // survives the closing makes the same expectations fail there, and the trace names the round.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        platform::Window& w = Open();
        EXPECT_EQ(BoardView().windowOpen, 1);
        EXPECT_EQ(w.Caption(), "电路图手绘板");
        EXPECT_EQ(BoardPictures.Count(), kGlyphCount);
        EXPECT_EQ(BoardView().toolNames.Count(), 17);
        EXPECT_EQ(BoardToolCount(), 17);
        EXPECT_EQ(BoardView().toolNames[1], "电源");
        EXPECT_EQ(BoardView().toolNames[14], "二极管");
        EXPECT_EQ(BoardView().toolNames[17], "画笔");
        EXPECT_EQ(C(kFontNameList).ItemCount(), families);
        // The power source is the tool, and the empty board is the one step of the history.
        EXPECT_EQ(ToolWordOf(*BoardEditor().settings), "电源");
        EXPECT_EQ(BoardUndoStack.Count(), 1);
        EXPECT_TRUE(BoardScene.components.IsEmpty());
        EXPECT_TRUE(C(kFirstToolButton).Checked());
        // The layout after the creation gave the component box its rows, each button once.
        const int rows = std::min(17, (C(kFrontCanvas).Bounds().height - 160) / 24);
        // Each row takes 24 pixels of what is left after 160, with at most 17 rows. A canvas 400
        // high gives (400 - 160) / 24 = 10 rows and a box bottom of 10 * 24 + 36 = 276; from a
        // height of 568 on, all 17 fit.
        EXPECT_EQ(BoardView().pressedButtons.Count(), rows);
        EXPECT_EQ(C(kComponentBoxBottom).Bounds().height, rows * 24 + 36);

        FillBoard();
        Close();
        EXPECT_EQ(BoardView().windowOpen, 0);
        EXPECT_EQ(BoardScene, Scene());
        EXPECT_TRUE(BoardUndoStack.IsEmpty());
        EXPECT_EQ(BoardSelectedComponent, 0);
        EXPECT_EQ(BoardWireSerial, 0);
        // The count is checked before the values, because the loop below would also pass on an
        // empty list.
        EXPECT_EQ(BoardKindSerials.Count(), 15);
        for (int s : BoardKindSerials) EXPECT_EQ(s, 0);
        EXPECT_TRUE(BoardView().pressedButtons.IsEmpty());
        EXPECT_TRUE(BoardView().toolPictures.IsEmpty());
        EXPECT_TRUE(BoardPictures.IsEmpty());
        // The view must let go of the canvas as well, or it would keep pointing at a control of a
        // closed window.
        EXPECT_EQ(BoardView().frontCanvas, nullptr);
    }
}

TEST_F(BoardWindowTest, TheCreatedHandlerLeavesOneComponentButtonAndNoLayout) {
    // Two stale names are planted first, so the comparison below shows that the handler replaces
    // the list and does not add to it.
    BoardView().pressedButtons = TextList{"a", "b"};
    // The form is created and its handler called by hand instead of through Open(), so the checks
    // see the state that the handler itself leaves, before any layout has filled the component
    // box.
    platform::Window* w = platform::CreateFormWindow(BoardWindowForm());
    BoardView().windowRestored = 1;
    OnBoardWindowCreated();
    EXPECT_EQ(BoardView().pressedButtons, TextList{kFirstToolButton});
    EXPECT_EQ(BoardView().toolScroll, 0);
    EXPECT_EQ(BoardView().scrollPictureUp, 0);
    EXPECT_EQ(C(kPanelTabs).SelectedIndex(), 0);
    // Nothing is drawn and no tool is shown: the prompt stays empty.
    EXPECT_EQ(C(kPromptBox).Text(), "");
    // Called by hand like the creation handler, and before the windows themselves are destroyed.
    OnBoardWindowDestroyed();
    platform::DestroyAllWindows();
    (void)w;
}

TEST_F(BoardWindowTest, PreferencesGiveTheDisplaySwitchesAndArrowSettings) {
    const struct {
        const char* what;
        // Keys and texts written to the store before the opening. A key left out takes its
        // default, which is not the same as an empty text: without XSSHM the names are shown (1),
        // with an empty XSSHM they are hidden (0).
        std::vector<std::pair<std::string, std::string>> stored;
        // The values expected after the opening: XSSHM sets names, XSPBS marks, SHJLX kind, SHJRC
        // head and SHJBC shaft. The numbers are cut to whole ones, not rounded, so "7.9" gives a
        // shaft of 7.
        int names, marks, kind, head, shaft;
        const char* headBox;
    } cases[] = {
        {"none stored", {}, 1, 0, 0, 15, 3, "15"},
        {"empty texts turn the switches off", {{"XSSHM", ""}, {"XSPBS", ""}}, 0, 0, 0, 15, 3, "15"},
        {"any other text turns them on", {{"XSSHM", "x"}, {"XSPBS", "Z"}}, 1, 1, 0, 15, 3, "15"},
        {"numbers as read, without bounds",
         {{"SHJLX", "1"}, {"SHJRC", "99"}, {"SHJBC", "7.9"}},
         1,
         0,
         1,
         99,
         7,
         "99"},
        {"a text that is no number reads 0", {{"SHJRC", "abc"}}, 1, 0, 0, 0, 3, "0"},
    };
    // Each case runs against both kinds of store, which have to give the same results.
    for (bool portable : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (portable ? " (settings file)" : " (user store)"));
            const std::filesystem::path store = folder_ / (portable ? "portable" : "user");
            // The folder is emptied for each case, so no key of an earlier one remains. Otherwise
            // the stored "7.9" would still give a shaft of 7 in the last case, which expects the
            // default 3.
            std::filesystem::remove_all(store);
            std::filesystem::create_directories(store);
            platform::ConfigurePreferenceStore(portable, store.string());
            platform::UsePreferenceFolderForTests(store.string());
            // The texts must be in the store before Open(), since the opening is what reads them.
            for (const auto& [key, value] : c.stored) platform::WriteStoreValue(key, value);
            platform::Window& w = Open();
            EXPECT_EQ(SwitchValues[DisplaySwitch::BoardNames], c.names);
            EXPECT_EQ(SwitchValues[DisplaySwitch::BoardMarks], c.marks);
            // Each switch has a pair of menu items, one to show and one to hide, and exactly one
            // of the two may be ticked.
            EXPECT_EQ(w.MenuItemChecked("显示元件名"), c.names == 1);
            EXPECT_EQ(w.MenuItemChecked("隐藏元件名"), c.names == 0);
            EXPECT_EQ(w.MenuItemChecked("显示标识P"), c.marks == 1);
            EXPECT_EQ(w.MenuItemChecked("隐藏标识P"), c.marks == 0);
            EXPECT_EQ(BoardEditor().settings->arrowKind, c.kind);
            EXPECT_EQ(BoardEditor().settings->arrowHeadLength, c.head);
            EXPECT_EQ(BoardEditor().settings->arrowShaftWidth, c.shaft);
            EXPECT_EQ(C(kHeadLengthBox).Text(), c.headBox);
            EXPECT_EQ(C(kShaftWidthBox).Text(), std::to_string(c.shaft));
            Close();
        }
    }
    // Turns the portable setting of the last round off again, so that it does not carry over into
    // later tests.
    platform::ConfigurePreferenceStore(false, "");
}

TEST_F(BoardWindowTest, TheOpeningSetsTheToolDefaultsAndTheAnnotationFont) {
    // All four values differ from the defaults expected below, so the test passes only if the
    // opening overwrites them.
    BoardEditor().settings->colour = 0x123456;
    BoardEditor().settings->penWidth = 9;
    BoardEditor().settings->lineMode = "水平线";
    BoardView().gridShown = 0;
    Open();
    EXPECT_EQ(BoardEditor().settings->colour, 0);
    EXPECT_EQ(BoardEditor().settings->penWidth, 3);
    EXPECT_EQ(BoardEditor().settings->lineMode, "自由曲线");
    EXPECT_EQ(BoardView().gridShown, 1);
    EXPECT_EQ(C(kPenWidthLabel).Text(), "3");
    // The list counts from 0, so width 3 is its third row, index 2.
    EXPECT_EQ(C(kPenWidthList).SelectedIndex(), 2);
    EXPECT_EQ(C(kLineModeLabel).Text(), "自由曲线");
    EXPECT_EQ(C(kLineModeList).SelectedIndex(), 0);
    // The annotation face is the prompt box's, shown on its label and chosen in the list.
    const std::string face = C(kPromptBox).Font().face;
    EXPECT_EQ(C(kFontNameLabel).Text(), face);
    EXPECT_EQ(C(kAnnotationBox).Font().face, face);
    // The exact sizes depend on the font, so the test only asks that they have been set to
    // something positive.
    EXPECT_GT(BoardEditor().settings->annotationCharWidth, 0);
    EXPECT_GT(BoardEditor().settings->annotationLineHeight, 0);
    EXPECT_FALSE(C(kGridBox).ShownPicture().IsEmpty());
}

TEST_F(BoardWindowTest, AWindowClosedInTheMiddleOfAGestureReopensAtRest) {
    Open();
    // The gesture state belongs to the editor and not to the window. The same reference therefore
    // serves before the closing and after the reopening, and leftovers would reach the next
    // window.
    GridGestureState& g = GridGestureOf(BoardEditor());
    // Wiring, arrow, stroke, component drag, arrow drag and panning are all left half done at
    // once, so a single closing covers every one of them.
    g.wiringInProgress = 1;
    g.wireDraft.number = 7;
    g.wireDraft.path = List<Point>{{3, 3}};
    g.wireAnchor = {3, 3};
    g.leftButtonDown = 1;
    g.arrowInProgress = 1;
    g.strokeInProgress = 1;
    g.strokeDraft.points = List<Point>{{1, 1}};
    g.grabbedComponent = 1;
    g.componentMoved = 1;
    g.dragArrowIndex = 2;
    g.arrowMoved = 1;
    g.panning = 1;
    g.panOffset = {5, 6};
    Close();
    Open();
    EXPECT_EQ(g.wiringInProgress, 0);
    EXPECT_TRUE(g.wireDraft.path.IsEmpty());
    EXPECT_EQ(g.leftButtonDown, 0);
    EXPECT_EQ(g.arrowInProgress, 0);
    EXPECT_EQ(g.strokeInProgress, 0);
    EXPECT_EQ(g.grabbedComponent, 0);
    EXPECT_EQ(g.componentMoved, 0);
    EXPECT_EQ(g.dragArrowIndex, 0);
    EXPECT_EQ(g.arrowMoved, 0);
    EXPECT_EQ(g.panning, 0);
    EXPECT_EQ(g.panOffset, Point{});

    // A wire press and release on a post now start a wire of their own; no wire of one point
    // is ever stored.
    Component c;
    c.name = "电阻1";
    c.kind = "电阻";
    c.glyph = 25;
    c.x = 4;
    c.y = 4;
    BoardScene.components.Append(c);
    RedrawBoardWindow();
    platform::FinishRedraws();
    OnBoardWireToolClicked();
    const GridGeometry grid = BoardGridNow();
    // A grid cell is 30 pixels wide and high. The component stands at (4, 4) and the post at
    // column 4, row 5, so the press lands 120 pixels right of and 150 below the grid origin.
    const int x = grid.left + 30 * 4, y = grid.top + 30 * 5;  // the resistor's left post
    OnBoardCanvasLeftPressed(x, y, 0);
    OnBoardCanvasLeftReleased(x, y, 0);
    // The loop also passes when no wire was stored; what it rules out is a stored wire with fewer
    // than two points, such as one continued from the old draft.
    for (const Wire& wire : BoardScene.wires) EXPECT_GE(wire.path.Count(), 2);
}

TEST_F(BoardWindowTest, EveryWindowPictureIsCarriedAtItsSize) {
    const List<BoardWindowPicture> pictures = BoardWindowPictures();
    // 17 faces, 3 tool-box faces, tick and question mark, two scroll pictures, the drop-down
    // arrow, two pointers and the toolbar's nine.
    EXPECT_EQ(pictures.Count(), 36);
    for (const BoardWindowPicture& p : pictures) {
        SCOPED_TRACE(p.path);
        // The listed sizes are compared with the picture actually loaded, so a picture that is
        // resized without its entry being changed fails here under its path.
        const platform::Picture drawn = platform::LoadCarriedPicture(p.path);
        EXPECT_EQ(drawn.Width(), p.width);
        EXPECT_EQ(drawn.Height(), p.height);
    }
    EXPECT_EQ(BoardToolFaces().Count(), 17);
}
