// Opening the household window: the state every opening starts from, the stored preferences it
// applies, and what closing it leaves behind for the next opening.
#include <gtest/gtest.h>

#include "house_window_fixture.h"

using namespace platform;
namespace hc = house_controls;

TEST_F(HouseWindowTest, OpensMaximisedOnTheTwoWireEntryWithTheDefaults) {
    Window& w = Open();
    EXPECT_EQ(w.State(), StateMaximised);
    EXPECT_EQ(w.Caption(), "家庭电路");
    EXPECT_EQ(HouseToolText(), "进户二线");
    EXPECT_TRUE(C(hc::kFirstToolButton).Checked());
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_EQ(HouseToolCount(), 14);
    // The name list counts from 1, so entries 1 and 14 are the first and last of the fourteen
    // buttons counted above.
    EXPECT_EQ(HouseWindowState().toolNames[1], "进户二线");
    EXPECT_EQ(HouseWindowState().toolNames[14], "画笔");
    // Nothing stored: arrow kind 0, head 15, shaft 3, names shown.
    EXPECT_EQ(HouseEditor().settings->arrowKind, 0);
    EXPECT_EQ(C(hc::kArrowHeadBox).Text(), "15");
    EXPECT_EQ(C(hc::kArrowShaftBox).Text(), "3");
    EXPECT_EQ(SwitchValues[DisplaySwitch::HouseNames], 1);
    EXPECT_TRUE(w.MenuItemChecked("显示元件名"));
    EXPECT_FALSE(w.MenuItemChecked("隐藏元件名"));
    EXPECT_EQ(HouseEditor().settings->penWidth, 3);
    EXPECT_EQ(C(hc::kLineWidthLabel).Text(), "3");
    EXPECT_EQ(C(hc::kLineModeLabel).Text(), "自由曲线");
    // The character width and line height are only required to be positive, so the test does not
    // depend on the exact size of the font in use.
    EXPECT_GT(HouseEditor().settings->annotationCharWidth, 0);
    EXPECT_GT(HouseEditor().settings->annotationLineHeight, 0);
    // The annotation box takes the hint box's face.
    EXPECT_EQ(C(hc::kAnnotationBox).Font().face, C(hc::kHintBox).Font().face);
    EXPECT_EQ(C(hc::kFontNameLabel).Text(), C(hc::kHintBox).Font().face);
    EXPECT_EQ(HouseComponentNote, HouseComponentNoteText);
}

TEST_F(HouseWindowTest, StoredPreferencesAreReadAtEveryOpening) {
    struct Case {
        const char *names, *head;
        int shown, headLength;
        const char* headText;
    } cases[] = {
        {"", "12.9", 0, 12, "12"},
        {"1", "abc", 1, 0, "0"},
        {" ", "40", 1, 40, "40"},
    };
    // The names preference turns on whether its text is empty: "" hides the names, while "1" and
    // even a lone space show them. The head length keeps only a leading whole number, so "12.9"
    // gives 12, not 13, and "abc" gives 0.
    for (const Case& c : cases) {
        // The values have to be in the store before Open, since opening is what reads them.
        WriteStoreValue("XSJDM", c.names);
        WriteStoreValue("JDJRC", c.head);
        WriteStoreValue("JDJLX", "1");
        WriteStoreValue("JDJBC", "5");
        Window& w = Open();
        EXPECT_EQ(SwitchValues[DisplaySwitch::HouseNames], c.shown) << c.names;
        EXPECT_EQ(w.MenuItemChecked("隐藏元件名"), c.shown == 0) << c.names;
        EXPECT_EQ(HouseEditor().settings->arrowHeadLength, c.headLength) << c.head;
        // The box shows the number that was kept, not the stored text: "12.9" appears as "12".
        EXPECT_EQ(C(hc::kArrowHeadBox).Text(), c.headText) << c.head;
        EXPECT_EQ(HouseEditor().settings->arrowKind, 1);
        EXPECT_EQ(C(hc::kArrowShaftBox).Text(), "5");
        // Closing here makes the next pass a new opening, which must pick up the next row's values
        // instead of keeping these.
        Close();
    }
}

