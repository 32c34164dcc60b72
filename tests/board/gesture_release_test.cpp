// The left release on the board: pen strokes joining a drawing by the clock, arrow and annotation
// drags, the component's drop, the pan by whole cells.
#include <string>

#include "gesture_fixture.h"
#include "model/scene_limits.h"
#include "model/undo.h"

namespace {

TEST_F(BoardGestureTest, StrokeJoinsTheLastDrawingUpTo1500MsAfterTheLastRelease) {
    Tool("画笔");
    const auto stroke = [this](Point p) {
        PressTool(p);
        Move({p.x + 10, p.y + 5});
        Release({p.x + 10, p.y + 5});
    };
    stroke({100, 100});
    ASSERT_EQ(BoardScene.penDrawings.Count(), 1);
    now += 1500;
    stroke({120, 100});
    EXPECT_EQ(BoardScene.penDrawings.Count(), 1);
    EXPECT_EQ(BoardScene.penDrawings[1].strokes.Count(), 2);
    now += 1501;
    stroke({140, 100});
    ASSERT_EQ(BoardScene.penDrawings.Count(), 2);
    EXPECT_EQ(g.lastDrawingIndex, 2);
    // A chain of quick strokes forms one drawing; the time counts from the last release.
    now += 1000;
    stroke({160, 100});
    now += 1000;
    stroke({180, 100});
    EXPECT_EQ(BoardScene.penDrawings.Count(), 2);
    EXPECT_EQ(BoardScene.penDrawings[2].strokes.Count(), 3);
    EXPECT_EQ(BoardScene.penDrawings[2].strokes[3].points[1], (Point{140, 59}));
    EXPECT_EQ(Snapshots(), 5);
    // A click without a move is a stroke of one point.
    now += 5000;
    PressTool({200, 200});
    Release({200, 200});
    ASSERT_EQ(BoardScene.penDrawings.Count(), 3);
    EXPECT_EQ(BoardScene.penDrawings[3].strokes[1].points.Count(), 1);
}

TEST_F(BoardGestureTest, PanMovesEverythingByWholeCellsAndKeepsEveryConnection) {
    BoardWireSerial = 1;
    AddComponent("电灯", 21, 4, 4);
    AddComponent("电阻", 25, 9, 4);
    AddWire({{6, 5}, {9, 5}});
    Attach(1);
    Attach(2);
    Annotation a;
    a.left = 50;
    a.top = 60;
    BoardScene.annotations.Append(a);
    Arrow arrow;
    arrow.startX = 70;
    arrow.startY = 80;
    arrow.dx = 30;
    BoardScene.arrows.Append(arrow);
    PenDrawing d;
    d.strokes.Append(PenStroke{List<Point>{{5, 5}, {8, 9}}, 0, 1});
    BoardScene.penDrawings.Append(d);
    ASSERT_TRUE(Joined({6, 5}, "电灯1∨"));
    ASSERT_TRUE(Joined({9, 5}, "电阻2∧"));
    const Scene before = BoardScene;
    Tool("");

    const struct { int pixels, cells; } pans[] = {{14, 0}, {15, 1}, {-15, -1}, {-44, -1}, {45, 2}};
    for (const auto& p : pans) {
        SCOPED_TRACE(p.pixels);
        BoardScene = before;
        BoardUndoStack.Clear();
        const Point from{450, 350}, to{450 + p.pixels, 350 + p.pixels};
        Drag(from, to);
        EXPECT_EQ(g.panning, 0);
        EXPECT_EQ(g.panOffset, (Point{0, 0}));
        EXPECT_EQ(Snapshots(), p.cells != 0 ? 1 : 0);
        const int c = p.cells, px = 30 * p.cells;
        EXPECT_EQ(BoardScene.components[1].x, 4 + c);
        EXPECT_EQ(BoardScene.components[2].y, 4 + c);
        EXPECT_EQ(BoardScene.wires[1].path[2], (Point{9 + c, 5 + c}));
        EXPECT_TRUE(Joined({6 + c, 5 + c}, "电灯1∨"));
        EXPECT_TRUE(Joined({9 + c, 5 + c}, "电阻2∧"));
        EXPECT_EQ(BoardScene.annotations[1].left, 50 + px);
        EXPECT_EQ(BoardScene.arrows[1].startY, 80 + px);
        EXPECT_EQ(BoardScene.arrows[1].dx, 30);
        EXPECT_EQ(BoardScene.penDrawings[1].strokes[1].points[2], (Point{8 + px, 9 + px}));
        // Attaching again finds everything joined already.
        const Scene panned = BoardScene;
        Attach(1);
        Attach(2);
        EXPECT_EQ(BoardScene, panned);
    }
}

// A pan stops where the first thing would leave the reach a file can hold; the drawing moves as
// one all the same, and a part beyond the reach already (a scene built in code, its history begun
// with it) goes no further, nor is a pan that leaves it beyond kept.
TEST_F(BoardGestureTest, APanStopsAtTheReachAndMovesTheDrawingAsOne) {
    BoardWireSerial = 1;
    AddComponent("电灯", 21, -kGridReach + 1, 4);
    AddComponent("电阻", 25, 9, 4);
    AddWire({{6, 5}, {9, 5}});
    Attach(2);
    Arrow arrow;
    arrow.startX = 70;
    BoardScene.arrows.Append(arrow);
    Tool("");
    const Scene before = BoardScene;
    Drag({450, 350}, {450 - 90, 350});  // three cells to the left; one is left before the reach
    EXPECT_EQ(BoardScene.components[1].x, -kGridReach);
    EXPECT_EQ(BoardScene.components[2].x, 8);
    EXPECT_EQ(BoardScene.wires[1].path[1], (Point{5, 5}));
    EXPECT_TRUE(Joined({8, 5}, "电阻2∧"));
    EXPECT_EQ(BoardScene.arrows[1].startX, 40);

    BoardScene = before;
    BoardScene.components[1].x = INT32_MIN;
    BoardEditor().RestartHistory();
    Drag({450, 350}, {450 - 90, 350});
    ASSERT_EQ(BoardScene.components.Count(), 2);
    EXPECT_EQ(BoardScene.components[1].x, INT32_MIN);
    EXPECT_EQ(BoardScene.components[2].x, 9);
    Drag({450, 350}, {450 + 90, 350});
    ASSERT_EQ(BoardScene.components.Count(), 2);
    EXPECT_EQ(BoardScene.components[1].x, INT32_MIN);
    EXPECT_EQ(BoardScene.components[2].x, 9);
    EXPECT_EQ(BoardUndoStack.Count(), 1);
}

TEST_F(BoardGestureTest, ComponentLandsOnTheNearestNodeWithItsBlockOnTheGrid) {
    const struct {
        const char* what;
        Point by;  // the pointer's way from the press
        int x, y;
    } drops[] = {
        {"past the right edge", {1000, 0}, kColumns - 2, 4},
        {"past the left edge", {-1000, 0}, 0, 4},
        {"past the bottom", {0, 1000}, 4, kRows - 2},
        {"past the top", {-3, -1000}, 4, 0},
        {"15 right of a node", {45, 0}, 5, 4},
        {"15 below a node", {0, 45}, 4, 6},
        {"14 below a node", {0, 44}, 4, 5},
    };
    for (const auto& d : drops) {
        SCOPED_TRACE(d.what);
        BoardScene = Scene();
        BoardUndoStack.Clear();
        AddComponent("电灯", 21, 4, 4);
        const Point from{Node(5, 5).x + 3, Node(5, 5).y - 2};
        Drag(from, {from.x + d.by.x, from.y + d.by.y});
        EXPECT_EQ(BoardScene.components[1].x, d.x);
        EXPECT_EQ(BoardScene.components[1].y, d.y);
        EXPECT_EQ(Snapshots(), 1);
        EXPECT_EQ(BoardSelectedComponent, 1);
        EXPECT_EQ(g.componentMoved, 0);
        EXPECT_EQ(g.grabbedComponent, 0);
    }
}

TEST_F(BoardGestureTest, ComponentDroppedOnAnothersCellReplacesItButNeverItself) {
    BoardWireSerial = 1;
    AddComponent("电灯", 21, 2, 2);
    AddComponent("电阻", 25, 8, 8);
    AddComponent("电灯", 21, 4, 4);
    AddWire({{5, 9}, {8, 9}});  // ends at the resistor's "∧" post
    Attach(2);
    ASSERT_TRUE(Joined({8, 9}, "电阻2∧"));
    Tool("");
    Drag(Node(5, 5), Node(9, 9));
    ASSERT_EQ(BoardScene.components.Count(), 2);
    EXPECT_EQ(BoardScene.components[1].name, "电灯1");
    EXPECT_EQ(BoardScene.components[2].name, "电灯3");
    EXPECT_EQ(BoardSelectedComponent, 2);
    EXPECT_EQ(BoardScene.components[2].x, 8);
    EXPECT_FALSE(Joined({8, 9}, "电阻2∧"));
    EXPECT_TRUE(Joined({8, 9}, "电灯3∧"));
    EXPECT_EQ(Snapshots(), 1);

    // A block overlapping by one cell stays; the own cell is never the occupant's.
    Drag(Node(3, 3), Node(10, 9));
    EXPECT_EQ(BoardScene.components.Count(), 2);
    EXPECT_EQ(BoardScene.components[1].x, 9);
    Drag(Node(10, 9), {Node(10, 9).x + 6, Node(10, 9).y - 4});
    EXPECT_EQ(BoardScene.components.Count(), 2);
    EXPECT_EQ(BoardScene.components[1].x, 9);
    EXPECT_EQ(BoardScene.components[1].y, 8);
    // Moved a few pixels and dropped back: a snapshot all the same.
    EXPECT_EQ(Snapshots(), 3);
}

TEST_F(BoardGestureTest, DragsBackToTheirStartPushNothing) {
    AddComponent("电灯", 21, 4, 4);
    Arrow arrow;
    arrow.startX = 300;
    arrow.startY = 300;
    arrow.dx = 60;
    BoardScene.arrows.Append(arrow);
    Annotation a;
    a.left = 400;
    a.top = 100;
    a.width = 50;
    a.height = 20;
    BoardScene.annotations.Append(a);
    const Scene before = BoardScene;
    Tool("");
    const Point onArrow{kLeft + 330, kTop + 300}, onNote{kLeft + 420, kTop + 110}, onLamp = Node(5, 5);
    for (const Point& at : {onArrow, onNote, onLamp}) {
        Grab(at);
        Move({at.x + 50, at.y + 70});
        Move(at);
        Release(at);
    }
    EXPECT_EQ(BoardScene, before);
    EXPECT_EQ(Snapshots(), 0);
    // Away, each is one step.
    Drag(onArrow, {onArrow.x - 20, onArrow.y + 7});
    EXPECT_EQ(BoardScene.arrows[1].startX, 280);
    EXPECT_EQ(BoardScene.arrows[1].startY, 307);
    EXPECT_EQ(BoardScene.arrows[1].dx, 60);
    Drag(onNote, {onNote.x + 1, onNote.y});
    EXPECT_EQ(BoardScene.annotations[1].left, 401);
    EXPECT_EQ(Snapshots(), 2);
}

TEST_F(BoardGestureTest, ComponentDroppedOnTheSourceFreesTheSourcesSlot) {
    for (const char* source : {"电源", "交流电源"}) {
        SCOPED_TRACE(source);
        BoardScene = Scene();
        BoardKindSerials.Fill(0);
        const int slot = KindSerialSlot(source, Editor::Board);
        BoardKindSerials[slot] = 1;
        BoardKindSerials[KindSerialSlot("电灯", Editor::Board)] = 1;
        AddComponent(source, std::string(source) == "电源" ? 1 : 47, 6, 6);
        AddComponent("电灯", 21, 2, 2);
        Tool("");
        Drag(Node(3, 3), Node(7, 7));
        ASSERT_EQ(BoardScene.components.Count(), 1);
        EXPECT_EQ(BoardScene.components[1].kind, "电灯");
        // The placing tool numbers and admits a source by this slot: the next one is 电源1 again.
        EXPECT_EQ(BoardKindSerials[slot], 0);
        EXPECT_EQ(BoardKindSerials[KindSerialSlot("电灯", Editor::Board)], 1);
    }
}

TEST_F(BoardGestureTest, PenDrawingDraggedElsewhereIsOneUndoStep) {
    Tool("画笔");
    PressTool({100, 100});
    Move({140, 120});
    Release({140, 120});
    ASSERT_EQ(Snapshots(), 1);
    const std::string drawn = Text();
    Tool("");
    Drag({120, 110}, {180, 200});
    EXPECT_EQ(BoardScene.penDrawings[1].strokes[1].points[1], (Point{60 + 60, 59 + 90}));
    // The drag has its own step: under it lies the drawing where it was drawn.
    ASSERT_EQ(Snapshots(), 2);
    EXPECT_EQ(BoardUndoStack.Peek().GetText(kSnapshotSceneText), Text());
    BoardUndoStack.Pop();
    EXPECT_EQ(BoardUndoStack.Peek().GetText(kSnapshotSceneText), drawn);
}

}  // namespace
