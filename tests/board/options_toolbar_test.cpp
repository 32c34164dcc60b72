// The board's toolbar and file menu in the open window, with scripted dialogs: new, open, save,
// undo, picture, the board's diagram, the way back to the lab, help, close, and the annotation
// that every entry keeps first.
#include <filesystem>
#include <string>
#include <vector>

#include "board/board_editor.h"
#include "board/board_shell_port.h"
#include "diagram/diagram_window.h"
#include "labview/lab_controls.h"
#include "model/editor_port.h"
#include "model/files.h"
#include "model/scene_text.h"
#include "platform/canvas/picture.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "window_fixture.h"

using namespace board_controls;

namespace {

// The toolbar's entries by index, separators counted.
enum Entry : int {
    kSeparator = 0,
    kNew = 1,
    kOpen = 2,
    kSave = 3,
    kUndo = 4,
    kPicture = 6,
    kDiagram = 7,
    kLab = 8,
    kHelp = 10,
    kExit = 11
};

// A source, a switch and a lamp in a loop through an ammeter, with two arrows of either kind.
const char kLoop[] =
    "SCENE|1|2‖"
    "■电源1|电源|0|电源|4|1|0|2|6|0|0|0|0|0|1|0|0|0|0‖"
    "■开关1|S1|1|开关|0|0|5|2|0|0|0|0|0|0|6|0|0|0|0‖"
    "■电灯1|L1|1|电灯|0|0|3|4|0|10|0|6|0|0|22|0|0|0|0‖"
    "■理想电流表1|A1|1|流表双|0|1|6|4|0|0|3|0|0|0|45|0|0|0|0‖"
    "●1|2,3;4,3|0|||‖"
    "●2|4,3;4,4|255|||‖"
    "●3|7,3;8,3;8,5|0|||‖"
    "●5|4,6;4,7|12582912|||‖"
    "●6|6,5;5,5;5,7;4,7|32768|||‖"
    "●7|4,3;5,3|0|||‖"
    "●8|4,7;0,7;0,3|12582912|||‖"
    "⊙0|3|0||8|电源1∧‖"
    "⊙2|3|0|1||电源1∨‖"
    "⊙4|3|1|2;7|1||‖"
    "⊙5|3|0||7|开关1∧‖"
    "⊙7|3|0|3||开关1∨‖"
    "⊙4|4|0||2|电灯1∧‖"
    "⊙4|6|0|5||电灯1∨‖"
    "⊙8|5|0||3|理想电流表1∨‖"
    "⊙6|5|0|6||理想电流表1∧‖"
    "⊙4|7|1|8|5;6|‖"
    "▲0|255|15|3|20|292|80|-6‖"
    "▲1|32768|12|2|228|292|-90|-4‖";

std::string BoardText() {
    return SerialiseExperiment(Editor::Board);
}

class BoardToolbarTest : public BoardWindowTest {
  protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        savedLabPort_ = TheLabPort;
        savedBoardPort_ = TheBoardPort;
        savedShellPort_ = BoardShellPortOf(BoardEditor());
        // What the main window installs: the open dialog empties the board through it.
        InstallBoardPorts();
        TheLabPort.showComponentProperties = [this](Editor e, int index) { shown.push_back({e, index}); };
        BoardShellPortOf(BoardEditor()).openHelp = [this] { ++helps; };
        // Asked whether to keep a changed board, these tests let it go.
        dialogs.dialogs.answerer = [](const platform::MessageRequest& req) {
            return req.buttons == platform::ButtonsSaveDiscardCancel ? int{platform::AnswerNo}
                                                                     : int{platform::AnswerOk};
        };
        Open();
    }
    void TearDown() override {
        if (platform::Window* d = DiagramWindow()) d->Close();
        if (platform::Window* lab = platform::FindWindow(lab_controls::kWindow)) lab->Close();
        TheLabPort = savedLabPort_;
        TheBoardPort = savedBoardPort_;
        BoardShellPortOf(BoardEditor()) = savedShellPort_;
        DiagramShown = 0;
        BoardWindowTest::TearDown();
    }

    static void Click(int entry) { C(kToolbar).ClickToolButton(entry); }

    // A change of the board as an editing handler makes it: the change, then its snapshot.
    static void AddArrow(int kind) {
        Arrow a;
        a.kind = kind;
        a.headLength = 15;
        a.shaftWidth = 3;
        a.startX = 10 * (BoardScene.arrows.Count() + 1);
        a.dx = 40;
        BoardScene.arrows.Append(a);
        PushBoardUndoSnapshot();
    }
    // The loop as the board's present state, with its snapshot.
    static void LoadLoop() {
        ClearBoard();
        ASSERT_EQ(ParseExperiment(kLoop, Editor::Board).status, ParseStatus::Complete);
        PushBoardUndoSnapshot();
    }

