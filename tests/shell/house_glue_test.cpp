// The household window as the main window opens it: the lab toolbar's button, an ".aij" file
// named on the command line, the way back to the lab, and the property panel after an undo.
#include <gtest/gtest.h>

#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_window.h"
#include "model/house_kinds.h"
#include "model/scene_text.h"
#include "model/seal.h"
#include "model/undo.h"
#include "platform/files.h"
#include "platform/text.h"
#include "shell/lab_toolbar.h"
#include "shell_fixture.h"
#include "support/post_wire.h"

using namespace platform;
namespace hc = house_controls;

namespace {

// The household's scene, undo stack and selection are globals, so the tests act through the
// window's controls and then read those globals directly. One helper builds a short-circuited
// household, saves it as a sealed file and empties the scene again; two tests start the program
// with that file. The others open the window without a file and look at the toolbar and the
// drop-down lists.
class HouseGlueTest : public ShellTest {
  protected:
    // The window is closed and the waiting events run while the scene is still whole. The globals
    // are reset after that, since they would otherwise carry over into the next test.
    void TearDown() override {
        if (Window* w = HouseWindow()) w->Close();
        ProcessEvents();
        HouseScene = Scene{};
        HouseUndoStack.Clear();
        HouseSelectedComponent = 0;
        ShellTest::TearDown();
    }

    // Fills in by hand the fields taken from the kind's row, on grid row 2. The row is used
    // unchecked, so the kind must be one the table knows.
    static void Item(const std::string& name, const std::string& kind, int x) {
        const HouseKindRow* row = FindHouseKindRow(kind);
        Component c;
        c.name = name;
        c.label = name;
        c.kind = kind;
        c.glyph = row->glyph;
        c.aux1 = row->width;
        c.aux2 = row->height;
        c.x = x;
        c.y = 2;
        HouseScene.components.Append(c);
    }

    // A household whose live and neutral are joined by a wire, written as a household file.
    std::string WriteShortedHousehold() {
        // The order counts: the lamp becomes component 2, the number the undo test selects.
        Item("电源1", "进户二线", 2);
        Item("电灯1", "电灯", 9);
        // The mains entry's live post stands at (5, 3), its neutral one at (5, 4).
        AppendPostToPostWire(HouseScene, 1, {{5, 3}, {6, 3}, {6, 4}, {5, 4}}, "电源1◇", "电源1□");
        const std::string file = Path("短路.aij");
        EXPECT_EQ(
            WriteWholeFile(file, SealExperimentBytes(text::ToGb18030(SerialiseExperiment(Editor::House)),
                                                     DefaultFilePassword)),
            1);
        // Emptied so that whatever a test later finds in the scene was read from the file.
        HouseScene = Scene{};
        return file;
    }
};

}  // namespace

TEST_F(HouseGlueTest, TheLabToolbarOpensTheHouseholdWindowAndItsButtonLeadsBack) {
    Window& lab = Start();
    C(lab_controls::kToolbar).ClickToolButton(LabButtonHouse);
    ProcessEvents();
    Window* house = HouseWindow();
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(HouseToolText(), "进户二线");
    EXPECT_EQ(house->State(), StateMaximised);

    // Minimised first, so that the way back has something to restore.
    lab.SetState(StateMinimised);
    ProcessEvents();
    house->Get(hc::kToolbar).ClickToolButton(HouseButtonLab);
    ProcessEvents();
    EXPECT_NE(lab.State(), StateMinimised);
    // Going back to the lab leaves the household window open.
    EXPECT_EQ(HouseWindow(), house);
}

TEST_F(HouseGlueTest, AnAijOnTheCommandLineOpensIntoTheWindowAnalysedWithOneStep) {
    const std::string file = WriteShortedHousehold();
    Window& lab = Start({file});
    ASSERT_NE(HouseWindow(), nullptr);
    EXPECT_EQ(lab.State(), StateMinimised);
    EXPECT_EQ(HouseScene.components.Count(), 2);
    // The wire joins live to neutral, so a short circuit reported here shows that the analysis ran
    // on opening.
    EXPECT_EQ(HouseShortCircuit, 1);
    EXPECT_EQ(HouseMessage, kHouseShortMessage);
    // The single step holds the scene as opened, which gives later undos a state to return to.
    ASSERT_EQ(HouseUndoStack.Count(), 1);
    EXPECT_EQ(HouseUndoStack.Peek().GetText(kSnapshotSceneText), SerialiseExperiment(Editor::House));
    EXPECT_EQ(HouseToolText(), "");
}

TEST_F(HouseGlueTest, UndoShowsTheRestoredSelectionInThePropertyPanel) {
    const std::string file = WriteShortedHousehold();
    Start({file});
    ASSERT_NE(HouseWindow(), nullptr);
    // Two snapshots that differ only in the selection, 2 and then 0. Undo leaves the newer one for
    // the older, so the selection must go from 0 back to 2 and the panel must show the lamp.
    HouseSelectedComponent = 2;
    PushHouseUndoSnapshot();
    HouseSelectedComponent = 0;
    PushHouseUndoSnapshot();
    HouseWindow()->Get(hc::kToolbar).ClickToolButton(HouseButtonUndo);
    EXPECT_EQ(HouseSelectedComponent, 2);
    EXPECT_EQ(HouseWindow()->Get(hc::kNameBox).Text(), "电灯1");
    EXPECT_EQ(HouseWindow()->Get(hc::kKindBox).Text(), "电灯");
    EXPECT_FALSE(HouseWindow()->Get(hc::kItemHelp).Text().empty());
}

TEST_F(HouseGlueTest, TheDropDownLabelsOpenTheirListsUnderTheTextLabelAndCloseThemAgain) {
    Start();
    Window& house = *OpenHouseWindow();
    ProcessEvents();
    // In the last two cases the label pressed is not the one the list hangs under, so the two are
    // given separately.
    const struct {
        const char *pressed, *list, *under;
    } cases[] = {
        {hc::kLineModeLabel, hc::kLineModeList, hc::kLineModeLabel},
        {"家电字大小下拉标签", hc::kFontSizeList, hc::kFontSizeLabel},
        {"家电字体名下拉标签", hc::kFontList, hc::kFontNameLabel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressed);
        Control& list = house.Get(c.list);
        house.Get(c.pressed).SimulateMouse(Control::SimPress, 2, 2);
        ASSERT_TRUE(list.Visible());
        const Rect under = house.Get(c.under).Bounds();
        // The list stands 10 to the left of the text label and touches its lower edge: a label at
        // left 200, top 50 and height 20 puts it at 190, 70.
        EXPECT_EQ(list.Bounds().left, under.left - 10);
        EXPECT_EQ(list.Bounds().top, under.top + under.height);
        house.Get(c.pressed).SimulateMouse(Control::SimPress, 2, 2);
        EXPECT_FALSE(list.Visible());
    }
}
