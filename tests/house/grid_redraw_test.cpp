// The picture of both grid editors, the diagram board's and the household's, from one table of the
// two: the grid a canvas holds and its lines, the wires' pixel rules, the dots and what a gesture
// is drawing, the pan, the dragged item drawn once and last, the front canvas under the annotation
// box, and what reaches in from off the canvas. A case runs in every editor that has what it
// draws; where the two differ, the table says how.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "board/board_editor.h"
#include "board/board_pictures.h"
#include "board/board_tools.h"
#include "board/board_view.h"
#include "board/board_window.h"
#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_tools.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "junctions/grid_background.h"
#include "junctions/grid_editor.h"
#include "model/display_switches.h"
#include "model/scene.h"
#include "support/drawing_log.h"
#include "support/grid_parts.h"
#include "three_editors_fixture.h"

namespace {

constexpr int kWidth = 621, kHeight = 502;

// One grid editor as these tests drive it.
struct GridFace {
    const char* name;
    Scene* scene;
    int* selected;
    EditorContext& (*editor)();
    void (*attach)(platform::Canvas* back, platform::Canvas* front);
    int& (*gridShown)();
    void (*annotationBox)(Hook<bool()> shown, Hook<void()> repaint);
    void (*redraw)();
    GridGeometry (*gridFor)(int width, int height);
    GridGeometry (*gridNow)();
    void (*press)(int x, int y, int keys);
    void (*move)(int x, int y, int keys);
    void (*release)(int x, int y, int keys);
    // A part of the editor's own, drawn as a picture one pixel inside its corner node.
    const char* partKind;
    int partGlyph;
    // The colour of the grid's i-th line from the top, and of its i-th from the left.
    int32_t (*gridLineColour)(int i);
    // A piece of wire drawn to the right starts a pixel higher as well as a pixel further left.
    bool rightwardStartsHigher;
    // A label's main part "R" leans while the display asks for it.
    bool leansR;
};

const GridFace kBoard{"board",
                      &BoardScene,
                      &BoardSelectedComponent,
                      BoardEditor,
                      [](platform::Canvas* back, platform::Canvas* front) {
                          BoardView().backCanvas = back;
                          BoardView().frontCanvas = front;
                      },
                      []() -> int& { return BoardView().gridShown; },
                      [](Hook<bool()> shown, Hook<void()> repaint) {
                          BoardView().annotationBoxShown = std::move(shown);
                          BoardView().repaintAnnotationBox = std::move(repaint);
                      },
                      RedrawBoardWindow,
                      BoardGridFor,
                      BoardGridNow,
                      OnBoardCanvasLeftPressed,
                      OnBoardCanvasMouseMoved,
                      OnBoardCanvasLeftReleased,
                      "电阻",
                      25,
                      [](int i) -> int32_t { return i % 2 == 0 ? 0xC0C0C0 : 0xECECEC; },
                      true,
                      true};
const GridFace kHouse{"household",
                      &HouseScene,
                      &HouseSelectedComponent,
                      HouseEditor,
                      [](platform::Canvas* back, platform::Canvas* front) {
                          HouseView().backCanvas = back;
                          HouseView().frontCanvas = front;
                      },
                      []() -> int& { return HouseView().gridShown; },
                      [](Hook<bool()> shown, Hook<void()> repaint) {
                          HouseView().annotationBoxShown = std::move(shown);
                          HouseView().repaintAnnotationBox = std::move(repaint);
                      },
                      RedrawHouseWindow,
                      HouseGridFor,
                      HouseGrid,
                      OnHouseCanvasLeftPressed,
                      OnHouseCanvasMouseMoved,
                      OnHouseCanvasLeftReleased,
                      "开关",
                      5,
                      [](int) -> int32_t { return 0xECECEC; },
                      false,
                      false};
const GridFace* const kGridEditors[] = {&kBoard, &kHouse};

class GridRedraw : public ::testing::Test, public DrawingLog {
  protected:
    platform::Canvas back{kWidth, kHeight}, front{kWidth, kHeight};

