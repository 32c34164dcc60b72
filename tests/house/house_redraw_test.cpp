// The household picture: the grid from the canvas size, stored positions to pixels, the wires'
// pixel rule, the drag of the whole scene and the thing being dragged, annotations, and the copy
// to the front canvas.
#include <algorithm>
#include <string>
#include <vector>

#include "house/house_window.h"
#include "house_canvas_fixture.h"

namespace {

using HouseRedrawTest = HouseCanvasTest;

TEST_F(HouseRedrawTest, GridFromTheCanvasSize) {
    struct Case {
        int width, height;
        int left, top, columns, rows;
    } cases[] = {
        {621, 502, 40, 41, 18, 14},  // 19 columns and 15 rows fit; each made even
        {640, 480, 20, 30, 20, 14},
        {621, 99, 40, 49, 18, 0},  // one row fits, odd: none
        {621, 100, 40, 20, 18, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        back.Resize(c.width, c.height);
        RedrawHouseWindow();
        EXPECT_EQ(HouseGrid().left, c.left);
        EXPECT_EQ(HouseGrid().top, c.top);
        EXPECT_EQ(HouseGrid().columns, c.columns);
        EXPECT_EQ(HouseGrid().rows, c.rows);
        const GridGeometry g = HouseGrid();
        EXPECT_EQ(g.left, c.left);
        EXPECT_EQ(g.rows, c.rows);
    }
}

TEST_F(HouseRedrawTest, DottedLightGridThatTheSwitchHides) {
    Record();
    RedrawHouseWindow();
    const std::vector<std::string> lines = Ops("Line(");
    ASSERT_EQ(lines.size(), 15u + 19u);
    EXPECT_EQ(lines.front(), "Line(40,41,580,41)");
    EXPECT_EQ(lines[14], "Line(40,461,580,461)");
    EXPECT_EQ(lines[15], "Line(40,41,40,461)");
    EXPECT_EQ(lines.back(), "Line(580,41,580,461)");
    EXPECT_LT(Find("SetPen(2,1,15527148)"), Find("Line("));  // dotted, 1 pixel, 0xECECEC
    EXPECT_EQ(front.GetPixel(580, 41), 0xECECEC);

    HouseView().gridShown = 0;
    Record();
    RedrawHouseWindow();
    EXPECT_EQ(Count("Line("), 0);
    EXPECT_EQ(front.GetPixel(580, 41), 0xFFFFFF);
}

TEST_F(HouseRedrawTest, ItemsWiresAndDotsInTheirCellsAndOrder) {
    HouseView().gridShown = 0;
    AddItem("开关", 5, 3, 2);
    AddWire({{2, 3}, {2, 5}, {6, 5}}, 0x0000FF);
    Junction dot, plain;
    dot.point = {4, 4};
    dot.dot = 1;
    plain.point = {8, 8};
    HouseScene.junctions.Append(dot);
    HouseScene.junctions.Append(plain);
    Record();
    RedrawHouseWindow();
    // The item's corner at (130, 101); its picture one pixel inside.
    const int picture = Find("DrawPictureTransparent(131,102,16777215)");
    ASSERT_GE(picture, 0);
    // Down, then to the right: each piece one pixel longer at its upper or left end.
    const int down = Find("Line(100,130,100,191)");
    const int right = Find("Line(99,191,220,191)");
    ASSERT_GE(down, 0);
    ASSERT_GE(right, 0);
    EXPECT_LT(picture, down);
    EXPECT_LT(Find("SetPenColour(255)", picture), down);
    const int ellipse = Find("Ellipse(");
    EXPECT_EQ(log[static_cast<size_t>(ellipse)], "Ellipse(157,158,163,164)");
    EXPECT_GT(ellipse, right);
    EXPECT_EQ(Count("Ellipse("), 1);  // the junction without a dot shows nothing
    EXPECT_EQ(front.GetPixel(160, 161), 0);

    // The other ways round.
    HouseScene.wires.Clear();
    AddWire({{6, 5}, {2, 5}, {2, 3}});
    Record();
    RedrawHouseWindow();
    EXPECT_GE(Find("Line(220,191,99,191)"), 0);
    EXPECT_GE(Find("Line(100,191,100,130)"), 0);
    // Pixels of the path, and the corner closed.
    StopRecording();
    RedrawHouseWindow();
    for (int x = 100; x <= 220; ++x) EXPECT_EQ(front.GetPixel(x, 191), 0) << x;
    for (int y = 130; y <= 191; ++y) EXPECT_EQ(front.GetPixel(100, y), 0) << y;
}

TEST_F(HouseRedrawTest, TheSceneDragMovesWhatIsStoredOnly) {
    AddItem("开关", 5, 1, 1);
    AddWire({{4, 1}, {6, 1}});
    GridGestureOf(HouseEditor()).wireDraft.path = List<Point>{{4, 3}, {4, 5}};
    Junction dot;
    dot.point = {8, 1};
    dot.dot = 1;
    HouseScene.junctions.Append(dot);
    Annotation note;
    note.left = 300;
    note.top = 200;
    note.lineHeight = 12;
    note.text = "注";
    HouseScene.annotations.Append(note);
    Arrow arrow;
    arrow.colour = 0xFF;
    arrow.headLength = 15;
    arrow.shaftWidth = 3;
    arrow.startX = 400;
    arrow.startY = 100;
    arrow.dx = 60;
    HouseScene.arrows.Append(arrow);
    PenDrawing drawing;
    PenStroke stroke;
    stroke.width = 3;
    stroke.points = List<Point>{{100, 300}, {150, 300}};
    drawing.strokes.Append(stroke);
    HouseScene.penDrawings.Append(drawing);
    GridGestureOf(HouseEditor()).strokeInProgress = 1;
    GridGestureOf(HouseEditor()).strokeDraft.width = 2;
    GridGestureOf(HouseEditor()).strokeDraft.points = List<Point>{{100, 350}, {150, 350}};
    GridGestureOf(HouseEditor()).arrowInProgress = 1;
    GridGestureOf(HouseEditor()).arrowStart = {500, 400};
    GridGestureOf(HouseEditor()).arrowEnd = {560, 420};

    struct Shown {
        const char *still, *moved;
    } const shown[] = {
        {"DrawPictureTransparent(71,72,", "DrawPictureTransparent(88,67,"},  // the item
        {"Line(159,71,220,71)", "Line(176,66,237,66)"},                      // the wire
        {"Line(160,130,160,191)", "Line(177,125,177,186)"},                  // the wire in progress
        {"Ellipse(277,68,283,74)", "Ellipse(294,63,300,69)"},                // the dot
        {"Text(340,241,注)", "Text(357,236,注)"},                            // the annotation
        {"Polyline(140 341;190 341)", "Polyline(157 336;207 336)"},          // the pen drawing
    };
    GridBackgroundOf(HouseEditor()).Release();  // the grid's lines drawn, not copied as kept
    Record();
    RedrawHouseWindow();
    const std::vector<std::string> before = log;
    EXPECT_GE(Find("Line(40,41,580,41)"), 0);
    const int arrowsBefore = Count("Polygon(");
    for (const Shown& s : shown) EXPECT_GE(Find(s.still), 0) << s.still;

    GridGestureOf(HouseEditor()).panning = 1;
    GridGestureOf(HouseEditor()).panOffset.x = 17;
    GridGestureOf(HouseEditor()).panOffset.y = -5;
    Record();
    RedrawHouseWindow();
    for (const Shown& s : shown) {
        EXPECT_EQ(Find(s.still), -1) << s.still;
        EXPECT_GE(Find(s.moved), 0) << s.moved;
    }
    // The grid (copied as it was kept), the stroke and the arrow being drawn stay where they are.
    EXPECT_EQ(log.front(), "CopyFrom(0,0,1)");
    EXPECT_GE(Find("Polyline(140 391;190 391)"), 0);
    EXPECT_EQ(Count("Polygon("), arrowsBefore);
    const std::vector<std::string> heads = Ops("Polygon(");
    ASSERT_EQ(heads.size(), 2u);
    for (const std::string& head : heads) {
        const bool stillThere = std::find(before.begin(), before.end(), head) != before.end();
        // The arrow in progress (its tip at 560, 420) keeps its head; the stored one moves.
        EXPECT_EQ(stillThere, head.find("560 420") != std::string::npos) << head;
    }
}

TEST_F(HouseRedrawTest, TheDraggedThingIsDrawnOnceLastAtTheDragPosition) {
    AddItem("电灯", 21, 1, 1);
    AddItem("电灯", 21, 5, 1);
    Annotation note;
    note.left = 10;
    note.top = 20;
    note.lineHeight = 12;
    note.text = "ab\r\ncd";
    HouseScene.annotations.Append(note);

    GridGestureOf(HouseEditor()).grabbedComponent = HouseSelectedComponent = 2;
    GridGestureOf(HouseEditor()).componentMoved = 1;
    GridGestureOf(HouseEditor()).dragPosition = {300, 200};
    Record();
    RedrawHouseWindow();
    const std::vector<std::string> pictures = Ops("DrawPictureTransparent(");
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0], "DrawPictureTransparent(71,72,16777215)");
    EXPECT_EQ(pictures[1], "DrawPictureTransparent(301,201,16777215)");
    EXPECT_GT(Find("DrawPictureTransparent(301,201"), Find("Text(50,61,ab)"));  // over the annotations

