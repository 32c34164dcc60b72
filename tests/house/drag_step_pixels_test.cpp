// The steps of a drag of the select tool in the three editors (an annotation, an arrow, a pen
// drawing, a grid editor's part), driven through their canvas handlers at pixel ratios 1, 1.5
// and 2: each step after the first composes the dragged layer over the kept picture of the rest,
// clearing nothing, and shows the device pixels a whole redraw of the same scene shows; whatever
// else changes on the way (the scene, the view, the canvas's size or ratio, another drawing) is
// shown as a whole redraw shows it. The arrow tool's drag, which draws a new arrow, likewise.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/board_editor.h"
#include "board/board_tools.h"
#include "board/board_view.h"
#include "board/board_window.h"
#include "drawing/labels.h"
#include "editing/shared_tools.h"
#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_tools.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "junctions/grid_editor.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
#include "labedit/tool_box.h"
#include "labview/lab_port.h"
#include "labview/redraw.h"
#include "model/display_switches.h"
#include "model/editor_port.h"
#include "model/lab_state.h"
#include "model/scene.h"
#include "model/undo.h"
#include "support/device_pixels.h"
#include "support/drawing_log.h"
#include "three_editors_fixture.h"

namespace {

constexpr int kWidth = 621, kHeight = 502;
constexpr int32_t kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00A000;

// One editor as the test drives it: its scene, canvas handlers and canvases, where its stored
// items are measured from, its redraw, how its kept picture is let go, its context, and the canvas
// left behind during a gesture (a grid editor's canvas losing the focus, the lab's pointer moving
// onto a control).
struct Face {
    const char* name;
    Scene* scene;
    void (*press)(int x, int y, int keys);
    void (*move)(int x, int y, int keys);
    void (*release)(int x, int y, int keys);
    void (*attach)(platform::Canvas* back, platform::Canvas* front);
    void (*redraw)();
    void (*forget)();
    GridGeometry (*grid)();
    bool parts;  // its part's drag shows the part over everything else
    EditorContext& (*editor)();
    void (*leave)();
};

const Face kBoard{"board",
                  &BoardScene,
                  OnBoardCanvasLeftPressed,
                  OnBoardCanvasMouseMoved,
                  OnBoardCanvasLeftReleased,
                  [](platform::Canvas* back, platform::Canvas* front) {
                      BoardView().backCanvas = back;
                      BoardView().frontCanvas = front;
                  },
                  RedrawBoardWindow,
                  [] { GridDragPictureOf(BoardEditor()).Release(); },
                  BoardGridNow,
                  true,
                  BoardEditor,
                  OnBoardCanvasLostFocus};
const Face kHouse{"household",
                  &HouseScene,
                  OnHouseCanvasLeftPressed,
                  OnHouseCanvasMouseMoved,
                  OnHouseCanvasLeftReleased,
                  [](platform::Canvas* back, platform::Canvas* front) {
                      HouseView().backCanvas = back;
                      HouseView().frontCanvas = front;
                  },
                  RedrawHouseWindow,
                  [] { GridDragPictureOf(HouseEditor()).Release(); },
                  HouseGrid,
                  true,
                  HouseEditor,
                  OnHouseCanvasLostFocus};
// The lab keeps its items in the canvas's own pixels; a part's drag there redraws what the part
// and its wires change, under the drawn items.
const Face kLab{"lab",
                &LabScene,
                OnLabCanvasLeftPressed,
                OnLabCanvasMouseMoved,
                OnLabCanvasLeftReleased,
                [](platform::Canvas* back, platform::Canvas* front) {
                    LabBackCanvas = back;
                    LabFrontCanvas = front;
                },
                [] { RedrawLabWindow(); },
                ForgetLabDrawing,
                [] { return GridGeometry{}; },
                false,
                LabEditor,
                OnLabControlMouseMoved};

enum class Kind { Annotation, Arrow, PenDrawing, Part };

class DragStepPixels : public ::testing::Test {
  protected:
    platform::Canvas back{kWidth, kHeight}, front{kWidth, kHeight};
    DrawingLog drawn;

