// The board's picture: the grid from the canvas size, the paint order, the wires' pixel rules,
// the pan and the item being dragged.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/board_editor.h"
#include "board/board_tools.h"
#include "board/board_view.h"
#include "board/board_window.h"
#include "board_fixture.h"
#include "labview/display_settings.h"
#include "model/scene.h"

namespace {

using BoardRedrawTest = BoardCanvasTest;

TEST_F(BoardRedrawTest, GridGeometryFromTheCanvasSize) {
    struct Case {
        int width, height;
        GridGeometry grid;  // left, top, columns, rows
    } cases[] = {
        {621, 502, {40, 41, 18, 14}},  // 19 columns and 15 rows fit; each made even
        {621, 520, {40, 20, 18, 16}},  // 16 rows fit and stay
        {621, 545, {40, 32, 18, 16}},  // half of 25 left over, cut to 12
        {640, 40, {20, 20, 20, 0}},    // no room for a row
        {30, 10, {15, 35, 0, -2}},     // smaller than the margins: no column, rows below zero made even
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const GridGeometry g = BoardGridFor(c.width, c.height);
        EXPECT_EQ(g.left, c.grid.left);
        EXPECT_EQ(g.top, c.grid.top);
        EXPECT_EQ(g.columns, c.grid.columns);
        EXPECT_EQ(g.rows, c.grid.rows);
    }
    // Every other board routine finds the grid the redraw laid from the back canvas's size.
    back.Resize(621, 545);
    RedrawBoardWindow();
    EXPECT_EQ(BoardGridNow().top, 32);
    EXPECT_EQ(BoardGridNow().rows, 16);
}

TEST_F(BoardRedrawTest, GridLinesAndTheirColours) {
    Record();
    RedrawBoardWindow();
    const std::vector<std::string> lines = Ops("Line(");
    ASSERT_EQ(lines.size(), 15u + 19u);  // no component or wire: only the grid
    EXPECT_EQ(lines.front(), "Line(40,41,580,41)");
    EXPECT_EQ(lines[14], "Line(40,461,580,461)");
    EXPECT_EQ(lines[15], "Line(40,41,40,461)");
    EXPECT_EQ(lines.back(), "Line(580,41,580,461)");
    // Dotted lines, the frame and every second line dark, those between light.
    EXPECT_EQ(Ops("SetPenType(").front(), "SetPenType(2)");
    const std::vector<std::string> colours = Ops("SetPenColour(");
    EXPECT_EQ(colours[0], "SetPenColour(12632256)");  // line 0: 0xC0C0C0
    EXPECT_EQ(colours[1], "SetPenColour(15527148)");  // line 1: 0xECECEC
    EXPECT_EQ(colours[2], "SetPenColour(12632256)");
    EXPECT_EQ(colours[14], "SetPenColour(12632256)");  // line 14, the last horizontal one
    EXPECT_EQ(colours[15], "SetPenColour(12632256)");  // vertical line 0

    // Hidden, the grid draws nothing, but its geometry is computed the same.
    BoardView().gridShown = 0;
    Record();
    RedrawBoardWindow();
    EXPECT_EQ(Count("Line("), 0);
    EXPECT_EQ(BoardGridNow().left, 40);
    EXPECT_EQ(BoardGridNow().top, 41);
    EXPECT_EQ(BoardGridNow().columns, 18);
    EXPECT_EQ(BoardGridNow().rows, 14);
}

TEST_F(BoardRedrawTest, WirePiecesByDirection) {
    BoardView().gridShown = 0;
    struct Case {
        const char* what;
        Point a, b;
        const char* line;
    } cases[] = {
        {"right", {2, 3}, {5, 3}, "Line(99,130,190,131)"},  {"left", {5, 3}, {2, 3}, "Line(190,131,99,131)"},
        {"down", {4, 1}, {4, 6}, "Line(160,70,160,221)"},   {"up", {4, 6}, {4, 1}, "Line(160,221,160,70)"},
        {"slanted", {1, 1}, {3, 2}, "Line(70,71,130,101)"}, {"a point", {1, 1}, {1, 1}, "Line(70,71,70,71)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardScene.wires.Clear();
        AddWire({c.a, c.b}, 0x0000FF);
        Record();
        RedrawBoardWindow();
        ASSERT_EQ(Ops("Line(").size(), 1u);
        EXPECT_EQ(Ops("Line(").front(), c.line);
        const int line = Find("Line(");
        EXPECT_EQ(log[static_cast<size_t>(Find("SetPenColour(255)"))], "SetPenColour(255)");
        EXPECT_LT(Find("SetPenColour(255)"), line);
    }
    // Pixels: the piece to the right covers its two rows, the piece down its two columns.
    StopRecording();
    BoardScene.wires.Clear();
    AddWire({{2, 3}, {5, 3}});
    AddWire({{4, 5}, {4, 8}});
    RedrawBoardWindow();
    for (int x = 99; x <= 190; ++x) EXPECT_EQ(front.GetPixel(x, 130), 0) << x;
    EXPECT_EQ(front.GetPixel(190, 131), 0);
    for (int y = 190; y <= 281; ++y) EXPECT_EQ(front.GetPixel(160, y), 0) << y;
}

TEST_F(BoardRedrawTest, WiresDraftsAndDots) {
    BoardView().gridShown = 0;
    AddWire({{1, 1}, {3, 1}, {3, 4}}, 0x00FF00);
    AddWire({{6, 6}});  // a single point draws nothing
    GridGestureOf(BoardEditor()).wireDraft.colour = 0xFF0000;
    GridGestureOf(BoardEditor()).wireDraft.path = List<Point>{{7, 7}, {9, 7}};
    Junction dot, plain;
    dot.point = {4, 3};
    dot.dot = 1;
    plain.point = {6, 6};
    BoardScene.junctions.Append(plain);
    BoardScene.junctions.Append(dot);
    Record();
    RedrawBoardWindow();
    EXPECT_EQ(Count("Line("), 3);
    EXPECT_GT(Find("Line(249,250,310,251)"), Find("SetPenColour(16711680)"));  // the draft in its colour
    ASSERT_EQ(Ops("Ellipse(").size(), 1u);
    EXPECT_EQ(Ops("Ellipse(").front(), "Ellipse(157,128,163,134)");
    EXPECT_GT(Find("Ellipse("), Find("SetBrush(1,0)"));
    StopRecording();
    EXPECT_EQ(front.GetPixel(157, 128), 0);
    EXPECT_EQ(front.GetPixel(162, 133), 0);
    EXPECT_EQ(front.GetPixel(160, 131), 0);
    EXPECT_EQ(front.GetPixel(164, 131), 0xFFFFFF);
}

TEST_F(BoardRedrawTest, ThePanMovesStoredItemsButNotTheGridOrTheDrafts) {
    BoardView().gridShown = 0;
    AddComponent("电阻", 25, 2, 2, "R1");
    AddWire({{2, 3}, {5, 3}});
    Junction j;
    j.point = {4, 3};
    j.dot = 1;
    BoardScene.junctions.Append(j);
    Annotation a;
    a.left = 100;
    a.top = 200;
    a.lineHeight = 12;
    a.text = "note";
    BoardScene.annotations.Append(a);
    Arrow arrow;
    arrow.headLength = 10;
    arrow.shaftWidth = 2;
    arrow.startX = 10;
    arrow.startY = 20;
    arrow.dx = 30;
    BoardScene.arrows.Append(arrow);
    PenDrawing d;
    PenStroke s;
    s.points = List<Point>{{5, 5}, {25, 5}};
    d.strokes.Append(s);
    BoardScene.penDrawings.Append(d);
    GridGestureOf(BoardEditor()).arrowInProgress = 1;
    GridGestureOf(BoardEditor()).arrowStart = {400, 300};
    GridGestureOf(BoardEditor()).arrowEnd = {450, 300};
    GridGestureOf(BoardEditor()).strokeInProgress = 1;
    GridGestureOf(BoardEditor()).strokeDraft.points = List<Point>{{300, 300}, {320, 300}};

    auto drawn = [&](Point pan) {
        GridGestureOf(BoardEditor()).panOffset = pan;
        GridBackgroundOf(BoardEditor()).Release();  // the grid's lines drawn, not copied as kept
        Record();
        RedrawBoardWindow();
        StopRecording();
        return log;
    };
    const std::vector<std::string> still = drawn({0, 0});
    const std::vector<std::string> panned = drawn({7, -3});
    auto has = [](const std::vector<std::string>& ops, const std::string& op) {
        return std::find(ops.begin(), ops.end(), op) != ops.end();
    };
    // The component's picture and stubs, the wire, the dot, the annotation, the arrow's shaft and
    // the pen drawing all move by (7, -3).
    for (auto [at, moved] : std::vector<std::pair<std::string, std::string>>{
             {"DrawPictureTransparent(101,102,16777215)", "DrawPictureTransparent(108,99,16777215)"},
             {"Line(99,130,190,131)", "Line(106,127,197,128)"},
             {"Ellipse(157,128,163,134)", "Ellipse(164,125,170,131)"},
             {"Text(140,241,note)", "Text(147,238,note)"},
             {"Polyline(45 46;65 46)", "Polyline(52 43;72 43)"}}) {
        EXPECT_TRUE(has(still, at)) << at;
        EXPECT_TRUE(has(panned, moved)) << moved;
    }
    // The arrow and the stroke being drawn stay where the mouse is.
    auto hasPrefix = [](const std::vector<std::string>& ops, const std::string& prefix) {
        return std::any_of(ops.begin(), ops.end(),
                           [&](const std::string& op) { return op.rfind(prefix, 0) == 0; });
    };
    for (const char* kept : {"Polygon(450 300;", "Polyline(340 341;360 341)"}) {
        EXPECT_TRUE(hasPrefix(still, kept)) << kept;
        EXPECT_TRUE(hasPrefix(panned, kept)) << kept;
    }
    // So does the grid.
    BoardView().gridShown = 1;
    BoardScene = Scene();
    GridGestureOf(BoardEditor()).arrowInProgress = GridGestureOf(BoardEditor()).strokeInProgress = 0;
    EXPECT_EQ(drawn({0, 0}), drawn({7, -3}));
}

// Reached through the canvas's handlers: a grabbed item is drawn in its pass until the first move,
// then once, after everything else, at the drag's place; the release puts it back into its pass.
TEST_F(BoardRedrawTest, TheDraggedItemIsDrawnOnceAndLast) {
    BoardView().gridShown = 0;
    AddComponent("电阻", 25, 0, 0);
    AddComponent("电灯", 21, 4, 0);  // its block from (160, 41)
    Arrow arrow;
    arrow.startX = 200;
    arrow.startY = 300;
    arrow.headLength = 10;
    arrow.shaftWidth = 2;
    arrow.dx = 40;
    BoardScene.arrows.Append(arrow);
    Annotation a;
    a.left = 300;
    a.top = 100;
    a.width = 30;
    a.height = 20;
    a.text = "x";
    BoardScene.annotations.Append(a);
    PenDrawing d;
    d.strokes.Append(PenStroke{});
    d.strokes[1].points = List<Point>{{400, 200}, {450, 200}};
    BoardScene.penDrawings.Append(d);
    PenDrawing later = d;
    later.strokes[1].points = List<Point>{{10, 380}, {20, 380}};
    BoardScene.penDrawings.Append(later);
    const Scene stored = BoardScene;
    auto press = [](int x, int y) { OnBoardCanvasLeftPressed(x, y, 0); };
    auto move = [](int x, int y) { OnBoardCanvasMouseMoved(x, y, 0); };
    auto release = [](int x, int y) { OnBoardCanvasLeftReleased(x, y, 0); };

    // The lamp: grabbed but not yet moved, it is drawn in its place in the list pass.
    press(190, 71);
    Record();
    RedrawBoardWindow();
    EXPECT_EQ(Count("DrawPictureTransparent("), 2);
    EXPECT_EQ(Find("DrawPictureTransparent(301,301"), -1);
    Record();
    move(330, 330);  // its block's corner to (300, 300)
    const std::vector<std::string> pictures = Ops("DrawPictureTransparent(");
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0], "DrawPictureTransparent(41,42,16777215)");
    EXPECT_EQ(pictures[1], "DrawPictureTransparent(301,301,16777215)");
    EXPECT_GT(Find("DrawPictureTransparent(301,301"), Find("Text(340,141,x)"));   // over the annotations,
    EXPECT_GT(Find("DrawPictureTransparent(301,301"), Find("Polygon("));          // the arrows
    EXPECT_GT(Find("DrawPictureTransparent(301,301"), Find("Polyline(50 421;"));  // and the pen drawings
    move(190, 71);
    release(190, 71);  // back on its cell
    EXPECT_EQ(BoardScene, stored);

