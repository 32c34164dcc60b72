/*
 * Checks what follows when something on the canvas is dragged: a component with its wires and
 * probes, the whole scene, or a single drawing, arrow or annotation. The tests build a scene, send
 * a press, moves and a release, and read the positions back. Offsets count from the press point,
 * so a drag that returns there restores the scene. A snapshot is pushed once per drag, and only if
 * something ended up elsewhere. One test calls the functions that sort the following wires
 * directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "labedit/wire_grab.h"
#include "select_fixture.h"

namespace {

using Moving = SelectTest;

Point Shifted(Point p, int dx, int dy) {
    return {p.x + dx, p.y + dy};
}

List<Point> Shifted(const List<Point>& path, int dx, int dy) {
    List<Point> out;
    for (const Point& p : path) out.Append(Shifted(p, dx, dy));
    return out;
}

// How a wire is tied to the lamp decides how it follows. A wire to the battery moves its lamp end
// and keeps the other; one with a free end, or with both ends on the lamp, moves whole.
TEST_F(Moving, ComponentCarriesItsWiresAndPushesOneSnapshotOnlyWhenMoved) {
    AddBattery();
    const int lamp = AddLamp(300, 300);
    // To the battery from each end, a free wire hanging on the lamp, and one across the lamp.
    AddWire("电源1∧", "电灯1∧", {{21, 5}, {21, 396}, {322, 396}});
    AddWire("电灯1∨", "电源1∨", {{428, 396}, {428, 500}, {54, 500}, {54, 5}});
    AddWire("电灯1∨", "", {{428, 396}, {600, 396}});
    AddWire("电灯1∧", "电灯1∨", {{322, 396}, {375, 450}, {428, 396}});
    const List<Point> hanging = W(3).path, across = W(4).path;

    // From (375, 340) to the last point (405, 360) the offset is 30, 20, so the lamp goes from
    // (300, 300) to (330, 320) and its "∧" end from (322, 396) to (352, 416).
    Drag({375, 340}, {{385, 350}, {405, 360}});
    EXPECT_EQ(C(lamp).x, 330);
    EXPECT_EQ(C(lamp).y, 320);
    EXPECT_EQ(W(1).path[1], (Point{21, 5}));
    EXPECT_EQ(W(1).path.Last(), (Point{352, 416}));
    EXPECT_EQ(W(2).path[1], (Point{458, 416}));
    EXPECT_EQ(W(2).path.Last(), (Point{54, 5}));
    EXPECT_EQ(W(3).path, Shifted(hanging, 30, 20));
    EXPECT_EQ(W(4).path, Shifted(across, 30, 20));
    EXPECT_EQ(Snapshots(), 1);
    EXPECT_EQ(Analyses(), 0);  // no multimeter: nothing connects differently
    EXPECT_FALSE(rec.redraws.empty());
    EXPECT_EQ(rec.properties.back(), (std::pair<int, int>{1, lamp}));
    EXPECT_TRUE(LabGesture.leadWiresA.IsEmpty() && LabGesture.leadWiresB.IsEmpty() &&
                LabGesture.leadWiresC.IsEmpty());

    // Away and back before the release: everything where it was, and no snapshot.
    Drag({405, 360}, {{455, 360}, {405, 360}});
    EXPECT_EQ(C(lamp).x, 330);
    EXPECT_EQ(W(1).path.Last(), (Point{352, 416}));
    EXPECT_EQ(W(3).path, Shifted(hanging, 30, 20));
    EXPECT_EQ(Snapshots(), 1);
    EXPECT_EQ(LabGesture.componentDragging, 0);
}

TEST_F(Moving, ProbesAreLiftedOffAMovedPartOnTheFirstMoveOnly) {
    AddBattery();
    const int lamp = AddLamp(300, 300);
    const int meter = AddMultimeter(600, 100, 12);
    // The probe is put on the lamp's "∧" terminal at (322, 396), and the joint below records that
    // contact.
    C(meter).aux1 = 322;
    C(meter).aux2 = 396;
    AddJoint("多用表1∧", "电灯1∧");
    AddWire("电源1∧", "电灯1∧", {{21, 5}, {322, 396}});

    Press({440, 400});  // on the lamp, off the probe's pen
    Move({450, 400});
    // The first move breaks the contact: the joint is removed, which leaves the battery wire as
    // number 1, and the probe rises by 20, from 396 to 376. Doing this again on the next move
    // would lift the probe further and repeat the analysis.
    EXPECT_EQ(LabScene.wires.Count(), 1);
    EXPECT_EQ(W(1).endB, "电灯1∧");
    EXPECT_EQ(C(meter).aux2, 376);
    EXPECT_EQ(Analyses(), 1);
    Move({460, 400});
    EXPECT_EQ(Analyses(), 1);
    EXPECT_EQ(C(meter).aux2, 376);
    Release({460, 400});
    EXPECT_EQ(C(lamp).x, 320);
    EXPECT_EQ(Snapshots(), 1);
}

TEST_F(Moving, TheMultimeterTakesItsProbesHomeAndTheirWiresLetGo) {
    AddLamp(300, 300);
    const int meter = AddMultimeter(600, 100, 12);
    C(meter).aux1 = 322;
    C(meter).aux2 = 396;
    AddJoint("多用表1∧", "电灯1∧");
    // A wire whose end rests on the other probe, running over the meter: the press selects it.
    AddWire("多用表1∨", "", {{670, 205}, {800, 700}});

    Press({670, 200});
    EXPECT_EQ(LabGesture.selectedWire, 2);
    Move({680, 210});
    EXPECT_EQ(C(meter).x, 610);
    // Home is a fixed place relative to the meter, now at (610, 110): the probes lie at x - 1 and
    // x + 77, both at y + 348. The next move takes the meter to x 620 and the first probe to 619.
    EXPECT_EQ((Point{C(meter).aux1, C(meter).aux2}), (Point{609, 458}));
    EXPECT_EQ((Point{C(meter).aux3, C(meter).aux4}), (Point{687, 458}));
    ASSERT_EQ(LabScene.wires.Count(), 1);
    EXPECT_EQ(W(1).endA, "");
    // Removing the joint shifted the wire from index 2 to 1, so the selection has to be renumbered
    // to stay on it.
    EXPECT_EQ(LabGesture.selectedWire, 1);  // still the same wire
    EXPECT_EQ(Analyses(), 1);
    Move({690, 210});
    EXPECT_EQ((Point{C(meter).aux1, C(meter).aux2}), (Point{619, 458}));
    EXPECT_EQ(Analyses(), 1);
}

TEST_F(Moving, WholeSceneShiftsByTheFinalOffset) {
    AddBattery();
    AddLamp(300, 300);
    const int meter = AddMultimeter(600, 100, 12);
    AddWire("电源1∧", "电灯1∧", {{21, 5}, {322, 396}});
    AddJoint("多用表1∨", "电灯1∨");
    Annotation note;
    note.left = 50, note.top = 600, note.width = 80, note.height = 20, note.text = "注";
    LabScene.annotations.Append(note);
    LabScene.arrows.Append(Arrow{0, 0, 15, 3, 200, 650, 40, -20});
    PenDrawing drawing;
    drawing.strokes.Append(PenStroke{{{400, 650}, {450, 660}}, 0, 3});
    drawing.strokes.Append(PenStroke{{{400, 680}}, 0, 3});
    LabScene.penDrawings.Append(drawing);
    const Scene before = LabScene;

    // The offset is that of the last point from the press: 940 - 900 = 40 and 780 - 750 = 30.
    // Adding up the offsets of both moves would give 50 and 20 instead.
    Drag({900, 750}, {{910, 740}, {940, 780}});
    ASSERT_EQ(LabScene.components.Count(), before.components.Count());
    for (int i = 1; i <= LabScene.components.Count(); ++i) {
        EXPECT_EQ(C(i).x, before.components[i].x + 40);
        EXPECT_EQ(C(i).y, before.components[i].y + 30);
    }
    // Probe positions are canvas coordinates, not relative to the meter, so they need the same
    // shift.
    EXPECT_EQ(C(meter).aux1, before.components[meter].aux1 + 40);
    EXPECT_EQ(C(meter).aux4, before.components[meter].aux4 + 30);
    EXPECT_EQ(W(1).path, Shifted(before.wires[1].path, 40, 30));
    EXPECT_EQ(W(2), before.wires[2]);  // the probe's joint keeps its connection and has no path
    EXPECT_EQ(LabScene.annotations[1].left, 90);
    EXPECT_EQ(LabScene.annotations[1].top, 630);
    EXPECT_EQ(LabScene.arrows[1].startX, 240);
    // dx is measured from the arrow's start, so shifting the start moves the whole arrow.
    EXPECT_EQ(LabScene.arrows[1].dx, 40);
    EXPECT_EQ(LabScene.penDrawings[1].strokes[1].points,
              Shifted(before.penDrawings[1].strokes[1].points, 40, 30));
    EXPECT_EQ(LabScene.penDrawings[1].strokes[2].points[1], (Point{440, 710}));
    EXPECT_EQ(Snapshots(), 1);
    EXPECT_EQ(Analyses(), 0);
    EXPECT_TRUE(LabGesture.moveBaseComponents.IsEmpty() && LabGesture.moveBaseWires.IsEmpty() &&
                LabGesture.moveBasePenDrawings.IsEmpty());

    // A click on empty canvas, and a drag away and back, leave everything where it was.
    const Scene moved = LabScene;
    Drag({100, 750}, {});
    Drag({100, 750}, {{160, 700}, {101, 750}, {100, 750}});
    EXPECT_EQ(LabScene, moved);
    EXPECT_EQ(Snapshots(), 1);
}

// The first list gets wires with end A on the part, the second those with end B on it, and the
// third those that move whole, because both ends are on the part or the other end is free. The
// probe's joint belongs in none of them, and "变阻器10" must not pass for "变阻器1" though it begins the
// same way.
TEST_F(Moving, WiresAreSortedByHowTheyFollowAMovedPartOrClip) {
    AddWire("变阻器1左∧", "电灯1∧", {{1, 1}, {2, 2}});      // 1: end A on it
    AddWire("电灯1∨", "变阻器1右∨", {{1, 1}, {2, 2}});      // 2: end B on it
    AddWire("变阻器1左∧", "变阻器1右∧", {{1, 1}, {2, 2}});  // 3: across it
    AddWire("", "变阻器1左∨", {{1, 1}, {2, 2}});            // 4: hanging from it
    AddJoint("多用表1∧", "变阻器1左∨");                     // 5: a probe touching it
    AddWire("变阻器10∧", "电灯1∧", {{1, 1}, {2, 2}});       // 6: another part's
    auto indices = [](const List<TestLead>& list) {
        std::vector<int> out;
        for (const TestLead& e : list) out.push_back(e.wireIndex);
        return out;
    };
    List<TestLead> first, second, third;
    TestLead stale;
    stale.wireIndex = 9;
    // The collecting function has to empty the lists itself, or index 9 would turn up in the
    // third.
    third.Append(stale);  // left over from an earlier grab
    CollectWiresOfComponent(LabEditor(), "变阻器1", first, second, third);
    EXPECT_EQ(indices(first), std::vector<int>{1});
    EXPECT_EQ(indices(second), std::vector<int>{2});
    EXPECT_EQ(indices(third), (std::vector<int>{3, 4}));
    EXPECT_EQ(first[1].path, W(1).path);
    EXPECT_EQ(first[1].endB, "电灯1∧");

    // For a single clip, wire 3 counts as held by end A alone: its other end is on the same part
    // but at another terminal.
    CollectWiresAtTerminal(LabEditor(), "变阻器1左∧", first, second, third);
    EXPECT_EQ(indices(first), (std::vector<int>{1, 3}));
    EXPECT_TRUE(second.IsEmpty() && third.IsEmpty());
    CollectWiresAtTerminal(LabEditor(), "变阻器1左∨", first, second, third);
    EXPECT_EQ(indices(third), std::vector<int>{4});
    EXPECT_TRUE(first.IsEmpty() && second.IsEmpty());
}

// The grabs of drawings, arrows and annotations come from the hit tests; the drags are set up
// here as a press leaves them.
TEST_F(Moving, DrawingsArrowsAndAnnotationsFollowFromTheirPressPlace) {
    enum Item { Drawing, ArrowItem, AnnotationItem };
    for (Item item : {Drawing, ArrowItem, AnnotationItem}) {
        SCOPED_TRACE(item);
        LabScene = Scene{};
        LabUndoStack.Clear();
        ResetLabEditorState();
        PenDrawing drawing;
        drawing.strokes.Append(PenStroke{{{100, 100}, {150, 120}}, 0, 3});
        LabScene.penDrawings.Append(drawing);
        LabScene.arrows.Append(Arrow{0, 0, 15, 3, 100, 100, 40, -20});
        Annotation note;
        note.left = 100, note.top = 100;
        LabScene.annotations.Append(note);

        LabGesture.arrowStart = {110, 105};
        LabGesture.leftButtonDown = 1;
        LabGesture.dragOrigin = {100, 100};
        if (item == Drawing) {
            LabGesture.dragDrawingIndex = 1;
            // Offsets count from the press, so a drawing needs its points as they were at that
            // moment.
            LabGesture.dragDrawing = drawing;
        }
        if (item == ArrowItem) LabGesture.dragArrowIndex = 1;
        if (item == AnnotationItem) LabGesture.dragAnnotationIndex = 1;
        auto position = [item] {
            switch (item) {
                case Drawing:
                    return LabScene.penDrawings[1].strokes[1].points[2];
                case ArrowItem:
                    return Point{LabScene.arrows[1].startX, LabScene.arrows[1].startY};
                default:
                    return Point{LabScene.annotations[1].left, LabScene.annotations[1].top};
            }
        };
        const Point start = position();

        Move({140, 95});
        EXPECT_EQ(position(), Shifted(start, 30, -10));
        Move({150, 125});
        EXPECT_EQ(position(), Shifted(start, 40, 20));
        Move({110, 105});
        EXPECT_EQ(position(), start);
        Release({110, 105});
        EXPECT_EQ(Snapshots(), 0);
        EXPECT_EQ(LabGesture.dragDrawingIndex + LabGesture.dragArrowIndex + LabGesture.dragAnnotationIndex,
                  0);
        EXPECT_EQ(LabScene.arrows[1].dx, 40);  // an arrow moves whole

        // The release cleared the grab, so it is set up anew. This drag ends 5 to the right of its
        // press and must push a snapshot.
        LabGesture.arrowStart = {110, 105};
        LabGesture.leftButtonDown = 1;
        if (item == Drawing) {
            LabGesture.dragDrawingIndex = 1;
            LabGesture.dragDrawing = LabScene.penDrawings[1];
        }
        if (item == ArrowItem) LabGesture.dragArrowIndex = 1;
        if (item == AnnotationItem) LabGesture.dragAnnotationIndex = 1;
        Move({115, 105});
        Release({115, 105});
        EXPECT_EQ(position(), Shifted(start, 5, 0));
        EXPECT_EQ(Snapshots(), 1);
    }
}

}  // namespace
