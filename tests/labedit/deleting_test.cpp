#include "labedit/deleting.h"

#include <gtest/gtest.h>

#include "lab_fixture.h"
#include "labedit/body_boxes.h"
#include "labedit/lab_tools.h"
#include "labedit/placing.h"
#include "labview/lab_view_state.h"
#include "model/lab_kinds.h"

namespace {

class Deleting : public LabTest {
  protected:
    // A point on the body of component i.
    static Point OnBody(int i) {
        const Component& c = LabScene.components[i];
        for (int y = c.y; y < c.y + 200; ++y)
            for (int x = c.x; x < c.x + 200; ++x)
                if (IsPointOnLabComponent(i, x, y) == 1) return {x, y};
        ADD_FAILURE() << "no body";
        return {};
    }
    static int Slot(LabKind k) { return LabKindRowOf(k).serialSlot; }
};

TEST_F(Deleting, WireIsFoundWithinTenPixelsOfItsPathPointsOnly) {
    struct Case {
        int x, y;
        int removed;
    };
    const Case cases[] = {
        {110, 110, 1}, {90, 90, 1},  {200, 110, 1},  // within 10 of a point in both axes
        {111, 100, 0}, {100, 89, 0},                 // 11 away in one axis
        {150, 100, 0},                               // on the line between two far points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        LabScene.wires.Clear();
        AddWire("", "", {});  // a wire without points is never found
        AddWire("", "", {{100, 100}, {200, 100}});
        LabGesture.selectedWire = 2;
        LabGesture.wireEndDragging = 1;
        rec.analyses = rec.panelLocks = 0;
        EXPECT_EQ(DeleteLabWireAt(LabEditor(), c.x, c.y), c.removed);
        EXPECT_EQ(LabScene.wires.Count(), 2 - c.removed);
        EXPECT_EQ(LabGesture.selectedWire, c.removed ? 0 : 2);
        EXPECT_EQ(LabGesture.wireEndDragging, c.removed ? 0 : 1);
        EXPECT_EQ(rec.analyses, c.removed);
        EXPECT_EQ(rec.panelLocks, c.removed);
    }
}

TEST_F(Deleting, ComponentTakesEveryWireOnItsTerminalsAndTheIndicesFollow) {
    AddComponent("电灯", 0, 0);
    AddComponent("开关", 200, 0);
    AddComponent("电阻", 400, 0);
    AddWire("开关1∧", "电灯1∨");
    AddWire("开关1∧", "开关1∨");                    // joins its own terminals
    AddWire("开关1∨", "");                          // a free end starting on it
    AddWire("电灯1∧", "电阻1∨", {{1, 1}, {9, 9}});  // elsewhere: stays
    AddWire("多用表1∧", "开关1∨", {});              // a probe resting on it
    LabSelectedComponent = 3;
    LabGesture.selectedWire = 4;
    LabGesture.wirePointDragging = 2;
    LabKindSerials[Slot(kKindSwitch)] = 1;

    DeleteLabComponent(LabEditor(), 2);

    ASSERT_EQ(LabScene.wires.Count(), 1);
    EXPECT_EQ(LabScene.wires[1].endA, "电灯1∧");
    EXPECT_EQ(LabScene.components.Count(), 2);
    EXPECT_EQ(LabSelectedComponent, 2);  // the same resistor
    EXPECT_EQ(rec.propertyPanelClears, 0);
    // The wire list was rebuilt: no index into it survives.
    EXPECT_EQ(LabGesture.selectedWire, 0);
    EXPECT_EQ(LabGesture.wirePointDragging, 0);
    EXPECT_EQ(LabKindSerials[Slot(kKindSwitch)], 1);
    EXPECT_EQ(rec.analyses, 1);
    EXPECT_EQ(rec.panelLocks, 1);

    DeleteLabComponent(LabEditor(), 2);
    EXPECT_EQ(LabSelectedComponent, 0);
    EXPECT_EQ(rec.propertyPanelClears, 1);
}

TEST_F(Deleting, KindsHeldOnceAreNumberedFromOneAgain) {
    struct Case {
        const char* kind;
        LabKind k;
        bool freed;
    };
    const Case cases[] = {
        {"电源", kKindSource, true},
        {"二极管", kKindDiode, true},
        {"温变电灯", kKindTemperatureLamp, true},
        {"多用表", kKindMultimeter, true},
        {"电灯", kKindLamp, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        LabScene.components.Clear();
        AddComponent("电铃", 0, 300);
        AddComponent(c.kind, 0, 0);
        AddComponent("电阻", 0, 600);
        LabKindSerials[Slot(c.k)] = 2;
        LabHasTemperatureLamp = 1;
        LabMultimeter = c.k == kKindMultimeter ? 2 : 3;
        LabGesture.heldProbe = 1;
        MultimeterWindowOpen = 1;

        DeleteLabComponent(LabEditor(), 2);

        EXPECT_EQ(LabKindSerials[Slot(c.k)], c.freed ? 0 : 2);
        EXPECT_EQ(LabHasTemperatureLamp, c.k == kKindTemperatureLamp ? 0 : 1);
        // The multimeter takes its carried probe and its window along; another component
        // only moves the multimeter's index.
        const bool meter = c.k == kKindMultimeter;
        EXPECT_EQ(LabMultimeter, meter ? 0 : 2);
        EXPECT_EQ(LabGesture.heldProbe, meter ? 0 : 1);
        EXPECT_EQ(MultimeterWindowOpen, meter ? 0 : 1);
    }
    MultimeterWindowOpen = 0;

    // A power supply placed after the deleted one is "电源1" again.
    LabScene.components.Clear();
    LabKindSerials.Fill(0);
    SetToolWord(LabToolSettings, "电源");
    PlaceLabComponent(LabEditor(), 100, 100);
    AddComponent("电铃", 0, 300);
    DeleteLabComponent(LabEditor(), 1);
    SetToolWord(LabToolSettings, "电源");
    PlaceLabComponent(LabEditor(), 100, 100);
    EXPECT_EQ(LabScene.components.Last().name, "电源1");
}

TEST_F(Deleting, WindowsShowingTheComponentClose) {
    AddComponent("流表双", 0, 0, 0, 0, "流表双1");
    AddComponent("流表双", 200, 0, 0, 0, "流表双2");
    AddComponent("电阻箱", 400, 0);
    DialMeterName1 = "流表双1";
    DialMeterName2 = "流表双2";
    DialWindow1Open = DialWindow2Open = 1;
    ResistanceBoxName = "电阻箱1";
    ResistanceBoxWindowOpen = 1;

    DeleteLabComponent(LabEditor(), 1);
    EXPECT_EQ(DialWindow1Open, 0);
    EXPECT_EQ(DialMeterName1, "");
    EXPECT_EQ(DialWindow2Open, 1);
    EXPECT_EQ(ResistanceBoxWindowOpen, 1);
    DeleteLabComponent(LabEditor(), 2);
    EXPECT_EQ(ResistanceBoxWindowOpen, 0);
    EXPECT_EQ(ResistanceBoxName, "");

    DialMeterName2.clear();
    DialWindow2Open = 0;
}

TEST_F(Deleting, LastComponentClearsTheLabOnlyWithoutAnnotationsOrArrows) {
    InstallLabEditPort();  // the gesture reset and the source tool of a cleared lab
    for (const bool withArrow : {false, true}) {
        SCOPED_TRACE(withArrow);
        LabScene = Scene{};
        SetToolWord(LabToolSettings, "删除元素");
        AddComponent("电铃", 0, 0);
        LabScene.penDrawings.Append(PenDrawing{{PenStroke{{{1, 1}, {50, 50}}, 0, 1}}});
        if (withArrow) LabScene.arrows.Append(Arrow{});
        rec.redraws.clear();

        DeleteLabComponent(LabEditor(), 1);

        EXPECT_TRUE(LabScene.components.IsEmpty());
        EXPECT_EQ(LabScene.penDrawings.Count(), withArrow ? 1 : 0);
        EXPECT_EQ(ToolWordOf(LabToolSettings), withArrow ? "删除元素" : "电源");
        EXPECT_EQ(rec.redraws, std::vector<int>{0});
        EXPECT_EQ(rec.analyses, 0);
    }
}

using DeleteTool = Deleting;

TEST_F(DeleteTool, RemovesTheFirstItemInOrderAndPushesOneSnapshotEach) {
    AddComponent("开关", 100, 100, 0, 0, "开关1");
    AddComponent("开关", 100, 100, 0, 0, "开关2");
    const Point p = OnBody(1);
    LabScene.penDrawings.Append(PenDrawing{{PenStroke{{{p.x - 20, p.y}, {p.x + 20, p.y}}, 0, 1}}});
    SetToolWord(LabToolSettings, "删除元素");

    OnLabCanvasLeftPressed(p.x, p.y, 0);  // the stroke over the switches goes first
    EXPECT_TRUE(LabScene.penDrawings.IsEmpty());
    EXPECT_EQ(LabScene.components.Count(), 2);
    EXPECT_EQ(LabGesture.deleteHit, 1);
    EXPECT_EQ(LabUndoStack.Count(), 1);

    OnLabCanvasLeftPressed(p.x, p.y, 0);  // then the first of the overlapping switches
    ASSERT_EQ(LabScene.components.Count(), 1);
    EXPECT_EQ(LabScene.components[1].name, "开关2");
    EXPECT_EQ(LabUndoStack.Count(), 2);

    OnLabCanvasLeftPressed(600, 600, 0);  // nothing there
    EXPECT_EQ(LabGesture.deleteHit, 0);
    EXPECT_EQ(LabUndoStack.Count(), 2);

    // The last item of the lab leaves a history of one snapshot, the empty lab.
    OnLabCanvasLeftPressed(p.x, p.y, 0);
    EXPECT_TRUE(LabScene.components.IsEmpty());
    EXPECT_EQ(LabUndoStack.Count(), 1);
}

TEST_F(DeleteTool, TheDrawingTheNextStrokeJoinsIsFollowed) {
    auto line = [](int y) { return PenStroke{{{0, y}, {100, y}}, 0, 1}; };
    LabScene.penDrawings.Append(PenDrawing{{line(0)}});
    LabScene.penDrawings.Append(PenDrawing{{line(100), line(200)}});
    LabGesture.lastDrawingIndex = 2;
    SetToolWord(LabToolSettings, "删除元素");

    OnLabCanvasLeftPressed(50, 0, 0);
    EXPECT_EQ(LabGesture.lastDrawingIndex, 1);  // the same drawing, one place earlier
    OnLabCanvasLeftPressed(50, 100, 0);
    EXPECT_EQ(LabGesture.lastDrawingIndex, 1);
    OnLabCanvasLeftPressed(50, 200, 0);
    EXPECT_TRUE(LabScene.penDrawings.IsEmpty());
    EXPECT_EQ(LabGesture.lastDrawingIndex, 0);
    // An arrow and an annotation go the same way, one per press.
    LabScene.arrows.Append(Arrow{0, 0, 15, 3, 0, 300, 100, 0});
    AddAnnotation(0, 400, 50, 50);
    OnLabCanvasLeftPressed(50, 300, 0);
    OnLabCanvasLeftPressed(25, 425, 0);
    EXPECT_TRUE(LabScene.arrows.IsEmpty());
    EXPECT_TRUE(LabScene.annotations.IsEmpty());
}

// A wire picked with the select tool, then every wire cleared by the delete tool's double
// click: the next select press must not reach for the wire that is gone.
TEST_F(DeleteTool, SelectedWireSurvivesDeleteAllAndTheNextSelectPress) {
    AddWire("", "", {{100, 100}, {105, 100}, {110, 100}});
    AddWire("", "", {{300, 300}, {305, 300}});
    LabGesture.selectedWire = 2;  // as a select press on it leaves it
    SetToolWord(LabToolSettings, "删除元素");
    OnLabCanvasDoubleClicked(500, 500, 0);
    SetToolWord(LabToolSettings, "");
    OnLabCanvasLeftPressed(300, 300, 0);
    OnLabCanvasLeftReleased(300, 300, 0);
    EXPECT_TRUE(LabGesture.selectedWire == 0 || LabScene.wires.IsValidIndex(LabGesture.selectedWire));

    // Deleting a component rebuilds the list too.
    AddComponent("开关", 0, 0);
    AddWire("开关1∧", "");
    LabGesture.selectedWire = LabScene.wires.Count();
    DeleteLabComponent(LabEditor(), 1);
    EXPECT_EQ(LabGesture.selectedWire, 0);
    OnLabCanvasLeftPressed(300, 300, 0);
    OnLabCanvasLeftReleased(300, 300, 0);
    EXPECT_TRUE(LabGesture.selectedWire == 0 || LabScene.wires.IsValidIndex(LabGesture.selectedWire));
}

}  // namespace