    // The arrow: drawn onto a layer of its own, put over everything else with its tip at the drag
    // place; the stored one stays.
    press(260, 341);
    Record();
    move(250, 301);
    EXPECT_EQ(Count("DrawPictureTransparent("), 2);
    EXPECT_EQ(Count("Polygon("), 0);
    EXPECT_GT(Find("CopyFrom("), Find("Polyline(50 421;"));
    EXPECT_EQ(back.GetPixel(267, 301), 0);           // the tip where it is dragged
    EXPECT_EQ(back.GetPixel(277, 341), 0x00FFFFFF);  // and not where it was
    EXPECT_EQ(BoardScene, stored);
    release(250, 301);
    EXPECT_EQ(BoardScene.arrows[1].startX, 190);
    EXPECT_EQ(BoardScene.arrows[1].startY, 260);

    // The annotation: once, from the drag place, after the pen drawings.
    press(350, 151);
    Record();
    move(300, 181);
    EXPECT_EQ(Ops("Text("), (std::vector<std::string>{"Text(290,171,x)"}));
    EXPECT_GT(Find("Text("), Find("Polyline(50 421;"));
    release(300, 181);

    // The first pen drawing moves itself, onto a layer of its own, and keeps its place before the
    // later one, on a layer over it.
    press(465, 241);
    Record();
    move(475, 231);
    EXPECT_EQ(Count("Polyline("), 0);
    // In one box: the kept picture, the drawing's layer, the later drawing's layer.
    EXPECT_EQ(Count("CopyFrom("), 3);
    EXPECT_EQ(back.GetPixel(455, 231), 0);
    EXPECT_EQ(back.GetPixel(445, 241), 0x00FFFFFF);
    EXPECT_EQ(back.GetPixel(55, 421), 0);
    release(475, 231);
    Record();
    RedrawBoardWindow();
    EXPECT_EQ(Ops("Polyline("),
              (std::vector<std::string>{"Polyline(450 231;500 231)", "Polyline(50 421;60 421)"}));
}

