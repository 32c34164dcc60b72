#pragma once
// A lab driven through the canvas handlers with the select tool: components at known places,
// wires with drawn paths, and the counts of what the handlers did (analyses, snapshots).
#include <algorithm>
#include <map>
#include <string>

#include "analysis/lab_analysis.h"
#include "lab_fixture.h"
#include "labedit/lab_tools.h"
#include "model/display_switches.h"
#include "model/lab_state.h"

class SelectTest : public LabTest {
  protected:
    void SetUp() override {
        LabTest::SetUp();
        TheLabControls.setTwinText = [this](const std::string& stem, const std::string& text) {
            twinTexts[stem] = text;
        };
        TheLabControls.setTwinEnabled = [this](const std::string& stem, int on) { twinEnabled[stem] = on; };
    }
    void TearDown() override {
        SwitchValues[DisplaySwitch::Clock] = LabPowered = ClockFrozen = 0;
        LabTest::TearDown();
    }

    // A probe touching a terminal: a wire without a path.
    static int AddJoint(const std::string& probe, const std::string& terminal) {
        return AddWire(probe, terminal, {});
    }

    // A 6 V battery without internal resistance at (0, 0): "电源1∧" at (21, 5), "电源1∨" at (54, 5).
    static int AddBattery() {
        const int i = AddComponent("电源", 0, 0);
        LabScene.components[i].voltage = 6;
        return i;
    }
    // A 10 Ω lamp for 6 V: "∧" at (x + 22, y + 96), "∨" at (x + 128, y + 96); body from y + 30.
    static int AddLamp(int x, int y, const std::string& name = "电灯1") {
        const int i = AddComponent("电灯", x, y, 0, 0, name);
        LabScene.components[i].resistance = 10;
        LabScene.components[i].ratedVoltage = 6;
        return i;
    }
    // The multimeter on a range; its probes rest under it at (x - 1, y + 348) and (x + 77, y + 348).
    static int AddMultimeter(int x, int y, int range) {
        const int i = AddComponent("多用表", x, y, range, 6, "多用表1");
        Component& m = LabScene.components[i];
        m.aux1 = x - 1;
        m.aux2 = y + 348;
        m.aux3 = x + 77;
        m.aux4 = y + 348;
        LabMultimeter = i;
        return i;
    }
    // A point on the pen of probe 1 (rising right of its tip) or probe 2 (rising left).
    static Point OnPen(int probe) {
        const Component& m = LabScene.components[LabMultimeter];
        return probe == 1 ? Point{m.aux1 + 40, m.aux2 - 40} : Point{m.aux3 - 40, m.aux4 - 40};
    }

    static void Press(Point p) { OnLabCanvasLeftPressed(p.x, p.y, 0); }
    static void Move(Point p) { OnLabCanvasMouseMoved(p.x, p.y, 0); }
    static void Release(Point p) { OnLabCanvasLeftReleased(p.x, p.y, 0); }
    // Press, the moves, and the release at the last point.
    static void Drag(Point from, std::initializer_list<Point> moves) {
        Press(from);
        Point last = from;
        for (Point p : moves) {
            Move(p);
            last = p;
        }
        Release(last);
    }

    // Analyses so far: each ends in the redraw with readings.
    int Analyses() const { return static_cast<int>(std::count(rec.redraws.begin(), rec.redraws.end(), 1)); }
    static int Snapshots() { return LabUndoStack.Count(); }
    static Component& C(int i) { return LabScene.components[i]; }
    static Wire& W(int i) { return LabScene.wires[i]; }

    std::map<std::string, std::string> twinTexts;
    std::map<std::string, int> twinEnabled;
};