    // An annotation being moved: its lines from the drag position, not from its place.
    GridGestureOf(HouseEditor()).componentMoved = 0;
    GridGestureOf(HouseEditor()).dragAnnotationIndex = 1;
    GridGestureOf(HouseEditor()).annotationMoved = 1;
    GridGestureOf(HouseEditor()).dragPosition = {200, 100};
    Record();
    RedrawHouseWindow();
    EXPECT_EQ(Ops("Text("), (std::vector<std::string>{"Text(200,100,ab)", "Text(200,112,cd)"}));
    EXPECT_EQ(Count("DrawPictureTransparent("), 2);

    GridGestureOf(HouseEditor()).annotationMoved = 0;
    Record();
    RedrawHouseWindow();
    EXPECT_EQ(Ops("Text("), (std::vector<std::string>{"Text(50,61,ab)", "Text(50,73,cd)"}));
}

TEST_F(HouseRedrawTest, FrontCanvasAnnotationBoxAndTheAnalysis) {
    AddItem("接地", 4, 2, 2);
    int repaints = 0;
    bool boxShown = false;
    HouseView().annotationBoxShown = [&] { return boxShown; };
    HouseView().repaintAnnotationBox = [&] { ++repaints; };
    RedrawHouseWindow();
    EXPECT_EQ(repaints, 0);
    boxShown = true;
    RedrawHouseWindow();
    EXPECT_EQ(repaints, 1);
    for (int y = 100; y < 160; ++y)
        for (int x = 100; x < 160; ++x) ASSERT_EQ(front.GetPixel(x, y), back.GetPixel(x, y)) << x << "," << y;

    // Every analysis ends with the redraw once the household is connected to it.
    repaints = 0;
    AnalyseHousehold();
    EXPECT_EQ(repaints, 0);
    ConnectHouseRedraw();
    AnalyseHousehold();
    EXPECT_EQ(repaints, 1);
}

