// The board window's layout: the controls at a size, the minimum size, the component box's rows
// for the canvas height, and its scroll jump between the two ends of the list.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "window_fixture.h"

using namespace board_controls;
using platform::Rect;

namespace {

// The entry of BoardView().toolPictures the button of row k shows.
int FaceEntryOf(int row) {
    const platform::Picture shown = BoardControl(BoardView().pressedButtons[row])->ShownPicture();
    for (int e = 1; e <= BoardView().toolPictures.Count(); ++e)
        if (BoardView().toolPictures[e].data_ == shown.data_) return e;
    return 0;
}

std::vector<int> CheckedRows() {
    std::vector<int> rows;
    for (int k = 1; k <= BoardView().pressedButtons.Count(); ++k)
        if (BoardControl(BoardView().pressedButtons[k])->Checked()) rows.push_back(k);
    return rows;
}

}  // namespace

TEST_F(BoardWindowTest, LayoutPlacesTheControlsForTheWindowSize) {
    platform::Window& w = Open();
    Resize(w, 1000, 700);
    const int W = 1000 + kBoardDesignFrameWidth, H = 700 + kBoardDesignFrameHeight;
    EXPECT_EQ(C(kMenuToolbar).Bounds().width, W);
    EXPECT_EQ(C(kToolbar).Bounds().width, W);
    EXPECT_EQ(C(kPanelTabs).Bounds(), (Rect{W - 140, 62, 135, H - 143}));
    for (const char* panel : {kComponentPanel, kAnnotationPanel, kArrowPanel, kPenPanel})
        EXPECT_EQ(C(panel).Bounds().height, H - 143) << panel;
    for (const char* bar : {kComponentColourBar, kAnnotationColourBar, kArrowColourBar, kPenColourBar})
        EXPECT_EQ(C(bar).Bounds(), (Rect{0, H - 143 - 24, 130, 24})) << bar;
    EXPECT_EQ(C(kBackCanvas).Bounds(), (Rect{84, 68, W - 226, H - 148}));
    EXPECT_EQ(C(kFrontCanvas).Bounds(), (Rect{84, 68, W - 226, H - 148}));
    EXPECT_EQ(C(kFrontCanvas).Raster().Height(), H - 148);
    EXPECT_EQ(C(kPromptBox).Bounds(), (Rect{4, H - 77, W - 15, 40}));
    // The board is drawn again on the grid of the new canvas.
    EXPECT_EQ(BoardGridNow().columns, ((W - 226 - 40) / 30) / 2 * 2);
}

TEST_F(BoardWindowTest, ComponentRowsFollowTheCanvasHeight) {
    platform::Window& w = Open();
    const struct {
        int canvas, rows;
        bool scroll;
    } cases[] = {{502, 14, true}, {567, 16, true}, {568, 17, false}, {502, 14, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.canvas);
        Resize(w, 900, ClientHeightForCanvas(c.canvas));
        ASSERT_EQ(C(kFrontCanvas).Bounds().height, c.canvas);
        ASSERT_EQ(BoardView().pressedButtons.Count(), c.rows);
        EXPECT_EQ(C(kComponentBoxBottom).Bounds().height, c.rows * 24 + 36);
        EXPECT_EQ(C(kScrollLabel).Visible(), c.scroll);
        EXPECT_EQ(BoardView().toolScroll, 0);
        for (int k = 1; k <= c.rows; ++k) {
            EXPECT_EQ(C(BoardView().pressedButtons[k]).Bounds(), (Rect{5, 220 + 24 * (k - 1), 77, 24}));
            EXPECT_EQ(C(BoardView().pressedButtons[k]).Tag(), k);
            EXPECT_EQ(FaceEntryOf(k), k);
        }
    }
    // Shrinking from 17 rows to 14 took the last three buttons away.
    for (int k = 15; k <= 17; ++k)
        EXPECT_EQ(BoardControl(std::string(kFirstToolButton) + std::to_string(k)), nullptr);
}