    std::string File(const std::string& name) const { return (folder_ / name).string(); }
    void Answer(const std::string& path) { dialogs.dialogs.fileAnswers.push_back({false, path}); }

    platform::ScopedScriptedDialogs dialogs;
    std::vector<std::pair<Editor, int>> shown;
    int helps = 0;

  private:
    LabPort savedLabPort_;
    BoardPort savedBoardPort_;
    BoardShellPortRecord savedShellPort_;
};

TEST_F(BoardToolbarTest, NewEmptiesTheBoardAndItsHistory) {
    for (const bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu ? "menu" : "toolbar");
        LoadLoop();
        AddArrow(1);
        if (fromMenu)
            Board()->TriggerMenuItem("开始新的手绘");
        else
            Click(kNew);
        EXPECT_EQ(BoardScene, Scene());
        // The history begins again at the empty board.
        EXPECT_EQ(BoardUndoStack.Count(), 1);
        // The next change is the first step back to the empty board.
        AddArrow(0);
        Click(kUndo);
        EXPECT_EQ(BoardScene, Scene());
    }
}

TEST_F(BoardToolbarTest, SaveThenOpenGivesTheSameSceneTextWithBothArrowKinds) {
    LoadLoop();
    const std::string saved = BoardText();
    ASSERT_EQ(BoardScene.arrows.Count(), 2);
    const int depth = BoardUndoStack.Count();
    Answer(File("loop.aip"));
    Click(kSave);
    EXPECT_EQ(BoardUndoStack.Count(), depth);  // saving is no step
    ASSERT_TRUE(std::filesystem::exists(File("loop.aip")));

    for (const bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu ? "menu" : "toolbar");
        Click(kNew);
        AddArrow(0);
        Answer(File("loop.aip"));
        if (fromMenu)
            Board()->TriggerMenuItem("打开手绘文件");
        else
            Click(kOpen);
        EXPECT_EQ(BoardText(), saved);
        EXPECT_EQ(BoardScene.arrows[1].kind, 0);
        EXPECT_EQ(BoardScene.arrows[2].kind, 1);
        // The opened board is the one step of its history: undo leaves it as it is.
        EXPECT_EQ(BoardUndoStack.Count(), 1);
        Click(kUndo);
        EXPECT_EQ(BoardText(), saved);
        EXPECT_EQ(BoardUndoStack.Count(), 1);
    }
}

TEST_F(BoardToolbarTest, UndoGoesBackOneChangeAtATimeKeepingArrowKinds) {
    Click(kNew);
    AddArrow(1);
    const std::string first = BoardText();
    AddArrow(0);
    Click(kUndo);
    EXPECT_EQ(BoardText(), first);
    ASSERT_EQ(BoardScene.arrows.Count(), 1);
    EXPECT_EQ(BoardScene.arrows[1].kind, 1);
    EXPECT_EQ(BoardUndoStack.Count(), 2);
    Click(kUndo);
    EXPECT_EQ(BoardScene, Scene());
    // The empty board the history began with stays.
    EXPECT_EQ(BoardUndoStack.Count(), 1);
    Click(kUndo);
    EXPECT_EQ(BoardScene, Scene());
}

TEST_F(BoardToolbarTest, UndoSelectsTheSnapshotsComponentAndStartsANewPenDrawing) {
    LoadLoop();
    for (const int selected : {3, 0}) {
        SCOPED_TRACE(selected);
        BoardSelectedComponent = selected;
        PushBoardUndoSnapshot();
        AddArrow(0);
        BoardSelectedComponent = 1;
        GridGestureOf(BoardEditor()).lastDrawingIndex = 1;
        shown.clear();
        Click(kUndo);
        EXPECT_EQ(BoardSelectedComponent, selected);
        EXPECT_EQ(GridGestureOf(BoardEditor()).lastDrawingIndex, 0);
        if (selected > 0) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0], std::make_pair(Editor::Board, selected));
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
}

TEST_F(BoardToolbarTest, ACancelledOrRefusedOpenChangesNeitherBoardNorHistory) {
    platform::WriteWholeFile(File("broken.aip"), "not a board file at all");
    struct Case {
        const char* name;
        bool cancel;
        bool fromMenu;
    };
    for (const Case& c : {Case{"cancel", true, false}, Case{"refused", false, false},
                          Case{"cancel menu", true, true}, Case{"refused menu", false, true}}) {
        SCOPED_TRACE(c.name);
        Click(kNew);
        AddArrow(0);
        AddArrow(1);
        const std::string before = BoardText();
        if (!c.cancel) Answer(File("broken.aip"));
        if (c.fromMenu)
            Board()->TriggerMenuItem("打开手绘文件");
        else
            Click(kOpen);
        EXPECT_EQ(BoardText(), before);
        EXPECT_EQ(BoardUndoStack.Count(), 3);
        Click(kUndo);
        EXPECT_EQ(BoardScene.arrows.Count(), 1);
    }
}

