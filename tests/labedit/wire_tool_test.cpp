// Drawing wires with the wire tool: a press on a terminal starts one, moves lay its track, and
// the next press ends it on a terminal, gives it a free end, or drops it.
#include <gtest/gtest.h>

#include "canvas_events_fixture.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
#include "labview/path_smoothing.h"
#include "platform/dialogs.h"

namespace {

class WireTool : public CanvasEventsTest {
  protected:
    void SetUp() override {
        CanvasEventsTest::SetUp();
        SetToolWord(LabToolSettings, "导线");
    }
    // A source of four dry cells at (100, 100): "∨" at (100, 117), "∧" at (388, 117); a lamp at
    // (100, 300): "∧" at (122, 396), "∨" at (228, 396); a switch at (500, 100): "∧" at (523, 162).
    void PlaceCircuitParts() {
        source = Place("电源", 100, 100);
        lamp = Place("电灯", 100, 300);
        Place("开关", 500, 100);
    }
    static void Press(int x, int y) { OnLabCanvasLeftPressed(x, y, 0); }
    static void Move(int x, int y) { OnLabCanvasMouseMoved(x, y, 0); }

    int source = 0, lamp = 0;
};

TEST_F(WireTool, WireFromSourceToLampIsStoredSmoothedAndAnalysed) {
    PlaceCircuitParts();
    Press(390, 120);
    EXPECT_EQ(LabGesture.wiringInProgress, 1);
    EXPECT_EQ(LabGesture.wireStart, "电源1∧");
    EXPECT_EQ(LabGesture.wirePath, (List<Point>{{388, 117}, {390, 120}}));
    EXPECT_EQ(rec.properties.back(), std::make_pair(1, source));

    const List<Point> track = {{300, 200}, {200, 300}, {160, 380}, {130, 390}};
    for (const Point& p : track) Move(p.x, p.y);
    EXPECT_EQ(LabGesture.wirePath.Count(), 6);
    EXPECT_EQ(LabGesture.wirePath.Last(), (Point{130, 390}));

    Press(125, 399);  // on the lamp's "∧" box, off its terminal point
    ASSERT_EQ(LabScene.wires.Count(), 1);
    const Wire& w = LabScene.wires[1];
    EXPECT_EQ(w.endA, "电源1∧");
    EXPECT_EQ(w.endB, "电灯1∧");
    List<Point> raw = {{388, 117}, {390, 120}, {300, 200}, {200, 300}, {160, 380}, {130, 390}, {122, 396}};
    List<Point> smoothed;
    ThinPointList(raw, smoothed);
    EXPECT_EQ(w.path, smoothed);
    EXPECT_EQ(w.path[1], (Point{388, 117}));
    EXPECT_EQ(w.path.Last(), (Point{122, 396}));  // the terminal point, not the press point
    EXPECT_EQ(LabGesture.wiringInProgress, 0);
    EXPECT_TRUE(LabGesture.wirePath.IsEmpty());
    EXPECT_EQ(LabGesture.wireStart, "电源1∧");
    EXPECT_EQ(Analyses(), 1);
    EXPECT_EQ(LabUndoStack.Count(), 1);

    // Closing the loop lights the lamp.
    Press(228, 396);
    Press(100, 117);
    ASSERT_EQ(LabScene.wires.Count(), 2);
    EXPECT_EQ(LabScene.wires[2].endA, "电灯1∨");
    EXPECT_EQ(LabScene.wires[2].endB, "电源1∨");
    EXPECT_NEAR(LabScene.components[lamp].results.Current, 0.6, 1e-6);
    EXPECT_GT(LabScene.components[lamp].results.LampLook, 0);
    EXPECT_EQ(LabUndoStack.Count(), 2);
}

TEST_F(WireTool, SecondPressEndsDropsOrLeavesAFreeEnd) {
    struct Case {
        const char* what;
        Point start, end;
        bool extraFreeWire;  // the lamp's "∧" already has a free-ended wire
        const char* endB;    // nullptr: the wire is dropped
    };
    const Case cases[] = {
        {"back on its start terminal", {122, 396}, {122, 396}, false, nullptr},
        {"onto a joined terminal, drawn the other way", {523, 162}, {228, 396}, false, nullptr},
        {"onto a joined terminal, drawn the same way", {228, 396}, {523, 162}, false, nullptr},
        {"onto another terminal of the same part", {122, 396}, {228, 396}, false, "电灯1∨"},
        {"free end 49 pixels off in both axes", {122, 396}, {171, 445}, false, nullptr},
        {"free end 50 pixels off in one axis", {122, 396}, {172, 396}, false, ""},
        {"a second free end from one terminal", {122, 396}, {122, 600}, true, nullptr},
        {"a free end from another terminal", {228, 396}, {228, 600}, true, ""},
    };
    PlaceCircuitParts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LabScene.wires = {MakeWire("电灯1∨", "开关1∧")};
        if (c.extraFreeWire) LabScene.wires.Append(MakeWire("电灯1∧", ""));
        const int before = LabScene.wires.Count();
        LabUndoStack.Clear();
        rec.redraws.clear();

        Press(c.start.x, c.start.y);
        ASSERT_EQ(LabGesture.wiringInProgress, 1);
        Press(c.end.x, c.end.y);
        EXPECT_EQ(LabGesture.wiringInProgress, 0);
        EXPECT_TRUE(LabGesture.wirePath.IsEmpty());
        if (c.endB) {
            ASSERT_EQ(LabScene.wires.Count(), before + 1);
            EXPECT_EQ(LabScene.wires.Last().endB, c.endB);
            EXPECT_EQ(LabScene.wires.Last().path.Last(), c.end);
            EXPECT_EQ(LabUndoStack.Count(), 1);
            EXPECT_EQ(Analyses(), 1);
        } else {
            EXPECT_EQ(LabScene.wires.Count(), before);
            EXPECT_EQ(LabGesture.wireStart, "");
            EXPECT_EQ(LabUndoStack.Count(), 0);
            EXPECT_EQ(Analyses(), 0);
        }
    }
}

