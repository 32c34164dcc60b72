// What a gesture draws straight over the lab's last picture, without a whole redraw (the wire's
// track, a freehand pen stroke), is on the canvas the window shows once the event loop has run:
// no drawing that waits for the loop wipes it.
#include <gtest/gtest.h>

#include "labview/lab_controls.h"
#include "labview/lab_port.h"
#include "labview/redraw.h"
#include "model/catalogue.h"
#include "model/display_switches.h"
#include "model/lab_kinds.h"
#include "shell_fixture.h"

using namespace platform;

namespace {

constexpr int32_t kTrackColour = 0x0000FF;

void Move(int x, int y) {
    platform::FindWindow(lab_controls::kWindow)
        ->Get(lab_controls::kFrontCanvas)
        .SimulateMouse(Control::SimMove, x, y, MouseNone);
}

}  // namespace

TEST_F(ShellTest, TheWiresTrackAndAFreehandStrokeStayOnTheCanvasTheWindowShows) {
    Start();
    // A source of four dry cells at (100, 100): its "∧" terminal is at (388, 117).
    Component source;
    const LabKindRow* row = FindLabKindRow("电源");
    ASSERT_NE(row, nullptr);
    InitComponentDefaults("电源", LabScene.components, Editor::Lab, ++LabKindSerials[row->serialSlot], 100,
                          100, source);
    LabScene.components.Append(source);
    RedrawLabWindow(1);
    ProcessEvents();
    Control& canvas = C(lab_controls::kFrontCanvas);
    const Canvas& shown = canvas.Raster();
    ASSERT_GE(shown.Width(), 480);
    ASSERT_GE(shown.Height(), 420);

    SetToolWord(LabToolSettings, "导线");
    LabToolSettings.colour = kTrackColour;
    canvas.SimulateMouse(Control::SimPress, 390, 120);
    ASSERT_EQ(LabGesture.wiringInProgress, 1);
    for (int x = 400; x <= 460; x += 20) Move(x, 300);
    ProcessEvents();
    for (int x = 420; x <= 460; x += 20)
        EXPECT_EQ(shown.GetPixel(x, 300), kTrackColour) << "track at x " << x;
    canvas.SimulateMouse(Control::SimPress, 460, 300, MouseRight);
    ProcessEvents();

    SetToolWord(LabToolSettings, "画笔");
    LabToolSettings.colour = kTrackColour;
    LabToolSettings.lineMode = "自由曲线";
    LabToolSettings.penWidth = 3;
    canvas.SimulateMouse(Control::SimPress, 300, 400);
    ASSERT_EQ(LabGesture.strokeInProgress, 1);
    for (int x = 310; x <= 420; x += 10) Move(x, 400);
    ProcessEvents();
    for (int x = 300; x <= 420; x += 20)
        EXPECT_EQ(shown.GetPixel(x, 400), kTrackColour) << "stroke at x " << x;
}
