// The lab toolbar and the menu bar as the user reaches them: new, open, save and undo of the lab,
// the buttons that lead elsewhere, and the menus opening by mouse and keyboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "labedit/lab_editor.h"
#include "labview/lab_view_state.h"
#include "labview/zero_mode.h"
#include "model/display_switches.h"
#include "model/scene_text.h"
#include "model/undo.h"
#include "platform/files.h"
#include "shell/display_menus.h"
#include "shell/shell_port.h"
#include "shell_fixture.h"

using namespace platform;

namespace {

// A component of the lab as placing it would leave it (the catalogue's defaults aside).
void AddComponent(const std::string& kind, const std::string& name, int x) {
    // Lab with y fixed at 100, so callers tell components apart by x alone. Only a 电源 gets a
    // voltage (3) and only a 电阻 a resistance (10); any other kind is appended with both at 0.
    Component c;
    c.kind = kind;
    c.name = name;
    c.label = name;
    c.voltage = kind == "电源" ? 3 : 0;
    c.resistance = kind == "电阻" ? 10 : 0;
    c.x = x;
    c.y = 100;
    LabScene.components.Append(c);
}

// The window is looked up by name on each press, so Start() must have run and the window must
// still be open. The tests press 1 for new, 2 for open, 3 for save, 4 for undo and 12 for exit.
void Press(int button) {
    FindWindow(lab_controls::kWindow)->Get(lab_controls::kToolbar).ClickToolButton(button);
}

TEST_F(ShellTest, NewEmptiesTheLabResetsTheToolAndStartsTheHistory) {
    Start();
    AddComponent("电源", "电源1", 100);
    // A snapshot is pushed after each change, not before it, so the newest entry is the scene as
    // it stands and undo goes to the entry beneath.
    LabEditor().PushUndoSnapshot();
    AddComponent("电阻", "电阻1", 300);
    LabEditor().PushUndoSnapshot();
    // A tool other than the default is chosen first; otherwise the check for 电源 below would pass
    // without any reset.
    SetToolWord(LabToolSettings, "开关");
    dialogs.dialogs.messageAnswers.push_back(AnswerNo);  // the changed lab is thrown away
    Press(1);
    EXPECT_EQ(LabScene.components.Count(), 0);
    EXPECT_EQ(ToolWordOf(LabToolSettings), "电源");
    EXPECT_EQ(LabUndoStack.Count(), 1);
    // The one step left is the empty lab the history began with: undo leaves it as it is.
    Press(4);
    EXPECT_EQ(LabScene.components.Count(), 0);
    EXPECT_EQ(LabUndoStack.Count(), 1);
}

TEST_F(ShellTest, SaveThenOpenGivesBackTheSameLabAndANewHistory) {
    Start();
    AddComponent("电源", "电源1", 100);
    AddComponent("电阻", "电阻1", 300);
    // Taken before saving, this text is the reference both for the reopened scene and for the
    // snapshot that opening leaves in the history.
    const std::string saved = SerialiseExperiment(Editor::Lab);
    const std::string file = Path("电路.aie");
    // The answer is queued before the press because the dialog is shown while the click is being
    // handled. Its fields are the cancelled flag, then the path.
    dialogs.dialogs.fileAnswers.push_back({false, file});
    Press(3);
    ASSERT_TRUE(FileExists(file));

    Press(1);
    // These pushes go onto the new lab's history; the count of 1 after opening shows that opening
    // starts the history afresh instead of adding to it.
    LabEditor().PushUndoSnapshot();
    LabEditor().PushUndoSnapshot();
    dialogs.dialogs.fileAnswers.push_back({false, file});
    Press(2);
    EXPECT_EQ(SerialiseExperiment(Editor::Lab), saved);
    EXPECT_EQ(LabUndoStack.Count(), 1);
    // The single entry must hold the opened scene, so that undo has the opened lab as its floor
    // and not the empty one before it.
    EXPECT_EQ(LabUndoStack.Peek().GetText(kSnapshotSceneText), saved);
}

TEST_F(ShellTest, ACancelledOrRefusedOpenLeavesLabAndHistoryAlone) {
    Start();
    AddComponent("电源", "电源1", 100);
    LabEditor().PushUndoSnapshot();
    AddComponent("电阻", "电阻1", 300);
    LabEditor().PushUndoSnapshot();
    const std::string before = SerialiseExperiment(Editor::Lab);
    const int depth = LabUndoStack.Count();
    const std::string damaged = Path("坏.aie");
    ASSERT_EQ(WriteWholeFile(damaged, "not a lab file"), 1);

    // One pass cancels the dialog, the other picks a file whose content is no lab; both must leave
    // the same scene text and depth. The message answers are assigned in each pass, not appended,
    // so one left over from the first pass cannot be used in the second.
    for (const FileDialogResult& answer : {FileDialogResult{true, ""}, FileDialogResult{false, damaged}}) {
        SCOPED_TRACE(answer.cancelled ? "cancelled" : "refused");
        dialogs.dialogs.fileAnswers.push_back(answer);
        // The changed lab may be thrown away; a refused file's message is answered.
        dialogs.dialogs.messageAnswers = {AnswerNo, AnswerOk};
        Press(2);
        EXPECT_EQ(SerialiseExperiment(Editor::Lab), before);
        EXPECT_EQ(LabUndoStack.Count(), depth);
    }
    // The history still reaches the step before.
    Press(4);
    // Two components were on the lab, with a snapshot after each, so one undo leaves only the 电源.
    EXPECT_EQ(LabScene.components.Count(), 1);
}

TEST_F(ShellTest, UndoWalksBackThroughEveryEarlierSceneExactly) {
    Start();
    // Starting a new lab makes the empty scene the bottom of the history, which matches texts[0].
    Press(1);
    std::vector<std::string> texts{SerialiseExperiment(Editor::Lab)};
    const char* kinds[] = {"电源", "电阻", "开关", "电灯"};
    for (int i = 0; i < 4; ++i) {
        AddComponent(kinds[i], std::string(kinds[i]) + "1", 100 + 120 * i);
        // The component list counts from 1, so this moves the 电源 from x 100 to 40 in the same step
        // that adds the 开关. Undoing that step must both remove the 开关 and put the 电源 back at 100.
        if (i == 2) LabScene.components[1].x = 40;  // an edit that moves, not only adds
        LabEditor().PushUndoSnapshot();
        texts.push_back(SerialiseExperiment(Editor::Lab));
    }
    // There are five texts and the last is the scene now shown, so the walk starts at index 3 and
    // takes four presses to reach the empty lab at 0. The cast keeps the index signed; an unsigned
    // one would never fall below 0 and end the loop.
    for (int step = static_cast<int>(texts.size()) - 2; step >= 0; --step) {
        Press(4);
        EXPECT_EQ(SerialiseExperiment(Editor::Lab), texts[step]) << "back to step " << step;
    }
}

// A snapshot taken while a wire was drawn from a dual-range meter's small-range post holds that
// range; brought back by undo with no wire on the post, the meter is on its largest range again.
TEST_F(ShellTest, UndoPutsAnUnwiredDualRangeMeterBackOnItsLargestRange) {
    Start();
    Press(1);
    AddComponent("压表双", "理想电压表1", 100);
    // Setting 1 with 3.0 volts is the small range as the snapshot records it; the largest range is
    // setting 0 with 15.0.
    LabScene.components[1].setting = 1;
    LabScene.components[1].ratedVoltage = 3.0;
    LabEditor().PushUndoSnapshot();
    // A second step is needed so that undo has to load the meter's snapshot instead of staying on
    // it.
    AddComponent("电阻", "电阻1", 300);
    LabEditor().PushUndoSnapshot();

    Press(4);
    ASSERT_EQ(LabScene.components.Count(), 1);
    EXPECT_EQ(LabScene.components[1].setting, 0);
    EXPECT_EQ(LabScene.components[1].ratedVoltage, 15.0);
}

TEST_F(ShellTest, UndoRestoresTheLampLookZeroingAndSelectionOfItsStep) {
    Start();
    Press(1);
    AddComponent("电源", "电源1", 100);
    AddComponent("电阻", "电阻1", 300);
    LabSelectedComponent = 2;
    SetLabSwitch(DisplaySwitch::BurntLamp, 1);
    SetZeroMode(1);
    LabEditor().PushUndoSnapshot();
    // The hook is set after the step is recorded and notes which component the lab was last asked
    // to show.
    int shownIndex = 0;
    TheLabPort.showComponentProperties = [&](Editor e, int index) {
        if (e == Editor::Lab) shownIndex = index;
    };
    // All three values are turned round and recorded as a newer step, so the checks below can pass
    // only if undo brings the old ones back.
    SetLabSwitch(DisplaySwitch::BurntLamp, 0);
    SetZeroMode(0);
    LabSelectedComponent = 0;
    LabEditor().PushUndoSnapshot();

    Press(4);
    // The hook holds a reference to the local shownIndex, so it must be taken off the global port
    // before the test returns.
    TheLabPort.showComponentProperties = nullptr;
    EXPECT_EQ(SwitchValues[DisplaySwitch::BurntLamp], 1);
    EXPECT_EQ(SwitchValues[DisplaySwitch::ZeroMode], 1);
    // Undo must carry the zeroing mode into the stored preference and the menu's check marks too,
    // not just into the switch value.
    EXPECT_EQ(ReadPreference("SHBBY", "?"), "Z");
    EXPECT_TRUE(FindWindow(lab_controls::kWindow)->MenuItemChecked("灯泡外观无变化"));
    EXPECT_TRUE(FindWindow(lab_controls::kWindow)->MenuItemChecked("需手动调零"));
    EXPECT_EQ(LabSelectedComponent, 2);
    EXPECT_EQ(shownIndex, 2);
}

TEST_F(ShellTest, ButtonsThatLeadElsewhereReachTheirWindowsAndTheExitEndsAtOnce) {
    Start();
    int board = 0, house = 0;
    // The comma expression counts the call and then returns true as the hook's result.
    LabShellPort.openBoardWindow = [&] { return ++board, true; };
    LabShellPort.openHouseWindow = [&] { return ++house, true; };
    std::vector<std::string> opened;
    // The opener is replaced so that the help page's address is recorded and no browser starts.
    UseDesktopOpenerForTests([&](const std::string& url) { return opened.push_back(url), true; });
    UseUserDataFolderForTests(Path("own"));
    ::ProgramFolder = folder_.string();

    Press(8);
    Press(9);
    Press(11);
    EXPECT_EQ(board, 1);
    EXPECT_EQ(house, 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find(".html"), std::string::npos);
    // Checked before the exit button is pressed, so that an end caused by one of the first three
    // buttons would show.
    EXPECT_TRUE(ends.empty());
    Press(12);
    EXPECT_EQ(ends, std::vector<int>{0});

    // The ports and the opener are global and their lambdas refer to this test's locals, so they
    // are reset before those locals go away.
    LabShellPort = LabShellPortRecord{};
    UseDesktopOpenerForTests(nullptr);
    UseUserDataFolderForTests("");
    ::ProgramFolder.clear();
}

TEST_F(ShellTest, TheMenuBarShowsBothMenusWhichOpenByMouseAndKeyboard) {
    Window& w = Start();
    Control& bar = C(lab_controls::kMenuToolbar);
    ASSERT_EQ(bar.ToolButtonCount(), 2);
    // The letter after the ampersand is the one pressed with Alt, which is why Alt+F and Alt+H
    // appear in the table below.
    EXPECT_EQ(bar.ToolButtonCaption(0), "文件&F");
    EXPECT_EQ(bar.ToolButtonCaption(1), "帮助&H");
    EXPECT_GE(bar.Bounds().top, 0);

    const struct {
        const char* how;
        const char* menu;
    } ways[] = {
        {"click 0", "文件"}, {"click 1", "帮助"}, {"Alt+F", "文件"}, {"Alt+H", "帮助"}, {"F10", "文件"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        const std::string how = way.how;
        // A match at position 0 means the text starts with "click ", and its last character gives
        // the button index, so "click 1" presses button 1. Other entries are sent as keys.
        if (how.rfind("click ", 0) == 0)
            bar.ClickToolButton(how.back() - '0');
        else
            w.SimulateKey(how);
        ProcessEvents();
        EXPECT_TRUE(w.MenuShown(way.menu));
        // The menu is closed before the next way is tried; left open, it could make that check
        // pass on its own.
        w.ClosePopupMenus();
        ProcessEvents();
        EXPECT_FALSE(w.MenuShown(way.menu));
    }
}

TEST_F(ShellTest, FileMenuItemsDoWhatTheirButtonsDo) {
    Window& w = Start();
    AddComponent("电源", "电源1", 100);
    const std::string file = Path("菜单.aie");
    dialogs.dialogs.fileAnswers.push_back({false, file});
    w.TriggerMenuItem("保存实验文件");
    ASSERT_TRUE(FileExists(file));
    // The tool is changed so that the menu's new command has something to reset, as in the toolbar
    // test.
    SetToolWord(LabToolSettings, "开关");
    w.TriggerMenuItem("开始新的实验");
    EXPECT_EQ(LabScene.components.Count(), 0);
    EXPECT_EQ(ToolWordOf(LabToolSettings), "电源");
    dialogs.dialogs.fileAnswers.push_back({false, file});
    w.TriggerMenuItem("打开实验文件");
    // The lab was emptied just before, so this one component can only have come from the saved
    // file.
    EXPECT_EQ(LabScene.components.Count(), 1);
    w.TriggerMenuItem("背景吸管");
    EXPECT_EQ(ToolWordOf(LabToolSettings), "吸管");
}

}  // namespace

namespace {

TEST_F(ShellTest, UndoReopensTheInstrumentWindowsOfItsStep) {
    Start();
    Press(1);
    AddComponent("电源", "电源1", 100);
    AddComponent("流表单", "电流表1", 300);
    AddComponent("压表单", "电压表1", 500);
    // Only the meter names and the current window are set, never the open flags; undo has to open
    // both windows from what the step recorded.
    DialMeterName1 = "电流表1";
    DialMeterName2 = "电压表1";
    CurrentDialWindow = 2;
    LabEditor().PushUndoSnapshot();
    DialMeterName1.clear();
    DialMeterName2.clear();
    CurrentDialWindow = 0;
    LabEditor().PushUndoSnapshot();

    Press(4);
    EXPECT_EQ(DialWindow1Open, 1);
    EXPECT_EQ(DialWindow2Open, 1);
    EXPECT_EQ(CurrentDialWindow, 2);
    EXPECT_EQ(DialMeterName1, "电流表1");
    // A step without dial windows closes them again.
    Press(4);
    // The second undo reaches the empty lab that Press(1) recorded, where no dial meter was named.
    EXPECT_EQ(DialWindow1Open, 0);
    EXPECT_EQ(DialWindow2Open, 0);
}

}  // namespace
