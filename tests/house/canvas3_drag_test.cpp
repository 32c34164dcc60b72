// The select tool's drags: an item dropped on the grid, what it removes, the whole scene moved
// by cells, and the drawn items moved by pixels.
#include "canvas3_fixture.h"
#include "house/house_terminals.h"
#include "house/house_window.h"
#include "model/scene.h"
#include "model/scene_limits.h"

namespace {

using HouseDrag = HouseGestureTest;

TEST_F(HouseDrag, AnItemSnapsToItsNodeAndIsUndoneOnlyWhenItMoved) {
    struct Case {
        Point by;       // the drag, in pixels
        Point node;     // where the switch lands
        int snapshots;  // pushed by the drop
    };
    const Case cases[] = {
        {{0, 0}, {4, 4}, 0},     // dropped at its start
        {{10, -14}, {4, 4}, 1},  // snaps back, but it was moved
        {{60, 30}, {6, 5}, 1},   //
        {{15, 15}, {4, 5}, 1},   // halfway: the left column, the row below
        {{-15, -15}, {3, 4}, 1},
    };
    for (const Case& c : cases) {
        HouseScene = Scene{};
        HouseScene.junctions.Clear();
        HouseUndoStack.Clear();
        const int item = Add("开关", 5, 4, 4);
        analyses = 0;
        Use(ToolId::Select);
        Drag(Node(4, 4, 20, 20), c.by);
        EXPECT_EQ(c.node, (Point{HouseScene.components[item].x, HouseScene.components[item].y}))
            << c.by.x << "," << c.by.y;
        EXPECT_EQ(c.snapshots, Steps()) << c.by.x << "," << c.by.y;
        EXPECT_EQ(1, analyses);
        EXPECT_EQ(item, HouseSelectedComponent);
        EXPECT_EQ(0, g.grabbedComponent);
        EXPECT_EQ(0, g.componentMoved);
        EXPECT_EQ(0, g.dragDetached);
    }
}

TEST_F(HouseDrag, ADroppedItemIsJoinedAtItsNewTerminals) {
    const int item = Add("开关", 5, 2, 2);
    // A wire ending where the switch's first terminal lands after a drag of two columns.
    const TerminalPlace first = HouseComponentTerminals(HouseScene.components, item)[0];
    ASSERT_FALSE(first.name.empty());
    AddWire({{first.node.x + 2, first.node.y}, {first.node.x + 2, first.node.y + 3}});
    Use(ToolId::Select);
    Press(Node(2, 2, 20, 20));
    Move(Node(2, 2, 30, 20));
    EXPECT_EQ(1, g.dragDetached);
    EXPECT_EQ(Node(2, 2, 10, 0), g.dragPosition);
    Move(Node(2, 2, 80, 20));
    Release(Node(2, 2, 80, 20));
    ASSERT_EQ(1, HouseScene.junctions.Count());
    EXPECT_TRUE(HouseScene.junctions[1].names.Contains(first.name));
    EXPECT_EQ(1, Steps());
}

TEST_F(HouseDrag, APressAndReleaseWithoutAMoveChangesNothing) {
    const int item = Add("开关", 5, 4, 4);
    Use(ToolId::Select);
    Press(Node(4, 4, 20, 20));
    Release(Node(4, 4, 20, 20));
    EXPECT_EQ(0, analyses);
    EXPECT_EQ(0, Steps());
    EXPECT_EQ(item, HouseSelectedComponent);
    EXPECT_EQ((std::vector<int>{item}), shown);
}

TEST_F(HouseDrag, TheDropRemovesAtMostOneItemItCoversOrThatCoversIt) {
    using Item = std::tuple<std::string, int, int, int>;  // kind, glyph, column, row
    struct Case {
        const char* name;
        std::vector<Item> items;        // item 1 is dragged from node (20, 20) to (10, 10)
        std::vector<std::string> left;  // kind@column,row in list order after the drop
    };
    const Case cases[] = {
        {"same size", {{"开关", 5, 20, 20}, {"开关", 5, 10, 10}}, {"开关@10,10"}},
        {"two smaller",
         {{"空气开关", 25, 20, 20}, {"开关", 5, 10, 10}, {"开关", 5, 11, 11}},
         {"空气开关@10,10", "开关@11,11"}},
        {"a larger one holding it", {{"电灯", 21, 20, 20}, {"空气开关", 25, 9, 9}}, {"电灯@10,10"}},
        {"only overlapping",
         {{"开关", 5, 20, 20}, {"开关", 5, 11, 11}, {"电灯", 21, 9, 9}},
         {"开关@10,10", "开关@11,11", "电灯@9,9"}},
    };
    for (const Case& c : cases) {
        HouseScene = Scene{};
        for (const auto& [kind, glyph, col, row] : c.items) Add(kind, glyph, col, row);
        const std::string dragged = HouseScene.components[1].name;
        Use(ToolId::Select);
        Drag(Node(20, 20, 20, 20), {-300, -300});
        std::vector<std::string> left;
        for (const Component& item : HouseScene.components)
            left.push_back(item.kind + "@" + std::to_string(item.x) + "," + std::to_string(item.y));
        EXPECT_EQ(c.left, left) << c.name;
        EXPECT_EQ(dragged, HouseScene.components[HouseSelectedComponent].name) << c.name;
    }
}

TEST_F(HouseDrag, AnItemDroppedOnTheMainsEntryFreesItsPlace) {
    Add("开关", 5, 20, 20);
    Add("进户二线", 1, 10, 10);
    HouseKindSerials[1] = 1;
    Use(ToolId::Select);
    Drag(Node(20, 20, 20, 20), {-300, -300});
    ASSERT_EQ(1, HouseScene.components.Count());
    EXPECT_EQ("开关", HouseScene.components[1].kind);
    // Else a new mains entry would be refused although none is left.
    EXPECT_EQ(0, HouseKindSerials[1]);
}

// A grabbed arrow is drawn in its pass until the first move, then once, after everything else,
// from the drag position; the stored one stays where it was until the release stores it there.
TEST_F(HouseDrag, ADraggedArrowIsDrawnOnceAndLastAtTheDragPosition) {
    HouseView().gridShown = 0;
    Add("电灯", 21, 4, 0);
    HouseScene.arrows.Append(Arrow{0, 0, 10, 2, 200, 300, 40, 0});  // from (200, 300) to (240, 300)
    PenDrawing d;
    d.strokes.Append(PenStroke{List<Point>{{10, 380}, {20, 380}}});
    HouseScene.penDrawings.Append(d);
    const Scene stored = HouseScene;
    const Point o{HouseGrid().left, HouseGrid().top};
    Use(ToolId::Select);

    Press(o.x + 220, o.y + 300);  // on the shaft
    Record();
    RedrawHouseWindow();
    EXPECT_EQ(Count("Polygon("), 1);
    EXPECT_LT(Find("Polygon("), Find("Polyline(50 421;"));  // in its pass, under the pen drawings
    Record();
    Move(o.x + 210, o.y + 260);  // its start to (190, 260), its tip to (230, 260)
    // Drawn onto a layer of its own, put over everything else.
    EXPECT_EQ(Count("Polygon("), 0);
    EXPECT_GT(Find("CopyFrom("), Find("Polyline(50 421;"));
    EXPECT_GT(Find("CopyFrom("), Find("DrawPictureTransparent("));
    EXPECT_EQ(back.GetPixel(o.x + 227, o.y + 260), 0);           // the tip where it is dragged
    EXPECT_EQ(back.GetPixel(o.x + 237, o.y + 300), 0x00FFFFFF);  // and not where it was
    EXPECT_EQ(HouseScene, stored);
    Release(o.x + 210, o.y + 260);
    EXPECT_EQ((Point{190, 260}), (Point{HouseScene.arrows[1].startX, HouseScene.arrows[1].startY}));
    Record();
    RedrawHouseWindow();
    EXPECT_EQ(Count("Polygon("), 1);
    EXPECT_NE(Find("Polygon(270 301;"), -1);
    EXPECT_LT(Find("Polygon("), Find("Polyline(50 421;"));  // back in its pass
}

TEST_F(HouseDrag, TheWholeSceneMovesByWholeCellsHalvesAwayFromZero) {
    struct Case {
        int by, cells;
    };
    for (const Case& c : {Case{14, 0}, Case{15, 1}, Case{-15, -1}, Case{45, 2}, Case{-44, -1}}) {
        HouseScene = Scene{};
        HouseUndoStack.Clear();
        Add("开关", 5, 4, 4);
        AddWire({{8, 8}, {8, 12}});
        Junction j;
        j.point = {8, 8};
        HouseScene.junctions.Append(j);
        Annotation a;
        a.left = 100;
        a.top = 7;
        a.text = "x";
        HouseScene.annotations.Append(a);
        Arrow arrow;
        arrow.startX = 200;
        arrow.startY = 200;
        arrow.dx = 30;
        HouseScene.arrows.Append(arrow);
        PenDrawing d;
        d.strokes.Append(PenStroke{});
        d.strokes[1].points.Append({300, 300});
        HouseScene.penDrawings.Append(d);
        Use(ToolId::Select);
        const Point from = Node(14, 14, 5, 5);
        Press(from);
        Move(from.x + c.by, from.y);
        EXPECT_EQ(c.by, g.panOffset.x);
        EXPECT_EQ(4, HouseScene.components[1].x) << "nothing stored moves during the drag";
        Release(from.x + c.by, from.y + c.by);
        const int px = 30 * c.cells;
        EXPECT_EQ((Point{4 + c.cells, 4 + c.cells}),
                  (Point{HouseScene.components[1].x, HouseScene.components[1].y}))
            << c.by;
        EXPECT_EQ((Point{8 + c.cells, 12 + c.cells}), HouseScene.wires[1].path[2]) << c.by;
        EXPECT_EQ((Point{8 + c.cells, 8 + c.cells}), HouseScene.junctions[1].point) << c.by;
        EXPECT_EQ((Point{100 + px, 7 + px}),
                  (Point{HouseScene.annotations[1].left, HouseScene.annotations[1].top}))
            << c.by;
        EXPECT_EQ((Point{200 + px, 200 + px}),
                  (Point{HouseScene.arrows[1].startX, HouseScene.arrows[1].startY}))
            << c.by;
        EXPECT_EQ((Point{300 + px, 300 + px}), HouseScene.penDrawings[1].strokes[1].points[1]) << c.by;
        EXPECT_EQ(c.cells != 0 ? 1 : 0, Steps()) << c.by;
        EXPECT_EQ(0, g.panning);
        EXPECT_EQ(0, g.panOffset.x);
        EXPECT_EQ(0, analyses);
    }
}

// The whole scene moves as one up to where the first thing would leave the reach a file can
// hold. An item at the far end of the integers (as a file could hold it before the reader
// checked positions) made the drop overflow; it now moves only back towards the reach, and the
// step is refused while the item still lies beyond it (the scene's history began with it).
TEST_F(HouseDrag, TheWholeSceneStopsAtTheReach) {
    for (const int32_t x : {-kGridReach + 2, INT32_MIN}) {
        SCOPED_TRACE(x);
        HouseScene = Scene{};
        Add("开关", 5, x, 4);
        Add("开关", 5, 10, 4);
        Arrow arrow;
        arrow.startX = 200;
        HouseScene.arrows.Append(arrow);
        HouseEditor().RestartHistory();
        Use(ToolId::Select);
        const Point from = Node(14, 14, 5, 5);
        Press(from);
        Move(from.x - 150, from.y);
        Release(from.x - 150, from.y);  // five cells to the left
        const int moved = x == INT32_MIN ? 0 : -2;
        ASSERT_EQ(HouseScene.components.Count(), 2);
        EXPECT_EQ(HouseScene.components[1].x, x + moved);
        EXPECT_EQ(HouseScene.components[2].x, 10 + moved);
        EXPECT_EQ(HouseScene.arrows[1].startX, 200 + 30 * moved);
        EXPECT_EQ(Steps(), moved != 0 ? 2 : 1);
        Press(from);
        Move(from.x + 60, from.y);
        Release(from.x + 60, from.y);  // and two to the right
        ASSERT_EQ(HouseScene.components.Count(), 2);
        EXPECT_EQ(HouseScene.components[1].x, x == INT32_MIN ? x : x + moved + 2);
    }
}

// A stroke grabbed where it crosses the canvas moves its far points no further out than they lie
// (one at the end of the integers overflowed), and the rest by the drag, as it follows the
// pointer. Dropped with a point still beyond the reach (the scene's history began with it), the
// step is refused and the stroke goes back.
TEST_F(HouseDrag, ADraggedStrokeKeepsItsFarPointsInRange) {
    PenDrawing d;
    d.strokes.Append(PenStroke{});
    d.strokes[1].points.Append({100, 250});
    d.strokes[1].points.Append({INT32_MAX - 3, 250});
    d.strokes[1].points.Append({kCanvasReach - 3, 250});
    HouseScene.penDrawings.Append(d);
    HouseEditor().RestartHistory();
    const Point o{HouseGrid().left, HouseGrid().top};
    Use(ToolId::Select);
    Press(o.x + 100, o.y + 250);
    Move(o.x + 107, o.y + 250);
    ASSERT_EQ(HouseScene.penDrawings.Count(), 1);
    EXPECT_EQ(HouseScene.penDrawings[1].strokes[1].points[1], (Point{107, 250}));
    EXPECT_EQ(HouseScene.penDrawings[1].strokes[1].points[2], (Point{INT32_MAX - 3, 250}));
    EXPECT_EQ(HouseScene.penDrawings[1].strokes[1].points[3], (Point{kCanvasReach, 250}));
    Release(o.x + 107, o.y + 250);
    ASSERT_EQ(HouseScene.penDrawings.Count(), 1);
    EXPECT_TRUE(HouseScene.penDrawings[1] == d);
    EXPECT_EQ(Steps(), 1);
}

// An arrow or annotation that reaches onto the canvas from near the reach (as a file may hold
// it) is dragged no further out than the reach: a plain sum left it where the reader refuses it,
// so the scene saved would not open again.
TEST_F(HouseDrag, ADraggedArrowOrAnnotationStopsAtTheReach) {
    Arrow arrow;
    arrow.startX = kCanvasReach - 3;
    arrow.startY = 100;
    arrow.dx = -(kCanvasReach - 3) + 150;  // the shaft runs onto the canvas, to 150
    HouseScene.arrows.Append(arrow);
    Annotation a;
    a.left = -(kCanvasReach - 3);
    a.top = 200;
    a.width = kCanvasReach;  // the box ends at 3, on the canvas
    a.height = 20;
    a.text = "x";
    HouseScene.annotations.Append(a);
    const Point o{HouseGrid().left, HouseGrid().top};
    Use(ToolId::Select);
    Drag({o.x + 200, o.y + 100}, {7, 0});
    EXPECT_EQ(HouseScene.arrows[1].startX, kCanvasReach);
    Drag({o.x + 1, o.y + 210}, {-7, 0});
    EXPECT_EQ(HouseScene.annotations[1].left, -kCanvasReach);
    // Back towards the origin they move by the whole drag.
    Drag({o.x + 200, o.y + 100}, {-5, 0});
    EXPECT_EQ(HouseScene.arrows[1].startX, kCanvasReach - 5);
}

TEST_F(HouseDrag, DrawnItemsMoveByPixelsAndEachMoveIsOneUndoStep) {
    Arrow arrow;
    arrow.startX = 100;
    arrow.startY = 100;
    arrow.dx = 60;
    HouseScene.arrows.Append(arrow);
    Annotation a;
    a.left = 300;
    a.top = 100;
    a.width = 40;
    a.height = 20;
    a.text = "x";
    HouseScene.annotations.Append(a);
    PenDrawing d;
    d.strokes.Append(PenStroke{});
    d.strokes[1].points.Append({100, 250});
    d.strokes[1].points.Append({160, 250});
    HouseScene.penDrawings.Append(d);
    // A switch lies under the stroke: the stroke is grabbed first.
    Add("开关", 5, 3, 7);
    const Point o{HouseGrid().left, HouseGrid().top};
    Use(ToolId::Select);

    Drag({o.x + 130, o.y + 100}, {7, -3});
    EXPECT_EQ((Point{107, 97}), (Point{HouseScene.arrows[1].startX, HouseScene.arrows[1].startY}));
    EXPECT_EQ(1, Steps());

    Drag({o.x + 310, o.y + 110}, {-5, 4});
    EXPECT_EQ((Point{295, 104}), (Point{HouseScene.annotations[1].left, HouseScene.annotations[1].top}));
    EXPECT_EQ(2, Steps());

    // Dragged away and back to the press point, the stroke stands exactly where it stood and the
    // drop is no undo step.
    Press(o.x + 130, o.y + 252);
    Move(o.x + 150, o.y + 262);
    EXPECT_EQ((Point{120, 260}), HouseScene.penDrawings[1].strokes[1].points[1]);
    Move(o.x + 130, o.y + 252);
    Release(o.x + 130, o.y + 252);
    EXPECT_EQ((Point{100, 250}), HouseScene.penDrawings[1].strokes[1].points[1]);
    EXPECT_EQ(2, Steps());
    // Dropped elsewhere, the move is one undo step of its own.
    Press(o.x + 130, o.y + 252);
    Move(o.x + 140, o.y + 252);
    Release(o.x + 140, o.y + 252);
    EXPECT_EQ((Point{110, 250}), HouseScene.penDrawings[1].strokes[1].points[1]);
    EXPECT_EQ((Point{170, 250}), HouseScene.penDrawings[1].strokes[1].points[2]);
    EXPECT_EQ(3, Steps());
    EXPECT_EQ(0, HouseSelectedComponent);
    EXPECT_EQ(0, g.drawingMoved);
    EXPECT_EQ(0, g.dragDrawingIndex);
}

}  // namespace
