// The lab drawn at every pixel ratio a screen may have: every kind of step drawn in part holds
// the device pixels a whole redraw gives, a stack of every kind leaves out only what later parts
// hide, and every kind draws within the boxes the steps and the stack rely on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "analysis/lab_analysis.h"
#include "labview/lab_components.h"
#include "labview/lab_view_record.h"
#include "labview/pictures.h"
#include "labview/redraw.h"
#include "model/ascii_path.h"
#include "model/lab_kinds.h"
#include "model/scene_text.h"
#include "platform/canvas/canvas.h"
#include "redraw_fixture.h"
#include "support/device_pixels.h"
#include "support/sweeps.h"

namespace {

// Every kind of step a lab redraws in part, at every pixel ratio a screen may have: the canvas
// holds the device pixels a whole redraw gives, also where a damage box's edge falls inside a
// device pixel (1.25, 1.5, 1.75), whose pixel beside the box gets all the whole redraw draws there.
TEST_F(GeneratedLabTest, APartialRedrawAtEveryRatioHasTheWholeRedrawsDevicePixels) {
    LoadLabPictureTables();
    // A step of each kind, on the lab BuildLab made.
    auto forEachOfKinds = [](std::initializer_list<LabKind> kinds, const std::function<void(Component&)>& f) {
        for (Component& c : LabScene.components)
            if (std::find(kinds.begin(), kinds.end(), LabKindOf(c)) != kinds.end()) f(c);
    };
    // Wide parts (resistance boxes, their pictures rendered at the ratio a little off its size)
    // stacked down and across, the last dragged over the others: a damage box cuts into a picture
    // beside it far from its left edge.
    const auto wideParts = [] {
        LabScene = Scene();
        for (int i = 0; i < 6; ++i) {
            Component box = Make("电阻箱", 275 + 37 * i, 138 + 23 * i);
            box.label = "R" + std::to_string(i + 1);
            LabScene.components.Append(box);
        }
        RestoreDerivedState(Editor::Lab);
    };
    // Flasks with and without their thermometers stacked over each other, warming from several
    // temperatures, a multimeter's lead across them.
    const auto flasks = [] {
        LabScene = Scene();
        for (int i = 0; i < 8; ++i) {
            Component flask = Make("电热烧瓶", 100 + 61 * i, 40 + 23 * (i % 3), 0, i % 2);
            flask.label = "R" + std::to_string(i + 1);
            flask.extra = 20 + 9.7 * i;
            flask.resistance = 5;
            LabScene.components.Append(flask);
        }
        Component meter = Make("多用表", 700, 300, 3, 6);
        meter.aux1 = 120, meter.aux2 = 260, meter.aux3 = 620, meter.aux4 = 250;
        LabScene.components.Append(meter);
        RestoreDerivedState(Editor::Lab);
    };
    // A lamp whose picture's top edge meets the bottom edge of the multimeter's probe, whose box is
    // its picture's (no margin): where that edge falls inside a device pixel, the pixel is the
    // probe's and the lamp's. Each build lies a pixel lower than the one before, so that a few steps
    // put the edge at every place within a device pixel, at every ratio.
    int lowered = 0;
    const auto lampUnderAProbe = [&lowered] {
        LabScene = Scene();
        Component meter = Make("多用表", 60, 60);
        // The other probe far from the lamp, its lead too.
        meter.aux1 = 500, meter.aux2 = 400 + lowered++ % 8, meter.aux3 = 150, meter.aux4 = 780;
        LabScene.components.Append(meter);
        Component lamp = Make("电灯", 0, 0);
        const LabBox picture = LabComponentPictureBox(LookOf(lamp));
        lamp.x = static_cast<int>(meter.aux1 - 20 - picture.left);
        lamp.y = static_cast<int>(meter.aux2 - 80 + ProbePenPictures[1].Height() - picture.top);
        LabScene.components.Append(lamp);
        RestoreDerivedState(Editor::Lab);
    };
    const struct {
        const char* what;
        int lab;  // BuildLab's, or -1 for the wide parts, -2 for the flasks, -3 for the lamp under a probe
        std::function<void()> change;
    } changes[] = {
        {"readings", 0,
         [&] {
             forEachOfKinds(
                 {kKindAmmeter, kKindDualAmmeter, kKindVoltmeter, kKindDualVoltmeter, kKindGalvanometer},
                 [&](Component& c) { c.results.Deflection = Pick(-100, 1100) / 1000.0; });
             forEachOfKinds({kKindBell}, [&](Component& c) { c.results.Ringing = Pick(0, 1); });
             forEachOfKinds({kKindMotor}, [&](Component& c) { c.results.MotorFrame = Pick(16, 19); });
         }},
        {"lamps", 1,
         [&] {
             forEachOfKinds({kKindLamp, kKindTemperatureLamp},
                            [&](Component& c) { c.results.LampLook = Pick(0, 4); });
             forEachOfKinds({kKindDiode}, [&](Component& c) { c.results.DiodeLit = Pick(0, 1); });
         }},
        {"a slider", 2,
         [&] {
             Component& p = LabScene.components[2];
             p.setting = std::clamp(p.setting + Pick(-9, 9), 0, 100);
             RunLabAnalysis();
         }},
        {"a part's record", 0,
         [&] {
             Component& c = LabScene.components[Pick(3, LabScene.components.Count() - 1)];
             if (c.kind == "开关") c.setting = 1 - c.setting;
             c.label = Pick(0, 1) ? "R" + std::to_string(Pick(0, 99)) : "";
         }},
        {"a part moved", 1,
         [&] {
             const int dragged = Pick(3, LabScene.components.Count() - 1);
             const std::string name = LabScene.components[dragged].name;
             const int dx = Pick(-11, 11), dy = Pick(-11, 11);
             LabScene.components[dragged].x += dx;
             LabScene.components[dragged].y += dy;
             for (Wire& w : LabScene.wires) {
                 if (w.path.IsEmpty()) continue;
                 if (w.endA.rfind(name, 0) == 0) w.path[1] = {w.path[1].x + dx, w.path[1].y + dy};
                 if (w.endB.rfind(name, 0) == 0) w.path.Last() = {w.path.Last().x + dx, w.path.Last().y + dy};
             }
         }},
        {"wires changed", 2,
         [&] {
             Wire& w = LabScene.wires[Pick(1, LabScene.wires.Count() - 2)];
             if (w.path.Count() < 2) return;
             Point& bend = w.path[Pick(1, w.path.Count())];
             bend = {bend.x + Pick(-7, 7), bend.y + Pick(-7, 7)};
             if (Pick(0, 2) == 0) w.colour = Pick(0, 0xFFFFFF);
             if (Pick(0, 4) == 0) w.endB.clear();  // a free end shows its mark
         }},
        {"flasks warming", -2,
         [&] {
             // Mostly by less than a pixel of their columns, now and then past a scale's row.
             forEachOfKinds({kKindFlask},
                            [&](Component& c) { c.extra += Pick(0, 3) == 0 ? Pick(0, 90) / 10.0 : 0.02; });
         }},
        {"a lamp under a probe lit, the lab built again a pixel lower", -3,
         [&] {
             lampUnderAProbe();
             ForgetLabDrawing();
             RedrawLabWindow(1);
             LabScene.components.Last().results.LampLook = 1 + lowered % 4;
         }},
        {"wide parts moved over each other", -1,
         [&] {
             Component& dragged = LabScene.components.Last();
             dragged.x += Pick(-40, 10);
             dragged.y += Pick(-30, 10);
         }},
    };
    // Every ratio with the pictures from their kept copies at the ratio, and the ratios where a
    // damage box's edge falls inside a device pixel with the pictures by the painter, as a picture
    // without a kept copy (too large for one, or past their budget) is drawn: cut by a clip of one
    // box, it must take the source pixels the whole drawing takes. (The sanitized build draws by
    // the painter at 1.25 and 1.75.)
    std::vector<std::pair<double, bool>> passes;
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) passes.push_back({ratio, false});
    for (const double ratio : {1.25, 1.5, 1.75})
        if (WholeSweeps() || ratio != 1.5) passes.push_back({ratio, true});
    for (const auto& [ratio, painter] : passes) {
        canvas.SetPixelRatio(ratio);
        platform::SetPainterOnly(painter);
        for (const auto& [what, lab, change] : changes) {
            if (lab == -3)
                lampUnderAProbe();
            else if (lab == -1)
                wideParts();
            else if (lab == -2)
                flasks();
            else
                BuildLab(lab);
            RunLabAnalysis();
            ForgetLabDrawing();
            RedrawLabWindow(1);
            // A step whose boxes cover most of what the canvas holds (a large part moved) is
            // drawn whole, which costs less; every other step is drawn in part.
            int steps = 0;
            const int64_t partialBefore = LabPartialRedraws;
            for (int run = 0; run < 4; ++run) {
                const int runSteps = Pick(1, 3);
                for (int s = 0; s < runSteps; ++s) {
                    change();
                    RedrawLabWindow(1);
                }
                steps += runSteps;
                EXPECT_EQ(0, DevicePixelsDifferingFromAWholeRedraw())
                    << what << " at " << ratio << (painter ? " by the painter" : "") << ", run " << run;
            }
            const int64_t partial = LabPartialRedraws - partialBefore;
            EXPECT_GT(2 * partial, steps) << what << " at " << ratio;
            EXPECT_LE(partial, steps) << what << " at " << ratio;
        }
    }
    platform::SetPainterOnly(false);
    ForgetLabAnalysisState();
}