    void SetUp() override { Reset(); }
    void TearDown() override {
        back.SetRecorder(nullptr);
        for (const Face* f : {&kBoard, &kHouse, &kLab}) f->attach(nullptr, nullptr);
        Reset();
    }
    static void Reset() {
        ResetThreeEditors();
        ForgetLabDrawing();
        TheLabPort.redrawLab = RedrawLabWindow;
        ConnectHouseRedraw();  // a household's drop analyses, which redraws
        LabelFont = FontRecord{};
        SwitchValues[DisplaySwitch::WireThickness] = 0;
        SwitchValues[DisplaySwitch::BoardNames] = SwitchValues[DisplaySwitch::HouseNames] = 1;
        SwitchValues[DisplaySwitch::Clock] = LabPowered = 0;
        PoweredTimeMs = 0;
    }

    // Both canvases at the ratio, the editor drawing on them, and a scene whose items lie over and
    // under one another: a part (in the grid editors) and a wire under two annotations, two arrows
    // and two pen drawings, the second of each crossing the first one's way.
    void SetUpScene(const Face& f, double ratio) {
        for (platform::Canvas* c : {&back, &front}) {
            c->Resize(kWidth, kHeight);
            c->SetPixelRatio(ratio);
        }
        f.attach(&back, &front);
        Scene& s = *f.scene;
        if (f.parts) {
            AddLampAndWire(s);
        } else {
            Wire w;
            w.path = List<Point>{{240, 240}, {240, 360}, {330, 360}};
            s.wires.Append(w);
        }
        Annotation slanted = Note(100, 100, kRed);
        slanted.text += "ff";  // a slanted f reaches past its advance
        slanted.font.face = "Arial";
        slanted.font.italic = slanted.font.underline = 1;
        s.annotations.Append(slanted);
        s.annotations.Append(Note(300, 160, kBlue));
        s.arrows.Append(Arrow{0, kGreen, 15, 6, 150, 300, 90, -40});
        s.arrows.Append(Arrow{1, kBlue, 12, 3, 330, 230, -60, 50});
        PenDrawing first, second;
        first.strokes.Append(PenStroke{List<Point>{{120, 380}, {200, 420}, {260, 390}}, kRed, 5});
        second.strokes.Append(PenStroke{List<Point>{{150, 330}, {250, 450}}, kBlue, 8});
        s.penDrawings.Append(first);
        s.penDrawings.Append(second);
        f.redraw();
    }

    // Two lines: the blocks with a word, and low letters.
    static Annotation Note(int left, int top, int32_t colour) {
        Annotation a = BlockNote(left, top, colour);
        a.text = "注释█A\r\nxy";
        return a;
    }

    // Where a press takes the item of the kind.
    static Point GrabPoint(const Face& f, Kind kind) {
        const GridGeometry g = f.grid();
        switch (kind) {
            case Kind::Annotation:
                return {g.left + 110, g.top + 110};
            case Kind::Arrow:
                return {g.left + 150 + 45, g.top + 300 - 20};
            case Kind::PenDrawing:
                return {g.left + 120, g.top + 380};
            case Kind::Part:
                break;
        }
        return {g.left + kGridCell * 4 + 30, g.top + kGridCell * 5 + 30};
    }

    // How far a drag takes the item of the kind over the later one of its kind (a part over the
    // wire).
    static Point OverALaterOne(Kind kind) {
        switch (kind) {
            case Kind::Annotation:
                return {200, 60};
            case Kind::Arrow:
                return {110, -30};
            case Kind::PenDrawing:
                return {20, -30};
            case Kind::Part:
                break;
        }
        return {90, 60};
    }

