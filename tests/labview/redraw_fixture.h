#pragma once
// The lab's redraw tests' fixtures: a lab on a recording canvas whose prompt box, prompt sign and
// instrument windows are seen through the port, and generated labs, crowded about a
// potentiometer's moving contact, whose canvas is compared with a whole redraw.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "lab_fixture.h"
#include "labview/lab_port.h"
#include "labview/redraw.h"
#include "model/display_switches.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/picture.h"
#include "support/device_pixels.h"

class RedrawTest : public LabCanvasTest {
  protected:
    std::string box = "hint";
    int writes = 0;
    int signShown = -1;
    std::vector<int> dialRedraws;
    int multimeterRedraws = 0;

    void SetUp() override {
        LabCanvasTest::SetUp();
        LabViewPort.promptText = [this] { return box; };
        LabViewPort.setPromptText = [this](const std::string& t) {
            box = t;
            ++writes;
        };
        LabViewPort.setPromptSign = [this](bool shown) { signShown = shown ? 1 : 0; };
        LabViewPort.placingHint = [] { return std::string("放置提示"); };
        LabViewPort.redrawMeterDial = [this](int n) { dialRedraws.push_back(n); };
        LabViewPort.drawMultimeterWindow = [this] { ++multimeterRedraws; };
    }

    // The device pixels of the part of the canvas the window shows (all of them without a window),
    // the canvas at a ratio of 1.
    static DevicePixels ShownPartOf(const DevicePixels& all) {
        const platform::Rect r =
            LabViewPort.shownCanvasArea ? LabViewPort.shownCanvasArea() : platform::Rect{};
        if (r.width <= 0 || r.height <= 0) return all;
        DevicePixels part;
        for (int y = std::max(r.top, 0); y < std::min(r.top + r.height, all.height); ++y)
            for (int x = std::max(r.left, 0); x < std::min(r.left + r.width, all.width); ++x)
                part.pixels.push_back(all.pixels[static_cast<size_t>(y) * static_cast<size_t>(all.width) +
                                                 static_cast<size_t>(x)]);
        part.width = static_cast<int>(part.pixels.size());
        part.height = 1;
        return part;
    }

    // The pixels of the canvas unlike those a whole redraw draws on a fresh canvas of its size.
    int PixelsUnlikeAFreshRedraw() {
        platform::Canvas fresh(canvas.Width(), canvas.Height());
        LabBackCanvas = &fresh;
        RedrawLabWindow();
        LabBackCanvas = &canvas;
        int differing = 0;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                differing += canvas.GetPixel(x, y) != fresh.GetPixel(x, y);
        return differing;
    }

    static Wire MakeWire(List<Point> path, const std::string& a, const std::string& b) {
        Wire w;
        w.path = path;
        w.endA = a;
        w.endB = b;
        w.colour = 0x00FF0000;
        return w;
    }
};

