// New arrows and pen strokes, the wire's rubber band, the test pen's lamp and the hint box.
#include "canvas3_fixture.h"
#include "house/house_finding.h"
#include "house/house_terminals.h"
#include "house_window_fixture.h"
#include "model/scene.h"

namespace {

using HouseDraw = HouseGestureTest;

// The press only notes the start point; the arrow begins once a move lies 2 pixels away. (201,
// 201) is one pixel off on both axes and is not enough, so the two offsets are not added up, while
// (200, 202) is enough.
TEST_F(HouseDraw, AnArrowStartsTwoPixelsOutAndIsStoredFromTheGridOrigin) {
    Use(ToolId::Arrow);
    Press(200, 200);
    Move(201, 201);
    EXPECT_EQ(0, g.arrowInProgress);
    Move(200, 202);
    EXPECT_EQ(1, g.arrowInProgress);
    // Once begun, the arrow is not dropped for ending where it started: the release stores it with
    // zero length and as one undo step.
    Release(200, 200);  // back at the press point
    ASSERT_EQ(1, HouseScene.arrows.Count());
    const Arrow& a = HouseScene.arrows[1];
    EXPECT_EQ((Point{200 - HouseGrid().left, 200 - HouseGrid().top}), (Point{a.startX, a.startY}));
    EXPECT_EQ((Point{0, 0}), (Point{a.dx, a.dy}));
    EXPECT_EQ(1, Steps());

    // A press and release without a move of 2 pixels stores nothing.
    Press(300, 300);
    // One pixel off on each axis again, so no arrow begins and the count stays at the one stored
    // above.
    Move(301, 299);
    Release(301, 299);
    EXPECT_EQ(1, HouseScene.arrows.Count());
}

// On a canvas 800 pixels wide the pointer may go as far as x = 15 and x = 785 with the arrow still
// in progress. One pixel further, at 14 or 786, the move itself ends the arrow.
TEST_F(HouseDraw, AnArrowReachingTheMarginEndsThere) {
    platform::Canvas wide{800, 400};
    HouseView().frontCanvas = &wide;
    Use(ToolId::Arrow);
    for (int x : {15, 785}) {
        Press(400, 200);
        Move(x, 200);
        EXPECT_EQ(1, g.arrowInProgress) << x;
        Release(x, 200);
    }
    EXPECT_EQ(2, Steps());
    for (int x : {14, 786}) {
        // The loop above left two arrows and two undo steps. Both are cleared on each pass so that
        // index 1 and the counts of 1 speak of this pass alone.
        HouseScene.arrows.Clear();
        HouseUndoStack.Clear();
        Press(400, 200);
        Move(x, 200);
        // No release has come yet: the move has already stored the arrow and its undo step, with
        // the pointer's own x as the end, so dx is -386 or 386.
        EXPECT_EQ(0, g.arrowInProgress) << x;
        ASSERT_EQ(1, HouseScene.arrows.Count()) << x;
        EXPECT_EQ(x - 400, HouseScene.arrows[1].dx);
        EXPECT_EQ(1, Steps());
        // Held on, the gesture is over: later moves and the release add nothing.
        Move(400, 300);
        Release(400, 300);
        EXPECT_EQ(1, HouseScene.arrows.Count()) << x;
        EXPECT_EQ(1, Steps());
    }
    // The canvas made here is a local, so the view must not keep its address after the test ends.
    HouseView().frontCanvas = &front;
}

TEST_F(HouseDraw, TheAnnotationBoxOpensHalfALineAboveThePress) {
    BoxBounds opened;
    // Catches the bounds the tool asks for instead of opening a box; TearDown puts an empty set of
    // controls back.
    TheHouseControls.openAnnotationBox = [&](const BoxBounds& b) { opened = b; };
    HouseEditor().settings->annotationLineHeight = 15;
    HouseEditor().settings->annotationCharWidth = 21;
    Use(ToolId::Annotate);
    Press(50, 100);
    // 100 - 7.5, truncated: an integer halving first would give 93.
    EXPECT_EQ(92, opened.top);
    EXPECT_EQ(50, opened.left);
    EXPECT_EQ(23, opened.height);
    EXPECT_EQ(21, opened.width);
}

TEST_F(HouseDraw, AStrokeJoinsTheLastDrawingWhenPressedWithin1500MsOfItsRelease) {
    Use(ToolId::Pen);
    // The press lies 5 pixels outside the grid's corner. Pen points are neither clamped nor
    // snapped to nodes, so the first one is stored as (-5, -5) from the grid origin.
    Press(HouseGrid().left - 5, HouseGrid().top - 5);
    Record();
    Move(HouseGrid().left + 40, HouseGrid().top + 40);
    // A freehand stroke is drawn where the pointer went.
    const std::string from = std::to_string(HouseGrid().left - 5) + " " + std::to_string(HouseGrid().top - 5);
    const std::string to = std::to_string(HouseGrid().left + 40) + " " + std::to_string(HouseGrid().top + 40);
    EXPECT_EQ(1, Count("Polyline(" + from + ";" + to + ")"));
    StopRecording();
    Release(HouseGrid().left + 40, HouseGrid().top + 40);
    ASSERT_EQ(1, HouseScene.penDrawings.Count());
    EXPECT_EQ((Point{-5, -5}), HouseScene.penDrawings[1].strokes[1].points[1]);
    EXPECT_EQ((Point{40, 40}), HouseScene.penDrawings[1].strokes[1].points[2]);

    now += 1500;  // measured from the release to the next press
    Press(300, 300);
    // Holding the button for 5000 ms puts this release 6500 ms after the previous one, yet the
    // stroke joins the drawing: the time of the press decides, not the length of the stroke.
    now += 5000;
    Release(300, 300);
    EXPECT_EQ(1, HouseScene.penDrawings.Count());
    EXPECT_EQ(2, HouseScene.penDrawings[1].strokes.Count());

    // The gap now runs from the release at 7500 to a press at 9001. At 1501 ms it is one too long,
    // and a second drawing is started.
    now += 1501;
    Press(300, 300);
    Release(300, 300);
    EXPECT_EQ(2, HouseScene.penDrawings.Count());
    // Each of the three strokes is an undo step of its own, also the one that joined an existing
    // drawing.
    EXPECT_EQ(3, Steps());
}

// Later moves replace the end point instead of adding to the path, so three moves still leave two
// points. The free line ends at the pointer, the vertical one keeps the start's x (10) and the
// horizontal one the start's y (20).
TEST_F(HouseDraw, TheStraightLineModesKeepTwoPoints) {
    struct Case {
        const char* mode;
        Point end;
    };
    const Point o{HouseGrid().left, HouseGrid().top};
    for (const Case& c : {Case{"自由直线", {70, 90}}, Case{"垂直线", {10, 90}}, Case{"水平线", {70, 20}}}) {
        HouseEditor().settings->lineMode = c.mode;
        Use(ToolId::Pen);
        Press(o.x + 10, o.y + 20);
        Move(o.x + 50, o.y + 60);
        Move(o.x + 30, o.y + 70);
        Move(o.x + 70, o.y + 90);
        Release(o.x + 70, o.y + 90);
        // The clock stands still between the cases, so a stroke may join the drawing before it.
        // Taking the last stroke of the last drawing finds the new one either way.
        const List<Point>& points =
            HouseScene.penDrawings[HouseScene.penDrawings.Count()].strokes.Last().points;
        ASSERT_EQ(2, points.Count()) << c.mode;
        EXPECT_EQ((Point{10, 20}), points[1]) << c.mode;
        EXPECT_EQ(c.end, points[2]) << c.mode;
    }
}

TEST_F(HouseDraw, TheRubberBandRunsAlongTheLongerAxisOnTheVisibleCanvasOnly) {
    GridGestureState& w = GridGestureOf(HouseEditor());
    // The wire is put in progress by hand, anchored at node (3, 2) with that node as its only path
    // point, so the moves below need no press.
    w.wiringInProgress = 1;
    w.wireAnchor = {3, 2};
    w.wireDraft.path.Append({3, 2});
    w.wireDraft.colour = 255;
    const Point q = Node(3, 2);
    struct Case {
        Point mouse, end;
    };
    // Offsets from the anchor's pixel: the mouse, then the expected end of the band. The larger
    // offset by absolute value picks the axis and the other becomes 0, so (-40, 20) ends at (-40,
    // 0).
    const Case cases[] = {
        {{30, 10}, {30, 0}},    // horizontal
        {{5, 50}, {0, 50}},     // vertical
        {{10, 10}, {10, 0}},    // equal offsets: horizontal
        {{0, 110}, {0, 110}},   // on the axis already
        {{-40, 20}, {-40, 0}},  //
    };
    std::vector<std::string> band;
    front.SetRecorder(&band);
    Record();
    for (const Case& c : cases) {
        // Emptied before each move so that the last two entries belong to it: the pen in the
        // draft's colour, 255, and right after it the band.
        band.clear();
        Move(q.x + c.mouse.x, q.y + c.mouse.y);
        const std::string line = "Line(" + std::to_string(q.x) + "," + std::to_string(q.y) + "," +
                                 std::to_string(q.x + c.end.x) + "," + std::to_string(q.y + c.end.y) + ")";
        EXPECT_EQ(line, band.back()) << c.mouse.x << "," << c.mouse.y;
        EXPECT_EQ("SetPen(0,2,255)", band[band.size() - 2]);
    }
    // The recording started by Record() is separate from the front canvas's, and no line from the
    // anchor may turn up in it.
    EXPECT_EQ(-1, Find("Line(" + std::to_string(q.x) + "," + std::to_string(q.y)));
    // The recorder points to a local vector, so it is taken off before that vector goes.
    front.SetRecorder(nullptr);
}

// A switch and two upright wires, numbered 7 and 8 while they stand at places 1 and 2 in the list,
// so a mix-up of wire number and list index would show.
class HouseTestPenLamp : public HouseGestureTest {
  protected:
    void SetUp() override {
        HouseGestureTest::SetUp();
        Add("开关", 5, 4, 4);
        AddWire({{10, 2}, {10, 8}}, 0);
        HouseScene.wires[1].number = 7;
        AddWire({{14, 2}, {14, 8}}, 0);
        HouseScene.wires[2].number = 8;
        Use(ToolId::TestPen);
    }
    // One pixel beside the wire at row 5, between its ends at rows 2 and 8: near it but not
    // exactly on it.
    static Point OnWire(int column) { return Node(column, 5, 1, 0); }
};

TEST_F(HouseTestPenLamp, LightsOverALiveWireOrTerminalHeldRightlyOnly) {
    // The live set is filled by hand, without an analysis: wire 7 and the switch's first terminal
    // are live, wire 8 is not.
    HouseLiveSet.wires.Append(7);
    const std::string terminal = HouseComponentTerminals(HouseScene.components, 1)[0].name;
    HouseLiveSet.terminals.Append(terminal);
    // A pixel of the terminal's probe stub.
    Point stub{-1, -1};
    // Scans the pixels around the switch for the first that answers with this terminal's name.
    // Both loops stop once stub.x is no longer -1, and the assertion below catches a search that
    // found nothing.
    for (int x = Node(4, 4).x - 10; x < Node(7, 7).x && stub.x < 0; ++x)
        for (int y = Node(4, 4).y - 10; y < Node(7, 7).y && stub.x < 0; ++y)
            if (HouseTerminalNameAt(HouseScene.components, HouseGrid(), x, y) == terminal) stub = {x, y};
    ASSERT_GE(stub.x, 0);

    HouseWindowState().canvasPointer = 113;  // held wrongly
    Move(OnWire(10));
    EXPECT_EQ(113, HouseWindowState().canvasPointer);

    // Held rightly with the lamp dark. From here 112 means lit: wire 8 leaves it at 111, wire 7
    // lights it, empty canvas darkens it and the live terminal lights it again.
    HouseWindowState().canvasPointer = 111;
    Move(OnWire(14));
    EXPECT_EQ(111, HouseWindowState().canvasPointer);
    Move(OnWire(10));
    EXPECT_EQ(112, HouseWindowState().canvasPointer);
    Move(Node(20, 12));
    EXPECT_EQ(111, HouseWindowState().canvasPointer);
    Move(stub);
    EXPECT_EQ(112, HouseWindowState().canvasPointer);

    // With no live net the lamp keeps its state.
    HouseLiveSet = HouseNet{};
    Move(Node(20, 12));
    EXPECT_EQ(112, HouseWindowState().canvasPointer);
}

// The hint box of the open window: the wiring hint while a wire is drawn, then the analysis
// message; a text already shown is not written again.
class HouseHintBox : public HouseWindowTest {};

TEST_F(HouseHintBox, FollowsTheWireThenTheAnalysis) {
    Open();
    int writes = 0;
    // A copy of the hook, taken before it is replaced. A reference would name the wrapper itself,
    // which would then call itself without end.
    const auto write = TheHouseControls.setPrompt;
    TheHouseControls.setPrompt = [&](const std::string& text) {
        ++writes;
        write(text);
    };
    const auto shown = [] { return HouseControl(house_controls::kHintBox)->Text(); };
    EditorContext& editor = HouseEditor();
    const std::string wireHint = editor.Row(ToolId::Wire)->prompt(editor);
    // An analysis message is already waiting, so the checks below also show that the wiring hint
    // goes before it.
    HouseMessage = "电路正常";
    HouseEditor().settings->tool = ToolId::Wire;
    GridGestureOf(HouseEditor()).wiringInProgress = 1;
    OnHouseCanvasMouseMoved(100, 100, 0);
    OnHouseCanvasMouseMoved(110, 100, 0);
    EXPECT_EQ(wireHint, shown());
    // Two moves with the same hint make one write.
    EXPECT_EQ(1, writes);
    GridGestureOf(HouseEditor()).wiringInProgress = 0;
    OnHouseCanvasMouseMoved(120, 100, 0);
    EXPECT_EQ("电路正常", shown());
    HouseMessage.clear();
    OnHouseCanvasMouseMoved(120, 100, 0);  // the wire tool without a wire leaves the box alone
    EXPECT_EQ("电路正常", shown());
    HouseEditor().settings->tool = ToolId::Arrow;
    OnHouseCanvasMouseMoved(120, 100, 0);
    // With another tool the empty message is written and clears the box. That is the third write,
    // after the hint and the message; the move that left the box alone made none.
    EXPECT_EQ("", shown());
    EXPECT_EQ(3, writes);
    HouseEditor().settings->tool = ToolId::Select;
    HouseMessage.clear();
}

}  // namespace
