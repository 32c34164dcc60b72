// The lab on a screen scaled by 2: its canvases draw at the screen's ratio in the same
// coordinates, so a press lands where it always did.
#include <gtest/gtest.h>

#include "labview/lab_controls.h"
#include "labview/lab_port.h"
#include "labview/redraw.h"
#include "model/catalogue.h"
#include "model/lab_kinds.h"
#include "shell_fixture.h"

using namespace platform;

TEST_F(ShellTest, AtRatioTwoAPressAtATerminalStartsAWireThere) {
    Start();
    for (const char* canvas : {lab_controls::kFrontCanvas, lab_controls::kBackCanvas})
        C(canvas).Raster().SetPixelRatio(2);
    // A source of four dry cells at (100, 100): its "∧" terminal is at (388, 117).
    Component source;
    const LabKindRow* row = FindLabKindRow("电源");
    ASSERT_NE(row, nullptr);
    InitComponentDefaults("电源", LabScene.components, Editor::Lab, ++LabKindSerials[row->serialSlot], 100,
                          100, source);
    LabScene.components.Append(source);
    RedrawLabWindow(1);
    FinishRedraws();
    const Canvas& front = C(lab_controls::kFrontCanvas).Raster();
    EXPECT_EQ(front.PixelRatio(), 2);
    EXPECT_EQ(front.Width(), C(lab_controls::kFrontCanvas).Bounds().width);

    SetToolWord(LabToolSettings, "导线");
    C(lab_controls::kFrontCanvas).SimulateMouse(Control::SimMove, 390, 120);
    C(lab_controls::kFrontCanvas).SimulateMouse(Control::SimPress, 390, 120);
    EXPECT_EQ(LabGesture.wiringInProgress, 1);
    EXPECT_EQ(LabGesture.wireStart, "电源1∧");
    ASSERT_GE(LabGesture.wirePath.Count(), 1);
    EXPECT_EQ(LabGesture.wirePath[1], (Point{388, 117}));
}