    void SetUp() override {
        LoadBoardPictures();
        LoadHousePictures();
    }
    void TearDown() override {
        back.SetRecorder(nullptr);
        for (const GridFace* f : kGridEditors) f->attach(nullptr, nullptr);
        Reset();
        ReleaseBoardPictures();
        ReleaseHousePictures();
    }
    static void Reset() {
        ResetThreeEditors();
        BoardSelectedComponent = HouseSelectedComponent = 0;
        HouseShortCircuit = 0;
        HouseAnalysisBusy = 0;
        BoardView().gridShown = HouseView().gridShown = 1;
        SwitchValues[DisplaySwitch::BoardNames] = SwitchValues[DisplaySwitch::HouseNames] = 1;
        SwitchValues[DisplaySwitch::BoardMarks] = 0;
    }

    // The editor at rest, alone on the canvas pair of the form's size, with an empty scene.
    void Use(const GridFace& f) {
        back.SetRecorder(nullptr);
        Reset();
        for (const GridFace* other : kGridEditors) other->attach(nullptr, nullptr);
        back.Resize(kWidth, kHeight);
        front.Resize(kWidth, kHeight);
        f.attach(&back, &front);
        GridBackgroundOf(f.editor()).Release();
        GridDragPictureOf(f.editor()).Release();
    }

    void Record() {
        log.clear();
        back.SetRecorder(&log);
    }
    void StopRecording() { back.SetRecorder(nullptr); }

    static GridGestureState& Gesture(const GridFace& f) { return GridGestureOf(f.editor()); }

    // A part at grid node (x, y); its 1-based index.
    static int AddPart(const GridFace& f, const std::string& kind, int glyph, int x, int y,
                       const std::string& label = "") {
        return AppendGridPart(f.scene->components, kind, kind, glyph, x, y, label);
    }
    static int AddOwnPart(const GridFace& f, int x, int y, const std::string& label = "") {
        return AddPart(f, f.partKind, f.partGlyph, x, y, label);
    }
    static void AddWire(const GridFace& f, std::initializer_list<Point> points, int32_t colour = 0) {
        AppendGridWire(f.scene->wires, points, colour);
    }
    // An annotation of the text in its box.
    struct NoteBox {
        int left = 0, top = 0, width = 0, height = 0, lineHeight = 0;
    };
    static void AddNote(const GridFace& f, const NoteBox& box, const std::string& text) {
        Annotation a;
        a.left = box.left;
        a.top = box.top;
        a.width = box.width;
        a.height = box.height;
        a.lineHeight = box.lineHeight;
        a.text = text;
        f.scene->annotations.Append(a);
    }
    static void AddDot(const GridFace& f, Point at, int dot = 1) {
        Junction j;
        j.point = at;
        j.dot = dot;
        f.scene->junctions.Append(j);
    }

    std::vector<int32_t> Pixels(const platform::Canvas& c) const {
        std::vector<int32_t> pixels;
        for (int y = 0; y < c.Height(); ++y)
            for (int x = 0; x < c.Width(); ++x) pixels.push_back(c.GetPixel(x, y));
        return pixels;
    }

    // The pen each recorded Line was drawn with: its type, width and colour, as the ops before it
    // set them.
    struct Pen {
        int type = -1, width = -1;
        int32_t colour = -1;
    };
    std::vector<Pen> PensOfTheLines() const {
        std::vector<Pen> pens;
        Pen pen;
        for (const std::string& op : log) {
            const std::string args = op.substr(op.find('(') + 1);
            if (op.rfind("SetPen(", 0) == 0)
                std::sscanf(args.c_str(), "%d,%d,%d", &pen.type, &pen.width, &pen.colour);
            else if (op.rfind("SetPenType(", 0) == 0)
                pen.type = std::stoi(args);
            else if (op.rfind("SetPenWidth(", 0) == 0)
                pen.width = std::stoi(args);
            else if (op.rfind("SetPenColour(", 0) == 0)
                pen.colour = std::stoi(args);
            else if (op.rfind("Line(", 0) == 0)
                pens.push_back(pen);
        }
        return pens;
    }
};

TEST_F(GridRedraw, TheGridFromTheCanvasSize) {
    struct Case {
        int width, height;
        int left, top, columns, rows;
    } const cases[] = {
        {621, 502, 40, 41, 18, 14},  // 19 columns and 15 rows fit; each made even
        {621, 520, 40, 20, 18, 16},  // 16 rows fit and stay
        {621, 545, 40, 32, 18, 16},  // half of 25 left over, cut to 12
        {640, 480, 20, 30, 20, 14}, {621, 100, 40, 20, 18, 2},
        {621, 99, 40, 49, 18, 0},  // one row fits, odd: none
        {640, 40, 20, 20, 20, 0},  // no room for a row
        {30, 10, 15, 35, 0, -2},   // smaller than the margins: no column, rows below zero made even
    };
    for (const GridFace* f : kGridEditors)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(f->name) + " " + std::to_string(c.width) + " x " +
                         std::to_string(c.height));
            Use(*f);
            auto expectTheCase = [&c](const GridGeometry& g) {
                EXPECT_EQ(g.left, c.left);
                EXPECT_EQ(g.top, c.top);
                EXPECT_EQ(g.columns, c.columns);
                EXPECT_EQ(g.rows, c.rows);
            };
            expectTheCase(f->gridFor(c.width, c.height));
            // Every other routine of the editor finds the grid the redraw laid from the back
            // canvas's size.
            back.Resize(c.width, c.height);
            f->redraw();
            expectTheCase(f->gridNow());
        }
}

