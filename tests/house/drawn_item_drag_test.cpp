// The select tool's drags of annotations, arrows and pen drawings in both grid editors, the diagram
// board and the household lab, driven through their canvas handlers: what the scene holds while
// the item is dragged and after the release, the undo step the release takes, and what the
// picture shows during the drag.
#include <gtest/gtest.h>

#include <string>

#include "board/board_editor.h"
#include "board/board_tools.h"
#include "board/board_view.h"
#include "house/analysis/house_analysis.h"
#include "house/house_editor.h"
#include "house/house_tools.h"
#include "house/house_view.h"
#include "model/scene.h"
#include "model/undo.h"

namespace {

// One grid editor as the test drives it: its scene, history, front canvas and canvas handlers.
struct GridFace {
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
};

const GridFace kBoard{"board",
                      &BoardScene,
                      &BoardUndoStack,
                      OnBoardCanvasLeftPressed,
                      OnBoardCanvasMouseMoved,
                      OnBoardCanvasLeftReleased,
                      OnBoardCanvasLostFocus,
                      OnBoardCanvasRightPressed,
                      [] { return BoardView().frontCanvas; },
                      BoardGridNow};
const GridFace kHouse{"household",
                      &HouseScene,
                      &HouseUndoStack,
                      OnHouseCanvasLeftPressed,
                      OnHouseCanvasMouseMoved,
                      OnHouseCanvasLeftReleased,
                      OnHouseCanvasLostFocus,
                      OnHouseCanvasRightPressed,
                      [] { return HouseView().frontCanvas; },
                      HouseGrid};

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
        RedrawBoard();
        RedrawHouse();  // lays the household's grid
    }
    void TearDown() override {
        BoardView().backCanvas = BoardView().frontCanvas = nullptr;
        HouseView().backCanvas = HouseView().frontCanvas = nullptr;
        Reset();
    }
    static void Reset() {
        BoardScene = Scene();
        HouseScene = Scene();
        ResetBoardEditorState();
        ResetHouseEditorState();
        BoardUndoStack.Clear();
        HouseUndoStack.Clear();
        TheBoardControls = EditorControls{};
        TheHouseControls = EditorControls{};
        TheHouseAnalysisPort = HouseAnalysisPort();
        BoardView().gridShown = HouseView().gridShown = 0;
        BoardView().annotationBoxShown = HouseView().annotationBoxShown = nullptr;
        BoardView().repaintAnnotationBox = HouseView().repaintAnnotationBox = nullptr;
    }

    // An annotation of four solid blocks in a large bold face, its box from (left, top).
    static Annotation Note(int left, int top, int32_t colour) {
        Annotation a;
        a.left = left;
        a.top = top;
        a.width = 120;
        a.height = 40;
        a.lineHeight = 40;
        a.text = "████";
        a.font.size = 24;
        a.font.bold = 1;
        a.colour = colour;
        return a;
    }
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
        const GridFace* face;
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
    for (const GridFace* face : {&kBoard, &kHouse}) {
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

}  // namespace
