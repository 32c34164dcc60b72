// The start-up as the program runs it: what an empty start shows, the file named on the command
// line, the tables and tool box it leaves, and the toolbar's diagram button.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/board_editor.h"
#include "board/board_shell_port.h"
#include "diagram/diagram_window.h"
#include "drawing/labels.h"
#include "house/house_editor.h"
#include "house/house_window.h"
#include "labview/animation.h"
#include "labview/lab_controls.h"
#include "labview/lab_view_state.h"
#include "labview/pictures.h"
#include "model/catalogue.h"
#include "model/display_switches.h"
#include "model/scene_text.h"
#include "model/seal.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/lab_toolbar.h"
#include "shell/shell_port.h"
#include "shell_fixture.h"

using namespace platform;

namespace {

// A high-energy battery across a resistor: after the analysis a current flows.
void BuildBatteryAndResistor() {
    Component source;
    source.kind = "电源";
    source.name = "电源1";
    source.label = "电源1";
    source.voltage = 3;
    source.x = 100;
    source.y = 100;
    Component resistor;
    resistor.kind = "电阻";
    resistor.name = "电阻1";
    resistor.label = "电阻1";
    resistor.resistance = 10;
    resistor.x = 300;
    resistor.y = 100;
    LabScene.components.Append(source);
    LabScene.components.Append(resistor);
    for (auto [a, b] : {std::pair{"电源1∧", "电阻1∧"}, std::pair{"电阻1∨", "电源1∨"}}) {
        Wire w;
        w.endA = a;
        w.endB = b;
        w.path = {Point{110, 110}, Point{310, 110}};
        LabScene.wires.Append(w);
    }
}

// The lab's scene sealed into an experiment file, as the save would write it.
void WriteLabFile(const std::string& path) {
    const std::string sealed =
        SealExperimentBytes(text::ToGb18030(SerialiseExperiment(Editor::Lab)), DefaultFilePassword);
    ASSERT_FALSE(sealed.empty());
    ASSERT_EQ(WriteWholeFile(path, sealed), 1);
}

const Component* Find(const std::string& name) {
    for (const Component& c : LabScene.components)
        if (c.name == name) return &c;
    return nullptr;
}

TEST_F(ShellTest, TheDiagramButtonShowsTheDiagramOfTheLab) {
    BuildBatteryAndResistor();
    Start();
    C("实物工具条").ClickToolButton(7);
    Window* diagram = DiagramWindow();
    ASSERT_NE(diagram, nullptr);
    EXPECT_EQ(DiagramShown, 1);
    EXPECT_EQ(DiagramSourceMode, 1);
    EXPECT_EQ(diagram->Caption(), "实物图生成简化电路图");
    EXPECT_TRUE(dialogs.dialogs.messages.empty());
    diagram->Close();
    EXPECT_EQ(DiagramShown, 0);
}

}  // namespace

TEST_F(ShellTest, EmptyStartShowsThePowerSourceToolAndThePlacingHint) {
    Window& w = Start();
    EXPECT_EQ(w.Caption(), "Quorvane V7.1");
    EXPECT_EQ(ToolWordOf(LabToolSettings), "电源");
    EXPECT_TRUE(C("实物父按钮").Checked());
    EXPECT_EQ(C("实物提示超级编辑框").Text(), PlacingHint);
    EXPECT_EQ(PlacingHint, PlacingHintText);
    EXPECT_TRUE(LabScene.components.IsEmpty());
    // The empty lab is where the history begins.
    EXPECT_EQ(LabUndoStack.Count(), 1);
    EXPECT_EQ(GdiPlusToken, 0);
    EXPECT_EQ(TheFilePort.password(), "tembrolix-aie");
    EXPECT_TRUE(dialogs.dialogs.messages.empty());
    // The design client size leaves no frame to make up for.
    EXPECT_EQ(FrameExtraWidth, 0);
    EXPECT_EQ(FrameExtraHeight, 0);
    // Line and font defaults of the panels.
    EXPECT_EQ(LabToolSettings.penWidth, 3);
    EXPECT_EQ(LabToolSettings.lineMode, "自由曲线");
    for (const char* s : {"小", "大"}) {
        EXPECT_EQ(C(std::string("实物线粗细标签") + s).Text(), "3");
        EXPECT_EQ(C(std::string("实物线粗细列表框") + s).SelectedIndex(), 2);
        EXPECT_EQ(C(std::string("实物线画法标签") + s).Text(), "自由曲线");
        EXPECT_EQ(C(std::string("实物线画法列表框") + s).SelectedIndex(), 0);
        EXPECT_EQ(C(std::string("实物字体名标签") + s).Text(), LabelFont.face);
        EXPECT_EQ(C(std::string("实物字体大小标签") + s).Text(), "9");
        EXPECT_EQ(C(std::string("实物箭刃编辑框") + s).Text(), "15");
        EXPECT_EQ(C(std::string("实物箭柄编辑框") + s).Text(), "3");
        EXPECT_TRUE(C(std::string("元件设置分组框") + s).Visible());
        EXPECT_FALSE(C(std::string("实物画笔分组框") + s).Visible());
    }
    EXPECT_GT(LabToolSettings.annotationCharWidth, 0);
    EXPECT_GT(LabToolSettings.annotationLineHeight, 0);
    // Both face lists hold the screen's families; the selected one is the prompt box's face.
    Control& faces = C("实物字体名列表框小");
    EXPECT_EQ(faces.ItemCount(), C("实物字体名列表框大").ItemCount());
    EXPECT_EQ(faces.SelectedIndex(), C("实物字体名列表框大").SelectedIndex());
    if (faces.SelectedIndex() >= 0) {
        EXPECT_EQ(faces.ItemText(faces.SelectedIndex()), LabelFont.face);
    }
}

