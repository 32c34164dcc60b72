/*
 * Checks how a multimeter probe is picked up by one press and put down by another, and how that
 * rewires the circuit. The first press on a pen sets heldProbe; the second places the tip,
 * snapping it to a nearby terminal, free wire end or the other tip, and updates the wires to
 * match. A connection with no drawn line is a wire whose path is empty. The tests count analyses
 * too, since the readings come from them.
 */
#include <gtest/gtest.h>

#include "labedit/wire_grab.h"
#include "select_fixture.h"

namespace {

// A battery lighting a lamp at (300, 300) ("电灯1∧" at (322, 396)), and the multimeter on its
// 10 V range with the "∨" probe already on the battery's "∨".
class Probes : public SelectTest {
  protected:
    void SetUp() override {
        SelectTest::SetUp();
        AddBattery();
        AddLamp(300, 300);
        meter = AddMultimeter(600, 100, 12);
        AddWire("电源1∧", "电灯1∧", {{21, 5}, {322, 396}});
        AddWire("电灯1∨", "电源1∨", {{428, 396}, {54, 5}});
        // A tip's position and its connection are stored separately, so a probe resting on a
        // terminal needs both these coordinates and the joint below.
        C(meter).aux3 = 54;
        C(meter).aux4 = 5;
        AddJoint("多用表1∨", "电源1∨");
    }
    Point Tip(int probe) const {
        return probe == 1 ? Point{C(meter).aux1, C(meter).aux2} : Point{C(meter).aux3, C(meter).aux4};
    }
    static bool HasWire(const std::string& a, const std::string& b) {
        for (const Wire& w : LabScene.wires)
            if (w.endA == a && w.endB == b) return true;
        return false;
    }
    double Reading() const { return C(meter).results.MeterValue; }