TEST_F(GridRedraw, DottedGridLinesInTheirColoursThatTheSwitchHides) {
    for (const GridFace* f : kGridEditors) {
        SCOPED_TRACE(f->name);
        Use(*f);
        Record();
        f->redraw();
        const std::vector<std::string> lines = Ops("Line(");
        ASSERT_EQ(lines.size(), 15u + 19u);  // no part or wire: only the grid
        EXPECT_EQ(lines.front(), "Line(40,41,580,41)");
        EXPECT_EQ(lines[14], "Line(40,461,580,461)");
        EXPECT_EQ(lines[15], "Line(40,41,40,461)");
        EXPECT_EQ(lines.back(), "Line(580,41,580,461)");
        // Dotted (the pen type 2), one pixel wide, each line in its colour.
        const std::vector<Pen> pens = PensOfTheLines();
        ASSERT_EQ(pens.size(), lines.size());
        for (size_t i = 0; i < pens.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i));
            EXPECT_EQ(pens[i].type, 2);
            EXPECT_EQ(pens[i].width, 1);
            EXPECT_EQ(pens[i].colour, f->gridLineColour(static_cast<int>(i < 15 ? i : i - 15)));
        }
        StopRecording();
        EXPECT_EQ(front.GetPixel(580, 41), f->gridLineColour(18));

        // Hidden, the grid draws nothing, but its geometry is the same.
        f->gridShown() = 0;
        Record();
        f->redraw();
        EXPECT_EQ(Count("Line("), 0);
        StopRecording();
        EXPECT_EQ(front.GetPixel(580, 41), 0xFFFFFF);
        const GridGeometry g = f->gridNow();
        EXPECT_EQ(g.left, 40);
        EXPECT_EQ(g.top, 41);
        EXPECT_EQ(g.columns, 18);
        EXPECT_EQ(g.rows, 14);
    }
}

// A straight piece reaches a pixel past its upper or left end, whichever way it runs.
TEST_F(GridRedraw, WirePiecesByDirection) {
    struct Case {
        const char* what;
        Point a, b;
        const char* line;
        const char* higher;  // where a piece to the right starts higher, when that changes it
    } const cases[] = {
        {"right", {2, 3}, {5, 3}, "Line(99,131,190,131)", "Line(99,130,190,131)"},
        {"left", {5, 3}, {2, 3}, "Line(190,131,99,131)", nullptr},
        {"down", {4, 1}, {4, 6}, "Line(160,70,160,221)", nullptr},
        {"up", {4, 6}, {4, 1}, "Line(160,221,160,70)", nullptr},
        {"slanted", {1, 1}, {3, 2}, "Line(70,71,130,101)", nullptr},
        {"a point", {1, 1}, {1, 1}, "Line(70,71,70,71)", nullptr},
    };
    for (const GridFace* f : kGridEditors) {
        Use(*f);
        f->gridShown() = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(f->name) + " " + c.what);
            f->scene->wires.Clear();
            AddWire(*f, {c.a, c.b}, 0x0000FF);
            Record();
            f->redraw();
            ASSERT_EQ(Ops("Line(").size(), 1u);
            EXPECT_EQ(Ops("Line(").front(), f->rightwardStartsHigher && c.higher ? c.higher : c.line);
            EXPECT_GE(Find("SetPenColour(255)"), 0);
            EXPECT_LT(Find("SetPenColour(255)"), Find("Line("));
        }
        // Pixels: the piece to the right covers its two rows, the piece down its two columns.
        StopRecording();
        f->scene->wires.Clear();
        AddWire(*f, {{2, 3}, {5, 3}});
        AddWire(*f, {{4, 5}, {4, 8}});
        f->redraw();
        for (int x = 99; x <= 190; ++x) EXPECT_EQ(front.GetPixel(x, 130), 0) << f->name << " " << x;
        EXPECT_EQ(front.GetPixel(190, 131), 0) << f->name;
        for (int y = 190; y <= 281; ++y) EXPECT_EQ(front.GetPixel(160, y), 0) << f->name << " " << y;
    }
}

