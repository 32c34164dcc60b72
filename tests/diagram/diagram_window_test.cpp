// The diagram window, opened headless from the toolbars: what it draws and keeps, how its
// controls follow its size, the power-direction choice, saving, and the refusals that close it.
#include "diagram/diagram_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "diagram/render/symbols.h"
#include "diagram_test_util.h"
#include "model/editor_port.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/app.h"
#include "platform/canvas/picture_export.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "support/test_paths.h"

namespace {

using platform::Rect;

constexpr int32_t kBlack = 0;
constexpr int32_t kWhite = 0x00FFFFFF;

class DiagramWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        observer_.finished = [this](const DiagramReductionState&, const FreeCircuitList&) { ++generations; };
        DiagramWindowObserver = &observer_;
        savedLab_ = TheLabPort;
        savedBoard_ = TheBoardPort;
        TheLabPort.focusCanvas = [this] { ++labFocus; };
        TheBoardPort.focusCanvas = [this] { ++boardFocus; };
        TheBoardPort.windowOpen = [this] { return boardOpen == 1; };
        LabScene = Scene{};
        BoardScene = Scene{};
        DiagramShown = 0;
        DiagramSourceMode = 1;
        PowerDirection = 0;
        BoardSourceIsAc = 0;
    }

    void TearDown() override {
        if (platform::Window* w = DiagramWindow()) w->Close();
        platform::DestroyAllWindows();
        platform::ProcessEvents();
        DiagramWindowObserver = nullptr;
        TheLabPort = savedLab_;
        TheBoardPort = savedBoard_;
        TheDiagramPort = DiagramPort{};
        LabScene = Scene{};
        BoardScene = Scene{};
        DiagramShown = 0;
        BoardSourceIsAc = 0;
    }

    static void UseLab(const DiagramSource& s) {
        LabScene.components = s.parts;
        LabScene.wires = s.wires;
    }
    static void UseBoard(const DiagramSource& s) {
        BoardScene.components = s.parts;
        BoardScene.wires = s.wires;
        BoardScene.junctions = s.junctions;
    }
    static platform::Control& C(const std::string& name) { return DiagramWindow()->Get(name); }
    static platform::Canvas& Canvas() { return C("电路图画板").Raster(); }

    // A lab with only its source, wired to itself, or with only a lamp.
    static DiagramSource ShortedSource() {
        SceneBuilder s(1);
        s.Part("电源", "电源1").Wire("电源1∧", "电源1∨");
        return s.Source();
    }
    static DiagramSource NoSource() {
        SceneBuilder s(1);
        s.Part("电灯", "电灯1").Wire("电灯1∧", "电灯1∨");
        return s.Source();
    }

    const platform::MessageRequest& LastMessage() const { return dialogs.dialogs.messages.back(); }

    platform::ScopedScriptedDialogs dialogs;
    int generations = 0;
    int labFocus = 0, boardFocus = 0;
    int boardOpen = 0;  // what the board's port answers

  private:
    DiagramObserver observer_;
    LabPort savedLab_;
    BoardPort savedBoard_;
};

TEST_F(DiagramWindowTest, TheLabButtonOpensTheWorkedExampleAndLeavesTheLabAsItWas) {
    UseLab(WorkedExampleLab().Source());
    const std::string before = SerialiseScene(LabScene, Editor::Lab);
    OnDiagramToolbarButton(1);
    platform::Window* w = DiagramWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(dialogs.dialogs.messages.empty());
    EXPECT_EQ(generations, 1);
    EXPECT_EQ(DiagramShown, 1);
    EXPECT_TRUE(w->IsVisible());
    EXPECT_EQ(w->Caption(), "实物图生成简化电路图");
    EXPECT_EQ(C("电源方向标签").Text(), "电源正极指向：");
    EXPECT_EQ(C("电源方向组合框").SelectedIndex(), 0);
    EXPECT_EQ(w->OuterBounds().width, 363);
    EXPECT_EQ(w->OuterBounds().height, 325);
    EXPECT_EQ(C("电路图画板").Bounds(), (Rect{4, 4, 348, 248}));
    EXPECT_EQ(DiagramSymbolPictures.Count(), 65);
    ASSERT_EQ(ThreeTerminalList.Count(), 1);
    // The rails at x 30 and 318 from y 86 to 190, kept in the picture.
    for (int x : {30, 318}) {
        EXPECT_EQ(Canvas().GetPixel(x, 140), kBlack) << x;
        EXPECT_EQ(Canvas().GetPixel(x, 80), kWhite) << x;
    }
    ASSERT_EQ(DiagramPicture.Width(), 348);
    EXPECT_EQ(DiagramPicture.PixelAt(30, 140), kBlack);
    EXPECT_EQ(SerialiseScene(LabScene, Editor::Lab), before);

    // Pressed again it regenerates the open window.
    OnDiagramToolbarButton(1);
    EXPECT_EQ(generations, 2);
    EXPECT_EQ(DiagramWindow(), w);
    EXPECT_EQ(DiagramShown, 1);
}

