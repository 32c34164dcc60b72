// The steps of a drag the lab redraws in part: a potentiometer's slider, a part dragged with its
// wires' ends, a needle's step whose damage meets the multimeter's lead; after runs of steps the
// canvas holds what a whole redraw gives.
#include <algorithm>
#include <cstdint>
#include <string>

#include "analysis/lab_analysis.h"
#include "labview/lab_multimeter.h"
#include "labview/pictures.h"
#include "labview/redraw.h"
#include "model/display_switches.h"
#include "redraw_fixture.h"

namespace {

// A slider drag redraws only what its steps change: after any run of steps the canvas holds the
// pixels a whole redraw gives, with a switch thrown, a probe moved or a part taken away now and
// then.
TEST_F(GeneratedLabTest, ASliderStepDrawsOnlyWhatChangedWithTheWholeRedrawsPixels) {
    LoadLabPictureTables();
    const int64_t partialBefore = LabPartialRedraws;
    int compared = 0;
    for (int lab = 0; lab < 4; ++lab) {
        BuildLab(lab);
        RunLabAnalysis();
        RedrawLabWindow(1);
        for (int run = 0; run < 8; ++run) {
            const int steps = Pick(1, 6);
            for (int s = 0; s < steps; ++s) {
                Component& p = LabScene.components[2];
                p.setting = std::clamp(p.setting + (Pick(0, 3) == 0 ? Pick(-40, 40) : Pick(-2, 2)), 0, 100);
                const int what = Pick(0, 19);
                Component& other = LabScene.components[Pick(3, LabScene.components.Count() - 1)];
                if (what == 0 && other.kind == "开关") other.setting = 1 - other.setting;
                if (what == 1) other.results.SourceShorted = 0, LabScene.components[1].setting = Pick(0, 2);
                if (what == 2) LabScene.components.Last().aux1 += Pick(-30, 30);  // the probe's tip
                RunLabAnalysis();
                RedrawLabWindow(1);
            }
            EXPECT_EQ(0, DifferingFromAWholeRedraw()) << "lab " << lab << ", run " << run;
            ++compared;
        }
    }
    EXPECT_EQ(32, compared);
    // Most steps drew only what changed.
    EXPECT_GT(LabPartialRedraws - partialBefore, 40);
    ForgetLabAnalysisState();
}

// A part dragged takes the ends of its wires along: each step draws again only where the part
// and the pieces of its wires were and are, with the whole redraw's pixels; a wire recoloured or
// let go at one end on the way is drawn again whole.
TEST_F(GeneratedLabTest, APartDragStepDrawsOnlyWhatChangedWithTheWholeRedrawsPixels) {
    LoadLabPictureTables();
    const int64_t partialBefore = LabPartialRedraws;
    int compared = 0;
    for (int lab = 0; lab < 3; ++lab) {
        BuildLab(lab);
        RunLabAnalysis();
        RedrawLabWindow(1);
        for (int run = 0; run < 8; ++run) {
            // A part of the lab but the multimeter, whose leads follow it and which redraws whole.
            const int dragged = Pick(2, LabScene.components.Count() - 1);
            const std::string& name = LabScene.components[dragged].name;
            const int steps = Pick(1, 6);
            for (int s = 0; s < steps; ++s) {
                const int dx = Pick(-12, 12), dy = Pick(-12, 12);
                LabScene.components[dragged].x += dx;
                LabScene.components[dragged].y += dy;
                for (Wire& w : LabScene.wires) {
                    if (w.path.IsEmpty()) continue;
                    if (w.endA.rfind(name, 0) == 0) w.path[1] = {w.path[1].x + dx, w.path[1].y + dy};
                    if (w.endB.rfind(name, 0) == 0)
                        w.path.Last() = {w.path.Last().x + dx, w.path.Last().y + dy};
                    if (Pick(0, 60) == 0) w.colour = Pick(0, 0xFFFFFF);
                    if (Pick(0, 90) == 0) w.endA.clear();  // a free end shows its mark
                }
                RedrawLabWindow(0);
            }
            EXPECT_EQ(0, DifferingFromAWholeRedraw()) << "lab " << lab << ", run " << run;
            ++compared;
        }
    }
    EXPECT_EQ(24, compared);
    EXPECT_GT(LabPartialRedraws - partialBefore, 30);
    ForgetLabAnalysisState();
}

// The multimeter's leads are drawn again wherever a step's damage meets them, however little: a
// meter whose needle moves, slid across a lead a few pixels at a time from well clear of it to
// under it, leaves the pixels of a whole redraw at every place.
TEST_F(GeneratedLabTest, ALeadThatAStepsDamageMeetsIsDrawnAgainThere) {
    LoadLabPictureTables();
    SwitchValues[DisplaySwitch::WireThickness] = 4;
    Component multimeter = Make("多用表", 700, 450, 3, 6);
    multimeter.name = "多用表1";
    multimeter.aux1 = 300, multimeter.aux2 = 420, multimeter.aux3 = 980, multimeter.aux4 = 400;
    const List<Point> lead = LabMultimeterLeadPoints(multimeter, 1);
    ASSERT_GT(lead.Count(), 10);
    const Point near = lead[lead.Count() / 3];
    const int64_t partialBefore = LabPartialRedraws;
    for (int d = -90; d <= 90; d += 3) {
        LabScene = Scene();
        // The needle's pivot stands d pixels right of a point of the lead.
        Component meter = Make("流表单", near.x + d - 74, near.y - 100);
        meter.name = "流表单1";
        LabScene.components.Append(meter);
        LabScene.components.Append(multimeter);
        ForgetLabDrawing();
        RedrawLabWindow(0);
        LabScene.components[1].results.Deflection = 0.9;
        RedrawLabWindow(0);
        ASSERT_EQ(0, DifferingFromAWholeRedraw()) << d;
    }
    EXPECT_EQ(61, LabPartialRedraws - partialBefore);
}

}  // namespace
