// The household toolbars and menus: new, open, save and undo with their effect on the history,
// the names switch and its preference, and the buttons that lead to the other windows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "house/house_terminals.h"
#include "house_window_fixture.h"
#include "model/scene_text.h"
#include "model/undo.h"
#include "platform/files.h"

using namespace platform;
namespace hc = house_controls;

namespace {

// A mains entry with a lamp, one join and an annotation: every record kind of the file.
void BuildHousehold() {
    HouseWindowTest::Item("电源1", "进户二线", 2, 2);
    HouseWindowTest::Item("电灯1", "电灯", 8, 2);
    // The join lies where both posts stand, as an opened file's junctions must: the lamp is moved
    // so that its left post meets the mains entry's live post.
    Point live, left;
    HousePostAt(HouseScene.components[1], "◇", live);
    HousePostAt(HouseScene.components[2], "∧", left);
    HouseScene.components[2].x += live.x - left.x;
    HouseScene.components[2].y += live.y - left.y;
    Junction join;
    join.point = live;
    join.names = {"电源1◇", "电灯1∧"};
    HouseScene.junctions.Append(join);
    Annotation a;
    a.left = 40;
    a.top = 50;
    a.text = "客厅";
    HouseScene.annotations.Append(a);
}

}  // namespace

TEST_F(HouseWindowTest, StartEmptiesTheHouseholdAndItsHistoryAndKeepsTheTool) {
    Open();
    ChooseHouseTool(ToolId::Place, "电灯");
    BuildHousehold();
    HouseSelectedComponent = 2;
    PushHouseUndoSnapshot();
    PushHouseUndoSnapshot();
    C(hc::kNameBox).SetText("电灯1");
    // As after placing a mains entry: once the household is emptied, one may be placed again.
    HouseKindSerials[HouseKindRowOf(HouseKind::MainsTwoWire).serialSlot] = 1;
    Toolbar(HouseButtonNew);
    EXPECT_EQ(HouseScene, Scene{});
    for (int serial : HouseKindSerials) EXPECT_EQ(serial, 0);
    // The empty household is where the history begins again.
    EXPECT_EQ(HouseUndoStack.Count(), 1);
    EXPECT_EQ(HouseSelectedComponent, 0);
    EXPECT_EQ(C(hc::kNameBox).Text(), "");
    EXPECT_EQ(HouseToolText(), "电灯");
    // Undo finds nothing before it: the household stays empty.
    Toolbar(HouseButtonUndo);
    EXPECT_EQ(HouseScene, Scene{});
    EXPECT_EQ(HouseUndoStack.Count(), 1);
}

TEST_F(HouseWindowTest, ASavedHouseholdOpensAgainAsTheSameSceneWithOneStep) {
    Open();
    BuildHousehold();
    const std::string saved = SerialiseExperiment(Editor::House);
    const std::string file = Path("客厅.aij");
    dialogs.dialogs.fileAnswers.push_back({false, file});
    Toolbar(HouseButtonSave);
    ASSERT_TRUE(FileExists(file));

    Toolbar(HouseButtonNew);
    PushHouseUndoSnapshot();
    PushHouseUndoSnapshot();
    dialogs.dialogs.fileAnswers.push_back({false, file});
    Toolbar(HouseButtonOpen);
    EXPECT_EQ(SerialiseExperiment(Editor::House), saved);
    ASSERT_EQ(HouseUndoStack.Count(), 1);
    EXPECT_EQ(HouseUndoStack.Peek().GetText(kSnapshotSceneText), saved);
    EXPECT_EQ(HouseToolText(), "");  // opening resets the tool

    // The opened household is where its history begins: undo leaves it as it is.
    Toolbar(HouseButtonUndo);
    EXPECT_EQ(SerialiseExperiment(Editor::House), saved);
    EXPECT_EQ(HouseUndoStack.Count(), 1);
}

TEST_F(HouseWindowTest, ACancelledOrRefusedOpenKeepsTheSceneAndTheWholeHistory) {
    Open();
    BuildHousehold();
    PushHouseUndoSnapshot();
    PushHouseUndoSnapshot();
    const std::string before = SerialiseExperiment(Editor::House);
    const int depth = HouseUndoStack.Count();
    const std::string damaged = Path("坏.aij");
    std::ofstream(damaged, std::ios::binary) << "not a household";

    Toolbar(HouseButtonOpen);  // the dialog is cancelled
    HouseWindow()->TriggerMenuItem("打开家电文件");
    dialogs.dialogs.fileAnswers.push_back({false, damaged});
    Toolbar(HouseButtonOpen);
    EXPECT_EQ(SerialiseExperiment(Editor::House), before);
    EXPECT_EQ(HouseUndoStack.Count(), depth);
    EXPECT_EQ(dialogs.dialogs.fileRequests.size(), 3u);
}

