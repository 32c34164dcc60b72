#include "shell/lab_window.h"

#include <gtest/gtest.h>

#include "shell_fixture.h"

using namespace platform;

using LabWindowTest = ShellTest;

TEST_F(LabWindowTest, OpensHeadlessWithItsCanvasesAndCloses) {
    Window& w = Start();
    EXPECT_EQ(FindWindow(LabWindowName), &w);
    EXPECT_EQ(w.Caption(), "Quorvane V7.1");

    Control& front = w.Get("实物前画板");
    Control& back = w.Get("实物后画板");
    EXPECT_TRUE(front.Visible());
    EXPECT_FALSE(back.Visible());
    EXPECT_EQ(front.Raster().Width(), back.Raster().Width());
    EXPECT_EQ(front.Raster().Height(), back.Raster().Height());

    // The lab is drawn on the back canvas and copied to the front one.
    back.Raster().FillRect(10, 10, 20, 20, 0x000000FF);
    front.Raster().CopyFrom(back.Raster());
    EXPECT_EQ(front.Raster().GetPixel(15, 15), 0x000000FF);
    ProcessEvents();

    // Closing the main window ends the program at once, with exit code 0.
    w.Close();
    EXPECT_EQ(FindWindow(LabWindowName), nullptr);
    EXPECT_EQ(ends, std::vector<int>{0});
    ProcessEvents();
}

TEST_F(LabWindowTest, ExitButtonEndsTheProgram) {
    Window& w = Start();
    Control& bar = w.Get("实物工具条");
    ASSERT_EQ(bar.ToolButtonCount(), 13);
    EXPECT_EQ(bar.ToolButtonCaption(12), "退出");
    EXPECT_EQ(bar.ToolButtonCaption(1), "开始");
    EXPECT_EQ(bar.ToolButtonCaption(11), "帮助");
    bar.ClickToolButton(12);
    EXPECT_EQ(ends, std::vector<int>{0});
    // Another button does not end it.
    bar.ClickToolButton(4);
    EXPECT_EQ(ends, std::vector<int>{0});
}