TEST_F(BoardWindowTest, TheScrollLabelJumpsBetweenTheEndsAndKeepsTheEndWhileGrowing) {
    platform::Window& w = Open();
    Resize(w, 900, ClientHeightForCanvas(502));
    ASSERT_EQ(BoardView().pressedButtons.Count(), 14);
    // "二极管" from row 14, then the jump to the end: it stands in row 11.
    C(BoardView().pressedButtons[14]).Click();
    EXPECT_EQ(ToolWordOf(*BoardEditor().settings), "二极管");
    C(kScrollLabel).SimulateMouse(platform::Control::SimPress, 3, 3);
    EXPECT_EQ(BoardView().toolScroll, 3);
    EXPECT_EQ(BoardView().scrollPictureUp, 1);
    EXPECT_EQ(FaceEntryOf(1), 4);
    EXPECT_EQ(FaceEntryOf(14), 17);
    EXPECT_EQ(CheckedRows(), std::vector<int>{11});
    // A button clicked now names its entry below the scroll.
    C(BoardView().pressedButtons[14]).Click();
    EXPECT_EQ(ToolWordOf(*BoardEditor().settings), "画笔");
    EXPECT_EQ(C(kPanelTabs).SelectedIndex(), 3);
    // One row more at the end: the last row still shows the pen.
    Resize(w, 900, ClientHeightForCanvas(502 + 24));
    ASSERT_EQ(BoardView().pressedButtons.Count(), 15);
    EXPECT_EQ(BoardView().toolScroll, 2);
    EXPECT_EQ(FaceEntryOf(15), 17);
    // Back to the top: the same growth there keeps the scroll at 0.
    C(kScrollLabel).SimulateMouse(platform::Control::SimPress, 3, 3);
    EXPECT_EQ(BoardView().toolScroll, 0);
    EXPECT_EQ(BoardView().scrollPictureUp, 0);
    Resize(w, 900, ClientHeightForCanvas(502 + 48));
    EXPECT_EQ(BoardView().toolScroll, 0);
    EXPECT_EQ(FaceEntryOf(16), 16);
    // A tool word outside the entries ("染色", or the select tool) checks no button.
    ChooseGridToolEntry(BoardEditor(), "染色");
    RefreshBoardComponentButtons();
    EXPECT_TRUE(CheckedRows().empty());
}

// A canvas with room for fewer rows than half the entries (a small screen, a large scale): the
// label turns page by page, so every entry comes under a button. The wheel over the box moves
// nothing: the box has no step-wise scrolling.
TEST_F(BoardWindowTest, FewRowsPageThroughEveryEntryAndTheWheelMovesNothing) {
    platform::Window& w = Open();
    Resize(w, 900, ClientHeightForCanvas(502));
    platform::Control& canvas = C(kFrontCanvas);
    const Rect r = canvas.Bounds();
    canvas.SetBounds(r.left, r.top, r.width, 160 + 24 * 5);
    LayOutBoardComponentBox();
    ASSERT_EQ(BoardView().pressedButtons.Count(), 5);
    std::vector<int> firstFaces;
    do {
        firstFaces.push_back(FaceEntryOf(1));
        EXPECT_EQ(BoardView().scrollPictureUp, FaceEntryOf(5) == 17 ? 1 : 0);
        C(kScrollLabel).SimulateMouse(platform::Control::SimPress, 3, 3);
    } while (BoardView().toolScroll != 0 && firstFaces.size() < 10);
    EXPECT_EQ(firstFaces, (std::vector<int>{1, 6, 11, 13}));
    // The last row of the last page chooses the pen.
    C(kScrollLabel).SimulateMouse(platform::Control::SimPress, 3, 3);
    C(kScrollLabel).SimulateMouse(platform::Control::SimPress, 3, 3);
    C(kScrollLabel).SimulateMouse(platform::Control::SimPress, 3, 3);
    C(BoardView().pressedButtons[5]).Click();
    EXPECT_EQ(ToolWordOf(*BoardEditor().settings), "画笔");
    EXPECT_EQ(CheckedRows(), std::vector<int>{5});

    // On a middle page and on the last one, either way, over every part of the box.
    for (int scroll : {5, 12}) {
        ShowBoardComponentBoxFrom(scroll);
        C(BoardView().pressedButtons[2]).Click();
        for (const std::string& name :
             {std::string(kFirstToolButton), BoardView().pressedButtons[3], std::string(kComponentBoxTop),
              std::string(kComponentBoxBottom), std::string(kScrollLabel)})
            for (int notches : {3, -1}) {
                SCOPED_TRACE(name + " " + std::to_string(notches));
                const int up = BoardView().scrollPictureUp;
                const std::vector<int> checked = CheckedRows();
                C(name).SimulateMouse(platform::Control::SimWheel, 5, 5, platform::MouseNone, 0, notches);
                EXPECT_EQ(BoardView().toolScroll, scroll);
                EXPECT_EQ(BoardView().scrollPictureUp, up);
                EXPECT_EQ(FaceEntryOf(1), scroll + 1);
                EXPECT_EQ(CheckedRows(), checked);
            }
    }
}

