/*
 * Checks what the mouse does to a wire that already exists: which part of it a press grabs, how
 * the path follows the moves, and what becomes of an end when it is released. The tests build
 * parts and wires in the global LabScene and set LabGesture.selectedWire themselves, since a press
 * on an unselected wire only selects it. They then send press, move and release events and read
 * the outcome from the scene, the gesture fields and the counts of analyses and undo snapshots.
 * Scene and gesture state outlive a loop pass, so the table-driven tests rebuild both for each
 * case.
 */
#include <gtest/gtest.h>

#include "labedit/wire_drop.h"
#include "labview/primitives.h"
#include "platform/dialogs.h"
#include "select_fixture.h"

namespace {

using Wires = SelectTest;

// The match is exact and ordered: a wire stored with the same two ends swapped does not count.
bool HasEnd(const std::string& a, const std::string& b) {
    for (const Wire& w : LabScene.wires)
        if (w.endA == a && w.endB == b) return true;
    return false;
}

TEST_F(Wires, APressOnTheSelectedWireGrabsAnEndOrABend) {
    struct Case {
        const char* name;
        const char *endA, *endB;
        int selected;
        Point press;
        // Wires, ends and bends count from 1, so 0 stands for none; endDragging 1 is end A, and
        // pointDragging 2 is the second point of the path.
        int wiresAfter, selectedAfter, endDragging, pointDragging;
        const char* endAAfter;
        bool analysed;
    };
    const Case cases[] = {
        {"joined end A detaches", "电源1∧", "电灯1∧", 1, {24, 9}, 1, 1, 1, 0, "", true},
        {"free end A is pulled", "", "电灯1∧", 1, {24, 9}, 1, 1, 1, 0, "", false},
        {"the joined end of a half-free wire takes it away", "电源1∧", "", 1, {24, 9}, 0, 0, 0, 0, "", false},
        {"a bend point", "电源1∧", "电灯1∧", 1, {28, 206}, 1, 1, 0, 2, "电源1∧", false},
        {"12 beside a bend deselects", "电源1∧", "电灯1∧", 1, {33, 200}, 1, 0, 0, 0, "电源1∧", false},
        {"an unselected wire is only selected", "电源1∧", "电灯1∧", 0, {24, 9}, 1, 1, 0, 0, "电源1∧", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabScene = Scene{};
        ResetLabEditorState();
        // The presses are measured against this path: (24, 9) is 3 and 4 pixels off the first
        // point, (28, 206) is 7 and 6 off the second, and (33, 200) is 12 off the second, which is
        // too far to grab it.
        AddWire(c.endA, c.endB, {{21, 5}, {21, 200}, {21, 396}, {322, 396}});
        LabGesture.selectedWire = c.selected;
        const int analyses = Analyses();
        Press(c.press);
        ASSERT_EQ(LabScene.wires.Count(), c.wiresAfter);
        EXPECT_EQ(LabGesture.selectedWire, c.selectedAfter);
        EXPECT_EQ(LabGesture.wireEndDragging, c.endDragging);
        EXPECT_EQ(LabGesture.wirePointDragging, c.pointDragging);
        if (c.wiresAfter == 1) {
            EXPECT_EQ(W(1).endA, c.endAAfter);
        }
        // A grab keeps a copy of the path as the base for the moves. It is compared only when
        // something was grabbed.
        if (c.endDragging + c.pointDragging > 0) {
            EXPECT_EQ(LabGesture.dragWirePath, W(1).path);
        }
        EXPECT_EQ(Analyses() > analyses, c.analysed);
        // Ends the gesture, so that no drag is still open when the next case starts.
        Release(c.press);
    }
}

// The pulled point takes the full offset, and the points between it and the fixed end, or each
// neighbouring end for a bend, take a share that falls evenly with their index. With free end A
// pulled by 40, the five points move by 40, 30, 20, 10 and 0.
TEST_F(Wires, ThePulledPointMovesFullyAndTheRestInProportion) {
    struct Case {
        const char* name;
        const char *endA, *endB;
        Point press, to;
        List<Point> expected;
    };
    const Case cases[] = {
        {"free end A",
         "",
         "电灯1∨",
         {100, 500},
         {140, 500},
         {{140, 500}, {230, 500}, {320, 500}, {410, 500}, {500, 500}}},
        {"free end B, rounded down",
         "电灯1∨",
         "",
         {500, 500},
         {495, 500},
         {{100, 500}, {198, 500}, {297, 500}, {396, 500}, {495, 500}}},
        {"bend 3",
         "电灯1∧",
         "电灯1∨",
         {300, 500},
         {300, 560},
         {{100, 500}, {200, 530}, {300, 560}, {400, 530}, {500, 500}}},
        {"bend 4",
         "电灯1∧",
         "电灯1∨",
         {400, 500},
         {400, 560},
         {{100, 500}, {200, 520}, {300, 540}, {400, 560}, {500, 500}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LabScene = Scene{};
        LabUndoStack.Clear();
        ResetLabEditorState();
        AddWire(c.endA, c.endB, {{100, 500}, {200, 500}, {300, 500}, {400, 500}, {500, 500}});
        LabGesture.selectedWire = 1;
        Press(c.press);
        Move({c.press.x + 7, c.press.y - 3});  // each move starts again from the press
        Move(c.to);
        const List<Point>& path = W(1).path;
        EXPECT_EQ(path[1], c.expected[1]);
        EXPECT_EQ(path.Last(), c.expected.Last());
        // Smoothing adds points in between, which shifts the indices, so inner points are looked
        // up by value; only the first and last can be compared by position.
        for (const Point& p : c.expected) EXPECT_TRUE(path.Contains(p)) << p.x << "," << p.y;
        EXPECT_GT(path.Count(), 5);  // smoothed between the points
        Release(c.to);
        EXPECT_EQ(LabGesture.selectedWire, 0);
        // Two moves and a release make a single undo step.
        EXPECT_EQ(Snapshots(), 1);
    }
}

TEST_F(Wires, ABendTakenBackToItsPlaceLeavesNoSnapshot) {
    AddWire("电灯1∧", "电灯1∨", {{100, 500}, {200, 500}, {300, 500}});
    LabGesture.selectedWire = 1;
    // The move away to (200, 560) matters: it shows that the end position decides about a
    // snapshot, not whether the wire moved on the way.
    Drag({200, 500}, {{200, 560}, {200, 500}});
    EXPECT_EQ(Snapshots(), 0);
    EXPECT_EQ(LabGesture.selectedWire, 0);
    EXPECT_TRUE(W(1).path.Contains(Point{200, 500}));
}

// Every move lays the wire anew from its shape at the grab, smoothed; back on the press point too,
// where the smoothed shape is the wire's own, which no undo step records but the lab notes.
TEST_F(Wires, BackOnThePressPointTheWireTakesItsShapeAtTheGrabSmoothed) {
    const struct {
        const char* what;
        const char *endA, *endB;
        Point press;
    } cases[] = {
        {"a free end", "电灯1∨", "", {500, 500}},
        {"a bend", "电灯1∧", "电灯1∨", {300, 500}},
    };
    const List<Point> grabbed{{100, 500}, {120, 500}, {300, 500}, {330, 500}, {500, 500}};
    List<Point> smoothed;
    ThinPointList(grabbed, smoothed);
    // The uneven spacing makes smoothing alter the path. If it did not, the test could not tell a
    // smoothed wire from one left untouched.
    ASSERT_NE(smoothed, grabbed);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LabScene = Scene{};
        LabUndoStack.Clear();
        ResetLabEditorState();
        AddWire(c.endA, c.endB, grabbed);
        LabGesture.selectedWire = 1;
        Drag(c.press, {{c.press.x + 30, c.press.y + 40}, c.press});
        EXPECT_EQ(W(1).path, smoothed);
        EXPECT_EQ(Snapshots(), 0);
        // The path did change although no snapshot was taken, so the undo stack must report the
        // present state as ahead of its last step.
        EXPECT_TRUE(LabUndoStack.PresentAhead());
    }
}

// A wire from the battery's "∧" with its end B pulled from (200, 300) to where it is dropped.
TEST_F(Wires, WhereADroppedEndLands) {
    struct Case {
        const char* name;
        const char* fixed;  // end A
        Point drop;
        // Three outcomes: nullptr for a removed wire, an empty string for one that keeps a free
        // end, and a name for one that is now joined.
        const char* endBAfter;  // nullptr: the wire is gone
        bool analysed, message;
    };
    const Case cases[] = {
        {"a lamp's terminal", "电源1∧", {325, 400}, "电灯1∧", true, false},
        {"its own fixed terminal", "电源1∧", {21, 5}, nullptr, false, false},
        {"a range post while the other is in use", "电源1∧", {674, 189}, "", false, false},
        {"15 from a probe tip", "电源1∧", {815, 615}, "", false, true},
        {"16 from a probe tip", "电源1∧", {816, 616}, "", false, false},
        {"a wire hanging from the multimeter", "多用表1∧", {500, 520}, nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScopedScriptedDialogs dialogs;
        LabScene = Scene{};
        LabUndoStack.Clear();
        ResetLabEditorState();
        AddBattery();
        AddLamp(300, 300);
        const int ammeter = AddComponent("流表双", 600, 50, 2);
        const int meter = AddMultimeter(900, 100, 12);
        // Puts one probe tip at (800, 600), so the drops at (815, 615) and (816, 616) are 15 and
        // 16 pixels off in both axes, either side of the limit.
        C(meter).aux1 = 800;
        C(meter).aux2 = 600;
        AddWire(c.fixed, "", {{21, 5}, {21, 300}, {200, 300}});
        // Loose wires elsewhere: ends 69 apart go, 70 apart stay.
        AddWire("电灯1∨", "", {{428, 396}, {497, 465}});
        // Here only x differs by 70 and y by just 4, so reaching the limit in one axis is enough
        // to keep the wire.
        AddWire("电灯1∨", "", {{428, 396}, {498, 400}});
        LabGesture.selectedWire = 1;
        const int analyses = Analyses();

        Drag({200, 300}, {{260, 320}, c.drop});
        EXPECT_EQ(LabGesture.wireEndDragging, 0);
        EXPECT_EQ(LabGesture.selectedWire, 0);
        EXPECT_TRUE(LabGesture.dragWirePath.IsEmpty());
        if (c.endBAfter) {
            // Of the two loose wires one is cleared away by the drop in every case, leaving the
            // longer one plus the dragged wire if that survives.
            ASSERT_EQ(LabScene.wires.Count(), 2);
            EXPECT_EQ(W(1).endB, c.endBAfter);
        } else {
            EXPECT_EQ(LabScene.wires.Count(), 1);
        }
        if (c.endBAfter && *c.endBAfter) {
            // The path ends on the terminal point itself, not at the drop point (325, 400).
            EXPECT_EQ(W(1).path.Last(), (Point{322, 396}));
        }
        EXPECT_TRUE(HasEnd("电灯1∨", ""));
        EXPECT_EQ(LabScene.wires.Last().path.Last(), (Point{498, 400}));
        EXPECT_EQ(Analyses() > analyses, c.analysed);
        // Even the drop on the post of the other range must leave the chosen range alone.
        EXPECT_EQ(C(ammeter).setting, 2);
        // Removing the dragged wire is recorded as one step too, just like joining it or leaving
        // it free.
        EXPECT_EQ(Snapshots(), 1);
        ASSERT_EQ(dialogs.dialogs.messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(dialogs.dialogs.messages[0].title, "提示：");
            EXPECT_EQ(dialogs.dialogs.messages[0].text, kWireToProbeMessage);
            EXPECT_EQ(dialogs.dialogs.messages[0].icon, platform::IconNone);
        }
    }
}

TEST_F(Wires, AFreeEndDroppedOnAnUnusedRangePostSetsTheRange) {
    AddBattery();
    const int voltmeter = AddComponent("压表双", 600, 50);
    AddWire("电源1∧", "", {{21, 5}, {21, 300}, {200, 300}});
    LabGesture.selectedWire = 1;
    // (721, 189) is the voltmeter's position plus (121, 139), its high-range post. With no wire on
    // the meter, the drop may choose the range: setting 2, rated 15 V.
    Drag({200, 300}, {{721, 189}});
    EXPECT_EQ(W(1).endB, "压表双1∧");
    EXPECT_EQ(C(voltmeter).setting, 2);
    EXPECT_DOUBLE_EQ(C(voltmeter).ratedVoltage, 15.0);
    EXPECT_EQ(rec.properties.back(), (std::pair<int, int>{1, voltmeter}));
}

}  // namespace