TEST_F(DiagramWindowTest, RefusalsShowTheirMessageAndCloseTheWindow) {
    struct Case {
        const char* what;
        DiagramSource lab;
        // What happens to the open window: 0 none (the first generation refuses), 1 the lab loses
        // its source and "刷 新" is pressed, 2 and 3 a board diagram whose board closed is
        // refreshed or has a direction chosen.
        int action;
        const std::string& message;
        const std::string& title;
        int icon;
    };
    const Case cases[] = {
        {"no source", NoSource(), 0, kNoSourceMessage, kNoSourceTitle, platform::IconInformation},
        {"five nodes left", IrreducibleMeshLab().Source(), 0, kBeyondDrawingMessage, kBeyondDrawingTitle,
         platform::IconInformation},
        {"the source gone", WorkedExampleLab().Source(), 1, kNoSourceMessage, kNoSourceTitle,
         platform::IconInformation},
        {"board closed, refreshed", {}, 2, kBoardClosedMessage, kBoardClosedTitle, platform::IconNone},
        {"board closed, direction chosen", {}, 3, kBoardClosedMessage, kBoardClosedTitle, platform::IconNone},
    };
    // What the user sees beside the message: no window showing a diagram of a scene since changed.
    bool shownBesideMessage = false;
    dialogs.dialogs.answerer = [&](const platform::MessageRequest&) {
        platform::Window* w = DiagramWindow();
        shownBesideMessage = w && w->IsVisible();
        return platform::AnswerOk;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.dialogs.messages.clear();
        shownBesideMessage = false;
        labFocus = boardFocus = 0;
        UseLab(c.lab);
        if (c.action >= 2) {
            UseBoard(WorkedExampleBoard("电源"));
            boardOpen = 1;
            OnDiagramToolbarButton(2);
            ASSERT_EQ(DiagramShown, 1);
            boardOpen = 0;
            if (c.action == 2)
                C("刷新电路图按钮").Click();
            else
                C("电源方向组合框").ChooseItem(1);
        } else {
            OnDiagramToolbarButton(1);
            if (c.action == 1) {
                ASSERT_EQ(DiagramShown, 1);
                UseLab(NoSource());
                C("刷新电路图按钮").Click();
            }
        }
        ASSERT_EQ(dialogs.dialogs.messages.size(), 1u);
        EXPECT_EQ(LastMessage().text, c.message);
        EXPECT_EQ(LastMessage().title, c.title);
        EXPECT_EQ(LastMessage().icon, c.icon);
        EXPECT_FALSE(shownBesideMessage);
        EXPECT_EQ(DiagramWindow(), nullptr);
        EXPECT_EQ(DiagramShown, 0);
        EXPECT_TRUE(DiagramPicture.IsEmpty());
        EXPECT_TRUE(DiagramSymbolPictures.IsEmpty());
        EXPECT_TRUE(ThreeTerminalList.IsEmpty());
        EXPECT_EQ(labFocus + boardFocus, c.action >= 2 ? 0 : 1);  // the board is closed
        platform::ProcessEvents();                                // the closed window goes
        BoardScene = Scene{};
    }
}

TEST_F(DiagramWindowTest, ControlsFollowTheWindowsSize) {
    UseLab(WorkedExampleLab().Source());
    OnDiagramToolbarButton(1);
    platform::Window* w = DiagramWindow();
    ASSERT_NE(w, nullptr);
    w->SetOuterSize(500, 400);
    platform::ProcessEvents();
    EXPECT_EQ(C("电路图画板").Bounds(), (Rect{4, 4, 485, 323}));
    EXPECT_EQ(Canvas().Width(), 485);
    EXPECT_EQ(C("刷新电路图按钮").Bounds(), (Rect{321, 335, 64, 27}));
    EXPECT_EQ(C("保存电路图按钮").Bounds(), (Rect{403, 335, 64, 27}));
    EXPECT_EQ(C("电源方向标签").Bounds(), (Rect{8, 337, 80, 24}));
    EXPECT_EQ(C("电源方向组合框").Bounds(), (Rect{88, 339, 56, 20}));
}

