// The double click: operating components with the select tool, and the delete tool's clearing.
#include <gtest/gtest.h>

#include "canvas_events_fixture.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
#include "model/display_switches.h"
#include "platform/clock.h"

namespace {

class DoubleClick : public CanvasEventsTest {
  protected:
    // The random source is global, so one fixed by a test is taken out here, which also happens
    // when that test fails.
    void TearDown() override {
        platform::SetRandomSource(nullptr);
        CanvasEventsTest::TearDown();
    }
    static void At(int x, int y) { OnLabCanvasDoubleClicked(x, y, 0); }
};

// The double throw switch goes by the side clicked: at +103 setting 3 becomes 1, one pixel further
// right it becomes 2. A lamp goes to 7 from 0 and from -1, so a double click also ends a short.
// Supplies and meters change type without an analysis, and the meter's setting stays 0 because its
// kind changes instead.
TEST_F(DoubleClick, EveryOperationChangesTheStateWordAndPushesOneSnapshot) {
    struct Case {
        const char* kind;
        int before;
        int dx, dy;  // the click relative to the part at (100, 100)
        int after;
        bool analysed;
    };
    const Case cases[] = {
        {"开关", 0, 50, 50, 1, true},  {"开关", 1, 50, 50, 0, true},     {"双掷", 1, 103, 50, 0, true},
        {"双掷", 0, 103, 50, 1, true}, {"双掷", 3, 103, 50, 1, true},    {"双掷", 3, 104, 50, 2, true},
        {"双掷", 1, 104, 50, 3, true}, {"电阻", -1, 50, 20, 1, true},    {"电阻", 1, 50, 20, 0, true},
        {"电阻", 0, 50, 20, 1, true},  {"电灯", 0, 50, 50, 7, true},     {"电灯", 7, 50, 50, 0, true},
        {"电灯", -1, 50, 50, 7, true}, {"温变电灯", 0, 50, 50, 7, true}, {"电源", 4, 50, 20, 7, false},
        {"电源", 7, 50, 50, 0, false}, {"电源", 0, 50, 50, 4, false},    {"流表双", 0, 50, 50, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.before << " at +" << c.dx);
        LabScene.components.Clear();
        LabUndoStack.Clear();
        rec.redraws.clear();
        rec.properties.clear();
        const int i = Place(c.kind, 100, 100);
        LabScene.components[i].setting = c.before;
        At(100 + c.dx, 100 + c.dy);
        EXPECT_EQ(LabScene.components[i].setting, c.after);
        EXPECT_EQ(LabUndoStack.Count(), 1);
        EXPECT_EQ(rec.properties.back(), std::make_pair(1, i));
        EXPECT_EQ(Analyses() > 0, c.analysed);
    }
}

TEST_F(DoubleClick, ClosingAWiredSwitchLightsTheLamp) {
    Place("电源", 100, 100);                   // "∨" (100, 117), "∧" (388, 117)
    const int lamp = Place("电灯", 100, 300);  // "∧" (122, 396), "∨" (228, 396)
    const int sw = Place("开关", 500, 100);    // "∧" (523, 162), "∨" (629, 162)
    SetToolWord(LabToolSettings, "导线");
    const Point ends[][2] = {{{388, 117}, {523, 162}}, {{629, 162}, {122, 396}}, {{228, 396}, {100, 117}}};
    // Two presses with the wire tool make one wire. The three wires close a loop from the supply
    // through the switch and the lamp, and with the two double clicks they account for the five
    // snapshots at the end.
    for (const auto& e : ends) {
        OnLabCanvasLeftPressed(e[0].x, e[0].y, 0);
        OnLabCanvasLeftPressed(e[1].x, e[1].y, 0);
    }
    ASSERT_EQ(LabScene.wires.Count(), 3);
    EXPECT_EQ(LabScene.components[lamp].results.LampLook, 0);

    SetToolWord(LabToolSettings, "");
    At(550, 150);
    EXPECT_EQ(LabScene.components[sw].setting, 1);
    EXPECT_NEAR(LabScene.components[lamp].results.Current, 0.6, 1e-6);
    EXPECT_GT(LabScene.components[lamp].results.LampLook, 0);

    At(550, 150);
    EXPECT_EQ(LabScene.components[sw].setting, 0);
    EXPECT_EQ(LabScene.components[lamp].results.LampLook, 0);
    EXPECT_EQ(LabUndoStack.Count(), 5);
}

// The settings run 4, 7, 0 and back to 4, so three clicks go once round. The resistance of 0.5 is
// there to show that changing the type sets it to 0.
TEST_F(DoubleClick, PowerSupplyCyclesItsTypesAtSixVolts) {
    const int s = Place("电源", 100, 100);  // four dry cells
    LabScene.components[s].resistance = 0.5;
    struct Step {
        int setting, direction;
        Point click;
    };
    const Step steps[] = {{7, 0, {150, 120}}, {0, 1, {200, 150}}, {4, 1, {150, 150}}};
    for (const Step& st : steps) {
        At(st.click.x, st.click.y);
        EXPECT_EQ(LabScene.components[s].setting, st.setting);
        EXPECT_EQ(LabScene.components[s].direction, st.direction);
        EXPECT_DOUBLE_EQ(LabScene.components[s].voltage, 6.0);
        EXPECT_DOUBLE_EQ(LabScene.components[s].resistance, 0.0);
    }
    EXPECT_EQ(LabUndoStack.Count(), 3);
}

// The new name is the old one with "理想" taken out and put in front: "A理想B" becomes "理想AB", "电压表2"
// becomes "理想电压表2", and "理想电流表1" comes out unchanged, so a second conversion does not double the
// word.
TEST_F(DoubleClick, MeterConversionKeepsOrMakesTheIdealName) {
    struct Case {
        const char* kind;
        const char* name;
        const char* newKind;
        const char* newName;
        double range;  // the new meter's rated current, or its rated voltage
        bool voltmeter;
    };
    const Case cases[] = {
        {"流表双", "理想电流表1", "流表单", "理想电流表1", 1.0, false},
        {"流表单", "理想电流表1", "流表双", "理想电流表1", 3.0, false},
        {"压表双", "电压表2", "压表单", "理想电压表2", 10.0, true},
        {"压表单", "A理想B", "压表双", "理想AB", 15.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabScene.components.Clear();
        const int i = Place(c.kind, 100, 100);
        // This refers into the component list, so the checks after the double click rely on the
        // meter being converted in place.
        Component& m = LabScene.components[i];
        m.name = c.name;
        // These values all differ from the ones expected below, so a field that the conversion
        // forgets shows up.
        m.setting = 2;
        m.resistance = 0.1;
        m.hideValues = 1;
        m.direction = 0;
        m.voltage = 250;
        At(150, 150);
        EXPECT_EQ(m.kind, c.newKind);
        EXPECT_EQ(m.name, c.newName);
        EXPECT_EQ(m.setting, 0);
        EXPECT_EQ(m.resistance, 0);
        EXPECT_EQ(m.hideValues, 0);
        EXPECT_EQ(m.direction, 1);
        EXPECT_DOUBLE_EQ(c.voltmeter ? m.ratedVoltage : m.ratedCurrent, c.range);
        EXPECT_DOUBLE_EQ(m.voltage, 230.8);
    }
    EXPECT_EQ(Analyses(), 0);
}

TEST_F(DoubleClick, ConvertedMeterRestsAtAZeroErrorUnderManualZeroing) {
    SwitchValues[DisplaySwitch::ZeroMode] = 1;
    platform::SetRandomSource([] { return 0.0; });  // the first of the eight errors
    const int i = Place("流表单", 100, 100);
    At(150, 150);
    // The zero error depends on the new kind, even with the same random number: 230.8 - 3.6 =
    // 227.2 after the first conversion, 230.8 - 4.2 = 226.6 after the second.
    EXPECT_DOUBLE_EQ(LabScene.components[i].voltage, 230.8 - 3.6);
    At(150, 150);
    EXPECT_DOUBLE_EQ(LabScene.components[i].voltage, 230.8 - 4.2);
}

TEST_F(DoubleClick, DialWindowFollowsTheRenamedMeter) {
    const int i = Place("流表双", 100, 100);
    LabScene.components[i].name = "电流表1";
    // The dial window holds its meter by name, so the rename has to reach it or the window would
    // name a meter that is gone.
    DialMeterName2 = "电流表1";
    DialWindow2Open = 1;
    At(150, 150);
    EXPECT_EQ(LabScene.components[i].name, "理想电流表1");
    EXPECT_EQ(DialMeterName2, "理想电流表1");
    // The open dial shows the converted meter, so the redraw composes its readings.
    EXPECT_EQ(rec.redraws.back(), 1);

    DialWindow2Open = 0;
    At(150, 150);
    EXPECT_EQ(rec.redraws.back(), 0);
}

TEST_F(DoubleClick, WiredMeterOrSupplyIsPassedOverForThePartBelow) {
    const int meter = Place("流表双", 100, 100);
    const int source = Place("电源", 100, 100);
    const int lamp = Place("电灯", 100, 100);
    // The wire joins the meter to the supply, and a wired meter or supply keeps its type. The
    // click passes over both and reaches the lamp, which goes from 0 to 7.
    LabScene.wires = {
        MakeWire(LabScene.components[meter].name + "∨", LabScene.components[source].name + "∧")};
    At(150, 132);  // on all three bodies
    EXPECT_EQ(LabScene.components[meter].kind, "流表双");
    EXPECT_EQ(LabScene.components[source].setting, 4);
    EXPECT_EQ(LabScene.components[lamp].setting, 7);
    EXPECT_EQ(LabUndoStack.Count(), 1);
}

TEST_F(DoubleClick, FlaskResistanceDialogOpensOnTheSelectedFlask) {
    Place("开关", 500, 100);
    const int flask = Place("电热烧瓶", 100, 100);
    LabScene.components[flask].resistance = 12.5;
    // With another part selected beforehand, selectedAtOpen proves that the flask is selected
    // before the dialog opens, not after.
    LabSelectedComponent = 1;  // the switch
    int opened = 0;
    int selectedAtOpen = -1;
    std::string request;
    double value = 0;
    TheLabControls.openParameterDialog = [&](const std::string& r, double v) {
        ++opened;
        selectedAtOpen = LabSelectedComponent;
        request = r;
        value = v;
    };

    At(150, 300);  // the body, off the resistance label
    EXPECT_EQ(opened, 0);

    At(130, 483);  // the label spans x + 30..90, y + 383..400
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(selectedAtOpen, flask);
    EXPECT_EQ(request, "修改电阻值");
    EXPECT_DOUBLE_EQ(value, 12.5);
    EXPECT_EQ(rec.properties.back(), std::make_pair(1, flask));
    EXPECT_TRUE(LabUndoStack.IsEmpty());  // the dialog's OK pushes its own

    // With the flask at (100, 100) the label ends at x 190 and y 500, so this is one pixel too far
    // right. The corner (130, 483) above still counted.
    At(191, 500);
    EXPECT_EQ(opened, 1);
}

// Two conditions are tried in turn: the wire tool with no wire begun, then the select tool with a
// wire in progress. Neither double click may close the switch.
TEST_F(DoubleClick, SelectBranchNeedsTheSelectTool) {
    const int sw = Place("开关", 100, 100);
    SetToolWord(LabToolSettings, "导线");
    At(150, 150);
    SetToolWord(LabToolSettings, "");
    LabGesture.wiringInProgress = 1;
    At(150, 150);
    EXPECT_EQ(LabScene.components[sw].setting, 0);
    EXPECT_TRUE(LabUndoStack.IsEmpty());
}

class DeleteAll : public DoubleClick {
  protected:
    void SetUp() override {
        DoubleClick::SetUp();
        SetToolWord(LabToolSettings, "删除元素");
    }
    static void AddPenDrawing() {
        PenDrawing d;
        d.strokes.Append(PenStroke{{{1, 1}, {9, 9}}, 0, 3});
        LabScene.penDrawings.Append(d);
    }
};

TEST_F(DeleteAll, ClearsWiresAndDrawingsButKeepsComponents) {
    Place("开关", 100, 100);
    LabScene.wires = {MakeWire("开关1∧", "开关1∨")};
    LabScene.arrows.Append(Arrow{});
    AddPenDrawing();
    // Both indices point into lists that are about to be emptied, so they must go back to 0 with
    // them.
    LabGesture.lastDrawingIndex = 1;
    LabGesture.selectedWire = 1;
    At(600, 600);
    EXPECT_TRUE(LabScene.wires.IsEmpty());
    EXPECT_TRUE(LabScene.arrows.IsEmpty());
    EXPECT_TRUE(LabScene.penDrawings.IsEmpty());
    EXPECT_EQ(LabScene.components.Count(), 1);
    EXPECT_EQ(LabGesture.lastDrawingIndex, 0);
    EXPECT_EQ(LabGesture.selectedWire, 0);
    EXPECT_EQ(rec.panelLocks, 1);
    EXPECT_EQ(Analyses(), 1);
    EXPECT_EQ(LabUndoStack.Count(), 1);
}

// Pen drawings do not set off the clearing by themselves, although they go along when something
// else does.
TEST_F(DeleteAll, DoesNothingForPenDrawingsAloneOrAfterAFirstClickThatDeleted) {
    AddPenDrawing();
    At(600, 600);
    EXPECT_EQ(LabScene.penDrawings.Count(), 1);

    LabScene.annotations.Append(Annotation{});
    // The annotation would now be enough to set off the clearing, so it is this flag that holds it
    // back.
    LabGesture.deleteHit = 1;
    At(600, 600);
    EXPECT_EQ(LabScene.annotations.Count(), 1);
    EXPECT_TRUE(LabUndoStack.IsEmpty());
    EXPECT_TRUE(rec.redraws.empty());
}

// The clearing leaves nothing in the scene, so instead of a third snapshot being added the two
// already there are dropped.
TEST_F(DeleteAll, EmptiedLabForgetsItsUndoHistory) {
    LabScene.annotations.Append(Annotation{});
    LabEditor().PushUndoSnapshot();
    LabEditor().PushUndoSnapshot();
    At(600, 600);
    EXPECT_TRUE(LabScene.annotations.IsEmpty());
    EXPECT_TRUE(LabUndoStack.IsEmpty());
}

}  // namespace