    // The move to (x, y), with whether it drew on the canvas without clearing it first.
    bool MoveComposes(const Face& f, int x, int y) {
        drawn.log.clear();
        back.SetRecorder(&drawn.log);
        f.move(x, y, 0);
        back.SetRecorder(nullptr);
        return !drawn.log.empty() && drawn.WholeRedraws() == 0;
    }

    // What the window shows now, and what it shows after a whole redraw of the same scene (which
    // keeps the picture anew for the next step). A pen drawing or an arrow that lies partly off the
    // canvas is moved as drawn whole, while the painter cuts its lines at the canvas's edge, which
    // may put a line's edge a device pixel apart: there each pixel has its like within one.
    void ExpectWholeRedrawsPixels(const Face& f, bool cutAtTheEdge = false) {
        const DevicePixels shown = DevicePixelsOf(front);
        f.forget();
        f.redraw();
        const DevicePixels whole = DevicePixelsOf(front);
        if (!cutAtTheEdge) {
            EXPECT_EQ(DifferingPixels(shown, whole), 0);
            return;
        }
        EXPECT_EQ(PixelsWithoutTheirLikeNearby(shown, whole), 0);
        EXPECT_EQ(PixelsWithoutTheirLikeNearby(whole, shown), 0);
    }

    // The pixels of `a` that differ from `b` there and have no pixel of their colour in `b` within
    // one device pixel.
    static int64_t PixelsWithoutTheirLikeNearby(const DevicePixels& a, const DevicePixels& b) {
        if (a.width != b.width || a.height != b.height) return int64_t{a.width} * a.height;
        int64_t n = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const uint32_t p = a.pixels[static_cast<size_t>(y) * a.width + x];
                bool like = false;
                for (int v = std::max(0, y - 1); v <= std::min(a.height - 1, y + 1); ++v)
                    for (int u = std::max(0, x - 1); u <= std::min(a.width - 1, x + 1); ++u)
                        like = like || b.pixels[static_cast<size_t>(v) * a.width + u] == p;
                n += like ? 0 : 1;
            }
        return n;
    }
};

// The moves of each drag: small, over the other items, partly off each edge of the canvas, back.
struct Move {
    Point by;
    bool partlyOff;
};
const Move kMoves[] = {{{13, 7}, false},   {{40, -25}, false},   {{200, 60}, false}, {{203, 61}, false},
                       {{560, 330}, true}, {{-190, -140}, true}, {{1, 1}, false},    {{0, 0}, false}};

TEST_F(DragStepPixels, EveryStepShowsTheWholeRedrawsPixels) {
    struct Case {
        const Face* face;
        Kind kind;
    };
    const Case cases[] = {
        {&kBoard, Kind::Annotation}, {&kBoard, Kind::Arrow},      {&kBoard, Kind::PenDrawing},
        {&kBoard, Kind::Part},       {&kHouse, Kind::Annotation}, {&kHouse, Kind::Arrow},
        {&kHouse, Kind::PenDrawing}, {&kHouse, Kind::Part},       {&kLab, Kind::Annotation},
        {&kLab, Kind::Arrow},        {&kLab, Kind::PenDrawing}};
    for (const double ratio : {1.0, 1.5, 2.0})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.face->name) + " kind " + std::to_string(static_cast<int>(c.kind)) +
                         " ratio " + std::to_string(ratio));
            Reset();
            SetUpScene(*c.face, ratio);
            const Point at = GrabPoint(*c.face, c.kind);
            c.face->press(at.x, at.y, 0);
            c.face->move(at.x + 5, at.y + 3, 0);  // the first step draws the whole scene and keeps it
            for (const Move& m : kMoves) {
                const Point& d = m.by;
                SCOPED_TRACE("move by " + std::to_string(d.x) + ", " + std::to_string(d.y));
                EXPECT_TRUE(MoveComposes(*c.face, at.x + d.x, at.y + d.y));
                ExpectWholeRedrawsPixels(
                    *c.face, m.partlyOff && (c.kind == Kind::Arrow || c.kind == Kind::PenDrawing));
            }
            // Dropped over a later item of its kind, it goes back under it.
            const Point over = OverALaterOne(c.kind);
            c.face->move(at.x + over.x, at.y + over.y, 0);
            c.face->release(at.x + over.x, at.y + over.y, 0);
            ExpectWholeRedrawsPixels(*c.face);
        }
}