TEST_F(BoardRedrawTest, ItemsInProgressAndTheCopy) {
    GridGestureOf(BoardEditor()).arrowInProgress = 1;
    GridGestureOf(BoardEditor()).arrowStart = {100, 100};
    GridGestureOf(BoardEditor()).arrowEnd = {160, 100};
    BoardEditor().settings->arrowKind = 1;
    BoardEditor().settings->colour = 0x0000FF;
    GridGestureOf(BoardEditor()).panOffset = {9, 9};  // does not move an arrow being drawn
    int repainted = 0;
    bool shown = false;
    BoardView().annotationBoxShown = [&] { return shown; };
    BoardView().repaintAnnotationBox = [&] { ++repainted; };
    RedrawBoardWindow();
    EXPECT_EQ(repainted, 0);
    EXPECT_EQ(front.GetPixel(150, 100), 0x0000FF);  // the open head's shaft, in canvas pixels
    shown = true;
    RedrawBoardWindow();
    EXPECT_EQ(repainted, 1);
}

// Positions a file may hold lie anywhere in the 32-bit range; what crosses the canvas still shows
// on its course, and nothing else is drawn or overflows.
TEST_F(BoardRedrawTest, FarPositions) {
    BoardView().gridShown = 0;
    AddWire({{-100000000, 3}, {5, 3}});                 // from far left onto the canvas
    AddWire({{4, 2000000000}, {4, -2000000000}});       // through the canvas from far below
    AddComponent("电阻", 25, 2000000000, -2000000000);  // far away: nothing of it shows
    Annotation a;
    a.left = 2147483647;
    a.top = -2147483647;
    a.lineHeight = 2147483647;
    a.text = "far\r\naway";
    BoardScene.annotations.Append(a);
    Arrow arrow;
    arrow.startX = 2147483647;
    arrow.dx = 10;
    BoardScene.arrows.Append(arrow);
    RedrawBoardWindow();
    EXPECT_EQ(front.GetPixel(100, 130), 0);
    EXPECT_EQ(front.GetPixel(160, 300), 0);
    EXPECT_EQ(front.GetPixel(300, 300), 0x00FFFFFF);
}