// Parts first, then the wires in their colours and the wire being drawn in the tool's, then the
// dots of the junctions that have them.
TEST_F(GridRedraw, PartsWiresDraftsAndDotsInTheirOrder) {
    for (const GridFace* f : kGridEditors) {
        SCOPED_TRACE(f->name);
        Use(*f);
        f->gridShown() = 0;
        AddOwnPart(*f, 3, 2);
        AddWire(*f, {{2, 3}, {2, 5}, {6, 5}}, 0x0000FF);
        AddWire(*f, {{8, 8}});  // a single point draws nothing
        Gesture(*f).wireDraft.colour = 0xFF0000;
        Gesture(*f).wireDraft.path = List<Point>{{9, 1}, {9, 3}};
        AddDot(*f, {8, 3});
        AddDot(*f, {10, 10}, 0);  // a junction without a dot shows nothing
        Record();
        f->redraw();
        // The part's corner at (130, 101), its picture one pixel inside.
        const int picture = Find("DrawPictureTransparent(131,102,16777215)");
        ASSERT_GE(picture, 0);
        const int wireColour = Find("SetPenColour(255)", picture);
        ASSERT_GE(wireColour, 0);
        // Down, then to the right, then the draft down.
        const std::string right = f->rightwardStartsHigher ? "Line(99,190,220,191)" : "Line(99,191,220,191)";
        EXPECT_EQ(Ops("Line(", wireColour),
                  (std::vector<std::string>{"Line(100,130,100,191)", right, "Line(310,70,310,131)"}));
        EXPECT_GT(Find("Line(310,70,310,131)"), Find("SetPenColour(16711680)"));  // the draft in its colour
        EXPECT_EQ(Ops("Ellipse("), (std::vector<std::string>{"Ellipse(277,128,283,134)"}));
        EXPECT_GT(Find("Ellipse("), Find(right));
        EXPECT_GT(Find("Ellipse("), Find("SetBrush(1,0)"));
        StopRecording();
        EXPECT_EQ(front.GetPixel(277, 128), 0);
        EXPECT_EQ(front.GetPixel(282, 133), 0);
        EXPECT_EQ(front.GetPixel(280, 131), 0);
        EXPECT_EQ(front.GetPixel(284, 131), 0xFFFFFF);

        // The other way round.
        f->scene->wires.Clear();
        AddWire(*f, {{6, 5}, {2, 5}, {2, 3}});
        Record();
        f->redraw();
        EXPECT_GE(Find("Line(220,191,99,191)"), 0);
        EXPECT_GE(Find("Line(100,191,100,130)"), 0);
        // The path's pixels, and its corner closed.
        StopRecording();
        for (int x = 100; x <= 220; ++x) EXPECT_EQ(front.GetPixel(x, 191), 0) << x;
        for (int y = 130; y <= 191; ++y) EXPECT_EQ(front.GetPixel(100, y), 0) << y;
    }
}