TEST_F(ShellTest, PictureTablesAndTheToolBoxAreFilled) {
    Window& w = Start();
    EXPECT_EQ(LabToolCount, 21);
    EXPECT_EQ(LabToolNames.Count(), 21);
    EXPECT_EQ(LabToolNames[1], "电源");
    EXPECT_EQ(LabToolNames[21], "画笔");
    ASSERT_EQ(LabToolButtonPictures.Count(), 21);
    const struct {
        const List<Picture>* table;
        int count;
    } tables[] = {{&ComponentPictures, 71},
                  {&LabMultimeterPictures20, 20},
                  {&LabMultimeterPictures10, 10},
                  {&MeterFacePictures, 10},
                  {&DialPictures, 10},
                  {&ShapePictures, 7},
                  {&LabToolButtonPictures, 21}};
    for (const auto& t : tables) {
        ASSERT_EQ(t.table->Count(), t.count);
        for (const Picture& p : *t.table) EXPECT_FALSE(p.IsEmpty());
    }
    EXPECT_EQ(ComponentPictures[14].Width(), 210);
    EXPECT_EQ(ComponentPictures[14].Height(), 74);
    EXPECT_EQ(PaletteBitmap.Width(), 130);
    EXPECT_EQ(PaletteBitmap2.Width(), 195);
    EXPECT_EQ(LabMultimeterCountA, 285);
    EXPECT_EQ(LabMultimeterCountB, 295);

    // A window tall enough for every entry shows all 21, the first one checked.
    Resize(w, 1192, 866);
    ASSERT_EQ(LabPressedButtons.Count(), 21);
    EXPECT_FALSE(C("实物上下标签").Visible());
    EXPECT_TRUE(C("实物父按钮").Checked());
    for (int k = 2; k <= 21; ++k) {
        Control& b = C(LabPressedButtons[k].control);
        EXPECT_EQ(b.Tag(), k);
        EXPECT_FALSE(b.Checked());
    }
    // The last button places with its own entry.
    C(LabPressedButtons[21].control).Click();
    EXPECT_EQ(ToolWordOf(LabToolSettings), "画笔");
}

TEST_F(ShellTest, CommandLineLabFileOpensAnalysedWithOneUndoSnapshot) {
    BuildBatteryAndResistor();
    const std::string path = Path("电路.aie");
    WriteLabFile(path);
    LabScene = Scene{};

    Start({path});
    EXPECT_TRUE(dialogs.dialogs.messages.empty());
    ASSERT_EQ(LabScene.components.Count(), 2);
    ASSERT_EQ(LabScene.wires.Count(), 2);
    const Component* r = Find("电阻1");
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(std::abs(r->results.Current), 0.3, 1e-9);  // analysed: 3 V across 10 ohms
    EXPECT_EQ(LabUndoStack.Count(), 1);
    EXPECT_EQ(ToolWordOf(LabToolSettings), "");  // the select tool
    EXPECT_EQ(LabLastFile, "电路.aie");
    EXPECT_EQ(LabLastFolder, folder_.string() + "/");
}

