// The select tool's drags of annotations, arrows and pen drawings in both grid editors, the diagram
// board and the household lab, driven through their canvas handlers: what the scene holds while
// the item is dragged and after the release, the undo step the release takes, and what the
// picture shows during the drag; and the drag of the whole scene in those two and the lab.
#include <gtest/gtest.h>

#include <string>

#include "board/board_editor.h"
#include "board/board_tools.h"
#include "board/board_view.h"
#include "board/board_window.h"
#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_tools.h"
#include "house/house_view.h"
#include "house/house_window.h"
#include "labedit/lab_editor.h"
#include "labedit/lab_tools.h"
#include "labview/lab_port.h"
#include "model/editor_port.h"
#include "model/scene.h"
#include "model/undo.h"
#include "three_editors_fixture.h"

namespace {

// One editor as the test drives it: its scene, history, front canvas and canvas handlers, where
// its stored drawn items are measured from, and the pixels of one step of a stored part's place.
struct EditorFace {
    const char* name;
    Scene* scene;
    UndoStack* undo;
    void (*press)(int x, int y, int keys);
    void (*move)(int x, int y, int keys);
    void (*release)(int x, int y, int keys);
    void (*lostFocus)();
    void (*rightPress)(int x, int y, int keys);
    platform::Canvas* (*front)();
    GridGeometry (*grid)();
    int partStep;
};

const EditorFace kBoard{"board",
                        &BoardScene,
                        &BoardUndoStack,
                        OnBoardCanvasLeftPressed,
                        OnBoardCanvasMouseMoved,
                        OnBoardCanvasLeftReleased,
                        OnBoardCanvasLostFocus,
                        OnBoardCanvasRightPressed,
                        [] { return BoardView().frontCanvas; },
                        BoardGridNow,
                        kGridCell};
const EditorFace kHouse{"household",
                        &HouseScene,
                        &HouseUndoStack,
                        OnHouseCanvasLeftPressed,
                        OnHouseCanvasMouseMoved,
                        OnHouseCanvasLeftReleased,
                        OnHouseCanvasLostFocus,
                        OnHouseCanvasRightPressed,
                        [] { return HouseView().frontCanvas; },
                        HouseGrid,
                        kGridCell};
// The lab keeps parts, wires and drawn items in the canvas's own pixels.
const EditorFace kLab{"lab",
                      &LabScene,
                      &LabUndoStack,
                      OnLabCanvasLeftPressed,
                      OnLabCanvasMouseMoved,
                      OnLabCanvasLeftReleased,
                      nullptr,
                      OnLabCanvasRightPressed,
                      [] { return LabFrontCanvas; },
                      [] { return GridGeometry{}; },
                      1};

constexpr int32_t kRed = 0x0000FF, kBlue = 0xFF0000;  // as the scene stores colours: 0xBBGGRR

class DrawnItemDrag : public ::testing::Test {
  protected:
    platform::Canvas boardBack{kBoardFormWidth, kBoardFormHeight},
        boardFront{kBoardFormWidth, kBoardFormHeight};
    platform::Canvas houseBack{kHouseFormWidth, kHouseFormHeight},
        houseFront{kHouseFormWidth, kHouseFormHeight};

    void SetUp() override {
        Reset();
        BoardView().backCanvas = &boardBack;
        BoardView().frontCanvas = &boardFront;
        HouseView().backCanvas = &houseBack;
        HouseView().frontCanvas = &houseFront;
        RedrawBoardWindow();
        RedrawHouseWindow();  // lays the household's grid
    }
    void TearDown() override {
        BoardView().backCanvas = BoardView().frontCanvas = nullptr;
        HouseView().backCanvas = HouseView().frontCanvas = nullptr;
        Reset();
    }
    static void Reset() { ResetThreeEditors(); }