// The pan moves what the scene stores (parts, wires, the wire being drawn, dots, annotations,
// arrows, pen drawings), not the grid, nor the stroke and the arrow being drawn, which stay under
// the mouse.
TEST_F(GridRedraw, ThePanMovesWhatIsStoredOnly) {
    for (const GridFace* f : kGridEditors) {
        SCOPED_TRACE(f->name);
        Use(*f);
        AddOwnPart(*f, 1, 1, "R1");
        AddWire(*f, {{6, 1}, {4, 1}});
        Gesture(*f).wireDraft.path = List<Point>{{4, 3}, {4, 5}};
        AddDot(*f, {8, 1});
        AddNote(*f, {.left = 300, .top = 200, .lineHeight = 12}, "注");
        f->scene->arrows.Append(
            Arrow{.colour = 0xFF, .headLength = 15, .shaftWidth = 3, .startX = 400, .startY = 100, .dx = 60});
        PenDrawing drawing;
        PenStroke stroke;
        stroke.width = 3;
        stroke.points = List<Point>{{100, 300}, {150, 300}};
        drawing.strokes.Append(stroke);
        f->scene->penDrawings.Append(drawing);
        Gesture(*f).strokeInProgress = 1;
        Gesture(*f).strokeDraft.width = 2;
        Gesture(*f).strokeDraft.points = List<Point>{{100, 350}, {150, 350}};
        Gesture(*f).arrowInProgress = 1;
        Gesture(*f).arrowStart = {500, 400};
        Gesture(*f).arrowEnd = {560, 420};

        struct Shown {
            const char *still, *moved;
        } const shown[] = {
            {"DrawPictureTransparent(71,72,", "DrawPictureTransparent(88,67,"},  // the part
            {"Line(220,71,159,71)", "Line(237,66,176,66)"},                      // the wire
            {"Line(160,130,160,191)", "Line(177,125,177,186)"},                  // the wire being drawn
            {"Ellipse(277,68,283,74)", "Ellipse(294,63,300,69)"},                // the dot
            {"Text(340,241,注)", "Text(357,236,注)"},                            // the annotation
            {"Polyline(140 341;190 341)", "Polyline(157 336;207 336)"},          // the pen drawing
        };
        Record();
        f->redraw();
        const std::vector<std::string> before = log;
        EXPECT_GE(Find("Line(40,41,580,41)"), 0);
        const int arrowsBefore = Count("Polygon(");
        for (const Shown& s : shown) EXPECT_GE(Find(s.still), 0) << s.still;

        Gesture(*f).panning = 1;
        Gesture(*f).panOffset = {17, -5};
        Record();
        f->redraw();
        for (const Shown& s : shown) {
            EXPECT_EQ(Find(s.still), -1) << s.still;
            EXPECT_GE(Find(s.moved), 0) << s.moved;
        }
        // The grid (put down as it was kept, its lines not drawn again), the stroke and the arrow
        // being drawn stay where they are.
        EXPECT_EQ(log.front(), "Clear(16777215)");
        EXPECT_EQ(Find("Line(40,41,580,41)"), -1);
        EXPECT_GE(Find("Polyline(140 391;190 391)"), 0);
        EXPECT_EQ(Count("Polygon("), arrowsBefore);
        const std::vector<std::string> heads = Ops("Polygon(");
        ASSERT_EQ(heads.size(), 2u);
        for (const std::string& head : heads) {
            const bool stillThere = std::find(before.begin(), before.end(), head) != before.end();
            // The arrow being drawn (its tip at 560, 420) keeps its head; the stored one moves.
            EXPECT_EQ(stillThere, head.find("560 420") != std::string::npos) << head;
        }

        // The grid's lines, drawn anew, lie where they lay.
        *f->scene = Scene();
        Gesture(*f).arrowInProgress = Gesture(*f).strokeInProgress = 0;
        Gesture(*f).wireDraft.path.Clear();
        auto drawn = [&](Point pan) {
            Gesture(*f).panOffset = pan;
            GridBackgroundOf(f->editor()).Release();
            Record();
            f->redraw();
            StopRecording();
            return log;
        };
        EXPECT_EQ(drawn({0, 0}), drawn({17, -5}));
    }
}