TEST_F(DiagramWindowTest, TheShortedSourceWireReachesTheLaidOutCanvasEdge) {
    // A window the user made wide draws the next diagram at the planned width.
    UseLab(WorkedExampleLab().Source());
    OnDiagramToolbarButton(1);
    DiagramWindow()->SetOuterSize(600, 500);
    platform::ProcessEvents();
    UseLab(ShortedSource());
    C("刷新电路图按钮").Click();
    ASSERT_EQ(DiagramShown, 1);
    EXPECT_EQ(Canvas().Width(), 348);
    EXPECT_EQ(Canvas().Height(), 200);
    // The wires from both ends of the row 20 px below its middle line, and along it.
    EXPECT_EQ(Canvas().GetPixel(30, 70), kBlack);
    EXPECT_EQ(Canvas().GetPixel(318, 70), kBlack);
    EXPECT_EQ(Canvas().GetPixel(200, 78), kBlack);
}

TEST_F(DiagramWindowTest, MinimisedAndRestoredTheDrawingIsPutBack) {
    UseLab(WorkedExampleLab().Source());
    OnDiagramToolbarButton(1);
    platform::Window* w = DiagramWindow();
    ASSERT_NE(w, nullptr);
    w->SetState(platform::StateMinimised);
    platform::ProcessEvents();
    EXPECT_EQ(DiagramWasMinimised, 1);
    Canvas().Clear(0x0000FF00);  // what a minimised window may lose
    w->SetState(platform::StateMaximised);
    platform::ProcessEvents();
    EXPECT_EQ(DiagramWasMinimised, 1);  // not yet seen normal
    EXPECT_EQ(Canvas().GetPixel(30, 140), 0x0000FF00);
    w->SetState(platform::StateNormal);
    platform::ProcessEvents();
    EXPECT_EQ(DiagramWasMinimised, 0);
    EXPECT_EQ(Canvas().GetPixel(30, 140), kBlack);
    EXPECT_EQ(Canvas().GetPixel(100, 20), kWhite);
}

TEST_F(DiagramWindowTest, SetDiagramSourceChoosesTheDirectionWithoutGenerating) {
    UseLab(WorkedExampleLab().Source());
    OnDiagramToolbarButton(1);
    ASSERT_EQ(generations, 1);
    struct LabCase {
        int setting, direction, item;  // the item of the choice: 0 "左侧", 1 "右侧"
    };
    for (const LabCase& c : {LabCase{6, 0, 1}, LabCase{2, 0, 0}, LabCase{2, 1, 1}, LabCase{5, 1, 0}}) {
        LabScene.components[1].setting = c.setting;
        LabScene.components[1].direction = c.direction;
        PowerDirection = 1 - c.item;
        SetDiagramSource(1);
        EXPECT_EQ(PowerDirection, c.item) << c.setting << " " << c.direction;
        EXPECT_EQ(C("电源方向组合框").SelectedIndex(), c.item) << c.setting << " " << c.direction;
    }
    // The board: the later of two sources decides; the AC source is not looked at.
    const auto source = [](const char* kind, int glyph) {
        Component c;
        c.kind = kind;
        c.name = c.label = std::string(kind) + std::to_string(glyph);
        c.glyph = glyph;
        return c;
    };
    struct BoardCase {
        List<Component> parts;
        int item;
    };
    const BoardCase boards[] = {
        {{source("电源", 1), source("电源", 2)}, 1},
        {{source("电源", 2), source("电源", 3)}, 0},
        {{source("电源", 1), source("交流电源", 2)}, 0},
    };
    for (const BoardCase& b : boards) {
        BoardScene.components = b.parts;
        SetDiagramSource(2);
        EXPECT_EQ(C("电源方向组合框").SelectedIndex(), b.item);
    }
    EXPECT_EQ(DiagramWindow()->Caption(), "手绘图生成简化电路图");
    EXPECT_EQ(generations, 1);

    // Only a choice of the user generates.
    C("电源方向组合框").ChooseItem(1);
    EXPECT_EQ(generations, 2);
    EXPECT_EQ(PowerDirection, 1);
}

