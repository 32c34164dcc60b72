// A step refused at a scene limit, in the running program: the step alone is taken back. The
// experiment goes on (its clock, a flask's warmth, the instrument windows), and a refusal or a cut
// of typed text kept as a tool button is pressed stays in the prompt, the buttons showing the tool
// that is current.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/lab_analysis.h"
#include "analysis/lab_elements.h"
#include "board/board_editor.h"
#include "board/board_tools.h"
#include "board/board_window.h"
#include "board/board_window_controls.h"
#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "labview/animation.h"
#include "labview/dial_window.h"
#include "model/catalogue.h"
#include "model/house_kinds.h"
#include "model/lab_kinds.h"
#include "model/lab_state.h"
#include "model/scene_limits.h"
#include "platform/timer.h"
#include "shell/lab_toolbar.h"
#include "shell_fixture.h"
#include "support/limit_scenes.h"
#include "support/test_paths.h"

using platform::Control;
using platform::Window;

namespace {

const std::string kShowcasePath = SourcePath("tests/labview/data/showcase.lab.txt");

class RefusedStepTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The animation ticks only when the test says.
        platform::HoldTimers(true);
    }
    void TearDown() override {
        platform::HoldTimers(false);
        ShellTest::TearDown();
        for (Editor e : {Editor::Board, Editor::House}) SceneOfMode(e) = Scene{};
        BoardUndoStack.Clear();
        HouseUndoStack.Clear();
    }

    // A part where no handler puts one, beyond the canvas's reach, which the history starts with:
    // every step after is refused.
    static void PartBeyondTheReach(Scene& scene, Editor editor) {
        Component c;
        InitComponentDefaults("电阻", scene.components, editor, 99, 0,
                              -(editor == Editor::Lab ? kCanvasReach : kGridReach) - 1, c);
        c.name = "电阻99";
        scene.components.Append(c);
    }
};

const Component& Named(const std::string& name) {
    for (const Component& c : LabScene.components)
        if (c.name == name) return c;
    ADD_FAILURE() << "no part " << name;
    static const Component none;
    return none;
}