// Parts of every kind stacked over each other in several states (needles, a hot flask, a ringing
// bell, labels): the whole redraw, which leaves out a part the later pictures hide whole, gives the
// device pixels the painter gives drawing every part whole, at every ratio.
TEST_F(GeneratedLabTest, AStackOfEveryKindLeavesOutOnlyWhatLaterPartsHide) {
    LoadLabPictureTables();
    LabScene = Scene();
    int n = 0;
    for (int k = 0; k < 5; ++k)
        for (const LabKindRow& row : LabKindTable()) {
            if (row.refusal) continue;
            Component c = Make(row.text, 40 + n % 7 * 9, 30 + n % 5 * 11, k % 2, k % 2);
            ++n;
            c.label = "P" + std::to_string(n);
            c.extra = 15 + 17 * k;  // a flask's temperature
            c.resistance = 5 + k;
            c.results.Deflection = 0.2 * k;
            c.results.Ringing = k % 2;
            c.results.LampLook = k % 5;
            LabScene.components.Append(c);
        }
    RestoreDerivedState(Editor::Lab);
    for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
        canvas.SetPixelRatio(ratio);
        ForgetLabDrawing();
        RedrawLabWindow(0);
        const DevicePixels kept = DevicePixelsOf(canvas);
        platform::SetPainterOnly(true);
        ForgetLabDrawing();
        RedrawLabWindow(0);
        platform::SetPainterOnly(false);
        EXPECT_EQ(0, DifferingPixels(kept, DevicePixelsOf(canvas))) << "at " << ratio;
    }
}