TEST_F(DiagramWindowTest, TheBoardButtonSwitchesTheSourceAndRegeneratesOnce) {
    // The lab loses its source after the window opened: a generation from the old source would
    // refuse and close the window under the board's refresh.
    UseLab(WorkedExampleLab().Source());
    OnDiagramToolbarButton(1);
    platform::Window* w = DiagramWindow();
    ASSERT_NE(w, nullptr);
    UseLab(NoSource());
    w->SetState(platform::StateMinimised);
    platform::ProcessEvents();

    UseBoard(WorkedExampleBoard("交流电源"));
    BoardSourceIsAc = 1;
    boardOpen = 1;
    OnDiagramToolbarButton(2);
    EXPECT_TRUE(dialogs.dialogs.messages.empty());
    EXPECT_EQ(DiagramWindow(), w);
    EXPECT_EQ(w->State(), platform::StateNormal);
    EXPECT_EQ(generations, 2);
    EXPECT_EQ(DiagramShown, 1);
    EXPECT_EQ(DiagramSourceMode, 2);
    EXPECT_EQ(w->Caption(), "手绘图生成简化电路图");
    EXPECT_EQ(C("电源方向标签").Text(), "电源火线方向：");

    // The tilt menu regenerates the shown diagram, and nothing without one.
    RegenerateShownDiagram();
    EXPECT_EQ(generations, 3);
    w->Close();
    RegenerateShownDiagram();
    EXPECT_EQ(generations, 3);
}

TEST_F(DiagramWindowTest, ClosingGivesTheFocusBackToTheSourceEditor) {
    struct Case {
        int mode, boardOpenAtClose, lab, board;
    };
    for (const Case& c : {Case{1, 0, 1, 0}, Case{2, 1, 0, 1}, Case{2, 0, 0, 0}}) {
        labFocus = boardFocus = 0;
        UseLab(WorkedExampleLab().Source());
        UseBoard(WorkedExampleBoard("电源"));
        boardOpen = 1;
        OnDiagramToolbarButton(c.mode);
        ASSERT_EQ(DiagramShown, 1);
        boardOpen = c.boardOpenAtClose;
        DiagramWindow()->Close();
        EXPECT_EQ(labFocus, c.lab) << c.mode;
        EXPECT_EQ(boardFocus, c.board) << c.mode;
        EXPECT_EQ(DiagramShown, 0);
        EXPECT_TRUE(DiagramPicture.IsEmpty());
        EXPECT_TRUE(DiagramSymbolPictures.IsEmpty());
        EXPECT_TRUE(ThreeTerminalList.IsEmpty());
        EXPECT_EQ(DiagramCanvas, nullptr);
        platform::ProcessEvents();
    }
}

TEST_F(DiagramWindowTest, SaveWritesTheCanvasThroughTheSaveDialog) {
    UseLab(WorkedExampleLab().Source());
    OnDiagramToolbarButton(1);
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("简化电路图-" + std::to_string(::getpid()) + ".bmp");
    dialogs.dialogs.fileAnswers.push_back({false, path.string()});
    dialogs.dialogs.messageAnswers.push_back(platform::AnswerNo);  // not opened for viewing
    C("保存电路图按钮").Click();
    ASSERT_EQ(dialogs.dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.dialogs.fileRequests[0].title, "保存当前图片：");
    ASSERT_EQ(dialogs.dialogs.messages.size(), 1u);
    EXPECT_EQ(LastMessage().text, "成功保存图片，是否查看？");
    int w = 0, h = 0;
    ASSERT_EQ(platform::ReadImageFileSize(path.string(), w, h), 1);
    EXPECT_EQ(w, 348);
    EXPECT_EQ(h, 248);
    std::string bytes;
    ASSERT_EQ(platform::ReadWholeFile(path.string(), bytes), 1);
    EXPECT_EQ(platform::DecodePicture(bytes).PixelAt(318, 140), kBlack);
    std::filesystem::remove(path);
}