// What lies wholly off the canvas is left out, but a symbol whose corner lies off it still shows
// the part that reaches in: a long label from the left, the symbol itself from above or from
// past the right edge of the grid.
TEST_F(BoardRedrawTest, PartsReachingInFromOffTheCanvasStillShow) {
    BoardView().gridShown = 0;
    RedrawBoardWindow();
    std::vector<int32_t> empty;
    for (int y = 0; y < kBoardFormHeight; ++y)
        for (int x = 0; x < kBoardFormWidth; ++x) empty.push_back(front.GetPixel(x, y));
    const struct {
        const char* what;
        int x, y;
        std::string label;
    } cases[] = {
        {"a long label from far left", -40, 4, std::string(80, 'W')},
        {"a symbol from above", 6, -1, "R1"},
        {"a symbol past the grid's right edge", 19, 4, "R1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BoardScene = Scene();
        AddComponent("电阻", 25, c.x, c.y, c.label);
        RedrawBoardWindow();
        int changed = 0;
        for (int y = 0; y < kBoardFormHeight; ++y)
            for (int x = 0; x < kBoardFormWidth; ++x)
                changed += front.GetPixel(x, y) != empty[static_cast<size_t>(y * kBoardFormWidth + x)];
        EXPECT_GT(changed, 20);
    }
}

}  // namespace