TEST_F(BoardWindowTest, ASmallWindowIsRaisedToTheMinimumHeightFirst) {
    platform::Window& w = Open();
    w.SetState(platform::StateNormal);
    platform::ProcessEvents();
    w.SetClientSize(800 - kBoardDesignFrameWidth, 600 - kBoardDesignFrameHeight);
    platform::ProcessEvents();
    // The least size the layout keeps, as far as the screen has room for it.
    const int leastWidth =
        std::min(kBoardMinimumWidth - kBoardDesignFrameWidth,
                 platform::ScreenWidth() - (w.OuterBounds().width - w.ClientBounds().width));
    EXPECT_EQ(w.ClientBounds().height, kBoardMinimumHeight - kBoardDesignFrameHeight);
    EXPECT_EQ(w.ClientBounds().width, leastWidth);
    EXPECT_LE(w.OuterBounds().width, platform::ScreenWidth());
    // Too narrow alone: the width in one step.
    w.SetClientSize(800 - kBoardDesignFrameWidth, 900 - kBoardDesignFrameHeight);
    platform::ProcessEvents();
    EXPECT_EQ(w.ClientBounds().width, leastWidth);
    EXPECT_EQ(w.ClientBounds().height, 900 - kBoardDesignFrameHeight);
}

TEST_F(BoardWindowTest, NothingMovesWhileTheWindowIsMinimised) {
    platform::Window& w = Open();
    Resize(w, 900, ClientHeightForCanvas(568));
    ASSERT_EQ(BoardView().pressedButtons.Count(), 17);
    BoardView().windowRestored = 0;
    w.SetClientSize(900, ClientHeightForCanvas(502));
    OnBoardWindowResized();
    EXPECT_EQ(BoardView().pressedButtons.Count(), 17);
    EXPECT_EQ(C(kFrontCanvas).Bounds().height, 568);
}

TEST_F(BoardWindowTest, TheToolBoxChoosesItsToolsAndTheWireStripChecksTheWireRadio) {
    Open();
    C(kDeleteRadio).Click();
    EXPECT_EQ(ToolWordOf(*BoardEditor().settings), "删除元素");
    EXPECT_EQ(C(kPromptBox).Text(), kBoardDeleteUsage);
    C(kSelectRadio).Click();
    EXPECT_EQ(ToolWordOf(*BoardEditor().settings), "");
    EXPECT_EQ(C(kPromptBox).Text(), kBoardSelectUsage);
    C(BoardView().pressedButtons[2]).Click();
    EXPECT_EQ(ToolWordOf(*BoardEditor().settings), "交流电源");
    C(kWireSwatch).SimulateMouse(platform::Control::SimPress, 1, 1);
    EXPECT_EQ(ToolWordOf(*BoardEditor().settings), "导线");
    EXPECT_TRUE(C(kWireRadio).Checked());
    EXPECT_FALSE(C(kSelectRadio).Checked());
    EXPECT_FALSE(C(kDeleteRadio).Checked());
    EXPECT_TRUE(CheckedRows().empty());
    EXPECT_EQ(C(kPromptBox).Text(), kBoardWireUsage);
}