// A diagram larger than the screen: the window keeps to the screen and scrolls, and the whole
// planned canvas is drawn, kept for a restored window and saved.
TEST_F(DiagramWindowTest, TheRailsMeetTheLoadsWiresWhenAFreeCircuitWidensItsBox) {
    // A free circuit 4 cells wide stretches the load, 3.5 cells of a series of parallel groups, to
    // 384 pixels: its members' boxes are truncated to whole pixels, and the last member's wire at
    // the middle of the load's top row, y 86, ends a pixel short of the right rail at 414.
    std::string text;
    ASSERT_EQ(platform::ReadWholeFile(SourcePath("tests/diagram/scenes/rail_gap.board.txt"), text), 1);
    ASSERT_EQ(ParseExperiment(text, Editor::Board, ReadCheck::File).status, ParseStatus::Complete);
    boardOpen = 1;
    OnDiagramToolbarButton(2);
    ASSERT_EQ(DiagramShown, 1);
    ASSERT_EQ(Canvas().Width(), 444);
    for (int x = 400; x <= 414; ++x) EXPECT_EQ(Canvas().GetPixel(x, 86), kBlack) << x;
    for (int x : {30, 414}) EXPECT_EQ(Canvas().GetPixel(x, 100), kBlack) << x;
    EXPECT_EQ(DiagramPicture.PixelAt(413, 86), kBlack);
}

TEST_F(DiagramWindowTest, ADiagramLargerThanTheScreenIsDrawnWholeAndScrolled) {
    // Thirty lamps in series: A = 30 * 96 + 60, wider than any screen; the right rail at A - 30.
    SceneBuilder s(1);
    s.Part("电源", "电源1");
    std::string from = "电源1∧";
    for (int i = 1; i <= 30; ++i) {
        const std::string lamp = "电灯" + std::to_string(i);
        s.Part("电灯", lamp).Wire(from, lamp + "∧");
        from = lamp + "∨";
    }
    s.Wire(from, "电源1∨");
    UseLab(s.Source());
    OnDiagramToolbarButton(1);
    platform::Window* w = DiagramWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(DiagramShown, 1);
    EXPECT_LE(w->OuterBounds().width, platform::ScreenWidth());
    EXPECT_LT(C("电路图画板").Bounds().width, 2940);
    ASSERT_EQ(Canvas().Width(), 2940);
    ASSERT_EQ(Canvas().Height(), 200);
    // The rails from y 58 to 134 and the source row's right end.
    for (int x : {30, 2910}) EXPECT_EQ(Canvas().GetPixel(x, 100), kBlack) << x;
    EXPECT_EQ(Canvas().GetPixel(2900, 134), kBlack);
    ASSERT_EQ(DiagramPicture.Width(), 2940);
    EXPECT_EQ(DiagramPicture.PixelAt(2910, 100), kBlack);

    // Made smaller by the user, it still holds the whole drawing.
    w->SetOuterSize(400, 300);
    platform::ProcessEvents();
    EXPECT_EQ(Canvas().Width(), 2940);
    EXPECT_EQ(Canvas().GetPixel(2910, 100), kBlack);

    // Generated again in the shown window, it keeps to the screen as its first showing did, its
    // buttons within reach, and is never made wider on the way (a window far beyond the screen is
    // drawn at that size first, or given another by the window system).
    int widest = 0;
    w->handlers.resized = [w, &widest] {
        widest = std::max(widest, w->OuterBounds().width);
        OnDiagramWindowResized();
    };
    C("刷新电路图按钮").Click();
    platform::ProcessEvents();
    ASSERT_EQ(DiagramShown, 1);
    EXPECT_LE(w->OuterBounds().width, platform::ScreenWidth());
    EXPECT_LE(widest, platform::ScreenWidth());
    EXPECT_EQ(Canvas().Width(), 2940);
    EXPECT_EQ(Canvas().GetPixel(2910, 100), kBlack);

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("宽电路图-" + std::to_string(::getpid()) + ".bmp");
    dialogs.dialogs.fileAnswers.push_back({false, path.string()});
    dialogs.dialogs.messageAnswers.push_back(platform::AnswerNo);
    C("保存电路图按钮").Click();
    std::string bytes;
    ASSERT_EQ(platform::ReadWholeFile(path.string(), bytes), 1);
    const platform::Picture saved = platform::DecodePicture(bytes);
    EXPECT_EQ(saved.Width(), 2940);
    EXPECT_EQ(saved.PixelAt(2910, 100), kBlack);
    std::filesystem::remove(path);
}

}  // namespace