// An arrow being drawn: its moves draw it to the pointer, a colour taken from a bar meanwhile draws
// it in that colour, the canvas left behind keeps it, and the release stores it to the release
// point (past where the moves drew it) and draws it there; at every step the canvas shows what a
// whole redraw shows.
TEST_F(DragStepPixels, AnArrowBeingDrawnShowsTheWholeRedrawsPixelsToItsRelease) {
    for (const double ratio : {1.0, 1.5, 2.0})
        for (const Face* face : {&kBoard, &kHouse, &kLab}) {
            SCOPED_TRACE(std::string(face->name) + " ratio " + std::to_string(ratio));
            Reset();
            SetUpScene(*face, ratio);
            EditorContext& editor = face->editor();
            ChooseTool(editor, ToolId::Arrow);
            editor.settings->colour = kRed;
            const GridGeometry g = face->grid();
            const Point at{g.left + 420, g.top + 80};
            const auto shown = [&](const char* step) {
                SCOPED_TRACE(step);
                ExpectWholeRedrawsPixels(*face);
            };
            face->press(at.x, at.y, 0);
            face->move(at.x + 60, at.y + 40, 0);
            ASSERT_EQ(editor.gesture->arrowInProgress, 1);
            shown("moved");
            PickColour(editor, kBlue);
            shown("a colour taken");
            face->leave();
            const int arrows = face->scene->arrows.Count();
            face->release(at.x + 90, at.y + 100, 0);
            ASSERT_EQ(face->scene->arrows.Count(), arrows + 1);
            const Arrow& stored = face->scene->arrows.Last();
            EXPECT_EQ(stored.colour, kBlue);
            EXPECT_EQ((Point{stored.dx, stored.dy}), (Point{90, 100}));
            shown("released");
        }
}

