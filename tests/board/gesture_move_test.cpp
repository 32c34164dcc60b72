// The mouse moving over the board: the arrow being drawn, the pen stroke by line mode, the wire's
// rubber band, the select tool's drags and the pan.
#include <string>
#include <vector>

#include "gesture_fixture.h"

namespace {

constexpr int kWidth = kBoardFormWidth, kHeight = kBoardFormHeight;

TEST_F(BoardGestureTest, ArrowShowsFromTwoPixelsAndIsStoredInTheMargin) {
    Tool("箭头");
    PressTool({200, 200});
    Move({201, 201});
    EXPECT_EQ(g.arrowInProgress, 0);
    Move({202, 200});
    EXPECT_EQ(g.arrowInProgress, 1);
    EXPECT_EQ(g.arrowEnd, (Point{202, 200}));
    Release({300, 250});
    ASSERT_EQ(BoardScene.arrows.Count(), 1);
    EXPECT_EQ(BoardScene.arrows[1].startX, 200 - kLeft);
    EXPECT_EQ(BoardScene.arrows[1].startY, 200 - kTop);
    EXPECT_EQ(BoardScene.arrows[1].dx, 100);
    EXPECT_EQ(BoardScene.arrows[1].dy, 50);
    EXPECT_EQ(Snapshots(), 1);

    // A release after a wobble of one pixel stores nothing.
    PressTool({200, 200});
    Move({201, 199});
    Release({201, 199});
    EXPECT_EQ(BoardScene.arrows.Count(), 1);

    // The margin is 14 pixels deep on every side.
    const struct {
        Point at;
        bool stored;
    } margins[] = {{{14, 200}, true},           {{15, 200}, false},          {{kWidth - 14, 200}, true},
                   {{kWidth - 15, 200}, false}, {{200, 14}, true},           {{200, 15}, false},
                   {{200, kHeight - 14}, true}, {{200, kHeight - 15}, false}};
    for (const auto& m : margins) {
        SCOPED_TRACE(std::to_string(m.at.x) + "," + std::to_string(m.at.y));
        BoardScene.arrows.Clear();
        BoardUndoStack.Clear();
        PressTool({200, 200});
        Move(m.at);
        EXPECT_EQ(BoardScene.arrows.Count(), m.stored ? 1 : 0);
        EXPECT_EQ(g.leftButtonDown, m.stored ? 0 : 1);
        if (m.stored) {
            EXPECT_EQ(BoardScene.arrows[1].dx, m.at.x - 200);
        }
        // Back inside nothing is drawn, and the release adds no second arrow.
        Record();
        Move({200, 300});
        if (m.stored) {
            EXPECT_EQ(WholeRedraws(), 0);
        }
        Release({200, 300});
        EXPECT_EQ(BoardScene.arrows.Count(), 1);
        EXPECT_EQ(Snapshots(), 1);
    }
}

TEST_F(BoardGestureTest, RubberBandRunsAlongTheLongerWayATieGoingHorizontal) {
    Tool("导线");
    BeginWire({{2, 3}});
    g.wireDraft.colour = 0x0000FF;
    const Point anchor = Node(2, 3);
    std::vector<std::string> frontLog;
    front.SetRecorder(&frontLog);
    const struct {
        int dx, dy;
        std::string line;
    } cases[] = {
        {40, 40, "Line(100,131,140,131)"},  // a tie: horizontal
        {39, 40, "Line(100,131,100,171)"},  // vertical
        {-50, 10, "Line(100,131,50,131)"}, {-3, -70, "Line(100,131,100,61)"},
        {25, 0, "Line(100,131,125,131)"},  // on the anchor's row: to the pointer itself
        {0, -7, "Line(100,131,100,124)"},
    };
    for (const auto& c : cases) {
        frontLog.clear();
        Move({anchor.x + c.dx, anchor.y + c.dy});
        // After the redraw's copy, on the front canvas only.
        ASSERT_GE(frontLog.size(), 2u);
        EXPECT_EQ(frontLog.back(), c.line);
        EXPECT_EQ(frontLog[frontLog.size() - 2], "SetPen(0,2,255)");
    }
    front.SetRecorder(nullptr);
    Record();
    Move({anchor.x + 40, anchor.y + 40});
    EXPECT_EQ(Count("Line(100,131,140,131)"), 0);
    EXPECT_EQ(BoardScene.wires.Count(), 0);
}

TEST_F(BoardGestureTest, PenStrokeByLineMode) {
    Tool("画笔");
    BoardEditor().settings->colour = 0x00FF00;
    const Point path[] = {{130, 160}, {170, 120}, {170, 120}};
    const struct {
        const char* mode;
        std::vector<Point> points;  // from the grid's origin
    } modes[] = {
        {"自由曲线", {{60, 59}, {90, 119}, {130, 79}, {130, 79}}},  // every move adds a point
        {"自由直线", {{60, 59}, {130, 79}}},
        {"垂直线", {{60, 59}, {60, 79}}},
        {"水平线", {{60, 59}, {130, 59}}},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        BoardScene.penDrawings.Clear();
        g.lastDrawingIndex = 0;
        BoardEditor().settings->lineMode = m.mode;
        PressTool({100, 100});
        for (const Point& p : path) Move(p);
        Release(path[2]);
        ASSERT_EQ(BoardScene.penDrawings.Count(), 1);
        ASSERT_EQ(BoardScene.penDrawings[1].strokes.Count(), 1);
        const PenStroke& s = BoardScene.penDrawings[1].strokes[1];
        EXPECT_EQ(s.colour, 0x00FF00);
        ASSERT_EQ(s.points.Count(), static_cast<int>(m.points.size()));
        for (int i = 1; i <= s.points.Count(); ++i)
            EXPECT_EQ(s.points[i], m.points[static_cast<size_t>(i - 1)]);
    }
}

TEST_F(BoardGestureTest, PenDrawingDraggedAwayAndBackStandsWhereItStood) {
    PenStroke s;
    s.points = List<Point>{{100, 100}, {140, 120}, {150, 90}};
    PenDrawing d;
    d.strokes.Append(s);
    s.points = List<Point>{{10, 10}, {20, 10}};
    d.strokes.Append(s);
    BoardScene.penDrawings.Append(d);
    const PenDrawing before = BoardScene.penDrawings[1];
    Tool("");
    const Point on{kLeft + 100, kTop + 100};
    Grab(on);
    ASSERT_EQ(g.dragDrawingIndex, 1);
    Move({on.x + 37, on.y - 11});
    EXPECT_EQ(BoardScene.penDrawings[1].strokes[1].points[2], (Point{177, 109}));
    EXPECT_EQ(BoardScene.penDrawings[1].strokes[2].points[1], (Point{47, -1}));
    Move({on.x + 5, on.y + 300});
    Move(on);
    Release(on);
    EXPECT_EQ(BoardScene.penDrawings[1], before);
    EXPECT_EQ(Snapshots(), 0);
    EXPECT_EQ(g.dragDrawingIndex, 0);
}

TEST_F(BoardGestureTest, ComponentDragDetachesOnTheFirstMoveAndShowsBothEnds) {
    BoardWireSerial = 1;
    AddComponent("变阻器", 38, 4, 4);
    AddWire({{6, 5}, {9, 5}});  // at the "右∨" post of 38
    Attach(1);
    ASSERT_TRUE(Joined({6, 5}, "变阻器1右∨"));
    const Scene still = BoardScene;
    Tool("");
    // A press and a release leave it alone.
    Grab(Node(5, 5));
    Release(Node(5, 5));
    EXPECT_EQ(BoardScene, still);
    EXPECT_EQ(BoardSelectedComponent, 1);
    // The first move takes it out of its junctions and gives it its full symbol.
    Grab(Node(5, 5));
    Move({Node(5, 5).x + 7, Node(5, 5).y + 3});
    EXPECT_FALSE(Joined({6, 5}, "变阻器1右∨"));
    EXPECT_EQ(BoardScene.components[1].glyph, 29);
    EXPECT_EQ(BoardScene.components[1].x, 4);
    EXPECT_EQ(g.dragPosition, (Point{Node(4, 4).x + 7, Node(4, 4).y + 3}));
    Move({Node(5, 5).x + 400, Node(5, 5).y - 300});  // followed beyond the canvas
    EXPECT_EQ(g.dragPosition, (Point{Node(4, 4).x + 400, Node(4, 4).y - 300}));
}

TEST_F(BoardGestureTest, MovesWithTheButtonUpChangeNothing) {
    AddComponent("电灯", 21, 4, 4);
    Tool("");
    Record();
    Move(Node(5, 5));
    Move({10, 10});
    EXPECT_TRUE(log.empty());
    // With the arrow tool and no arrow begun neither.
    Tool("箭头");
    Move(Node(2, 2));
    EXPECT_TRUE(log.empty());
}

TEST_F(BoardGestureTest, PanFollowsThePointerAndStoresNothingUntilTheRelease) {
    AddComponent("电灯", 21, 4, 4);
    const Scene before = BoardScene;
    Tool("");
    Grab({300, 300});
    Record();
    Move({333, 271});
    EXPECT_EQ(g.panning, 1);
    EXPECT_EQ(g.panOffset, (Point{33, -29}));
    EXPECT_EQ(BoardScene, before);
    // The lamp is drawn shifted.
    EXPECT_EQ(Count("DrawPictureTransparent(" + std::to_string(Node(4, 4).x + 1 + 33) + "," +
                    std::to_string(Node(4, 4).y + 1 - 29) + ","),
              1);
}

}  // namespace