// Generated labs whose parts overlap and whose wires cross the moving contact, a few parts far
// away or straddling the edges: lab k of the series, with a source, the potentiometer (component 2),
// parts in series or beside each other and the multimeter last.
class GeneratedLabTest : public RedrawTest {
  protected:
    std::mt19937 rng{20261213};
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    void BuildLab(int lab) {
        const char* kinds[] = {"电灯", "流表单", "压表单",   "流计单", "流表双", "电阻", "开关",  "二极管",
                               "电铃", "电动机", "温变电灯", "变阻器", "压表双", "电灯", "流表单"};
        LabScene = Scene();
        SwitchValues[DisplaySwitch::WireThickness] = lab % 3 == 0 ? 0 : lab % 3 == 1 ? 3 : 4;
        SwitchValues[DisplaySwitch::TerminalTags] = lab % 3;
        SwitchValues[DisplaySwitch::LabelTextSize] = lab == 3 ? 1 : 0;
        Component source = Make("电源", Pick(0, 900), Pick(0, 600), 2);
        source.name = "电源1", source.label = "电源", source.labelIsAscii = 0, source.voltage = 6,
        source.resistance = 0.5;
        LabScene.components.Append(source);
        Component pot = Make("变阻器", 500, 300, 50);
        pot.name = "变阻器1", pot.label = "R1", pot.resistance = 50;
        LabScene.components.Append(pot);
        List<std::string> chain = {"变阻器1左∨"};
        const int parts = 25 + 15 * lab;
        for (int i = 0; i < parts; ++i) {
            const std::string kind = kinds[Pick(0, static_cast<int>(std::size(kinds)) - 1)];
            // Packed about the contact, a few far away or straddling the edges.
            Component c = Make(kind, Pick(-100, 1150), Pick(-80, 760), kind == "开关" ? Pick(0, 1) : 0);
            if (i % 3 == 0) c.x = pot.x + Pick(-150, 150), c.y = pot.y + Pick(-120, 120);
            c.name = kind + std::to_string(100 + i);
            c.label = (i % 4 == 0 ? "L" : "R") + std::to_string(i + 2);
            c.resistance = kind == "流表单" || kind == "流表双" ? 0.1 : 5 + i;
            c.ratedCurrent = 0.6 + (i % 3);
            c.ratedVoltage = kind.rfind("压表", 0) == 0 ? 3 + (i % 3) * 6 : 3.8;
            c.setting = kind == "变阻器" ? Pick(0, 100) : c.setting;
            LabScene.components.Append(c);
            const std::string plus = kind == "变阻器" ? c.name + "左∧" : c.name + "∧";
            const std::string minus = kind == "变阻器" ? c.name + "右∨" : c.name + "∨";
            // A part in series or beside the one before.
            const std::string from =
                i % 5 == 4 && chain.Count() > 2 ? chain[chain.Count() - 2] : chain.Last();
            Wire w = MakeWire({}, from, plus);
            w.colour = Pick(0, 0xFFFFFF);
            const int x1 = Pick(0, 1199), y1 = Pick(0, 799), x2 = Pick(0, 1199), y2 = Pick(0, 799);
            if (i % 2 == 0)  // across the contact's sweep
                w.path = {{x1, y1}, {x1, pot.y + 8 + Pick(0, 20)}, {x2, pot.y + 8 + Pick(0, 20)}, {x2, y2}};
            else if (i % 3 == 0)
                w.path = {{x1, y1}, {x2, y2}, {x2 + Pick(-50, 50), y1}};
            else
                w.path = {{x1, y1}, {x1, (y1 + y2) / 2}, {x2, (y1 + y2) / 2}, {x2, y2}};
            LabScene.wires.Append(w);
            chain.Append(minus);
        }
        LabScene.wires.Append(MakeWire({{520, 300}, {520, 900}}, "电源1∧", "变阻器1左∧"));
        LabScene.wires.Append(MakeWire({{20, 10}, {1100, 10}, {1100, 700}}, "电源1∨", "变阻器1右∨"));
        LabScene.wires.Append(MakeWire({{30, 20}, {700, 20}}, "电源1∨", chain.Last()));
        Component meter = Make("多用表", Pick(300, 900), Pick(200, 500), 3, 6);
        meter.name = "多用表1", meter.label = "多用表", meter.labelIsAscii = 0;
        meter.aux1 = 600, meter.aux2 = 400, meter.aux3 = 700, meter.aux4 = 420;
        LabScene.components.Append(meter);
        LabScene.wires.Append(MakeWire({}, "多用表1∧", chain[2]));
        LabScene.wires.Append(MakeWire({}, "多用表1∨", "电源1∨"));
        RestoreDerivedState(Editor::Lab);
    }

    // The number of device pixels where the canvas differs from a whole redraw of the lab as it
    // stands.
    int64_t DevicePixelsDifferingFromAWholeRedraw() {
        const DevicePixels stepped = DevicePixelsOf(canvas);
        ForgetLabDrawing();
        RedrawLabWindow(1);
        return DifferingPixels(stepped, DevicePixelsOf(canvas));
    }

    // The number of pixels where the canvas differs from a whole redraw of the lab as it stands.
    int DifferingFromAWholeRedraw() {
        const platform::Picture stepped = canvas.ToPicture();
        ForgetLabDrawing();
        RedrawLabWindow(1);
        int differing = 0;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                differing += stepped.PixelAt(x, y) != canvas.GetPixel(x, y);
        return differing;
    }
};