// A change between two steps that is not the drag's own is drawn: the step after it shows what a
// whole redraw shows.
TEST_F(DragStepPixels, WhatElseChangesDuringADragIsShown) {
    struct Disturbance {
        const char* what;
        std::function<void(platform::Canvas& back, platform::Canvas& front, Scene& scene)> change;
        bool grid;  // only where the editor is a grid editor
        bool lab;   // only in the lab
    };
    const Disturbance disturbances[] = {
        {"another annotation's text", [](auto&, auto&, Scene& s) { s.annotations[2].text = "改了"; }, false,
         false},
        {"another pen drawing's colour",
         [](auto&, auto&, Scene& s) { s.penDrawings[2].strokes[1].colour = kGreen; }, false, false},
        {"the labels' font", [](auto&, auto&, Scene&) { LabelFont.size = 20; }, false, false},
        {"the canvas's size",
         [](platform::Canvas& b, platform::Canvas& f, Scene&) {
             b.Resize(kWidth + 40, kHeight + 20);
             f.Resize(kWidth + 40, kHeight + 20);
         },
         false, false},
        {"the pixel ratio",
         [](platform::Canvas& b, platform::Canvas& f, Scene&) {
             b.SetPixelRatio(1.5);
             f.SetPixelRatio(1.5);
         },
         false, false},
        {"another drawing on the canvas",
         [](platform::Canvas& b, auto&, Scene&) { b.FillRect(0, 0, 300, 200, kGreen); }, false, false},
        {"another arrow's colour", [](auto&, auto&, Scene& s) { s.arrows[2].colour = kRed; }, false, false},
        // A grid wire's path counts nodes, the lab's pixels: either way the wire moves.
        {"a wire's course", [](auto&, auto&, Scene& s) { s.wires[1].path[1].x += 1; }, false, false},
        {"a part's label", [](auto&, auto&, Scene& s) { s.components[1].label = "灯"; }, true, false},
        {"a junction's dot",
         [](auto&, auto&, Scene& s) {
             Junction j;
             j.point = {8, 12};
             j.dot = 1;
             s.junctions.Append(j);
         },
         true, false},
        {"the names shown",
         [](auto&, auto&, Scene&) {
             SwitchValues[DisplaySwitch::BoardNames] = SwitchValues[DisplaySwitch::HouseNames] = 0;
         },
         true, false},
        {"the wires' width", [](auto&, auto&, Scene&) { SwitchValues[DisplaySwitch::WireThickness] = 5; },
         false, true},
        {"the grid shown", [](auto&, auto&, Scene&) { BoardView().gridShown = HouseView().gridShown = 1; },
         true, false},
        {"the powered clock's time",
         [](auto&, auto&, Scene&) {
             SwitchValues[DisplaySwitch::Clock] = LabPowered = 1;
             PoweredTimeMs += 61000;
         },
         false, true},
    };
    for (const Face* face : {&kBoard, &kHouse, &kLab})
        for (const Disturbance& d : disturbances) {
            if ((d.grid && !face->parts) || (d.lab && face->parts)) continue;
            SCOPED_TRACE(std::string(face->name) + ": " + d.what);
            Reset();
            SetUpScene(*face, 1);
            const Point at = GrabPoint(*face, Kind::Annotation);
            face->press(at.x, at.y, 0);
            face->move(at.x + 5, at.y + 3, 0);
            EXPECT_TRUE(MoveComposes(*face, at.x + 200, at.y + 62));
            d.change(back, front, *face->scene);
            face->move(at.x + 190, at.y + 60, 0);
            ExpectWholeRedrawsPixels(*face);
        }
}

// The lab draws a dragged annotation, arrow or pen drawing in its place among the others: what lies
// over it (the later annotations, every arrow and pen drawing over an annotation, the later arrows
// and pen drawings, the clock) stays over it at every step, as the lab drawn whole with the item
// stored where the step put it shows.
TEST_F(DragStepPixels, ALabDragKeepsWhatLiesOverTheItemOverIt) {
    struct Case {
        Kind kind;
        std::vector<Point> moves;  // the last ones onto what lies over it
    };
    const Case cases[] = {
        {Kind::Annotation, {{13, 7}, {200, 60}, {40, 280}, {60, 200}}},
        {Kind::Arrow, {{13, 7}, {110, -30}, {0, 100}}},
        {Kind::PenDrawing, {{13, 7}, {20, -30}, {60, -70}}},
    };
    for (const double ratio : {1.0, 1.5, 2.0})
        for (const Case& c : cases) {
            SCOPED_TRACE("kind " + std::to_string(static_cast<int>(c.kind)) + " ratio " +
                         std::to_string(ratio));
            Reset();
            SwitchValues[DisplaySwitch::Clock] = LabPowered =
                1;  // the clock over everything, in the view's corner
            SetUpScene(kLab, ratio);
            const Point at = GrabPoint(kLab, c.kind);
            kLab.press(at.x, at.y, 0);
            kLab.move(at.x + 5, at.y + 3, 0);
            for (const Point& d : c.moves) {
                SCOPED_TRACE("move by " + std::to_string(d.x) + ", " + std::to_string(d.y));
                EXPECT_TRUE(MoveComposes(kLab, at.x + d.x, at.y + d.y));
                const DevicePixels shown = DevicePixelsOf(front);
                // The lab drawn whole, in its order, with the item where the step stored it.
                const LabGestureState held = LabGesture;
                LabGesture.dragAnnotationIndex = LabGesture.dragArrowIndex = LabGesture.dragDrawingIndex = 0;
                ForgetLabDrawing();
                RedrawLabWindow();
                EXPECT_EQ(DifferingPixels(shown, DevicePixelsOf(front)), 0);
                LabGesture = held;
                ForgetLabDrawing();
                RedrawLabWindow();
            }
            kLab.release(at.x + c.moves.back().x, at.y + c.moves.back().y, 0);
        }
}