TEST_F(RefusedStepTest, ARefusedStepLeavesTheRunningLabAsItWas) {
    Start();
    std::ifstream in(kShowcasePath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_EQ(ParseExperiment(text.str(), Editor::Lab).status, ParseStatus::Complete);
    PartBeyondTheReach(LabScene, Editor::Lab);
    AnalyseCircuit();
    LabEditor().RestartHistory();
    DialMeterName1 = "理想电流表1";
    OpenDialWindow(1);
    for (int i = 0; i < 50; ++i) OnAnimationTick();
    platform::ProcessEvents();
    const std::string scene = SerialiseExperiment(Editor::Lab);
    ASSERT_EQ(LabPowered, 1);
    ASSERT_EQ(DialWindow1Open, 1);
    const int64_t clock = PoweredTimeMs;
    const double warmth = Named("电热烧瓶1").extra;
    ASSERT_GT(clock, 0);
    ASSERT_GT(warmth, RoomTemperature);

    // A typed annotation kept by a right press, refused at the reach.
    ChooseTool(LabEditor(), ToolId::Annotate);
    Control& canvas = C(lab_controls::kFrontCanvas);
    canvas.SimulateMouse(Control::SimPress, 300, 200);
    canvas.SimulateMouse(Control::SimRelease, 300, 200);
    C(lab_controls::kAnnotationBox).SetText("注释");  // as typed
    ASSERT_EQ(C(lab_controls::kAnnotationBox).Text(), "注释");
    canvas.SimulateMouse(Control::SimPress, 600, 200, platform::MouseRight);
    canvas.SimulateMouse(Control::SimRelease, 600, 200, platform::MouseRight);
    platform::ProcessEvents();

    EXPECT_TRUE(SameText(SerialiseExperiment(Editor::Lab), scene));
    EXPECT_EQ(C(lab_controls::kPromptBox).Text(), SceneLimitPrompt(SceneLimit::Reach));
    EXPECT_EQ(LabPowered, 1);
    EXPECT_EQ(PoweredTimeMs, clock);
    EXPECT_EQ(Named("电热烧瓶1").extra, warmth);
    EXPECT_EQ(DialWindow1Open, 1);
    Window* dial = platform::FindWindow("DialWindow1");
    ASSERT_NE(dial, nullptr);
    EXPECT_TRUE(dial->IsVisible());
    // The experiment runs on.
    OnAnimationTick();
    EXPECT_GT(PoweredTimeMs, clock);
    EXPECT_GT(Named("电热烧瓶1").extra, warmth);
}

// The household's meters turn while it is open (the board has nothing that runs): a step refused
// there leaves their discs and counters where they turned, and they turn on.
TEST_F(RefusedStepTest, ARefusedStepLeavesTheHouseholdsMeterTurning) {
    Window& lab = Start();
    lab.Get(lab_controls::kToolbar).ClickToolButton(LabButtonHouse);
    platform::ProcessEvents();
    Window* house = platform::FindWindow(house_controls::kWindow);
    ASSERT_NE(house, nullptr);
    // The mains into a meter with a lamp across its outputs, joined where they touch.
    auto item = [](const char* name, const char* kind, int x, int y) -> Component& {
        const HouseKindRow* row = FindHouseKindRow(kind);
        Component c;
        c.name = c.label = name;
        c.kind = kind;
        c.glyph = row->glyph;
        c.aux1 = row->width;
        c.aux2 = row->height;
        c.x = x;
        c.y = y;
        HouseScene.components.Append(c);
        return HouseScene.components.Last();
    };
    item("电源1", "进户三线", 1, 1);
    item("电能表1", "电能表", 5, 1);
    item("电灯1", "电灯", 9, 1).resistance = 10;
    // An item where no handler puts one, beyond the canvas's reach: every step after is refused.
    item("电灯2", "电灯", 1, -kGridReach - 1).resistance = 10;
    const std::vector<std::vector<std::string>> joined = {{"电源1◇", "电能表1入∧"},
                                                          {"电源1□", "电能表1入∨"},
                                                          {"电能表1出∧", "电灯1∧"},
                                                          {"电灯1∨", "电能表1出∨"}};
    for (const auto& names : joined) {
        Junction j;
        j.point = {HouseScene.junctions.Count(), 12};
        for (const std::string& t : names) j.names.Append(t);
        HouseScene.junctions.Append(j);
    }
    AnalyseHousehold();
    HouseEditor().RestartHistory();
    auto meter = []() -> Component& {
        for (Component& c : HouseScene.components)
            if (HouseKindOf(c.kind) == HouseKind::Meter) return c;
        ADD_FAILURE() << "no meter";
        return HouseScene.components[1];
    };
    ASSERT_GT(meter().MeterLoad(), 0);
    // Past a counter digit, so that the disc, its turns and the digit all differ from the history's.
    for (int i = 0; i < 100000 && meter().CounterDigit() < 1; ++i) OnMeterDiscTick();
    ASSERT_EQ(meter().CounterDigit(), 1);
    for (int i = 0; i < 7; ++i) OnMeterDiscTick();
    Component turned = meter();
    const std::string scene = SerialiseExperiment(Editor::House);

    // A typed annotation kept by a right press, refused at the reach.
    ChooseHouseTool(ToolId::Annotate);
    Control& canvas = house->Get(house_controls::kFrontCanvas);
    canvas.SimulateMouse(Control::SimPress, 300, 200);
    canvas.SimulateMouse(Control::SimRelease, 300, 200);
    Control& box = house->Get(house_controls::kAnnotationBox);
    ASSERT_TRUE(box.Visible());
    box.SetText("注释");
    canvas.SimulateMouse(Control::SimPress, 500, 200, platform::MouseRight);
    canvas.SimulateMouse(Control::SimRelease, 500, 200, platform::MouseRight);
    platform::ProcessEvents();

    EXPECT_EQ(house->Get(house_controls::kHintBox).Text(), SceneLimitPrompt(SceneLimit::Reach));
    EXPECT_TRUE(HouseScene.annotations.IsEmpty());
    EXPECT_TRUE(SameText(SerialiseExperiment(Editor::House), scene));
    EXPECT_EQ(meter().DiscPosition(), turned.DiscPosition());
    EXPECT_EQ(meter().TurnCount(), turned.TurnCount());
    EXPECT_EQ(meter().CounterDigit(), turned.CounterDigit());
    // The household runs on.
    ASSERT_GT(meter().MeterLoad(), 0);
    OnMeterDiscTick();
    EXPECT_NE(meter().DiscPosition(), turned.DiscPosition());
}

// The component-box button of the tool word `entry`, its box scrolled to where it shows.
Control& LabToolButton(const std::string& entry) {
    int position = 0;
    for (int i = 1; i <= LabToolNames.Count(); ++i)
        if (LabToolNames[i] == entry) position = i;
    const int buttons = LabPressedButtons.Count();
    if (position > LabToolScroll + buttons) ShowLabToolBoxFrom(LabToolCount - buttons);
    const LabToolButtonRef& ref = LabPressedButtons[position - LabToolScroll];
    return platform::FindWindow(ref.window)->Get(ref.control);
}

Control& BoardToolButton(const std::string& entry) {
    BoardViewRecord& view = BoardView();
    int position = 0;
    for (int i = 1; i <= view.toolNames.Count(); ++i)
        if (view.toolNames[i] == entry) position = i;
    const int buttons = view.pressedButtons.Count();
    if (position > view.toolScroll + buttons) ShowBoardComponentBoxFrom(BoardToolCount() - buttons);
    return platform::FindWindow(board_controls::kWindow)
        ->Get(view.pressedButtons[position - view.toolScroll]);
}

// Typed text kept because a tool button was pressed: the prompt says what the step met (a
// refusal, or a cut of the text), and the buttons show the tool chosen.
TEST_F(RefusedStepTest, TextKeptByAToolButtonLeavesItsRefusalInThePrompt) {
    Window& lab = Start();
    const struct {
        const char* what;
        Editor editor;
        int labButton;  // the lab toolbar's button that opens the editor's window; 0: the lab
        const char *window, *canvas, *box, *selectRadio, *prompt;
        Control& (*toolButton)(const std::string& entry);
        bool beyondTheReach;  // else the scene filled while the box stood open
        SceneLimit limit;
        int annotations;
    } rows[] = {
        {"the lab, refused", Editor::Lab, 0, lab_controls::kWindow, lab_controls::kFrontCanvas,
         lab_controls::kAnnotationBox, lab_controls::kSelectRadio, lab_controls::kPromptBox, LabToolButton,
         true, SceneLimit::Reach, 0},
        // Cut to the character the scene has room for: the box took what fitted when it went in.
        {"the board, cut", Editor::Board, LabButtonBoard, board_controls::kWindow,
         board_controls::kFrontCanvas, board_controls::kAnnotationBox, board_controls::kSelectRadio,
         board_controls::kPromptBox, BoardToolButton, false, SceneLimit::Characters, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.labButton) lab.Get(lab_controls::kToolbar).ClickToolButton(row.labButton);
        platform::ProcessEvents();
        Window* w = platform::FindWindow(row.window);
        ASSERT_NE(w, nullptr);
        EditorContext& editor = row.editor == Editor::Lab ? LabEditor() : BoardEditor();
        if (row.beyondTheReach) PartBeyondTheReach(*editor.scene, row.editor);
        editor.RestartHistory();

        Control& annotate = row.toolButton("注释");
        annotate.Click();
        platform::ProcessEvents();
        ASSERT_TRUE(editor.ToolIs(ToolId::Annotate));
        Control& canvas = w->Get(row.canvas);
        canvas.SimulateMouse(Control::SimPress, 200, 120);
        canvas.SimulateMouse(Control::SimRelease, 200, 120);
        Control& box = w->Get(row.box);
        ASSERT_TRUE(box.Visible());
        box.PasteForTests("注释");
        if (!row.beyondTheReach)
            FillUpTo(*editor.scene, row.editor, SceneLimit::Characters, kMostCharacters - 1, {});
        const int annotations = editor.scene->annotations.Count();
        Control& select = w->Get(row.selectRadio);
        select.Click();
        platform::ProcessEvents();

        EXPECT_TRUE(editor.ToolIs(ToolId::Select));
        EXPECT_TRUE(select.Checked());
        EXPECT_FALSE(annotate.Checked());
        EXPECT_EQ(w->Get(row.prompt).Text(), SceneLimitPrompt(row.limit));
        ASSERT_EQ(editor.scene->annotations.Count(), annotations + row.annotations);
        if (row.annotations > 0) {
            EXPECT_EQ(editor.scene->annotations.Last().text, "注");
        }
    }
}

}  // namespace