// Reached through the canvas's handlers: a grabbed item is drawn in its pass until the first move,
// then once, after everything else, at the drag's place; the release puts it back into its pass.
TEST_F(GridRedraw, TheDraggedItemIsDrawnOnceAndLast) {
    for (const GridFace* f : kGridEditors) {
        SCOPED_TRACE(f->name);
        Use(*f);
        f->gridShown() = 0;
        AddOwnPart(*f, 0, 0);
        AddPart(*f, "电灯", 21, 4, 0);  // its block from (160, 41)
        f->scene->arrows.Append(
            Arrow{.headLength = 10, .shaftWidth = 2, .startX = 200, .startY = 300, .dx = 40});
        AddNote(*f, {.left = 300, .top = 100, .width = 30, .height = 20}, "x");
        PenDrawing d;
        d.strokes.Append(PenStroke{});
        d.strokes[1].points = List<Point>{{400, 200}, {450, 200}};
        f->scene->penDrawings.Append(d);
        PenDrawing later = d;
        later.strokes[1].points = List<Point>{{10, 380}, {20, 380}};
        f->scene->penDrawings.Append(later);
        const Scene stored = *f->scene;
        auto press = [f](int x, int y) { f->press(x, y, 0); };
        auto move = [f](int x, int y) { f->move(x, y, 0); };
        auto release = [f](int x, int y) { f->release(x, y, 0); };

        // The lamp: grabbed but not yet moved, it is drawn in its place in the list pass.
        press(190, 71);
        Record();
        f->redraw();
        EXPECT_EQ(Count("DrawPictureTransparent("), 2);
        EXPECT_EQ(Find("DrawPictureTransparent(301,301"), -1);
        Record();
        move(330, 330);  // its block's corner to (300, 300)
        const std::vector<std::string> pictures = Ops("DrawPictureTransparent(");
        ASSERT_EQ(pictures.size(), 2u);
        EXPECT_EQ(pictures[0], "DrawPictureTransparent(41,42,16777215)");
        EXPECT_EQ(pictures[1], "DrawPictureTransparent(301,301,16777215)");
        const int lamp = Find("DrawPictureTransparent(301,301");
        EXPECT_GT(lamp, Find("Text(340,141,x)"));   // over the annotations,
        EXPECT_GT(lamp, Find("Polygon("));          // the arrows
        EXPECT_GT(lamp, Find("Polyline(50 421;"));  // and the pen drawings
        move(190, 71);
        release(190, 71);  // back on its cell
        EXPECT_EQ(*f->scene, stored);

        // The arrow: drawn onto a layer of its own, put over everything else with its tip at the
        // drag place; the stored one stays.
        press(260, 341);
        Record();
        move(250, 301);
        EXPECT_EQ(Count("DrawPictureTransparent("), 2);
        EXPECT_EQ(Count("Polygon("), 0);
        EXPECT_GT(Find("CopyFrom("), Find("Polyline(50 421;"));
        EXPECT_EQ(back.GetPixel(267, 301), 0);           // the tip where it is dragged
        EXPECT_EQ(back.GetPixel(277, 341), 0x00FFFFFF);  // and not where it was
        EXPECT_EQ(*f->scene, stored);
        release(250, 301);
        EXPECT_EQ(f->scene->arrows[1].startX, 190);
        EXPECT_EQ(f->scene->arrows[1].startY, 260);

        // The annotation: once, from the drag place, after the pen drawings.
        press(350, 151);
        Record();
        move(300, 181);
        EXPECT_EQ(Ops("Text("), (std::vector<std::string>{"Text(290,171,x)"}));
        EXPECT_GT(Find("Text("), Find("Polyline(50 421;"));
        release(300, 181);

        // The first pen drawing moves itself, onto a layer of its own, and keeps its place before
        // the later one, on a layer over it.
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
        f->redraw();
        EXPECT_EQ(Ops("Polyline("),
                  (std::vector<std::string>{"Polyline(450 231;500 231)", "Polyline(50 421;60 421)"}));
        StopRecording();
    }
}

