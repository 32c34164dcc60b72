// The board window reached from the main window: the toolbar's button 8 opens it laid out and
// empty; an ".aip" named on the command line opens it drawn, with the select tool and one undo step.
#include <gtest/gtest.h>

#include "board/board_editor.h"
#include "board/board_pictures.h"
#include "board/board_view.h"
#include "board/board_window.h"
#include "model/catalogue.h"
#include "model/scene_text.h"
#include "model/seal.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/shell_port.h"
#include "shell_fixture.h"

using namespace platform;

namespace {

class BoardOpeningTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        LabShellPort = LabShellPortRecord{};
        TheBoardPort = BoardPort{};
        BoardScene = Scene{};
        BoardUndoStack.Clear();
        BoardView().windowRestored = 0;
    }
    void TearDown() override {
        if (Window* w = FindWindow("BoardWindow")) w->Close();
        ProcessEvents();
        LabShellPort = LabShellPortRecord{};
        TheBoardPort = BoardPort{};
        BoardScene = Scene{};
        BoardUndoStack.Clear();
        ShellTest::TearDown();
    }
};

}  // namespace

TEST_F(BoardOpeningTest, ButtonEightOpensTheEmptyBoardLaidOut) {
    Start();
    FindWindow(lab_controls::kWindow)->Get(lab_controls::kToolbar).ClickToolButton(8);
    ProcessEvents();
    Window* board = FindWindow("BoardWindow");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(BoardView().windowOpen, 1);
    EXPECT_GT(BoardView().pressedButtons.Count(), 1);
    EXPECT_TRUE(BoardScene.components.IsEmpty());
    // The empty board is where its history begins.
    EXPECT_EQ(BoardUndoStack.Count(), 1);
    EXPECT_EQ(ToolWordOf(*BoardEditor().settings), "电源");
    // A second press brings the same window forward.
    FindWindow(lab_controls::kWindow)->Get(lab_controls::kToolbar).ClickToolButton(8);
    EXPECT_EQ(FindWindow("BoardWindow"), board);
    board->Close();
    ProcessEvents();
    EXPECT_EQ(BoardView().windowOpen, 0);
}

TEST_F(BoardOpeningTest, ABoardFileOnTheCommandLineOpensTheBoardDrawn) {
    Component symbol;
    InitComponentDefaults("电阻", BoardScene.components, Editor::Board, 1, 3, 3, symbol);
    BoardScene.components.Append(symbol);
    const std::string path = Path("图.aip");
    ASSERT_EQ(WriteWholeFile(path, SealExperimentBytes(text::ToGb18030(SerialiseExperiment(Editor::Board)),
                                                       DefaultFilePassword)),
              1);
    BoardScene = Scene{};
    Start({path});
    ProcessEvents();
    ASSERT_NE(FindWindow("BoardWindow"), nullptr);
    EXPECT_EQ(BoardScene.components.Count(), 1);
    EXPECT_EQ(ToolWordOf(*BoardEditor().settings), "");
    EXPECT_EQ(BoardUndoStack.Count(), 1);
    // The front canvas shows the resistor: some pixel of its block is not white.
    const Canvas* shown = BoardView().frontCanvas;
    ASSERT_NE(shown, nullptr);
    const GridGeometry g = BoardGridNow();
    int inked = 0;
    for (int y = g.top + 90; y < g.top + 150; ++y)
        for (int x = g.left + 90; x < g.left + 150; ++x) inked += shown->GetPixel(x, y) != 0x00FFFFFF ? 1 : 0;
    EXPECT_GT(inked, 20);
}