// While a drawn item is dragged past the lab's edge the canvas keeps its extent (a canvas resized at
// each move would be drawn whole at each move); the release fits it to the scene.
TEST_F(DragStepPixels, TheLabKeepsItsExtentUntilTheRelease) {
    std::vector<std::pair<int, int>> extents;
    LabViewPort.setCanvasExtent = [&extents](int w, int h) { extents.emplace_back(w, h); };
    SetUpScene(kLab, 1);
    ASSERT_FALSE(extents.empty());
    const std::pair<int, int> before = extents.back();
    const Point at = GrabPoint(kLab, Kind::PenDrawing);
    kLab.press(at.x, at.y, 0);
    for (int step = 1; step <= 8; ++step) {
        kLab.move(at.x + 100 * step, at.y + 60 * step, 0);
        ASSERT_EQ(extents.back(), before) << "step " << step;
    }
    kLab.release(at.x + 800, at.y + 480, 0);
    EXPECT_GT(extents.back().first, before.first);
    EXPECT_GT(extents.back().second, before.second);
    LabViewPort.setCanvasExtent = nullptr;
}

// The largest thing in the largest lab: a pen drawing across a canvas of the lab's largest extent.
// After the first step, which keeps the picture and draws the layers, a step makes no raster: it
// composes onto the canvas from what the drag keeps, and what it keeps stays within a few rasters of
// the canvas.
TEST_F(DragStepPixels, ADragInTheLargestLabMakesNoRasterPerStep) {
    constexpr int kLargestWidth = 4096, kLargestHeight = 3072;
    for (platform::Canvas* c : {&back, &front}) c->Resize(kLargestWidth, kLargestHeight);
    kLab.attach(&back, &front);
    PenDrawing wide, over;
    PenStroke zigzag{{}, kRed, 10};
    for (int i = 0; i <= 400; ++i) zigzag.points.Append({10 + i * 10, i % 2 ? 3000 : 20});
    wide.strokes.Append(zigzag);
    over.strokes.Append(PenStroke{List<Point>{{0, 1500}, {4000, 1500}}, kBlue, 8});
    LabScene.penDrawings.Append(wide);
    LabScene.penDrawings.Append(over);
    RedrawLabWindow();
    kLab.press(10, 20, 0);
    kLab.move(14, 23, 0);
    const int64_t canvasPixels = int64_t{kLargestWidth} * kLargestHeight;
    for (int step = 1; step <= 10; ++step) {
        const int64_t before = platform::RasterPixelsMade();
        EXPECT_TRUE(MoveComposes(kLab, 14 + 7 * step, 23 + 5 * step)) << "step " << step;
        EXPECT_LT(platform::RasterPixelsMade() - before, canvasPixels / 100) << "step " << step;
    }
    kLab.release(84, 73, 0);
}

// The kept picture is one raster more only while a drag shows its layer: the release lets it go.
TEST_F(DragStepPixels, TheReleaseLetsTheKeptPictureGo) {
    for (const Face* face : {&kBoard, &kHouse}) {
        SCOPED_TRACE(face->name);
        Reset();
        SetUpScene(*face, 2);
        EditorContext& editor = face == &kBoard ? BoardEditor() : HouseEditor();
        const Point at = GrabPoint(*face, Kind::Arrow);
        face->press(at.x, at.y, 0);
        face->move(at.x + 30, at.y, 0);
        EXPECT_TRUE(GridDragPictureOf(editor).Held());
        face->release(at.x + 30, at.y, 0);
        EXPECT_FALSE(GridDragPictureOf(editor).Held());
    }
}

}  // namespace