TEST_F(HouseWindowTest, EveryOpeningStartsFromTheStartUpValues) {
    Open();
    Resize(1000, 600);  // twelve or so buttons: the palette can scroll
    OnHousePaletteScrollPressed();
    ChooseHouseTool(ToolId::Pen);
    // Each value set here differs from the one expected after reopening: colour 0x00FF00 against
    // 0, width 7 against 3, another line mode, grid off against on. A value carried over would
    // therefore fail its check.
    HouseEditor().settings->colour = 0x00FF00;
    HouseEditor().settings->penWidth = 7;
    HouseEditor().settings->lineMode = "垂直线";
    HouseView().gridShown = 0;
    Close();
    EXPECT_TRUE(HouseWindowState().pressedButtons.IsEmpty());
    EXPECT_TRUE(HouseWindowState().toolPictures.IsEmpty());

    Open();
    EXPECT_EQ(HouseToolText(), "进户二线");
    EXPECT_EQ(HouseWindowState().toolScroll, 0);
    EXPECT_EQ(HouseEditor().settings->colour, 0);
    EXPECT_EQ(HouseEditor().settings->penWidth, 3);
    EXPECT_EQ(HouseEditor().settings->lineMode, "自由曲线");
    EXPECT_EQ(HouseView().gridShown, 1);
    // The pen chosen before closing has page 3, so page 0 shows that the page went back together
    // with the tool.
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_TRUE(C(hc::kFirstToolButton).Checked());
}

TEST_F(HouseWindowTest, AHouseholdReadBeforeTheWindowOpensSurvivesItsStartUp) {
    Item("电源1", "进户二线");
    // The scene, selection and history are filled while no window exists. Opening must neither
    // clear them nor add a snapshot of its own, hence the count of exactly 1 below.
    HouseSelectedComponent = 1;
    PushHouseUndoSnapshot();
    Open();
    EXPECT_EQ(HouseScene.components.Count(), 1);
    EXPECT_EQ(HouseSelectedComponent, 1);
    EXPECT_EQ(HouseUndoStack.Count(), 1);
}

TEST_F(HouseWindowTest, ClosingAndReopeningGivesAnEmptyLabWithoutTheOldAnalysis) {
    Open();
    Item("电源1", "进户二线");
    Join({"电源1◇", "电源1□"});
    // The counters are set by hand to non-zero values so that their return to 0 after closing can
    // be seen.
    HouseKindSerials[1] = 1;
    HouseWireSerial = 4;
    HouseSelectedComponent = 1;
    AnalyseHousehold();
    PushHouseUndoSnapshot();
    // Joining the two posts of one mains entry is the short. Without these two checks, the cleared
    // results expected after closing could pass on an analysis that had found nothing.
    ASSERT_EQ(HouseShortCircuit, 1);
    ASSERT_EQ(C(hc::kHintBox).Text(), kHouseShortMessage);

    Toolbar(HouseButtonExit);
    EXPECT_EQ(HouseWindow(), nullptr);
    EXPECT_TRUE(HouseUndoStack.IsEmpty());
    // Comparing with a default Scene covers every kind of record at once, not just the components
    // added here.
    EXPECT_EQ(HouseScene, Scene{});
    EXPECT_EQ(HouseWireSerial, 0);
    EXPECT_EQ(HouseSelectedComponent, 0);
    for (int serial : HouseKindSerials) EXPECT_EQ(serial, 0);
    EXPECT_EQ(HouseShortCircuit, 0);
    EXPECT_TRUE(HouseMessage.empty());
    EXPECT_EQ(HouseLiveSet, HouseNet{});

    Open();
    EXPECT_EQ(C(hc::kHintBox).Text(), "");
    EXPECT_TRUE(HouseScene.components.IsEmpty());
    EXPECT_EQ(HouseWindowState().pressedButtons[1].control, hc::kFirstToolButton);
}