    int meter = 0;
};

TEST_F(Probes, PenHitIsTheTurnedBandAboveTheTip) {
    C(meter).aux1 = 100;
    C(meter).aux2 = 200;
    C(meter).aux3 = 400;
    C(meter).aux4 = 200;
    // Add the sideways distance from the tip to the height above it. Probe 1 leans right: 15 + 9 =
    // 24 and 76 + 84 = 160 hit, 23 and 161 miss. Probe 2 leans left with its edges one farther
    // out: 25 and 161 hit, 24 misses.
    struct Case {
        Point at;
        int probe;
    } cases[] = {
        {{140, 160}, 1}, {{100, 200}, 0}, {{115, 191}, 1}, {{114, 191}, 0}, {{176, 116}, 1},
        {{176, 115}, 0}, {{360, 160}, 2}, {{384, 191}, 2}, {{385, 191}, 0}, {{323, 116}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabProbeAtPoint(LabEditor(), meter, c.at.x, c.at.y), c.probe) << c.at.x << "," << c.at.y;
}

TEST_F(Probes, AProbePutOnATerminalMakesTheMultimeterRead) {
    AnalyseCircuit();
    EXPECT_NEAR(Reading(), 0, 1e-9);

    Press(OnPen(1));
    EXPECT_EQ(LabGesture.heldProbe, 1);
    EXPECT_EQ(LabGesture.leftButtonDown, 0);
    Move({400, 600});  // nothing follows the mouse
    EXPECT_EQ(Tip(1), (Point{599, 448}));
    Release({400, 600});

    // The press is 3 right of and 4 below the terminal and still snaps to it. Pick-up and put-down
    // together make one snapshot.
    Press({325, 400});  // on the lamp's "∧" terminal
    EXPECT_EQ(LabGesture.heldProbe, 0);
    EXPECT_EQ(Tip(1), (Point{322, 396}));
    EXPECT_TRUE(HasWire("多用表1∧", "电灯1∧"));
    EXPECT_NEAR(Reading(), 6, 1e-6);
    EXPECT_EQ(Snapshots(), 1);
    EXPECT_EQ(rec.properties.back(), (std::pair<int, int>{1, 2}));
}

TEST_F(Probes, APressOnTheHeldProbeItselfLetsGoAndAnalyses) {
    C(meter).aux1 = 322;
    C(meter).aux2 = 396;
    AddJoint("多用表1∧", "电灯1∧");
    AnalyseCircuit();
    EXPECT_NEAR(Reading(), 6, 1e-6);

    Press(OnPen(1));  // pick up: nothing changes yet
    EXPECT_TRUE(HasWire("多用表1∧", "电灯1∧"));
    // Counted after the pick-up, so the extra analysis belongs to the second press, which cuts the
    // joint. The later put-down on bare canvas changes no connection and runs none.
    const int analyses = Analyses();
    Press(OnPen(1));
    EXPECT_EQ(LabGesture.heldProbe, 1);  // still in hand
    EXPECT_FALSE(HasWire("多用表1∧", "电灯1∧"));
    EXPECT_EQ(Analyses(), analyses + 1);
    EXPECT_NEAR(Reading(), 0, 1e-9);  // the readings never show the lost connection

    Press({900, 700});  // bare canvas: it lands where pressed; nothing more to let go
    EXPECT_EQ(LabGesture.heldProbe, 0);
    EXPECT_EQ(Tip(1), (Point{900, 700}));
    EXPECT_EQ(Analyses(), analyses + 1);
    EXPECT_EQ(rec.redraws.back(), 0);
    EXPECT_EQ(Snapshots(), 1);
}

TEST_F(Probes, WhereAPutDownLands) {
    struct Case {
        const char* name;
        Point press;
        Point tip;
        const char* joinedTo;  // the terminal joined to "多用表1∧", "" none
        bool analysed;
    };
    // The "∨" probe lies on bare canvas at (700, 700) here.
    const Case cases[] = {
        {"within 6 of the other tip", {706, 706}, {700, 700}, "多用表1∨", true},
        {"7 from the other tip", {707, 707}, {707, 707}, "", false},
        {"the low post of a dual ammeter on its high post", {874, 189}, {874, 159}, "", true},
        {"the high post of that ammeter", {921, 189}, {921, 189}, "流表双1∧", true},
        {"a free wire end", {810, 615}, {800, 600}, "", true},
        {"the battery's terminal", {21, 5}, {21, 5}, "电源1∧", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabScene = Scene{};
        ResetLabEditorState();
        AddBattery();
        AddLamp(300, 300);
        meter = AddMultimeter(600, 100, 12);
        AddWire("电源1∧", "电灯1∧", {{21, 5}, {322, 396}});
        C(meter).aux3 = C(meter).aux4 = 700;
        // The ammeter starts on setting 2 and must keep it in every case, even when its low post
        // is pressed.
        const int ammeter = AddComponent("流表双", 800, 50, 2);
        const int loose = AddWire("", "电灯1∨", {{800, 600}, {428, 396}});
        Press(OnPen(1));
        const int analyses = Analyses();
        Press(c.press);
        EXPECT_EQ(Tip(1), c.tip);
        EXPECT_EQ(LabGesture.heldProbe, 0);
        int joints = 0;
        for (const Wire& w : LabScene.wires) joints += w.path.IsEmpty() && w.endA == "多用表1∧" ? 1 : 0;
        EXPECT_EQ(joints, *c.joinedTo ? 1 : 0);
        if (*c.joinedTo) {
            EXPECT_TRUE(HasWire("多用表1∧", c.joinedTo));
        }
        EXPECT_EQ(Analyses() > analyses, c.analysed);
        EXPECT_EQ(C(ammeter).setting, 2);
        // A free wire end takes the probe's name instead of getting a joint, so that case counts
        // no joints although the circuit is analysed.
        EXPECT_EQ(W(loose).endA, c.press.x == 810 ? "多用表1∧" : "");
    }
    EXPECT_EQ(twinEnabled["触点位编辑框"], 0);  // on a power supply
}

TEST_F(Probes, ARangePostTakenByAProbeSetsTheRange) {
    // No setting is passed here. The press, 121 right of and 139 below the meter's position, takes
    // the high post and leaves setting 2 with 15 as the rated voltage.
    const int voltmeter = AddComponent("压表双", 800, 50);
    Press(OnPen(1));
    Press({921, 189});
    EXPECT_EQ(C(voltmeter).setting, 2);
    EXPECT_DOUBLE_EQ(C(voltmeter).ratedVoltage, 15.0);
    EXPECT_TRUE(HasWire("多用表1∧", "压表双1∧"));
}

TEST_F(Probes, TouchingProbesHandTheirWiresOverWhenOneIsTakenAway) {
    // Both tips lie at (54, 5). Taking ∧ away drops the joint between them and renames the drawn
    // wire's end to ∨, so it stays attached where it was drawn.
    C(meter).aux1 = 54;
    C(meter).aux2 = 5;
    AddJoint("多用表1∧", "多用表1∨");
    AddWire("多用表1∧", "", {{54, 5}, {500, 700}});
    Press(OnPen(1));
    Press({900, 700});
    EXPECT_FALSE(HasWire("多用表1∧", "多用表1∨"));
    EXPECT_TRUE(HasWire("多用表1∨", ""));  // the drawn wire stays on the probe left behind
    EXPECT_TRUE(HasWire("多用表1∨", "电源1∨"));
    EXPECT_EQ(Tip(2), (Point{54, 5}));
    EXPECT_EQ(rec.redraws.back(), 1);
}

}  // namespace
