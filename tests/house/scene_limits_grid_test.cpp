// The board and the household keep their scenes within the limits a file may hold: the last step
// to a limit is taken through the canvas's handlers, the next is refused whole, the scene left as
// it was before it, with the prompt naming the limit, and what the editor made opens again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/board_editor.h"
#include "board/board_pictures.h"
#include "board/board_tools.h"
#include "board/board_view.h"
#include "editing/annotation_font.h"
#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_terminals.h"
#include "house/house_tools.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "junctions/board_geometry.h"
#include "junctions/grid_editor.h"
#include "model/catalogue.h"
#include "model/editor_port.h"
#include "model/scene.h"
#include "model/undo.h"
#include "support/limit_scenes.h"

namespace {

// What a test needs of one grid editor: its handlers, where its grid lies, where its parts go.
struct GridEditorUnderTest {
    const char* name;
    Editor mode;
    EditorContext& (*context)();
    PostPort posts;
    void (*press)(int x, int y, int keys), (*move)(int x, int y, int keys),
        (*release)(int x, int y, int keys), (*rightPress)(int x, int y, int keys);
    GridGeometry (*grid)();
    // The kind the placing presses put down, the kind the scene is filled with, and the placing
    // presses (grid nodes) of three parts with the terminal of each that the wires take.
    const char* part;
    const char* filler;
    Point places[3], terminals[3];
};

const GridEditorUnderTest kEditors[] = {
    {"board",
     Editor::Board,
     BoardEditor,
     PostPort{.board = BoardPostAt, .house = {}},
     OnBoardCanvasLeftPressed,
     OnBoardCanvasMouseMoved,
     OnBoardCanvasLeftReleased,
     OnBoardCanvasRightPressed,
     BoardGridNow,
     "电阻",
     "电阻",
     {{3, 3}, {11, 3}, {3, 9}},
     {{4, 3}, {10, 3}, {4, 9}}},
    {"household",
     Editor::House,
     HouseEditor,
     PostPort{.board = {}, .house = HousePostAt},
     OnHouseCanvasLeftPressed,
     OnHouseCanvasMouseMoved,
     OnHouseCanvasLeftReleased,
     OnHouseCanvasRightPressed,
     HouseGrid,
     "接地",
     "电灯",
     {{2, 4}, {8, 4}, {2, 10}},
     {{2, 3}, {8, 3}, {2, 9}}},
};

class GridSceneLimits : public ::testing::Test {
  protected:
    platform::Canvas boardBack{kBoardFormWidth, kBoardFormHeight},
        boardFront{kBoardFormWidth, kBoardFormHeight};
    platform::Canvas houseBack{kHouseFormWidth, kHouseFormHeight},
        houseFront{kHouseFormWidth, kHouseFormHeight};
    std::string prompt;
    bool boxVisible = false;
    std::string boxText;
    BoxBounds boxBounds;
    FontRecord boxFont;

