// The press in the open board window: the canvas delivers it, the real annotation box opens, and
// deleting the selected component empties the property panel.
#include "window_fixture.h"

using namespace board_controls;

namespace {

Point NodePixel(int c, int r) {
    const GridGeometry g = BoardGridNow();
    return {g.left + 30 * c, g.top + 30 * r};
}

void PressCanvas(Point p) {
    platform::Control& canvas = platform::FindWindow(kWindow)->Get(kFrontCanvas);
    canvas.SimulateMouse(platform::Control::SimPress, p.x, p.y);
    canvas.SimulateMouse(platform::Control::SimRelease, p.x, p.y);
    platform::ProcessEvents();
}

}  // namespace

TEST_F(BoardWindowTest, PressesOnTheCanvasPlaceAnnotateAndDelete) {
    Open();
    ChooseGridToolEntry(BoardEditor(), "电阻");
    PressCanvas(NodePixel(4, 4));
    ASSERT_EQ(BoardScene.components.Count(), 1);
    EXPECT_EQ(BoardScene.components[1].x, 3);
    EXPECT_EQ(BoardSelectedComponent, 1);
    // One step over the empty board the window started with.
    EXPECT_EQ(BoardUndoStack.Count(), 2);

    ChooseGridToolEntry(BoardEditor(), "注释");
    const int lineHeight = BoardEditor().settings->annotationLineHeight;
    ASSERT_GT(lineHeight, 0);
    PressCanvas({200, 101});
    platform::Control& box = C(kAnnotationBox);
    EXPECT_TRUE(box.Visible());
    EXPECT_EQ(box.Bounds().left, 200);
    EXPECT_EQ(box.Bounds().top, static_cast<int>(101 - lineHeight / 2.0));
    EXPECT_EQ(C(kPanelTabs).SelectedIndex(), 1);

    for (const char* name : {kKindBox, kNameBox, kComponentHelp}) C(name).SetText("电阻");
    ChooseGridToolEntry(BoardEditor(), "删除元素");
    PressCanvas(NodePixel(4, 4));
    EXPECT_FALSE(box.Visible());
    EXPECT_TRUE(BoardScene.components.IsEmpty());
    EXPECT_EQ(BoardSelectedComponent, 0);
    for (const char* name : {kKindBox, kNameBox, kComponentHelp}) EXPECT_EQ(C(name).Text(), "") << name;
    EXPECT_EQ(C(kPanelTabs).SelectedIndex(), 0);
    // The emptied board is where the history starts afresh.
    EXPECT_EQ(BoardUndoStack.Count(), 1);
}