// Every kind in several states (needles, a ringing bell, lamps, a flask hot or cold with its
// thermometer shown or not, its value hidden or as long as a number writes) draws its part within
// LabComponentBox and its label within LabComponentLabelBox at every ratio: what a step draws again
// and what a stack leaves out rely on them.
TEST_F(GeneratedLabTest, EveryKindDrawsWithinItsBoxes) {
    LoadLabPictureTables();
    const LabDisplay display = LabDisplayNow();
    for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
        canvas.SetPixelRatio(ratio);
        for (const LabKindRow& row : LabKindTable())
            for (int k = 0; k < 4; ++k) {
                if (row.refusal) continue;
                LabScene = Scene();
                Component c = Make(row.text, 400, 150, k % 2, k % 2);
                c.label = k == 3 ? "标签很长的名字R12" : "P" + std::to_string(k);
                c.labelIsAscii = IsAsciiText(c.label);
                c.extra = -10 + 33 * k;  // a flask's temperature
                c.resistance = k == 2 ? -1.234567890123e-300 : 5 + k;
                c.hideValues = k == 3 ? 1 : 0;
                c.results.Deflection = 0.4 * k - 0.2;
                c.results.Ringing = k % 2;
                c.results.LampLook = k;
                LabScene.components.Append(c);
                RestoreDerivedState(Editor::Lab);
                const ComponentLook look = LookOf(LabScene.components[1]);
                for (const bool label : {false, true}) {
                    canvas.Clear(0x00FFFFFF);
                    if (label)
                        DrawLabComponentLabel(1, look.kind, display);
                    else
                        DrawLabComponent(1, look.kind, display);
                    const LabBox reach = label ? LabComponentLabelBox(look, display) : LabComponentBox(look);
                    const DevicePixels drawn = DevicePixelsOf(canvas);
                    int64_t outside = 0;
                    for (int y = 0; y < drawn.height; ++y)
                        for (int x = 0; x < drawn.width; ++x)
                            if (drawn.pixels[static_cast<size_t>(y) * static_cast<size_t>(drawn.width) +
                                             static_cast<size_t>(x)] != 0x00FFFFFFu &&
                                (x < std::floor(static_cast<double>(reach.left) * ratio) ||
                                 x >= std::ceil(static_cast<double>(reach.right) * ratio) ||
                                 y < std::floor(static_cast<double>(reach.top) * ratio) ||
                                 y >= std::ceil(static_cast<double>(reach.bottom) * ratio)))
                                ++outside;
                    EXPECT_EQ(0, outside)
                        << row.text << " state " << k << (label ? " label" : "") << " at " << ratio;
                }
            }
    }
    canvas.SetPixelRatio(1);
}

}  // namespace
