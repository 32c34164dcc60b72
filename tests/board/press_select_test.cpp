// The press's shared first steps, the select tool's grabs and the presses of the annotation,
// arrow and pen tools.
#include "press_fixture.h"

namespace {

// A pen stroke through canvas pixel p (stored from the grid's origin).
PenDrawing StrokeThrough(Point p, const GridGeometry& g) {
    PenStroke s;
    s.points = List<Point>{{p.x - g.left - 20, p.y - g.top}, {p.x - g.left + 20, p.y - g.top}};
    PenDrawing d;
    d.strokes.Append(s);
    return d;
}

}  // namespace

// Over one pixel lie a pen stroke, an arrow, an annotation and a component; each press takes
// the topmost item left, and only the component is selected and shown.
TEST_F(BoardPressTest, SelectGrabsDrawingThenArrowThenAnnotationThenComponent) {
    const GridGeometry g = Grid();
    AddComponent("电阻", 25, 3, 4);
    const Point p = BlockCentre(3, 4);
    BoardScene.penDrawings.Append(StrokeThrough(p, g));
    Arrow a;
    a.startX = p.x - g.left - 20;
    a.startY = p.y - g.top;
    a.dx = 40;
    BoardScene.arrows.Append(a);
    Annotation n;
    n.left = p.x - g.left - 10;
    n.top = p.y - g.top - 10;
    n.width = n.height = 20;
    BoardScene.annotations.Append(n);
    BoardSelectedComponent = 0;
    Tool("");
    G().dragOrigin = {-7, -7};

    Press(p);
    EXPECT_EQ(G().dragDrawingIndex, 1);
    EXPECT_EQ(G().dragDrawing, BoardScene.penDrawings[1]);
    EXPECT_EQ(G().dragOrigin, (Point{-7, -7}));
    EXPECT_EQ(G().leftButtonDown, 1);
    EXPECT_EQ(page, 0);

    for (const char* item : {"arrow", "annotation", "component"}) {
        SCOPED_TRACE(item);
        LetGo();
        if (std::string(item) == "arrow") BoardScene.penDrawings.Clear();
        if (std::string(item) == "annotation") BoardScene.arrows.Clear();
        if (std::string(item) == "component") BoardScene.annotations.Clear();
        Press(p);
        EXPECT_EQ(G().dragArrowIndex, std::string(item) == "arrow" ? 1 : 0);
        EXPECT_EQ(G().dragAnnotationIndex, std::string(item) == "annotation" ? 1 : 0);
        EXPECT_EQ(BG().grabbedComponent, std::string(item) == "component" ? 1 : 0);
    }
    // Arrows and annotations keep their press-time place as they are stored, which the shared
    // drags shift; a component's is the canvas pixel of its block's top-left corner.
    EXPECT_EQ(G().dragOrigin, (Point{g.left + 90, g.top + 120}));
    EXPECT_EQ(BoardSelectedComponent, 1);
    EXPECT_EQ(shown, std::vector<int>{1});
    EXPECT_TRUE(BoardUndoStack.IsEmpty());
}

TEST_F(BoardPressTest, SelectWithAGrabStillRecordedOrOnNothingSelectsNothing) {
    AddComponent("电阻", 25, 3, 4);
    BoardSelectedComponent = 0;
    Tool("");
    G().dragArrowIndex = 1;  // its release never reached the canvas
    Press(BlockCentre(3, 4));
    EXPECT_EQ(BG().grabbedComponent, 0);
    EXPECT_EQ(BoardSelectedComponent, 0);
    EXPECT_EQ(G().leftButtonDown, 1);
    EXPECT_EQ(page, 0);
    EXPECT_TRUE(shown.empty());

    // Empty canvas: the selection stays, the grabs are cleared, nothing is drawn.
    LetGo();
    BoardSelectedComponent = 1;
    Record();
    Press(Node(12, 10));
    EXPECT_EQ(BoardSelectedComponent, 1);
    EXPECT_EQ(G().dragArrowIndex + G().dragAnnotationIndex + BG().grabbedComponent, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(shown.empty());
}

// Every press first turns typed text into an annotation and keeps its point; the annotation
// tool then opens an empty box half a line above the point, truncated toward zero.
TEST_F(BoardPressTest, EveryPressCommitsTheBoxAndTheAnnotationToolReopensIt) {
    BoardEditor().settings->annotationLineHeight = 15;
    BoardEditor().settings->annotationCharWidth = 12;
    boxVisible = true;
    boxText = "电压";
    boxBounds = {100, 100, 40, 23};
    G().annotationEditing = 1;
    PressWith("删除元素", Node(12, 10));
    EXPECT_EQ(BoardScene.annotations.Count(), 1);
    EXPECT_FALSE(boxVisible);
    EXPECT_EQ(boxText, "");
    EXPECT_EQ(G().annotationEditing, 0);
    EXPECT_EQ(G().arrowStart, Node(12, 10));
    EXPECT_EQ(BoardUndoStack.Count(), 1);

    struct Case {
        int y, top;
    };
    for (const Case c : {Case{100, 92}, Case{3, -4}}) {
        SCOPED_TRACE(c.y);
        PressWith("注释", {70, c.y});
        EXPECT_TRUE(boxVisible);
        EXPECT_EQ(boxText, "");
        EXPECT_EQ(boxBounds.left, 70);
        EXPECT_EQ(boxBounds.top, c.top);
        EXPECT_EQ(boxBounds.width, 12);
        EXPECT_EQ(boxBounds.height, 23);
        EXPECT_EQ(G().annotationEditing, 1);
        EXPECT_EQ(page, 1);
    }
    // The box held nothing, so the last press added no annotation.
    EXPECT_EQ(BoardScene.annotations.Count(), 1);
}

TEST_F(BoardPressTest, ArrowAndPenPressesArmTheirGestures) {
    PressWith("箭头", {200, 150});
    EXPECT_EQ(page, 2);
    EXPECT_EQ(G().leftButtonDown, 1);
    EXPECT_EQ(G().arrowStart, (Point{200, 150}));
    EXPECT_TRUE(BoardScene.arrows.IsEmpty());

    const GridGeometry g = Grid();
    BoardEditor().settings->colour = 0xff;
    BoardEditor().settings->penWidth = 5;
    uptime = 4242;
    PressWith("画笔", {g.left + 9, g.top + 9});
    BoardEditor().settings->colour = 0xff00;
    BoardEditor().settings->penWidth = 2;
    uptime = 5000;
    // A press while a stroke is unfinished starts it afresh; points may lie left of or above the grid.
    // The side panel stays on the page the user turned to.
    page = 1;
    PressWith("画笔", {g.left + 5, g.top - 3});
    EXPECT_EQ(page, 1);
    EXPECT_EQ(G().strokeInProgress, 1);
    EXPECT_EQ(G().strokePressTime, 5000);
    EXPECT_EQ(G().strokeDraft.points, (List<Point>{{5, -3}}));
    EXPECT_EQ(G().strokeDraft.colour, 0xff00);
    EXPECT_EQ(G().strokeDraft.width, 2);
    EXPECT_TRUE(BoardScene.penDrawings.IsEmpty());
}