// The gesture state alone decides where a moved part or annotation is drawn: once, last, at the
// drag position, an annotation's lines from there.
TEST_F(GridRedraw, TheDraggedItemIsDrawnAtTheDragPosition) {
    for (const GridFace* f : kGridEditors) {
        SCOPED_TRACE(f->name);
        Use(*f);
        AddPart(*f, "电灯", 21, 1, 1);
        AddPart(*f, "电灯", 21, 5, 1);
        AddNote(*f, {.left = 10, .top = 20, .lineHeight = 12}, "ab\r\ncd");

        GridGestureState& g = Gesture(*f);
        g.grabbedComponent = *f->selected = 2;
        g.componentMoved = 1;
        g.dragPosition = {300, 200};
        Record();
        f->redraw();
        const std::vector<std::string> pictures = Ops("DrawPictureTransparent(");
        ASSERT_EQ(pictures.size(), 2u);
        EXPECT_EQ(pictures[0], "DrawPictureTransparent(71,72,16777215)");
        EXPECT_EQ(pictures[1], "DrawPictureTransparent(301,201,16777215)");
        EXPECT_GT(Find("DrawPictureTransparent(301,201"), Find("Text(50,61,ab)"));  // over the annotations

        g.componentMoved = 0;
        g.dragAnnotationIndex = 1;
        g.annotationMoved = 1;
        g.dragPosition = {200, 100};
        Record();
        f->redraw();
        EXPECT_EQ(Ops("Text("), (std::vector<std::string>{"Text(200,100,ab)", "Text(200,112,cd)"}));
        EXPECT_EQ(Count("DrawPictureTransparent("), 2);

        g.annotationMoved = 0;
        Record();
        f->redraw();
        EXPECT_EQ(Ops("Text("), (std::vector<std::string>{"Text(50,61,ab)", "Text(50,73,cd)"}));
        StopRecording();
    }
}

// The front canvas shows the back one, the arrow being drawn in canvas pixels whatever the pan;
// the annotation box over it is repainted after each showing while it is open.
TEST_F(GridRedraw, TheFrontShowsTheBackUnderTheAnnotationBox) {
    for (const GridFace* f : kGridEditors) {
        SCOPED_TRACE(f->name);
        Use(*f);
        AddOwnPart(*f, 2, 2);
        GridGestureState& g = Gesture(*f);
        g.arrowInProgress = 1;
        g.arrowStart = {100, 100};
        g.arrowEnd = {160, 100};
        f->editor().settings->arrowKind = 1;
        f->editor().settings->colour = 0x0000FF;
        g.panOffset = {9, 9};  // does not move an arrow being drawn
        int repainted = 0;
        bool shown = false;
        f->annotationBox([&] { return shown; }, [&] { ++repainted; });
        f->redraw();
        EXPECT_EQ(repainted, 0);
        EXPECT_EQ(front.GetPixel(150, 100), 0x0000FF);  // the open head's shaft
        shown = true;
        f->redraw();
        EXPECT_EQ(repainted, 1);
        EXPECT_EQ(Pixels(front), Pixels(back));
        f->annotationBox({}, {});
    }
}

// Positions a file may hold lie anywhere in the 32-bit range; what crosses the canvas still shows
// on its course, and nothing else is drawn or overflows.
TEST_F(GridRedraw, FarPositions) {
    for (const GridFace* f : kGridEditors) {
        SCOPED_TRACE(f->name);
        Use(*f);
        f->gridShown() = 0;
        AddWire(*f, {{-100000000, 3}, {5, 3}});            // from far left onto the canvas
        AddWire(*f, {{4, 2000000000}, {4, -2000000000}});  // through the canvas from far below
        AddOwnPart(*f, 2000000000, -2000000000);           // far away: nothing of it shows
        AddNote(*f, {.left = 2147483647, .top = -2147483647, .lineHeight = 2147483647}, "far\r\naway");
        f->scene->arrows.Append(Arrow{.startX = 2147483647, .dx = 10});
        f->redraw();
        EXPECT_EQ(front.GetPixel(100, 130), 0);
        EXPECT_EQ(front.GetPixel(160, 300), 0);
        EXPECT_EQ(front.GetPixel(300, 300), 0x00FFFFFF);
    }
}