// The display's leaning "R" reaches the board's picture through the drawing's record: a label "R1"
// leans while it is on.
TEST_F(BoardRedrawTest, TheLeaningRReachesTheBoardsPicture) {
    AddComponent("电阻", 25, 4, 4, "R1");
    auto drawn = [this] {
        RedrawBoardWindow();
        std::vector<int32_t> pixels;
        for (int y = 0; y < back.Height(); ++y)
            for (int x = 0; x < back.Width(); ++x) pixels.push_back(back.GetPixel(x, y));
        return pixels;
    };
    const int saved = ItalicLetterR;
    ItalicLetterR = 0;
    const std::vector<int32_t> upright = drawn();
    ItalicLetterR = 1;
    const std::vector<int32_t> leaning = drawn();
    ItalicLetterR = saved;
    EXPECT_NE(upright, leaning);
}

// A two-letter label inside a circle symbol ("A1") keeps at least a pixel of white between its
// letters and the circle's outline.
TEST_F(BoardRedrawTest, ALabelInsideACircleKeepsClearOfItsOutline) {
    BoardView().gridShown = 0;
    const GridGeometry g = BoardGridNow();
    const int x0 = g.left + 120, y0 = g.top + 120;
    auto block = [&](const std::string& label, int glyph) {
        BoardScene = Scene();
        AddComponent("流表双", glyph, 4, 4, label);
        RedrawBoardWindow();
        std::vector<std::vector<bool>> inked(62, std::vector<bool>(62, false));
        for (int y = 0; y < 62; ++y)
            for (int x = 0; x < 62; ++x) inked[y][x] = front.GetPixel(x0 - 1 + x, y0 - 1 + y) != 0xFFFFFF;
        return inked;
    };
    for (int glyph : {45, 46})
        for (const char* label : {"A1", "V2", "G1"}) {
            SCOPED_TRACE(std::string(label) + " on " + std::to_string(glyph));
            const auto circle = block("", glyph), both = block(label, glyph);
            int letters = 0;
            for (int y = 1; y < 61; ++y)
                for (int x = 1; x < 61; ++x) {
                    if (!both[y][x] || circle[y][x]) continue;
                    ++letters;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            ASSERT_FALSE(circle[y + dy][x + dx])
                                << "a letter touches the outline at " << x << "," << y;
                }
            EXPECT_GT(letters, 20);
        }
}

