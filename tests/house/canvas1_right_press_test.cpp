// The right press in the open household window: back to the select tool from every tool, with
// the test pen's choice shown again, and the select tool leaving the test pen's page.
#include "house/house_tools.h"
#include "house_window_fixture.h"

namespace {

namespace hc = house_controls;

TEST_F(HouseWindowTest, ARightPressLeavesEachToolForTheSelectTool) {
    Open();
    struct Case {
        const char* tool;
        bool penChoiceShown;  // the test pen's two grips shown again
    } cases[] = {{"测电笔", true}, {"删除元素", true}, {"画笔", true}, {"开关", true}, {"导线", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        ChooseGridToolEntry(HouseEditor(), c.tool);
        C(hc::kFirstToolButton).SetChecked(true);
        C("大电笔图片框").SetVisible(true);
        C("对电笔图片框").SetVisible(false);
        C("错电笔图片框").SetVisible(false);
        OnHouseCanvasRightPressed(10, 10, 0);
        EXPECT_EQ(HouseToolText(), "");
        EXPECT_TRUE(C(hc::kSelectRadio).Checked());
        EXPECT_FALSE(C(hc::kFirstToolButton).Checked());
        EXPECT_EQ(ShownPage(), 0);
        EXPECT_EQ(C("大电笔图片框").Visible(), !c.penChoiceShown);
        EXPECT_EQ(C("对电笔图片框").Visible(), c.penChoiceShown);
        EXPECT_EQ(C("错电笔图片框").Visible(), c.penChoiceShown);
    }
}

TEST_F(HouseWindowTest, WithTheSelectToolARightPressLeavesOnlyTheTestPensPage) {
    Open();
    ChooseHouseTool(ToolId::Select);
    TheHouseControls.setPanelPage(2);
    OnHouseCanvasRightPressed(10, 10, 0);
    EXPECT_EQ(ShownPage(), 2);
    TheHouseControls.setPanelPage(4);
    OnHouseCanvasRightPressed(10, 10, 0);
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_EQ(HouseToolText(), "");
}

// Typing ends on a right press of the canvas (the annotation kept, the tool stays; the next
// right press puts the tool away) and on a press of the hint box.
TEST_F(HouseWindowTest, ARightPressOrAPressOfTheHintBoxKeepsTheTypedAnnotation) {
    Open();
    ChooseHouseTool(ToolId::Annotate);
    OnHouseCanvasLeftPressed(200, 100, 0);
    ASSERT_EQ(GridGestureOf(HouseEditor()).annotationEditing, 1);
    TheHouseControls.setAnnotationBoxText("灯");
    OnHouseCanvasRightPressed(200, 100, 0);
    ASSERT_EQ(HouseScene.annotations.Count(), 1);
    EXPECT_EQ(HouseScene.annotations[1].text, "灯");
    EXPECT_FALSE(C(hc::kAnnotationBox).Visible());
    EXPECT_TRUE(HouseEditor().ToolIs(ToolId::Annotate));
    OnHouseCanvasRightPressed(200, 100, 0);
    EXPECT_TRUE(HouseEditor().ToolIs(ToolId::Select));
    EXPECT_EQ(HouseScene.annotations.Count(), 1);

    ChooseHouseTool(ToolId::Annotate);
    OnHouseCanvasLeftPressed(200, 150, 0);
    TheHouseControls.setAnnotationBoxText("插座");
    C(hc::kHintBox).SimulateMouse(platform::Control::SimPress, 5, 5);
    ASSERT_EQ(HouseScene.annotations.Count(), 2);
    EXPECT_EQ(HouseScene.annotations[2].text, "插座");
    EXPECT_FALSE(C(hc::kAnnotationBox).Visible());
}

}  // namespace