TEST_F(BoardToolbarTest, ThePictureIsTheCanvasInEachFormat) {
    LoadLoop();
    const int depth = BoardUndoStack.Count();
    const platform::Rect canvas = C(kFrontCanvas).Bounds();
    for (const char* name : {"board.jpg", "board.bmp", "board.gif"}) {
        SCOPED_TRACE(name);
        Answer(File(name));
        Click(kPicture);
        std::string bytes;
        ASSERT_EQ(platform::ReadWholeFile(File(name), bytes), 1);
        const platform::Picture p = platform::DecodePicture(bytes);
        EXPECT_EQ(p.Width(), canvas.width);
        EXPECT_EQ(p.Height(), canvas.height);
    }
    EXPECT_EQ(BoardUndoStack.Count(), depth);
}

TEST_F(BoardToolbarTest, TheDiagramEntryOpensTheDiagramOfTheBoard) {
    LoadLoop();
    DiagramSourceMode = 1;
    Click(kDiagram);
    platform::ProcessEvents();
    ASSERT_NE(DiagramWindow(), nullptr);
    EXPECT_EQ(DiagramSourceMode, 2);
    EXPECT_EQ(DiagramShown, 1);
    EXPECT_EQ(DiagramWindow()->Caption(), "手绘图生成简化电路图");
    // A second click finds it and brings it back from the task bar.
    DiagramWindow()->SetState(platform::StateMinimised);
    Click(kDiagram);
    EXPECT_EQ(DiagramWindow()->State(), platform::StateNormal);
}

TEST_F(BoardToolbarTest, TheLabEntryRestoresAMinimisedLabWindowToItsLastState) {
    platform::WindowForm form;
    form.name = lab_controls::kWindow;
    form.w = 300;
    form.h = 200;
    platform::Window* lab = platform::CreateFormWindow(form);
    lab->Show();
    lab->SetState(platform::StateMinimised);
    platform::ProcessEvents();
    BoardShellPortOf(BoardEditor()).labWindowLastState = [] {
        return static_cast<int>(platform::StateMaximised);
    };
    Click(kLab);
    EXPECT_EQ(lab->State(), platform::StateMaximised);
    EXPECT_NE(Board(), nullptr);
}

TEST_F(BoardToolbarTest, HelpAndExit) {
    Click(kHelp);
    Board()->TriggerMenuItem("使用帮助");
    EXPECT_EQ(helps, 2);
    AddArrow(0);
    Click(kExit);
    platform::ProcessEvents();
    // Asked about the changed board, let go: the window and its history are gone.
    EXPECT_EQ(dialogs.dialogs.messages.size(), 1u);
    EXPECT_EQ(Board(), nullptr);
    EXPECT_EQ(BoardView().windowOpen, 0);
    EXPECT_TRUE(BoardUndoStack.IsEmpty());
    // The next window starts from an empty board, its history's one step.
    Open();
    EXPECT_EQ(BoardScene, Scene());
    EXPECT_EQ(BoardUndoStack.Count(), 1);
}

TEST_F(BoardToolbarTest, EveryClickKeepsATypedAnnotationFirst) {
    // The separators and the menu bar's titles too; after "new" the annotation is gone with the
    // history.
    for (const int entry : {int{kSeparator}, 5, 9, -1, int{kNew}}) {
        SCOPED_TRACE(entry);
        Click(kNew);
        ChooseGridToolEntry(BoardEditor(), "注释");
        TheBoardControls.openAnnotationBox({100, 100, 60, 24});
        TheBoardControls.setAnnotationBoxText("R1");
        ASSERT_TRUE(C(kAnnotationBox).Visible());
        if (entry == -1)
            OnBoardMenuToolbarButton(0);
        else
            Click(entry);
        EXPECT_FALSE(C(kAnnotationBox).Visible());
        EXPECT_EQ(GridGestureOf(BoardEditor()).annotationEditing, 0);
        if (entry == kNew) {
            EXPECT_TRUE(BoardScene.annotations.IsEmpty());
            EXPECT_EQ(BoardUndoStack.Count(), 1);
        } else {
            ASSERT_EQ(BoardScene.annotations.Count(), 1);
            EXPECT_EQ(BoardScene.annotations[1].text, "R1");
            EXPECT_EQ(BoardUndoStack.Count(), 2);
        }
    }
}

}  // namespace