// What lies wholly off the canvas is left out, but an item whose corner lies off it still shows
// the part that reaches in: a long label from the left, a meter from above, flames below the
// top edge, a wire crossing the canvas from far away.
TEST_F(HouseRedrawTest, PartsReachingInFromOffTheCanvasStillShow) {
    HouseView().gridShown = 0;
    RedrawHouseWindow();
    std::vector<int32_t> empty;
    for (int y = 0; y < kHouseFormHeight; ++y)
        for (int x = 0; x < kHouseFormWidth; ++x) empty.push_back(front.GetPixel(x, y));
    const std::string longLabel(60, 'W');
    struct Case {
        const char* what;
        std::string kind;
        int glyph, x, y;
        std::string label;
        int32_t shorted;
    } cases[] = {
        {"a long label from far left", "电灯", 21, -30, 2, longLabel, 0},
        {"a meter from above", "电能表", 3, 4, -7, "", 0},
        {"the flames of a short from below the top", "进户三线", 2, 6, -4, "", 1},
        {"a lamp from the right margin's far side", "电灯", 21, 19, 3, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HouseScene = Scene();
        HouseShortCircuit = c.shorted;
        const int item = AddItem(c.kind, c.glyph, c.x, c.y, c.label);
        HouseScene.components[item].labelIsAscii = 1;
        RedrawHouseWindow();
        int changed = 0;
        for (int y = 0; y < kHouseFormHeight; ++y)
            for (int x = 0; x < kHouseFormWidth; ++x)
                changed += front.GetPixel(x, y) != empty[static_cast<size_t>(y * kHouseFormWidth + x)];
        EXPECT_GT(changed, 20);
    }
    HouseShortCircuit = 0;
}

}  // namespace