// Five wires of one cell pixel for pixel, from the grid point (3, 4) or to it: right, left, down,
// up and slanted down to the right, each drawn with a pen 2 pixels wide. Each picture starts 3
// pixels left of and above that point, '#' black: 36 pixels along a straight piece by 5 across
// it, 36 by 36 for the slanted one; no black pixel lies anywhere else on the canvas. A piece to
// the right starts a pixel higher than it ends, so it steps from the rows above its line to the
// rows on it; one to the left lies on them. The vertical pieces are shown on their side, a line
// of text per column of pixels.
TEST_F(BoardRedrawTest, WirePiecesPixelByPixel) {
    BoardView().gridShown = 0;
    const GridGeometry g = BoardGridNow();
    const int x0 = g.left + 30 * 3, y0 = g.top + 30 * 4;
    const struct Case {
        const char* what;
        Point a, b;
        bool onItsSide;
        std::vector<std::string> pixels;
    } cases[] = {
        // clang-format off
        {"right", {3, 4}, {4, 4}, false, {
            "....................................",
            ".#################..................",
            ".#################################..",
            ".................#################..",
            "....................................",
        }},
        {"left", {4, 4}, {3, 4}, false, {
            "....................................",
            "....................................",
            ".#################################..",
            ".#################################..",
            "....................................",
        }},
        {"down", {3, 4}, {3, 5}, true, {
            "....................................",
            "....................................",
            ".#################################..",
            ".#################################..",
            "....................................",
        }},
        {"up", {3, 5}, {3, 4}, true, {
            "....................................",
            "....................................",
            ".#################################..",
            ".#################################..",
            "....................................",
        }},
        {"slanted", {3, 4}, {4, 5}, false, {
            "....................................",
            "....................................",
            "..##................................",
            "..###...............................",
            "...###..............................",
            "....###.............................",
            ".....###............................",
            "......###...........................",
            ".......###..........................",
            "........###.........................",
            ".........###........................",
            "..........###.......................",
            "...........###......................",
            "............###.....................",
            ".............###....................",
            "..............###...................",
            "...............###..................",
            "................###.................",
            ".................###................",
            "..................###...............",
            "...................###..............",
            "....................###.............",
            ".....................###............",
            "......................###...........",
            ".......................###..........",
            "........................###.........",
            ".........................###........",
            "..........................###.......",
            "...........................###......",
            "............................###.....",
            ".............................###....",
            "..............................###...",
            "...............................###..",
            "................................##..",
            "....................................",
            "....................................",
        }},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardScene.wires.Clear();
        AddWire({c.a, c.b});
        RedrawBoardWindow();
        std::vector<std::string> seen;
        for (size_t line = 0; line < c.pixels.size(); ++line) {
            std::string s;
            for (int k = 0; k < 36; ++k) {
                const int n = static_cast<int>(line);
                const int x = x0 - 3 + (c.onItsSide ? n : k), y = y0 - 3 + (c.onItsSide ? k : n);
                s += front.GetPixel(x, y) == 0 ? '#' : '.';
            }
            seen.push_back(s);
        }
        EXPECT_EQ(seen, c.pixels);
        // Nothing else is drawn: every black pixel of the canvas lies in the picture.
        int black = 0;
        for (int y = 0; y < front.Height(); ++y)
            for (int x = 0; x < front.Width(); ++x) black += front.GetPixel(x, y) == 0;
        int pictured = 0;
        for (const std::string& line : c.pixels)
            pictured += static_cast<int>(std::count(line.begin(), line.end(), '#'));
        EXPECT_EQ(black, pictured);
    }
}