TEST_F(WireTool, PressNearATestLeadTipIsRefusedWithAMessage) {
    PlaceCircuitParts();
    const int meter = Place("多用表", 600, 100);  // tips at (599, 448) and (677, 448)
    platform::ScopedScriptedDialogs scripted;

    Press(122, 396);
    Press(619, 468);  // 20 pixels from the first tip in both axes
    ASSERT_EQ(scripted.dialogs.messages.size(), 1u);
    EXPECT_EQ(scripted.dialogs.messages[0].title, "提示");
    EXPECT_EQ(scripted.dialogs.messages[0].text, "程序只允许用表笔去接触导线端头，不支持用导线去连接表笔。");
    EXPECT_EQ(scripted.dialogs.messages[0].icon, platform::IconNone);
    EXPECT_EQ(LabGesture.wiringInProgress, 0);
    EXPECT_TRUE(LabScene.wires.IsEmpty());
    EXPECT_EQ(ToolWordOf(LabToolSettings), "");
    EXPECT_EQ(rec.properties.back(), std::make_pair(1, meter));

    // Without a wire in progress the press is refused all the same.
    SetToolWord(LabToolSettings, "导线");
    Press(677, 428);
    EXPECT_EQ(scripted.dialogs.messages.size(), 2u);
    EXPECT_EQ(ToolWordOf(LabToolSettings), "");

    // 21 pixels off both tips the press is an ordinary free end.
    SetToolWord(LabToolSettings, "导线");
    Press(122, 396);
    Press(698, 469);
    EXPECT_EQ(scripted.dialogs.messages.size(), 2u);
    ASSERT_EQ(LabScene.wires.Count(), 1);
    EXPECT_EQ(LabScene.wires[1].endB, "");
}

TEST_F(WireTool, DualRangeMeterTakesWiresOnOneRangePostAtATime) {
    PlaceCircuitParts();
    // Posts at x + 29 ("∨", common), x + 74 (low range) and x + 121 (high range), y + 139.
    const int ammeter = Place("流表双", 300, 500);
    const int voltmeter = Place("压表双", 600, 500);
    Component& a = LabScene.components[ammeter];

    Press(374, 639);  // low range: selected at the press, before any wire exists
    EXPECT_EQ(a.setting, 1);
    EXPECT_DOUBLE_EQ(a.ratedCurrent, 0.6);
    EXPECT_EQ(LabGesture.wireStart, "理想电流表1∧");
    EXPECT_EQ(twinsEnabled["类别编辑框"], 0);

    const int locks = rec.panelLocks;
    Press(421, 639);  // the high-range post while the low one is in use
    EXPECT_EQ(LabGesture.wiringInProgress, 0);
    EXPECT_TRUE(LabScene.wires.IsEmpty());
    EXPECT_EQ(a.setting, 1);
    EXPECT_GE(rec.panelLocks, locks + 1);

    Press(329, 639);  // the common post takes wires at any time
    Press(374, 639);
    ASSERT_EQ(LabScene.wires.Count(), 1);
    EXPECT_EQ(LabScene.wires[1].endA, "理想电流表1∨");
    EXPECT_EQ(LabScene.wires[1].endB, "理想电流表1∧");

    Press(721, 639);  // the voltmeter's high range
    EXPECT_EQ(LabScene.components[voltmeter].setting, 2);
    EXPECT_DOUBLE_EQ(LabScene.components[voltmeter].ratedVoltage, 15.0);
    EXPECT_EQ(LabGesture.wiringInProgress, 1);
}

TEST_F(WireTool, TerminalPressLocksThePanelBoxesOfWiredKinds) {
    struct Case {
        const char* kind;
        Point terminal;           // relative to the part at (200, 200)
        int kindBox, contactBox;  // -1: left alone
    };
    const Case cases[] = {
        {"电源", {0, 17}, 0, 0},
        {"电阻", {26, 22}, 0, -1},
        {"二极管", {42, 158}, -1, 0},
        {"开关", {23, 62}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        LabScene.components.Clear();
        twinsEnabled.clear();
        LabGesture.wiringInProgress = 0;
        Place(c.kind, 200, 200);
        Press(200 + c.terminal.x, 200 + c.terminal.y);
        EXPECT_EQ(LabGesture.wiringInProgress, 1);
        auto state = [this](const char* stem) { return twinsEnabled.count(stem) ? twinsEnabled[stem] : -1; };
        EXPECT_EQ(state("类别编辑框"), c.kindBox);
        EXPECT_EQ(state("触点位编辑框"), c.contactBox);
    }
}

TEST_F(WireTool, PressInAnEmptyLabDoesNothing) {
    Press(100, 117);
    EXPECT_EQ(LabGesture.wiringInProgress, 0);
    EXPECT_TRUE(rec.redraws.empty());
    EXPECT_TRUE(rec.properties.empty());
}

}  // namespace
