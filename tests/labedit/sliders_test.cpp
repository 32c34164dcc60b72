#include <gtest/gtest.h>

#include "model/physics.h"
#include "select_fixture.h"

namespace {

// A battery, a 50 Ω rheostat at (400, 300) whose contact feeds a lamp: the lamp's share of the
// 6 V grows as the contact moves towards 0.
class Sliders : public SelectTest {
  protected:
    void SetUp() override {
        SelectTest::SetUp();
        AddBattery();
        rheostat = AddComponent("变阻器", 400, 300, 50);
        C(rheostat).resistance = 50;
        lamp = AddLamp(100, 300);
        AddWire("电源1∧", "变阻器1左∧", {{21, 5}, {448, 356}});
        AddWire("变阻器1左∨", "电灯1∧", {{409, 312}, {122, 396}});
        AddWire("电灯1∨", "电源1∨", {{228, 396}, {54, 5}});
    }
    // The knob's middle at the contact's present place.
    Point Knob() const { return {400 + C(rheostat).setting + 55, 310}; }
    int LampLook() const { return C(lamp).results.LampLook; }

    int rheostat = 0, lamp = 0;
};

TEST_F(Sliders, RheostatDragAnalysesAtEveryMoveAndSnapshotsOnlyAChange) {
    AnalyseCircuit();
    const int dim = LampLook();
    const int before = Analyses();

    Press(Knob());  // at 505
    EXPECT_EQ(LabGesture.rheostatSliding, 1);
    EXPECT_EQ(LabSelectedComponent, rheostat);
    Move({485, 310});
    EXPECT_EQ(C(rheostat).setting, 30);
    Move({485, 500});  // straight down: the slider stays
    EXPECT_EQ(C(rheostat).setting, 30);
    Move({405, 310});
    EXPECT_EQ(C(rheostat).setting, 0);  // stops at 0
    EXPECT_EQ(twinTexts["触点位编辑框"], "0");
    EXPECT_EQ(Analyses(), before + 3);
    EXPECT_GT(LampLook(), dim);  // the whole 6 V on the lamp now
    Release({405, 310});
    EXPECT_EQ(LabGesture.rheostatSliding, 0);
    EXPECT_EQ(Snapshots(), 1);

    // Far right and back to the start before the release: no snapshot.
    Press(Knob());
    Move({Knob().x + 300, 310});
    EXPECT_EQ(C(rheostat).setting, 100);
    EXPECT_EQ(twinTexts["触点位编辑框"], "100");
    Move({455, 310});
    Release({455, 310});
    EXPECT_EQ(C(rheostat).setting, 0);
    EXPECT_EQ(Snapshots(), 1);
}

TEST_F(Sliders, APressOnTheRheostatOutsideItsKnobGrabsTheWholeRheostat) {
    Press({430, 320});
    EXPECT_EQ(LabGesture.rheostatSliding, 0);
    EXPECT_EQ(LabGesture.componentDragging, 1);
    Move({440, 330});
    EXPECT_EQ(C(rheostat).x, 410);
    EXPECT_EQ(C(rheostat).setting, 50);
}

TEST_F(Sliders, WheelMovesTheContactOneStepANotchWithoutASnapshot) {
    struct Case {
        int start, notches, expected;
    } cases[] = {{50, 1, 49}, {50, -3, 53}, {2, 5, 0}, {99, -4, 100}, {0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        C(rheostat).setting = c.start;
        LabSelectedComponent = 0;
        Move(Knob());
        const int before = Analyses();
        OnLabCanvasWheel(c.notches);
        EXPECT_EQ(C(rheostat).setting, c.expected);
        EXPECT_EQ(LabSelectedComponent, rheostat);
        EXPECT_EQ(Analyses(), before + 1);  // also when the contact stays at its end
    }
    EXPECT_EQ(Snapshots(), 0);
}

TEST_F(Sliders, WheelActsOnlyOnAKnobWithTheSelectToolAndNoButtonHeld) {
    struct Case {
        const char* tool;
        int buttonDown;
        Point at;
    } cases[] = {
        {"", 0, {430, 320}},      // the rheostat's body beside the knob
        {"", 0, {175, 350}},      // the lamp
        {"导线", 0, {505, 310}},  // another tool
        {"", 1, {505, 310}},      // a press has armed a drag
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x);
        SetToolWord(LabToolSettings, c.tool);
        LabGesture.leftButtonDown = 0;
        Move(c.at);
        LabGesture.leftButtonDown = c.buttonDown;
        const size_t redraws = rec.redraws.size();
        OnLabCanvasWheel(1);
        EXPECT_EQ(C(rheostat).setting, 50);
        EXPECT_EQ(rec.redraws.size(), redraws);
    }
}

TEST_F(Sliders, BenchBlocksStayApartAndSetTheWiresLengthAndResistance) {
    struct Case {
        int block;  // 1 or 2
        int dx;
        int setting, direction;
    } cases[] = {
        {1, -200, 13, 187}, {1, 200, 158, 187}, {1, 10, 110, 187}, {2, 1000, 100, 525}, {2, -1000, 100, 129}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block * 10000 + c.dx);
        LabScene = Scene{};
        LabUndoStack.Clear();
        rec.redraws.clear();
        AddBattery();
        const int bench = AddComponent("电阻测试", 0, 600, 100, 187);
        C(bench).voltage = 1;
        C(bench).ratedCurrent = 0.5;
        AddWire("电阻测试1∧", "电源1∧", {{117, 617}, {21, 5}});
        AddWire("电源1∨", "电阻测试1∨", {{54, 5}, {213, 617}});

        const Point press = c.block == 1 ? Point{110, 620} : Point{200, 620};
        Press(press);
        EXPECT_EQ(c.block == 1 ? LabGesture.benchSlider1Sliding : LabGesture.benchSlider2Sliding, 1);
        Move({press.x + c.dx, press.y + 5});
        EXPECT_EQ(C(bench).setting, c.setting);
        EXPECT_EQ(C(bench).direction, c.direction);
        EXPECT_DOUBLE_EQ(C(bench).ratedVoltage, BenchWireLength(c.setting, c.direction));
        EXPECT_DOUBLE_EQ(C(bench).resistance, WireResistance(1, C(bench).ratedVoltage, 0.5));
        EXPECT_EQ(Analyses(), 1);
        // The wire on the moved block's clip follows it; the other stays.
        EXPECT_EQ(W(1).path[1].x, 117 + c.setting - 100);
        EXPECT_EQ(W(2).path.Last().x, 213 + c.direction - 187);
        Release({press.x + c.dx, press.y + 5});
        EXPECT_EQ(Snapshots(), 1);
    }
}

}  // namespace
