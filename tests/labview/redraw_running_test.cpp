// The showcase lab running: each tick of the animation, and each change of the clock's display,
// draws in part, and after runs of them the canvas holds the device pixels of a whole redraw.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "analysis/lab_analysis.h"
#include "labview/animation.h"
#include "labview/lab_components.h"
#include "labview/pictures.h"
#include "labview/redraw.h"
#include "model/display_switches.h"
#include "model/editor_state.h"
#include "model/lab_kinds.h"
#include "model/lab_state.h"
#include "model/scene_text.h"
#include "platform/files.h"
#include "redraw_fixture.h"
#include "support/test_paths.h"

namespace {

// The showcase lab running, its clock shown and hidden, the window's view over the whole canvas or
// with its corner (where the clock stands) over the turning motor: every tick draws in part (the
// clock's box and the parts whose looks changed, not the whole lab), and so do a colour picked while
// no wire is drawn, the clock switched on or off, the view scrolled (the clock follows its corner)
// and the clock frozen; after runs of such steps the canvas holds the device pixels of a whole redraw.
TEST_F(GeneratedLabTest, ARunningLabsTickDrawsInPartWithTheWholeRedrawsPixels) {
    LoadLabPictureTables();
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(SourcePath("tests/labview/data/showcase.lab.txt"), bytes));
    auto motor = [] {
        for (const Component& c : LabScene.components)
            if (LabKindOf(c) == kKindMotor) return c;
        throw std::runtime_error("no motor");
    };
    int motorTurnsUnderTheClock = 0;
    for (const double ratio : {1.0, 1.5, 2.0})
        for (const int shown : {1, 0})
            for (const bool overMotor : {false, true}) {
                const std::string what = "ratio " + std::to_string(ratio) + (shown ? ", clock shown" : "") +
                                         (overMotor ? ", over the motor" : "");
                canvas.SetPixelRatio(ratio);
                LabScene = Scene();
                ASSERT_EQ(ParseStatus::Complete, ParseExperiment(bytes, Editor::Lab).status);
                RunLabAnalysis();
                ASSERT_EQ(1, LabPowered) << what;
                SwitchValues[DisplaySwitch::Clock] = shown;
                ClockFrozen = 0;
                LabViewPort.shownCanvasArea = nullptr;
                platform::Rect view;
                if (overMotor) {
                    // The view's top-right corner a little inside the motor's picture.
                    const LabBox m = LabComponentPictureBox(LookOf(motor()));
                    view = {static_cast<int>(m.left) + 100 - 400, static_cast<int>(m.top), 400, 300};
                    LabViewPort.shownCanvasArea = [&view] { return view; };
                }
                ForgetLabDrawing();
                RedrawLabWindow(1);
                for (int step = 0; step < 8; ++step) {
                    const int64_t timeBefore = PoweredTimeMs, partialBefore = LabPartialRedraws;
                    const int frameBefore = motor().results.MotorFrame;
                    bool ticked = true;
                    if (step == 3)
                        LabToolSettings.colour = 0x0000FF00;  // no wire drawn: the picture is the same
                    if (step == 5 && overMotor) {
                        view.left -= 23, view.top += 11;  // the view scrolled: the clock follows it
                        OnLabCanvasScrolled();
                        ticked = false;
                    } else if (step == 5) {
                        SwitchValues[DisplaySwitch::Clock] =
                            1 - SwitchValues[DisplaySwitch::Clock];  // the display menu
                        RedrawLabWindow(0);
                        ticked = false;
                    } else if (step == 7) {
                        ClockFrozen = 1;  // the freeze button
                        RedrawLabWindow(0);
                        ticked = false;
                    } else {
                        OnAnimationTick();
                    }
                    EXPECT_EQ(timeBefore + (ticked ? AnimationIntervalMs : 0), PoweredTimeMs);
                    EXPECT_EQ(partialBefore + 1, LabPartialRedraws) << what << ", step " << step;
                    if (overMotor && motor().results.MotorFrame != frameBefore) ++motorTurnsUnderTheClock;
                    if (step == 2 || step == 5 || step == 7) {
                        ASSERT_EQ(0, DevicePixelsDifferingFromAWholeRedraw()) << what << ", step " << step;
                    }
                }
            }
    EXPECT_GT(motorTurnsUnderTheClock, 6);
    LabViewPort.shownCanvasArea = nullptr;
    canvas.SetPixelRatio(1);
    ForgetLabAnalysisState();
}

}  // namespace