// What lies wholly off the canvas is left out, but a part whose corner lies off it still shows
// what reaches in.
TEST_F(GridRedraw, PartsReachingInFromOffTheCanvasStillShow) {
    const std::string longLabel(60, 'W');
    struct Case {
        const GridFace* only;  // the editor that has the part; both where none
        const char* what;
        std::string kind;
        int glyph, x, y;
        std::string label;
        int32_t shorted;
    } const cases[] = {
        {nullptr, "a long label from far left", "电灯", 21, -30, 2, longLabel, 0},
        {nullptr, "a lamp from the right margin's far side", "电灯", 21, 19, 3, "", 0},
        {&kBoard, "a long label of a symbol from far left", "电阻", 25, -40, 4, std::string(80, 'W'), 0},
        {&kBoard, "a symbol from above", "电阻", 25, 6, -1, "R1", 0},
        {&kBoard, "a symbol past the grid's right edge", "电阻", 25, 19, 4, "R1", 0},
        {&kHouse, "a meter from above", "电能表", 3, 4, -7, "", 0},
        {&kHouse, "the flames of a short from below the top", "进户三线", 2, 6, -4, "", 1},
    };
    for (const GridFace* f : kGridEditors) {
        Use(*f);
        f->gridShown() = 0;
        f->redraw();
        const std::vector<int32_t> empty = Pixels(front);
        for (const Case& c : cases) {
            if (c.only && c.only != f) continue;
            SCOPED_TRACE(std::string(f->name) + ": " + c.what);
            *f->scene = Scene();
            HouseShortCircuit = c.shorted;
            AddPart(*f, c.kind, c.glyph, c.x, c.y, c.label);
            f->redraw();
            const std::vector<int32_t> now = Pixels(front);
            int changed = 0;
            for (size_t i = 0; i < now.size(); ++i) changed += now[i] != empty[i];
            EXPECT_GT(changed, 20);
        }
        HouseShortCircuit = 0;
    }
}

// The display's leaning "R" reaches the board's picture through the drawing's record; the household
// never leans its labels.
TEST_F(GridRedraw, TheLeaningRWhereTheEditorLeansIt) {
    const int saved = SwitchValues[DisplaySwitch::LetterR];
    for (const GridFace* f : kGridEditors) {
        SCOPED_TRACE(f->name);
        Use(*f);
        AddPart(*f, "电灯", 21, 4, 4, "R1");
        SwitchValues[DisplaySwitch::LetterR] = 0;
        f->redraw();
        const std::vector<int32_t> upright = Pixels(back);
        SwitchValues[DisplaySwitch::LetterR] = 1;
        f->redraw();
        EXPECT_EQ(Pixels(back) != upright, f->leansR);
    }
    SwitchValues[DisplaySwitch::LetterR] = saved;
}

// Wires of one cell pixel for pixel, from the grid point (3, 4) or to it: right, left, down, up
// and slanted down to the right, each drawn with a pen 2 pixels wide. Each picture starts 3 pixels
// left of and above that point, '#' black: 36 pixels along a straight piece by 5 across it, 36 by
// 36 for the slanted one; no black pixel lies anywhere else on the canvas. On the board a piece to
// the right starts a pixel higher than it ends, so it steps from the rows above its line to the
// rows on it; in the household it lies where a piece to the left does. The vertical pieces are
// shown on their side, a line of text per column of pixels.
TEST_F(GridRedraw, WirePiecesPixelByPixel) {
    const std::vector<std::string> straight = {
        "....................................", "....................................",
        ".#################################..", ".#################################..",
        "....................................",
    };
    struct Case {
        const GridFace* only;  // the editor whose rule the picture is; both where none
        const char* what;
        Point a, b;
        bool onItsSide;
        std::vector<std::string> pixels;
    } const cases[] = {
        // clang-format off
        {&kBoard, "right", {3, 4}, {4, 4}, false, {
            "....................................",
            ".#################..................",
            ".#################################..",
            ".................#################..",
            "....................................",
        }},
        {&kHouse, "right", {3, 4}, {4, 4}, false, straight},
        {nullptr, "left", {4, 4}, {3, 4}, false, straight},
        {nullptr, "down", {3, 4}, {3, 5}, true, straight},
        {nullptr, "up", {3, 5}, {3, 4}, true, straight},
        {nullptr, "slanted", {3, 4}, {4, 5}, false, {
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
    for (const GridFace* f : kGridEditors) {
        Use(*f);
        f->gridShown() = 0;
        const GridGeometry g = f->gridNow();
        const int x0 = g.left + 30 * 3, y0 = g.top + 30 * 4;
        for (const Case& c : cases) {
            if (c.only && c.only != f) continue;
            SCOPED_TRACE(std::string(f->name) + " " + c.what);
            f->scene->wires.Clear();
            AddWire(*f, {c.a, c.b});
            f->redraw();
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
            for (const int32_t p : Pixels(front)) black += p == 0;
            int pictured = 0;
            for (const std::string& line : c.pixels)
                pictured += static_cast<int>(std::count(line.begin(), line.end(), '#'));
            EXPECT_EQ(black, pictured);
        }
    }
}

}  // namespace