    static Annotation Note(int left, int top, int32_t colour) { return BlockNote(left, top, colour); }
    static int Pixels(const platform::Canvas& c, int32_t colour, int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += c.GetPixel(x, y) == colour ? 1 : 0;
        return n;
    }
};

// Each kind of drawn item, grabbed 10 pixels into it and dragged by (63, 48): nothing stored moves
// before the release (except the household's pen drawing, which follows the pointer itself), a
// loss of focus or a right press on the way leaves the drag as it is, the release puts the item at
// the last move's place with one undo step, and a drag back to the press point stores nothing.
TEST_F(DrawnItemDrag, TheStoredItemMovesAtTheReleaseOnly) {
    enum class Kind { Annotation, Arrow, PenDrawing };
    struct Case {
        const EditorFace* face;
        Kind kind;
        bool storedFollows;  // the stored item follows every move
    };
    const Case cases[] = {
        {&kBoard, Kind::Annotation, false}, {&kBoard, Kind::Arrow, false}, {&kBoard, Kind::PenDrawing, true},
        {&kHouse, Kind::Annotation, false}, {&kHouse, Kind::Arrow, false}, {&kHouse, Kind::PenDrawing, true},
    };
    const Point d{63, 48};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.face->name) + " " + std::to_string(static_cast<int>(c.kind)));
        Reset();
        Scene& s = *c.face->scene;
        Scene moved;
        switch (c.kind) {
            case Kind::Annotation:
                s.annotations.Append(Note(100, 100, kRed));
                moved = s;
                moved.annotations[1].left += d.x;
                moved.annotations[1].top += d.y;
                break;
            case Kind::Arrow: {
                Arrow a;
                a.startX = 100;
                a.startY = 110;
                a.dx = 80;
                a.headLength = 10;
                a.shaftWidth = 2;
                s.arrows.Append(a);
                moved = s;
                moved.arrows[1].startX += d.x;
                moved.arrows[1].startY += d.y;
                break;
            }
            case Kind::PenDrawing: {
                PenDrawing p;
                p.strokes.Append(PenStroke{});
                p.strokes[1].points = List<Point>{{100, 110}, {180, 110}, {180, 150}};
                p.strokes.Append(PenStroke{});
                p.strokes[2].points = List<Point>{{20, 20}, {30, 40}};
                s.penDrawings.Append(p);
                moved = s;
                for (PenStroke& stroke : moved.penDrawings[1].strokes)
                    for (Point& q : stroke.points) q = {q.x + d.x, q.y + d.y};
                break;
            }
        }
        const Scene before = s;
        const GridGeometry grid = c.face->grid();
        const Point at{grid.left + 110, grid.top + 110};

        c.face->press(at.x, at.y, 0);
        c.face->move(at.x + 20, at.y + 5, 0);
        c.face->lostFocus();
        c.face->rightPress(at.x + 20, at.y + 5, 0);
        c.face->move(at.x + d.x, at.y + d.y, 0);
        EXPECT_EQ(s, c.storedFollows ? moved : before);
        EXPECT_EQ(c.face->undo->Count(), 0);
        c.face->release(at.x + d.x, at.y + d.y, 0);
        EXPECT_EQ(s, moved);
        EXPECT_EQ(c.face->undo->Count(), 1);

        // Away and back to the press point: where it was, no undo step.
        const Point from{at.x + d.x, at.y + d.y};
        c.face->press(from.x, from.y, 0);
        c.face->move(from.x - 40, from.y + 30, 0);
        c.face->move(from.x, from.y, 0);
        c.face->release(from.x, from.y, 0);
        EXPECT_EQ(s, moved);
        EXPECT_EQ(c.face->undo->Count(), 1);
    }
}

// An annotation dragged onto a later one is drawn over it until the release, which stores it under
// it again in the list's order; the picture moves from its old place, which shows the board behind.
TEST_F(DrawnItemDrag, TheDraggedAnnotationIsDrawnOverTheOthers) {
    for (const EditorFace* face : {&kBoard, &kHouse}) {
        SCOPED_TRACE(face->name);
        Reset();
        face->scene->annotations.Append(Note(100, 200, kRed));
        face->scene->annotations.Append(Note(300, 100, kBlue));
        const GridGeometry grid = face->grid();
        const int l = grid.left + 300, t = grid.top + 100;  // the blue note's box
        const platform::Canvas& shown = *face->front();

        face->press(grid.left + 110, grid.top + 210, 0);
        face->move(grid.left + 310, grid.top + 110, 0);
        EXPECT_GT(Pixels(shown, kRed, l, t, l + 120, t + 40), 200);
        EXPECT_EQ(Pixels(shown, kBlue, l, t, l + 120, t + 40), 0);
        EXPECT_EQ(Pixels(shown, kRed, grid.left + 100, grid.top + 200, grid.left + 220, grid.top + 240), 0);

        face->release(grid.left + 310, grid.top + 110, 0);
        EXPECT_EQ(Pixels(shown, kRed, l, t, l + 120, t + 40), 0);
        EXPECT_GT(Pixels(shown, kBlue, l, t, l + 120, t + 40), 200);
    }
}