// What the prompt box shows once a lab of parts without wires is open and drawn: from the command
// line the select tool, chosen after the analysis, brings the circuit's message back; 打开
// analyses after choosing it, so the analysis's placing hint stays.
TEST_F(ShellTest, AnOpenedLabShowsThePromptOfItsLastStep) {
    const std::string path = Path("三件.aie");
    const std::string partsWithoutWires =
        "SCENE|1|1‖\n"
        "■电源1|电源|0|电源|4|1|40|60|6|0|0|0|0|0|0|0|0|0|0‖\n"
        "■开关1|S1|1|开关|1|0|380|40|0|0|0|0|0|0|0|0|0|0|0‖\n"
        "■接线柱1|A|1|接线柱|0|0|560|70|0|0|0|0|0|0|0|0|0|0|0‖\n";
    ASSERT_EQ(
        WriteWholeFile(path, SealExperimentBytes(text::ToGb18030(partsWithoutWires), DefaultFilePassword)),
        1);
    const struct {
        const char* how;
        bool commandLine;
        std::string prompt;
    } cases[] = {
        {"command line", true, "电源还没有接入回路。"},
        {"打开", false, PlacingHintText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        if (c.commandLine) {
            Start({path});
        } else {
            Start();
            dialogs.dialogs.fileAnswers.push_back({false, path});
            C(lab_controls::kToolbar).ClickToolButton(LabButtonOpen);
        }
        ProcessEvents();
        FinishRedraws();
        EXPECT_EQ(LabScene.components.Count(), 3);
        EXPECT_EQ(C(lab_controls::kPromptBox).Text(), c.prompt);
        Stop();
        LabScene = Scene{};
        LabUndoStack.Clear();
    }
}

TEST_F(ShellTest, CommandLineFileThatDoesNotOpenIsRefusedAndForgotten) {
    const std::string damaged = Path("坏.aie");
    ASSERT_EQ(WriteWholeFile(damaged, "not an experiment file at all"), 1);
    const struct {
        std::string path;
        const char* message;
    } cases[] = {
        {damaged, "无法打开该文件：文件已损坏，或不是本程序保存的实验文件。"},
        {Path("missing.aie"), "无法读取该文件，请确认文件存在并且可以访问。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        dialogs.dialogs.messages.clear();
        Start({c.path});
        ASSERT_EQ(dialogs.dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.dialogs.messages[0].text, c.message);
        EXPECT_EQ(dialogs.dialogs.messages[0].title, "提示");
        EXPECT_TRUE(LabScene.components.IsEmpty());
        EXPECT_EQ(LabUndoStack.Count(), 1);
        EXPECT_EQ(LabLastFile, "");
        EXPECT_EQ(ToolWordOf(LabToolSettings), "电源");
        Stop();
    }
}

TEST_F(ShellTest, EndingsOpenTheirFileWhateverTheirCase) {
    BuildBatteryAndResistor();
    for (const char* name : {"电路.AIE", "电路.Aie", "电路.aiE"}) {
        SCOPED_TRACE(name);
        WriteLabFile(Path(name));
    }
    const Scene written = LabScene;
    for (const char* name : {"电路.AIE", "电路.Aie", "电路.aiE"}) {
        SCOPED_TRACE(name);
        LabScene = Scene{};
        LabUndoStack.Clear();
        Start({Path(name)});
        EXPECT_TRUE(dialogs.dialogs.messages.empty());
        EXPECT_EQ(LabScene.components.Count(), 2);
        EXPECT_EQ(LabScene.wires.Count(), written.wires.Count());
        EXPECT_EQ(LabUndoStack.Count(), 1);
        EXPECT_EQ(LabLastFile, name);
        EXPECT_EQ(ToolWordOf(LabToolSettings), "");  // the select tool
        Stop();
    }
    // Other endings open nothing.
    LabScene = Scene{};
    LabUndoStack.Clear();
    for (const std::string& arg : {Path("x.txt"), std::string("ie"), std::string()}) {
        SCOPED_TRACE(arg);
        Start({arg});
        EXPECT_TRUE(LabScene.components.IsEmpty());
        EXPECT_EQ(LabUndoStack.Count(), 1);
        EXPECT_TRUE(dialogs.dialogs.messages.empty());
        EXPECT_EQ(ToolWordOf(LabToolSettings), "电源");
        Stop();
    }
}

// Each window that sets its own size takes off the frame the main window measured at start-up:
// the board's, the household's and the diagram's through their ports.
TEST_F(ShellTest, TheFrameMeasuredAtStartUpReachesTheWindowsThatSizeThemselves) {
    Start();
    FrameExtraWidth = 8;
    FrameExtraHeight = 34;
    const BoardShellPortRecord& board = BoardShellPortOf(BoardEditor());
    const HouseWindowPortRecord& house = HouseWindowPortOf(HouseEditor());
    EXPECT_EQ(board.frameExtraWidth(), 8);
    EXPECT_EQ(board.frameExtraHeight(), 34);
    EXPECT_EQ(house.frameExtraWidth(), 8);
    EXPECT_EQ(house.frameExtraHeight(), 34);
    EXPECT_EQ(DiagramWindowPort.frameExtraHeight(), 34);
    FrameExtraWidth = FrameExtraHeight = 0;
}

TEST_F(ShellTest, CommandLineBoardFileGoesToTheBoard) {
    LabScene = Scene{};
    BoardScene = Scene{};
    Component symbol;
    InitComponentDefaults("电阻", BoardScene.components, Editor::Board, 1, 3, 3, symbol);
    BoardScene.components.Append(symbol);
    const std::string path = Path("图.aip");
    ASSERT_EQ(WriteWholeFile(path, SealExperimentBytes(text::ToGb18030(SerialiseExperiment(Editor::Board)),
                                                       DefaultFilePassword)),
              1);
    BoardScene = Scene{};
    int boardOpened = 0, boardUndo = 0;
    LabShellPort.openBoardWindow = [&] {
        ++boardOpened;
        return true;
    };
    LabShellPort.startBoardHistory = [&] { ++boardUndo; };
    std::vector<std::string> broughtForward;
    AnimationPort.bringWindowToFront = [&](const std::string& name) { broughtForward.push_back(name); };

    Start({path});
    LabShellPort = LabShellPortRecord{};
    EXPECT_EQ(BoardScene.components.Count(), 1);
    EXPECT_EQ(boardOpened, 1);
    EXPECT_EQ(boardUndo, 1);
    // The board window comes to the front at the animation's second tick (the timer may have
    // ticked already).
    for (int tick = 0; tick < 2; ++tick) OnAnimationTick();
    EXPECT_NE(std::find(broughtForward.begin(), broughtForward.end(), "BoardWindow"), broughtForward.end());
    AnimationPort = AnimationPortRecord{};
    EXPECT_EQ(BoardLastFile, "图.aip");
    // The lab as started, empty, is where its own history begins.
    EXPECT_EQ(LabUndoStack.Count(), 1);
    EXPECT_EQ(ToolWordOf(LabToolSettings), "电源");
    BoardScene = Scene{};
}

// The state the start-up leaves the main window in, read from a window not yet shown (a shown
// one is held at the layout's minimum size on a small test screen, which drops the state).
// Start-up builds the widgets of what shows and no more: the panel size not chosen, and the pages,
// lists and boxes not shown, wait for their first showing. So with a file named on the command line.
TEST_F(ShellTest, StartUpBuildsTheWidgetsOfWhatShowsAndNoMore) {
    BuildBatteryAndResistor();
    const std::string path = Path("电路.aie");
    WriteLabFile(path);
    const WindowForm form = LabWindowForm();
    for (const bool withFile : {false, true}) {
        SCOPED_TRACE(withFile ? "with a file" : "empty");
        LabScene = Scene{};
        Window& w = Start(withFile ? TextList{path} : TextList{});
        int waiting = 0;
        for (const ControlForm& f : form.controls) {
            // Shown when it and every container up to the window are; hidden by the form when it
            // or one of those is.
            bool shown = true, formHides = false;
            for (const ControlForm* at = &f; at;) {
                shown = shown && w.Get(at->name).Visible();
                formHides = formHides || at->options.find("hidden") != std::string::npos;
                const auto up = std::find_if(form.controls.begin(), form.controls.end(),
                                             [&](const ControlForm& c) { return c.name == at->parent; });
                at = up == form.controls.end() ? nullptr : &*up;
            }
            if (shown) {
                EXPECT_TRUE(w.Get(f.name).WidgetBuilt()) << f.name;
            }
            if (!shown && formHides) {
                EXPECT_FALSE(w.Get(f.name).WidgetBuilt()) << f.name;
                ++waiting;
            }
        }
        // The small panel alone holds more than a hundred controls.
        EXPECT_GT(waiting, 100);
        EXPECT_EQ(SwitchValues[DisplaySwitch::PanelSize], 1);
        EXPECT_FALSE(w.Get(std::string(lab_controls::kPanelTabs) + lab_controls::kSmall).Visible());
        Stop();
    }
}

TEST_F(ShellTest, CommandLineDecidesTheMainWindowState) {
    BuildBatteryAndResistor();
    const std::string lab = Path("a.aie");
    WriteLabFile(lab);
    LabScene = Scene{};
    HouseScene = Scene{};
    const std::string house = Path("h.aij");
    ASSERT_EQ(WriteWholeFile(house, SealExperimentBytes(text::ToGb18030(SerialiseExperiment(Editor::House)),
                                                        DefaultFilePassword)),
              1);
    int houseOpened = 0;
    const struct {
        TextList args;
        bool houseWindow;
        int state;
    } cases[] = {
        {{}, false, StateMaximised},
        {{lab}, false, StateMaximised},
        {{Path("a.AIE")}, false, StateMaximised},
        {{Path("missing.aie")}, false, StateMaximised},
        {{house}, true, StateMinimised},
        // Without a household window to show, the main window is not left minimised.
        {{house}, false, StateMaximised},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.IsEmpty() ? std::string("(none)") : c.args[1]);
        Window* w = CreateFormWindow(LabWindowForm());
        w->SetState(StateMinimised);
        LabShellPort = LabShellPortRecord{};
        if (c.houseWindow)
            LabShellPort.openHouseWindow = [&] {
                ++houseOpened;
                return true;
            };
        std::vector<std::string> broughtForward;
        AnimationPort.bringWindowToFront = [&](const std::string& name) { broughtForward.push_back(name); };
        OpenCommandLineFile(c.args);
        EXPECT_EQ(w->State(), c.state);
        // A household file's window comes to the front at the animation's second tick.
        for (int tick = 0; tick < 2; ++tick) OnAnimationTick();
        const bool houseFile = c.args.Count() == 1 && c.args[1] == house;
        EXPECT_EQ(
            std::find(broughtForward.begin(), broughtForward.end(), "HouseWindow") != broughtForward.end(),
            houseFile);
        if (houseFile) {
            EXPECT_EQ(HouseLastFile, "h.aij");
        }
        AnimationPort = AnimationPortRecord{};
        LabShellPort = LabShellPortRecord{};
        Stop();
        LabScene = Scene{};
        LabUndoStack.Clear();
    }
    EXPECT_EQ(houseOpened, 1);
    HouseScene = Scene{};
}

TEST_F(ShellTest, ControlsOfTheWindowReachTheLabEditing) {
    Window& w = Start();
    Resize(w, 842, 621);
    // The power source is the tool: a press on the canvas places one.
    C("实物前画板").SimulateMouse(Control::SimPress, 200, 200);
    C("实物前画板").SimulateMouse(Control::SimRelease, 200, 200);
    ASSERT_EQ(LabScene.components.Count(), 1);
    EXPECT_EQ(LabScene.components[1].kind, "电源");
    C("实物_导线").Click();
    EXPECT_EQ(ToolWordOf(LabToolSettings), "导线");
    C("实物_选择").Click();
    EXPECT_EQ(ToolWordOf(LabToolSettings), "");
    C(LabPressedButtons[4].control).Click();
    EXPECT_EQ(ToolWordOf(LabToolSettings), "电灯");
    EXPECT_EQ(C("实物提示超级编辑框").Text(), PlacingHint);
    // Choosing the pen shows the pen page on both panels.
    C("实物上下标签").handlers.mouseDown(MouseEvent{1, 1, MouseLeft, 0, 0});
    C(LabPressedButtons[LabPressedButtons.Count()].control).Click();
    EXPECT_EQ(ToolWordOf(LabToolSettings), "画笔");
    EXPECT_EQ(LabPanelPage, 3);
    EXPECT_TRUE(C("实物画笔分组框小").Visible());
    EXPECT_FALSE(C("元件设置分组框大").Visible());
}
