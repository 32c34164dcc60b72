#include "shell/lab_window.h"

#include <gtest/gtest.h>

#include "platform/app.h"

using namespace platform;

TEST(LabWindow, OpensHeadlessWithItsCanvasesAndCloses) {
    Window* w = OpenLabWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(FindWindow(LabWindowName), w);
    EXPECT_EQ(w->Caption(), "Quorvane V7.1");
    EXPECT_EQ(w->ClientBounds().width, LabDesignWidth);
    EXPECT_EQ(w->ClientBounds().height, LabDesignHeight);

    Control& front = w->Get("实物前画板");
    Control& back = w->Get("实物后画板");
    EXPECT_TRUE(front.Visible());
    EXPECT_FALSE(back.Visible());
    EXPECT_EQ(front.Raster().Width(), back.Raster().Width());
    EXPECT_EQ(front.Raster().Height(), back.Raster().Height());

    // The lab is drawn on the back canvas and copied to the front one.
    back.Raster().FillRect(10, 10, 20, 20, 0x000000FF);
    front.Raster().CopyFrom(back.Raster());
    EXPECT_EQ(front.Raster().GetPixel(15, 15), 0x000000FF);
    ProcessEvents();

    w->Close();
    EXPECT_EQ(FindWindow(LabWindowName), nullptr);
    ProcessEvents();
}
