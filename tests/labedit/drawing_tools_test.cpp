#include <gtest/gtest.h>

#include "lab_fixture.h"
#include "labedit/lab_tools.h"

namespace {

class DrawingTools : public LabTest {
  protected:
    void SetUp() override {
        LabTest::SetUp();
        LabEditor().canvasSize = [] { return Point{621, 502}; };
        LabEditor().drawOverPicture = [this](const List<Point>& points, int width, int32_t colour) {
            drawnOver.push_back({points, colour, width});
        };
    }
    void Press(int x, int y) { OnLabCanvasLeftPressed(x, y, 0); }
    // The canvas's move offers the event to the tools in table order once its own steps are done.
    void Move(int x, int y) { DispatchGesture(LabEditor(), &CanvasTool::move, CanvasEvent{x, y, 0, 0}); }
    void Release(int x, int y) { OnLabCanvasLeftReleased(x, y, 0); }

    std::vector<PenStroke> drawnOver;
};

using PenTool = DrawingTools;

TEST_F(PenTool, StrokeJoinsTheLastDrawingWhenPressedWithin1500ms) {
    struct Case {
        int64_t gap;      // from the last release to this press
        int lastDrawing;  // the drawing the last stroke joined, as the release left it
        int drawings;     // afterwards
    };
    const Case cases[] = {
        {1500, 1, 1},
        {1501, 1, 2},
        {0, 0, 2},  // no drawing to join (after a clear, an undo, a delete)
        {0, 7, 2},  // an index past the list starts a new drawing instead of failing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        LabScene.penDrawings.Clear();
        LabUndoStack.Clear();
        SetToolWord(LabToolSettings, "画笔");
        Press(10, 10);
        Release(10, 10);
        ASSERT_EQ(LabScene.penDrawings.Count(), 1);
        EXPECT_EQ(LabGesture.lastDrawingIndex, 1);
        LabGesture.lastDrawingIndex = c.lastDrawing;
        LabGesture.strokeReleaseTime = 100000;

        Press(20, 20);
        LabGesture.strokePressTime = LabGesture.strokeReleaseTime + c.gap;
        Release(20, 20);

        EXPECT_EQ(LabScene.penDrawings.Count(), c.drawings);
        EXPECT_EQ(LabScene.penDrawings.Last().strokes.Last().points, (List<Point>{{20, 20}}));
        EXPECT_EQ(LabGesture.lastDrawingIndex, c.drawings == 1 ? 1 : LabScene.penDrawings.Count());
        EXPECT_EQ(LabUndoStack.Count(), 2);  // one per release
        EXPECT_EQ(LabGesture.strokeInProgress, 0);
        EXPECT_EQ(LabGesture.leftButtonDown, 0);
    }
}

// An undo ends the drawing: a stroke pressed right after it starts a drawing of its own even
// where the drawing it would have joined is still there.
TEST_F(PenTool, AStrokeSoonAfterAnUndoStartsANewDrawing) {
    SetToolWord(LabToolSettings, "画笔");
    auto stroke = [this](int at) {
        Press(at, at);
        LabGesture.strokePressTime = LabGesture.strokeReleaseTime + 100;
        Release(at, at);
    };
    stroke(10);
    stroke(20);
    ASSERT_EQ(LabScene.penDrawings.Count(), 1);
    ASSERT_EQ(LabScene.penDrawings[1].strokes.Count(), 2);
    LabEditor().UndoStep();
    ASSERT_EQ(LabScene.penDrawings.Count(), 1);
    ASSERT_EQ(LabScene.penDrawings[1].strokes.Count(), 1);

    stroke(30);
    ASSERT_EQ(LabScene.penDrawings.Count(), 2);
    EXPECT_EQ(LabScene.penDrawings[1].strokes.Count(), 1);
    EXPECT_EQ(LabScene.penDrawings[2].strokes.Last().points, (List<Point>{{30, 30}}));
    EXPECT_EQ(LabGesture.lastDrawingIndex, 2);
}

TEST_F(PenTool, LineModesShapeTheStroke) {
    struct Case {
        const char* mode;
        List<Point> points;
        int redraws;  // the straight modes move a line; the free curve draws over the picture
    };
    const Case cases[] = {
        {"自由曲线", {{10, 10}, {100, 50}, {130, 80}}, 0},
        {"自由直线", {{10, 10}, {130, 80}}, 2},
        {"垂直线", {{10, 10}, {10, 80}}, 2},
        {"水平线", {{10, 10}, {130, 10}}, 2},
        {"其他", {{10, 10}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SetToolWord(LabToolSettings, "画笔");
        LabToolSettings.lineMode = c.mode;
        LabToolSettings.colour = 0x00FF00;
        LabToolSettings.penWidth = 6;
        rec.redraws.clear();
        drawnOver.clear();
        Press(10, 10);
        Move(100, 50);
        Move(130, 80);
        EXPECT_EQ(LabGesture.strokeDraft.points, c.points);
        EXPECT_EQ(static_cast<int>(rec.redraws.size()), c.redraws);
        EXPECT_EQ(drawnOver.size(), c.redraws == 0 && c.points.Count() > 1 ? 2u : 0u);
        Release(130, 80);
        const PenStroke& kept = LabScene.penDrawings.Last().strokes.Last();
        EXPECT_EQ(kept.points, c.points);
        EXPECT_EQ(kept.colour, 0x00FF00);
        EXPECT_EQ(kept.width, 6);
    }
}

using ArrowTool = DrawingTools;

TEST_F(ArrowTool, ArrowNeedsAMoveOfTwoPixels) {
    SetToolWord(LabToolSettings, "箭头");
    LabToolSettings.arrowKind = 1;
    LabToolSettings.arrowHeadLength = 20;
    LabToolSettings.arrowShaftWidth = 4;
    LabToolSettings.colour = 0x0000FF;

    Press(100, 100);
    EXPECT_EQ(rec.page, 2);
    Move(101, 99);  // a wobble
    Release(101, 99);
    EXPECT_TRUE(LabScene.arrows.IsEmpty());
    EXPECT_EQ(LabUndoStack.Count(), 0);

    Press(100, 100);
    Move(100, 102);
    EXPECT_EQ(LabGesture.arrowInProgress, 1);
    Move(160, 130);
    EXPECT_EQ(LabGesture.arrowEnd, (Point{160, 130}));
    Release(170, 140);
    ASSERT_EQ(LabScene.arrows.Count(), 1);
    EXPECT_EQ(LabScene.arrows[1], (Arrow{1, 0x0000FF, 20, 4, 100, 100, 70, 40}));
    EXPECT_EQ(LabGesture.arrowStart, (Point{}));
    EXPECT_EQ(LabGesture.arrowInProgress, 0);
    EXPECT_EQ(LabUndoStack.Count(), 1);
}

TEST_F(ArrowTool, ArrowReachingTheCanvasEdgeEndsThere) {
    const Point edges[] = {{14, 200}, {300, 14}, {607, 200}, {300, 488}};
    for (const Point& edge : edges) {
        SCOPED_TRACE(testing::Message() << edge.x << "," << edge.y);
        LabScene.arrows.Clear();
        LabUndoStack.Clear();
        SetToolWord(LabToolSettings, "箭头");
        Press(300, 200);
        Move(310, 210);
        EXPECT_TRUE(LabScene.arrows.IsEmpty());
        Move(edge.x, edge.y);
        ASSERT_EQ(LabScene.arrows.Count(), 1);
        EXPECT_EQ(LabScene.arrows[1].dx, edge.x - 300);
        EXPECT_EQ(LabScene.arrows[1].dy, edge.y - 200);
        EXPECT_EQ(LabGesture.leftButtonDown, 0);
        // The rest of the gesture does nothing.
        Move(200, 200);
        Release(200, 200);
        EXPECT_EQ(LabScene.arrows.Count(), 1);
        EXPECT_EQ(LabUndoStack.Count(), 1);
    }
    // One pixel inside the band is not the edge.
    LabScene.arrows.Clear();
    Press(300, 200);
    Move(15, 487);
    EXPECT_TRUE(LabScene.arrows.IsEmpty());
    Move(606, 15);
    EXPECT_TRUE(LabScene.arrows.IsEmpty());
}

TEST_F(DrawingTools, AnnotationBoxOpensAtThePressAndTheNextPressKeepsIt) {
    SetToolWord(LabToolSettings, "注释");
    LabToolSettings.annotationCharWidth = 30;
    LabToolSettings.annotationLineHeight = 15;
    LabToolSettings.colour = 0x0000FF;
    rec.boxCaret = {3, 2};

    Press(100, 50);
    EXPECT_EQ(rec.page, 1);
    EXPECT_TRUE(rec.boxVisible);
    EXPECT_EQ(rec.boxText, "");
    EXPECT_EQ(rec.boxColour, 0x0000FF);
    // Left edge at the press, the first line's middle about there; as wide as the margin and
    // one line high.
    EXPECT_EQ(rec.boxBounds.left, 100);
    EXPECT_EQ(rec.boxBounds.top, 42);
    EXPECT_EQ(rec.boxBounds.width, 30);
    EXPECT_EQ(rec.boxBounds.height, 23);
    EXPECT_EQ(LabGesture.annotationEditing, 1);
    EXPECT_EQ(LabGesture.annotationOffset, (Point{3, 2}));

    rec.boxText = "注释";
    Press(5, 3);
    ASSERT_EQ(LabScene.annotations.Count(), 1);
    EXPECT_EQ(LabScene.annotations[1].left, 103);
    EXPECT_EQ(LabScene.annotations[1].text, "注释");
    EXPECT_TRUE(rec.boxVisible);
    EXPECT_EQ(rec.boxBounds.top, -4);  // 3 − 7.5, toward zero
}

using LeftRelease = DrawingTools;

TEST_F(LeftRelease, EveryReleaseEndsTheSlidersAndEmptiesTheFollowLists) {
    int seenButton = -1;
    bool listsEmptyWhenServed = false;
    int selectReleases = 0;
    LabEditor().Row(ToolId::Select)->release = [&](EditorContext&, const CanvasEvent&) {
        ++selectReleases;
        seenButton = LabGesture.leftButtonDown;
        listsEmptyWhenServed = LabGesture.leadWiresA.IsEmpty() && LabGesture.leadWiresB.IsEmpty() &&
                               LabGesture.leadWiresC.IsEmpty();
        return true;
    };
    for (const char* tool : {"", "画笔"}) {
        SCOPED_TRACE(tool);
        SetToolWord(LabToolSettings, tool);
        Press(50, 50);
        LabGesture.leftButtonDown = 1;
        LabGesture.leadsStale = LabGesture.rheostatSliding = LabGesture.benchSlider1Sliding =
            LabGesture.benchSlider2Sliding = 1;
        LabGesture.leadWiresA = LabGesture.leadWiresB = LabGesture.leadWiresC = {TestLead{1, {}, "a", "b"}};
        selectReleases = 0;
        Release(60, 60);
        EXPECT_EQ(LabGesture.leftButtonDown, 0);
        EXPECT_EQ(LabGesture.leadsStale + LabGesture.rheostatSliding + LabGesture.benchSlider1Sliding +
                      LabGesture.benchSlider2Sliding,
                  0);
        EXPECT_TRUE(LabGesture.leadWiresA.IsEmpty() && LabGesture.leadWiresB.IsEmpty() &&
                    LabGesture.leadWiresC.IsEmpty());
    }
    // The select tool's release saw the button as it was; with the pen, the stroke was served
    // first and the select tool was not asked.
    EXPECT_EQ(seenButton, 1);
    EXPECT_TRUE(listsEmptyWhenServed);
    EXPECT_EQ(selectReleases, 0);
    EXPECT_EQ(LabScene.penDrawings.Count(), 1);
}

TEST(RemovePathPoints, EveryPointInTheSquareGoesTheRestKeepTheirOrder) {
    const List<Point> path = {{0, 0}, {10, 0}, {20, 0}, {30, 10}, {31, 0}, {100, 100}, {20, -10}};
    struct Case {
        int x, y, h;
        List<Point> left;
    };
    const Case cases[] = {
        {20, 0, 10, {{0, 0}, {31, 0}, {100, 100}}},  // edges included
        {500, 500, 10, path},
        // A wire end pulled back this far leaves fewer than two points, or none.
        {50, 50, 50, {{20, -10}}},
        {50, 50, 60, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " h " << c.h);
        List<Point> points = path;
        RemovePathPointsNear(points, c.x, c.y, c.h);
        EXPECT_EQ(points, c.left);
    }
}

}  // namespace