TEST_F(HouseWindowTest, UndoAnalysesTheRestoredHouseholdAgain) {
    Open();
    Toolbar(HouseButtonNew);
    // First edit: a mains entry whose live and neutral are joined.
    Item("电源1", "进户二线");
    Join({"电源1◇", "电源1□"});
    AnalyseHousehold();
    PushHouseUndoSnapshot();
    const HouseNet liveWithShort = HouseLiveSet;
    ASSERT_EQ(HouseShortCircuit, 1);
    ASSERT_EQ(HouseMessage, kHouseShortMessage);
    // Second edit: the join removed.
    HouseScene.junctions.Clear();
    AnalyseHousehold();
    PushHouseUndoSnapshot();
    ASSERT_EQ(HouseShortCircuit, 0);

    Toolbar(HouseButtonUndo);
    EXPECT_EQ(HouseScene.junctions.Count(), 1);
    EXPECT_EQ(HouseShortCircuit, 1);
    EXPECT_EQ(HouseLiveSet, liveWithShort);
    EXPECT_EQ(C(hc::kHintBox).Text(), kHouseShortMessage);
    EXPECT_EQ(HouseUndoStack.Count(), 2);

    Toolbar(HouseButtonUndo);
    EXPECT_EQ(HouseScene, Scene{});
    EXPECT_EQ(HouseUndoStack.Count(), 1);
    EXPECT_EQ(HouseShortCircuit, 0);
    EXPECT_EQ(HouseLiveSet, HouseNet{});
    EXPECT_EQ(C(hc::kHintBox).Text(), "");
}

TEST_F(HouseWindowTest, UndoBringsBackTheSelectionWithItsPanel) {
    Open();
    Item("电源1", "进户二线");
    Item("开关1", "开关", 6, 2);
    Item("电灯1", "电灯", 9, 2);
    HouseSelectedComponent = 3;
    PushHouseUndoSnapshot();
    HouseSelectedComponent = 0;
    PushHouseUndoSnapshot();
    PushHouseUndoSnapshot();

    Toolbar(HouseButtonUndo);
    EXPECT_EQ(HouseSelectedComponent, 0);
    EXPECT_TRUE(shownProperties.empty());
    Toolbar(HouseButtonUndo);
    EXPECT_EQ(HouseSelectedComponent, 3);
    ASSERT_EQ(shownProperties.size(), 1u);
    EXPECT_EQ(shownProperties[0], std::make_pair(Editor::House, 3));
}

TEST_F(HouseWindowTest, UndoFirstKeepsTheAnnotationBeingTypedThenTakesItBack) {
    Open();
    Item("电源1", "进户二线");
    PushHouseUndoSnapshot();
    TheHouseControls.openAnnotationBox({200, 100, 60, 24});
    TheHouseControls.setAnnotationBoxText("注");
    Toolbar(HouseButtonUndo);
    EXPECT_TRUE(HouseScene.annotations.IsEmpty());
    EXPECT_EQ(HouseScene.components.Count(), 1);
    EXPECT_EQ(HouseUndoStack.Count(), 2);
    EXPECT_FALSE(C(hc::kAnnotationBox).Visible());
}

TEST_F(HouseWindowTest, TheNamesSwitchRoundTripsItsPreferenceInBothStores) {
    for (bool portable : {false, true}) {
        ConfigurePreferenceStore(portable, Folder());
        Window& w = Open();
        w.TriggerMenuItem("隐藏元件名");
        EXPECT_EQ(SwitchValues[DisplaySwitch::HouseNames], 0);
        EXPECT_TRUE(w.MenuItemChecked("隐藏元件名"));
        EXPECT_FALSE(w.MenuItemChecked("显示元件名"));
        EXPECT_TRUE(StoreHasValue("XSJDM"));
        EXPECT_EQ(ReadStoreValue("XSJDM", "Z"), "");
        Close();

        Window& again = Open();
        EXPECT_EQ(SwitchValues[DisplaySwitch::HouseNames], 0) << portable;
        EXPECT_TRUE(again.MenuItemChecked("隐藏元件名"));
        again.TriggerMenuItem("显示元件名");
        EXPECT_EQ(SwitchValues[DisplaySwitch::HouseNames], 1);
        EXPECT_EQ(ReadStoreValue("XSJDM", ""), "Z");
        Close();
    }
}

TEST_F(HouseWindowTest, TheWayOutButtonsGoThroughTheMainWindow) {
    int board = 0, lab = 0, help = 0;
    HouseWindowPortOf(HouseEditor()).openBoardWindow = [&] { ++board; };
    HouseWindowPortOf(HouseEditor()).bringLabBack = [&] { ++lab; };
    HouseWindowPortOf(HouseEditor()).openHelp = [&] { ++help; };
    Window& w = Open();
    Toolbar(HouseButtonBoard);
    Toolbar(HouseButtonLab);
    Toolbar(HouseButtonHelp);
    w.TriggerMenuItem("使用帮助");
    EXPECT_EQ(board, 1);
    EXPECT_EQ(lab, 1);
    EXPECT_EQ(help, 2);
    EXPECT_EQ(HouseWindow(), &w);

    // The menu bar's titles open the two menus, by a click or by Alt and the underlined letter.
    EXPECT_EQ(C(hc::kMenuToolbar).ToolButtonCaption(0), "文件&F");
    EXPECT_EQ(C(hc::kMenuToolbar).ToolButtonCaption(1), "帮助&H");
    const struct {
        const char* how;
        const char* menu;
    } ways[] = {{"click 0", hc::kFileMenu},
                {"click 1", hc::kHelpMenu},
                {"Alt+F", hc::kFileMenu},
                {"Alt+H", hc::kHelpMenu},
                {"F10", hc::kFileMenu}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        const std::string how = way.how;
        if (how.rfind("click ", 0) == 0)
            C(hc::kMenuToolbar).ClickToolButton(how.back() - '0');
        else
            w.SimulateKey(how);
        ProcessEvents();
        EXPECT_TRUE(w.MenuShown(way.menu));
        w.ClosePopupMenus();
        ProcessEvents();
    }
}