// A dragged pen drawing moves itself and keeps its place in the list: a later one stays over it.
TEST_F(DrawnItemDrag, TheBoardsDraggedPenDrawingKeepsItsPlaceInTheList) {
    for (const int32_t colour : {kRed, kBlue}) {
        PenDrawing p;
        p.strokes.Append(PenStroke{});
        p.strokes[1].points =
            List<Point>{{100, colour == kRed ? 200 : 100}, {300, colour == kRed ? 200 : 100}};
        p.strokes[1].width = 6;
        p.strokes[1].colour = colour;
        BoardScene.penDrawings.Append(p);
    }
    const GridGeometry grid = BoardGridNow();
    OnBoardCanvasLeftPressed(grid.left + 200, grid.top + 200, 0);
    OnBoardCanvasMouseMoved(grid.left + 200, grid.top + 100, 0);
    EXPECT_EQ(BoardScene.penDrawings[1].strokes[1].points[1], (Point{100, 100}));
    EXPECT_EQ(boardFront.GetPixel(grid.left + 200, grid.top + 100), kBlue);
    EXPECT_EQ(boardFront.GetPixel(grid.left + 200, grid.top + 200), 0xFFFFFF);
    OnBoardCanvasLeftReleased(grid.left + 200, grid.top + 100, 0);
    EXPECT_EQ(boardFront.GetPixel(grid.left + 200, grid.top + 100), kBlue);
    EXPECT_EQ(BoardScene.penDrawings[1].strokes[1].points[1], (Point{100, 100}));
}

// A drag of the whole scene one step right and three down, in each editor: every part, wire point
// and junction moves by those steps (a grid editor's cells, the lab's pixels), and every
// annotation, arrow and pen stroke by the same distance in pixels, its x by the one and its y by
// the other, keeping its size, its shaft and its look; one undo step.
TEST_F(DrawnItemDrag, TheWholeSceneMovesEachWayByItsOwnAmount) {
    const Point steps{1, 3};
    for (const EditorFace* face : {&kBoard, &kHouse, &kLab}) {
        SCOPED_TRACE(face->name);
        Reset();
        Scene& s = *face->scene;
        AddLampAndWire(s);
        if (face->partStep == kGridCell) {  // the lab keeps no junctions
            Junction j;
            j.point = {8, 8};
            s.junctions.Append(j);
        }
        Annotation note = Note(50, 120, kRed);
        s.annotations.Append(note);
        s.arrows.Append(Arrow{0, 0, 15, 3, 200, 260, 40, -20});  // from (200, 260), head 15, shaft 3
        PenDrawing d;
        d.strokes.Append(PenStroke{List<Point>{{400, 310}, {450, 330}}, kBlue, 2});
        d.strokes.Append(PenStroke{List<Point>{{420, 360}}, kBlue, 2});
        s.penDrawings.Append(d);
        const Scene before = s;

        const GridGeometry grid = face->grid();
        const Point from{grid.left + 500, grid.top + 200};  // on nothing
        const Point by{kGridCell * steps.x, kGridCell * steps.y};
        const int px = by.x / face->partStep, py = by.y / face->partStep;
        face->press(from.x, from.y, 0);
        face->move(from.x + by.x / 2, from.y + by.y / 2, 0);
        face->move(from.x + by.x, from.y + by.y, 0);
        face->release(from.x + by.x, from.y + by.y, 0);

        Scene want = before;
        for (Component& c : want.components) c.x += px, c.y += py;
        for (Wire& wire : want.wires)
            for (Point& p : wire.path) p = {p.x + px, p.y + py};
        for (Junction& j : want.junctions) j.point = {j.point.x + px, j.point.y + py};
        for (Annotation& a : want.annotations) a.left += by.x, a.top += by.y;
        for (Arrow& a : want.arrows) a.startX += by.x, a.startY += by.y;
        for (PenDrawing& drawing : want.penDrawings)
            for (PenStroke& stroke : drawing.strokes)
                for (Point& p : stroke.points) p = {p.x + by.x, p.y + by.y};
        EXPECT_EQ(s.components[1].x, want.components[1].x);
        EXPECT_EQ(s.components[1].y, want.components[1].y);
        EXPECT_EQ(s.annotations[1].left, want.annotations[1].left);
        EXPECT_EQ(s.annotations[1].top, want.annotations[1].top);
        EXPECT_EQ(s.arrows[1].startX, want.arrows[1].startX);
        EXPECT_EQ(s.arrows[1].startY, want.arrows[1].startY);
        EXPECT_EQ(s.penDrawings[1].strokes[1].points[2].y, want.penDrawings[1].strokes[1].points[2].y);
        EXPECT_TRUE(s == want) << "every item, each point of it";
        EXPECT_EQ(face->undo->Count(), 1);
    }
}

}  // namespace