    void SetUp() override {
        BoardView().backCanvas = &boardBack;
        BoardView().frontCanvas = &boardFront;
        LoadBoardPictures();
        HouseView().backCanvas = &houseBack;
        HouseView().frontCanvas = &houseFront;
        LoadHousePictures();
        for (EditorControls* c : {&TheBoardControls, &TheHouseControls}) {
            *c = EditorControls{};
            c->setPrompt = [this](const std::string& t) { prompt = t; };
            c->annotationBoxVisible = [this] { return boxVisible; };
            c->hideAnnotationBox = [this] { boxVisible = false; };
            c->annotationBoxText = [this] { return boxText; };
            c->setAnnotationBoxText = [this](const std::string& t) { boxText = t; };
            c->annotationBoxBounds = [this] { return boxBounds; };
            c->annotationBoxFont = [this] { return boxFont; };
            c->openAnnotationBox = [this](const BoxBounds& b) {
                boxBounds = b;
                boxVisible = true;
            };
        }
        TheHouseAnalysisPort = HouseAnalysisPort{};
        TheHouseAnalysisPort.redrawHouse = RedrawHouseWindow;
    }
    void TearDown() override {
        Empty();
        TheBoardControls = EditorControls{};
        TheHouseControls = EditorControls{};
        TheHouseAnalysisPort = HouseAnalysisPort{};
        BoardView().backCanvas = BoardView().frontCanvas = nullptr;
        HouseView().backCanvas = HouseView().frontCanvas = nullptr;
        ReleaseBoardPictures();
        ReleaseHousePictures();
    }
    static void Empty() {
        for (Editor mode : {Editor::Board, Editor::House}) {
            SceneOfMode(mode) = Scene{};
            *DescriptorOf(mode).selectedComponent = 0;
            DescriptorOf(mode).kindSerials->Fill(0);
        }
        BoardWireSerial = HouseWireSerial = 0;
        BoardSourceIsAc = 0;
        BoardUndoStack.Clear();
        HouseUndoStack.Clear();
        ResetBoardEditorState();
        ResetHouseEditorState();
        RedrawHouseWindow();  // lays the household's grid
    }
};

struct LimitRow {
    const char* what;
    SceneLimit limit;
    int64_t lastStepAdds;
    bool partsFirst;  // the three parts placed before the scene is filled
    std::function<void()> lastStep, nextStep;
};

TEST_F(GridSceneLimits, TheLastStepReachesALimitAndTheNextIsRefused) {
    for (const GridEditorUnderTest& e : kEditors) {
        SCOPED_TRACE(e.name);
        EditorContext& editor = e.context();
        auto pixel = [&e](Point node) {
            const GridGeometry g = e.grid();
            return Point{g.left + kGridCell * node.x, g.top + kGridCell * node.y};
        };
        auto press = [&](Point node) { e.press(pixel(node).x, pixel(node).y, 0); };
        auto use = [&](const char* word) { ChooseGridToolEntry(editor, word); };
        auto drag = [&](Point from, int moves) {
            e.press(from.x, from.y, 0);
            for (int i = 1; i <= moves; ++i) e.move(from.x + 5 * i, from.y + 2 * i, 0);
            e.release(from.x + 5 * moves, from.y + 2 * moves, 0);
        };
        // A wire from the first part's terminal to the second's, bent on the way when `bent`
        // (the bend lies on their row: a press as far down as across is taken across).
        auto wire = [&](bool bent) {
            const Point a = e.terminals[0], b = e.terminals[1];
            use("导线");
            press(a);
            if (bent) press({(a.x + b.x) / 2, a.y + (b.x - a.x) / 2});
            press(b);
        };
        // Pastes `text` into an annotation box opened at (x, y), the box grown with it until the
        // annotation it makes spans `extent` pixels, and commits it with a right press.
        auto annotate = [&](int x, int y, const std::string& text, Point extent) {
            use("注释");
            e.press(x, y, 0);
            boxText = text;
            boxBounds.width =
                extent.x + editor.settings->annotationCharWidth - editor.gesture->annotationOffset.x;
            boxBounds.height = extent.y + 8;
            e.rightPress(x, y, 0);
        };
        Component filler, placed;
        InitComponentDefaults(e.filler, {}, e.mode, 1, -30, -30, filler);
        InitComponentDefaults(e.part, {}, e.mode, 1, e.places[0].x, e.places[0].y, placed);

        const auto typedAnnotation = [&](const char* what, SceneLimit limit, int64_t room,
                                         double size = FontRecord{}.size, std::string typed = "注释",
                                         std::string kept = "注") {
            return LimitRow{what,
                            limit,
                            room,
                            false,
                            [&, limit, size, typed, kept] {
                                use("注释");
                                e.press(100, 100, 0);
                                boxText = typed;
                                boxFont.size = size;
                                e.rightPress(100, 100, 0);
                                ASSERT_FALSE(editor.scene->annotations.IsEmpty());
                                EXPECT_EQ(editor.scene->annotations.Last().text, kept);
                                EXPECT_EQ(prompt, SceneLimitPrompt(limit));
                            },
                            [&] {
                                e.press(100, 200, 0);
                                EXPECT_FALSE(boxVisible);
                            }};
        };
        const LimitRow rows[] = {
            {"a part placed", SceneLimit::Components, 1, false,
             [&] {
                 use(e.part);
                 press(e.places[0]);
             },
             [&] { press(e.places[1]); }},
            // A part's label counts its characters: the part placed takes the last of them.
            {"a part placed reaching the characters", SceneLimit::Characters, CharactersOf(placed.label),
             false,
             [&] {
                 use(e.part);
                 press(e.places[0]);
             },
             [&] { press(e.places[1]); }},
            {"a wire drawn", SceneLimit::Wires, 1, true, [&] { wire(false); },
             [&] { press(e.terminals[2]); }},
            {"the junctions at a wire's ends", SceneLimit::Junctions, 2, true, [&] { wire(false); },
             [&] { press(e.terminals[2]); }},
            // A wire ending inside another cuts it in two, adding two wires: with room for one the
            // press inside is refused, the wire goes on and ends on a terminal.
            {"a wire ending inside another", SceneLimit::Wires, 2, true,
             [&] {
                 wire(false);
                 const Point from = e.terminals[2], to = e.terminals[1];
                 const Point inside{(e.terminals[0].x + to.x) / 2, to.y};
                 const int bendRow = (from.y + to.y) / 2;
                 press(from);
                 press({from.x, bendRow});
                 press({inside.x, bendRow});
                 prompt.clear();
                 press(inside);
                 EXPECT_EQ(prompt, SceneLimitPrompt(SceneLimit::Wires));
                 EXPECT_EQ(editor.scene->wires.Count(), kMostWires - 1);
                 EXPECT_EQ(GridGestureOf(editor).wiringInProgress, 1);
                 press({to.x, bendRow});
                 press(to);
             },
             [&] { press(e.terminals[2]); }},
            {"the points of a wire drawn with a bend", SceneLimit::Points, 3, true, [&] { wire(true); },
             [&] { press(e.terminals[2]); }},
            // The stroke has room for five points: it ends there, the moves after it add nothing.
            {"a pen stroke", SceneLimit::Points, 5, false,
             [&] {
                 use("画笔");
                 drag({100, 100}, 9);
                 ASSERT_FALSE(editor.scene->penDrawings.IsEmpty());
                 EXPECT_EQ(editor.scene->penDrawings.Last().strokes.Last().points.Count(), 5);
             },
             [&] {
                 drag({100, 200}, 3);
             }},
            // At a width of 4 the stroke has room for five points (5, 2) apart: the first a dot of
            // 4 x 4, each next one a piece of 6 pixels (its length rounded up) counted
            // kThinnestCountedWidth wide and a join of 4 x 4.
            {"a pen stroke reaching the line area", SceneLimit::LineArea,
             16 + 4 * (6 * kThinnestCountedWidth + 16), false,
             [&] {
                 use("画笔");
                 editor.settings->penWidth = 4;
                 drag({100, 100}, 9);
                 ASSERT_FALSE(editor.scene->penDrawings.IsEmpty());
                 EXPECT_EQ(editor.scene->penDrawings.Last().strokes.Last().points.Count(), 5);
             },
             [&] {
                 drag({100, 200}, 3);
             }},
            // A thin pen counts each pixel of its length kThinnestCountedWidth wide: at a width of 1
            // a dot of 1 and four pieces of 6 pixels with joins of 1.
            {"a thin pen stroke reaching the line area", SceneLimit::LineArea,
             1 + 4 * (6 * kThinnestCountedWidth + 1), false,
             [&] {
                 use("画笔");
                 editor.settings->penWidth = 1;
                 drag({100, 100}, 9);
                 ASSERT_FALSE(editor.scene->penDrawings.IsEmpty());
                 EXPECT_EQ(editor.scene->penDrawings.Last().strokes.Last().points.Count(), 5);
             },
             [&] {
                 drag({100, 200}, 3);
             }},
            {"an arrow", SceneLimit::DrawnItems, 1, false,
             [&] {
                 use("箭头");
                 drag({100, 100}, 20);
             },
             [&] {
                 drag({100, 200}, 20);
             }},
            // Room is left for the face and one character, or for one character: the typed text
            // is cut to it.
            typedAnnotation("an annotation", SceneLimit::TextBytes, 6 + 3),
            typedAnnotation("an annotation reaching the characters", SceneLimit::Characters, 1),
            // A character of 48 points counts sixteen, a line break one.
            typedAnnotation("a large annotation reaching the characters", SceneLimit::Characters, 16, 48),
            typedAnnotation("a large annotation's line break", SceneLimit::Characters, 16 + 1, 48, "注\r\n释",
                            "注\r\n"),
            // A long paste grows the box with every line, beyond the canvas's reach: the text is
            // cut to the room left and the annotation takes the box of what it keeps.
            {"a paste cut to the text left", SceneLimit::TextBytes, 6 + 95, false,
             [&] {
                 const std::string pasted = Pasted(3000, 8);
                 annotate(100, 100, pasted, {100, kCanvasReach + 1});
                 ASSERT_FALSE(editor.scene->annotations.IsEmpty());
                 const Annotation& a = editor.scene->annotations.Last();
                 EXPECT_EQ(a.text, pasted.substr(0, 95));
                 const AnnotationTextSize kept = MeasureAnnotationText(a.text, CanvasFontOf(a.font));
                 EXPECT_EQ(a.height, kept.height - 8);
                 EXPECT_EQ(a.width, kept.width - editor.settings->annotationCharWidth +
                                        editor.gesture->annotationOffset.x);
                 EXPECT_EQ(prompt, SceneLimitPrompt(SceneLimit::TextBytes));
             },
             [&] {
                 e.press(100, 200, 0);
                 EXPECT_FALSE(boxVisible);
             }},
            // A pasted text kept whole grows its box with its lines, or its longest line: the
            // annotation may reach to where a canvas ends, not a pixel beyond.
            {"an annotation's lines", SceneLimit::Reach, 0, false,
             [&] {
                 annotate(100, 100, Pasted(12000, 1), {20, kCanvasReach});
                 ASSERT_FALSE(editor.scene->annotations.IsEmpty());
                 EXPECT_EQ(editor.scene->annotations.Last().height, kCanvasReach);
             },
             [&] {
                 annotate(100, 200, Pasted(12001, 1), {20, kCanvasReach + 1});
             }},
            {"an annotation's width", SceneLimit::Reach, 0, false,
             [&] {
                 annotate(100, 100, Pasted(1, 20000), {kCanvasReach, 20});
                 ASSERT_FALSE(editor.scene->annotations.IsEmpty());
                 EXPECT_EQ(editor.scene->annotations.Last().width, kCanvasReach);
             },
             [&] {
                 annotate(100, 200, Pasted(1, 20001), {kCanvasReach + 1, 20});
             }},
        };
        for (const LimitRow& row : rows) {
            SCOPED_TRACE(row.what);
            Empty();
            boxFont = FontRecord{};
            if (row.partsFirst) {
                use(e.part);
                for (const Point& p : e.places) press(p);
                ASSERT_EQ(editor.scene->components.Count(), 3);
            }
            FillUpTo(*editor.scene, e.mode, row.limit, MostOf(row.limit) - row.lastStepAdds, filler);
            RestoreDerivedState(e.mode);

            row.lastStep();
            EXPECT_EQ(CountOf(UsageOf(*editor.scene, editor.editor), row.limit), MostOf(row.limit));
            const std::string atTheLimit = SerialiseExperiment(e.mode);
            const int snapshots = editor.undo->Count();
            prompt.clear();

            row.nextStep();
            EXPECT_TRUE(SameText(SerialiseExperiment(e.mode), atTheLimit));
            EXPECT_EQ(editor.undo->Count(), snapshots);
            EXPECT_EQ(prompt, SceneLimitPrompt(row.limit));
            EXPECT_EQ(GridGestureOf(editor).wiringInProgress, 0);

            EXPECT_TRUE(SameText(SavedAndReopened(e.mode, e.posts), atTheLimit));
        }
    }
}

// The grid windows take their arrow settings from the preferences as they stand; arrows that no
// file holds (a settings file edited by hand) are not drawn, and the prompt says what a file holds.
TEST_F(GridSceneLimits, ArrowsThatNoFileHoldsAreNotDrawn) {
    const struct {
        const char* what;
        int kind, head, shaft;
        bool drawn;
    } settings[] = {
        {"the largest", 1, kMostArrowSize, kMostArrowSize, true},
        {"a longer head", 0, kMostArrowSize + 1, 3, false},
        {"a shaft below nothing", 0, 15, -1, false},
        {"a kind that draws nothing", 2, 15, 3, false},
    };
    for (const GridEditorUnderTest& e : kEditors) {
        SCOPED_TRACE(e.name);
        EditorContext& editor = e.context();
        for (const auto& s : settings) {
            SCOPED_TRACE(s.what);
            Empty();
            ChooseGridToolEntry(editor, "箭头");
            editor.settings->arrowKind = s.kind;
            editor.settings->arrowHeadLength = s.head;
            editor.settings->arrowShaftWidth = s.shaft;
            prompt.clear();
            e.press(100, 100, 0);
            e.move(150, 150, 0);
            e.release(200, 150, 0);
            EXPECT_EQ(editor.scene->arrows.Count(), s.drawn ? 1 : 0);
            EXPECT_EQ(prompt, s.drawn ? "" : SceneLimitPrompt(SceneLimit::Sizes));
            const std::string text = SerialiseExperiment(e.mode);
            EXPECT_TRUE(SameText(SavedAndReopened(e.mode, e.posts), text));
        }
    }
}

// No handler takes a part, a pen point or an arrow beyond the reach, or an arrow or a font beyond
// its size: parts are placed and dropped on the grid, strokes and arrows drawn on the canvas, the
// drags and the pan stop at the reach, and the boxes offer smaller sizes. A scene holding one is
// set up as no handler makes it (its history started with it, which refuses nothing); the next
// step is refused whole, naming the rule, and the scene and its history stay as they were.
TEST_F(GridSceneLimits, AStepOnASceneBeyondARuleOfItsRecordsIsRefused) {
    for (const GridEditorUnderTest& e : kEditors) {
        SCOPED_TRACE(e.name);
        EditorContext& editor = e.context();
        Component part;
        InitComponentDefaults(e.filler, {}, e.mode, 1, 0, kGridReach + 1, part);
        PenDrawing drawing;
        drawing.strokes.Append(PenStroke{{{10, 10}, {-kCanvasReach - 1, 10}}, 0, 3});
        Annotation large;
        large.width = 30;
        large.height = 20;
        large.text = "注";
        large.font.size = kMostFontSize + 1;
        const struct {
            const char* what;
            SceneLimit limit;
            std::function<void(Scene&)> setUp;
        } rows[] = {
            {"a part", SceneLimit::Reach, [&](Scene& s) { s.components.Append(part); }},
            {"a pen point", SceneLimit::Reach, [&](Scene& s) { s.penDrawings.Append(drawing); }},
            {"an arrow's end", SceneLimit::Reach,
             [](Scene& s) { s.arrows.Append(Arrow{.shaftWidth = 3, .dy = -2 * kCanvasReach - 1}); }},
            {"an arrow's shaft", SceneLimit::Sizes,
             [](Scene& s) { s.arrows.Append(Arrow{.shaftWidth = kMostArrowSize + 1, .dx = 50}); }},
            {"an annotation's font", SceneLimit::Sizes, [&](Scene& s) { s.annotations.Append(large); }},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.what);
            Empty();
            row.setUp(*editor.scene);
            RestoreDerivedState(e.mode);
            editor.RestartHistory();
            ASSERT_EQ(editor.undo->Count(), 1);
            const std::string before = SerialiseExperiment(e.mode);
            prompt.clear();

            ChooseGridToolEntry(editor, e.part);
            const GridGeometry g = e.grid();
            e.press(g.left + kGridCell * e.places[0].x, g.top + kGridCell * e.places[0].y, 0);
            EXPECT_TRUE(SameText(SerialiseExperiment(e.mode), before));
            EXPECT_EQ(editor.undo->Count(), 1);
            EXPECT_EQ(prompt, SceneLimitPrompt(row.limit));
        }
    }
}

}  // namespace
