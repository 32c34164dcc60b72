// The delete and colour tools: which item under the press they take, the indices kept on the
// same items, the junctions, the source slots, and the undo history of an emptied board.
#include "press_fixture.h"

namespace {

// A one-stroke drawing across canvas pixel p, stored from the grid's origin.
PenDrawing DrawingThrough(Point p, const GridGeometry& g) {
    PenStroke s;
    s.points = List<Point>{{p.x - g.left - 20, p.y - g.top}, {p.x - g.left + 20, p.y - g.top}};
    PenDrawing d;
    d.strokes.Append(s);
    return d;
}

// A resistor with a wire through its block's centre node, an annotation, an arrow and a pen
// stroke, all over pixel p.
Point StackItems(const GridGeometry& g) {
    const Point p{g.left + 30 * 4, g.top + 30 * 5};
    Component c;
    c.name = "电阻1";
    c.kind = "电阻";
    c.glyph = 25;
    c.x = 3;
    c.y = 4;
    BoardScene.components.Append(c);
    Wire w;
    w.number = 1;
    w.path = List<Point>{{4, 2}, {4, 8}};
    BoardScene.wires.Append(w);
    BoardWireSerial = 1;
    Annotation n;
    n.left = p.x - g.left - 10;
    n.top = p.y - g.top - 10;
    n.width = n.height = 20;
    BoardScene.annotations.Append(n);
    Arrow a;
    a.startX = p.x - g.left - 20;
    a.startY = p.y - g.top + 3;
    a.dx = 40;
    BoardScene.arrows.Append(a);
    BoardScene.penDrawings.Append(DrawingThrough(p, g));
    return p;
}

std::vector<int> Counts() {
    return {BoardScene.penDrawings.Count(), BoardScene.arrows.Count(), BoardScene.annotations.Count(),
            BoardScene.wires.Count(), BoardScene.components.Count()};
}

}  // namespace

TEST_F(BoardPressTest, DeleteTakesStrokeArrowAnnotationWireComponentInThatOrder) {
    const Point p = StackItems(Grid());
    Tool("删除元素");
    for (int layer = 0; layer < 5; ++layer) {
        SCOPED_TRACE(layer);
        std::vector<int> expected = Counts();
        expected[static_cast<size_t>(layer)] = 0;
        G().deleteHit = 0;
        Press(p);
        EXPECT_EQ(Counts(), expected);
        EXPECT_EQ(G().deleteHit, 1);
        EXPECT_EQ(page, 0);
    }
    // Nothing left to hit: no change, no redraw, no snapshot.
    const int snapshots = BoardUndoStack.Count();
    Record();
    Press(p);
    EXPECT_EQ(G().deleteHit, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(BoardUndoStack.Count(), snapshots);
}

TEST_F(BoardPressTest, ColourTakesStrokeArrowAnnotationWireButNeverAComponent) {
    const Point p = StackItems(Grid());
    BoardEditor().settings->colour = 0x00ff00;
    Tool("染色");
    page = -1;
    G().deleteHit = 1;
    auto colours = [] {
        return std::vector<int32_t>{
            BoardScene.penDrawings.IsEmpty() ? -1 : BoardScene.penDrawings[1].strokes[1].colour,
            BoardScene.arrows.IsEmpty() ? -1 : BoardScene.arrows[1].colour,
            BoardScene.annotations.IsEmpty() ? -1 : BoardScene.annotations[1].colour,
            BoardScene.wires.IsEmpty() ? -1 : BoardScene.wires[1].colour};
    };
    for (int layer = 0; layer < 4; ++layer) {
        SCOPED_TRACE(layer);
        std::vector<int32_t> expected = colours();
        expected[static_cast<size_t>(layer)] = 0x00ff00;
        const int snapshots = BoardUndoStack.Count();
        Press(p);
        EXPECT_EQ(colours(), expected);
        // The same colour again still counts as a change.
        Press(p);
        EXPECT_EQ(BoardUndoStack.Count(), snapshots + 2);
        if (layer == 0) BoardScene.penDrawings.Clear();
        if (layer == 1) BoardScene.arrows.Clear();
        if (layer == 2) BoardScene.annotations.Clear();
        if (layer == 3) BoardScene.wires.Clear();
    }
    const int snapshots = BoardUndoStack.Count();
    Record();
    Press(p);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(BoardUndoStack.Count(), snapshots);
    EXPECT_EQ(page, -1);
    EXPECT_EQ(G().deleteHit, 1);
}

// The drawing that the next stroke may join, and the selected component, stay on the same item
// when an item before them goes.
TEST_F(BoardPressTest, DeletionKeepsTheStoredIndicesOnTheirItems) {
    const GridGeometry g = Grid();
    struct DrawingCase {
        int drawing, strokes, lastBefore, lastAfter;
    };
    for (const DrawingCase c : {DrawingCase{3, 1, 3, 0}, DrawingCase{1, 1, 3, 2}, DrawingCase{4, 1, 3, 3},
                                DrawingCase{3, 2, 3, 3}}) {
        SCOPED_TRACE(testing::Message() << "drawing " << c.drawing << " of " << c.strokes << " strokes");
        BoardScene = Scene();
        for (int d = 1; d <= 4; ++d) BoardScene.penDrawings.Append(DrawingThrough(Node(2 + 3 * d, 3), g));
        for (int s = 2; s <= c.strokes; ++s)
            BoardScene.penDrawings[c.drawing].strokes.Append(
                DrawingThrough(Node(2 + 3 * c.drawing, 8), g).strokes[1]);
        G().lastDrawingIndex = c.lastBefore;
        PressWith("删除元素", Node(2 + 3 * c.drawing, 3));
        EXPECT_EQ(BoardScene.penDrawings.Count(), c.strokes == 1 ? 3 : 4);
        EXPECT_EQ(G().lastDrawingIndex, c.lastAfter);
    }

    struct SelectionCase {
        int deleted, selectedAfter;
    };
    for (const SelectionCase c : {SelectionCase{2, 0}, SelectionCase{1, 1}, SelectionCase{3, 2}}) {
        SCOPED_TRACE(testing::Message() << "component " << c.deleted);
        BoardScene = Scene();
        for (int i = 0; i < 3; ++i) AddComponent("电阻", 25, 2 + 4 * i, 2);
        BoardSelectedComponent = 2;
        PressWith("删除元素", BlockCentre(2 + 4 * (c.deleted - 1), 2));
        ASSERT_EQ(BoardScene.components.Count(), 2);
        EXPECT_EQ(BoardSelectedComponent, c.selectedAfter);
    }
}

TEST_F(BoardPressTest, DeletingAWireOrAComponentUpdatesTheJunctionsAndSourceSlot) {
    PressWith("电源", BlockCentre(2, 2));   // posts at nodes (2, 3) and (4, 3)
    PressWith("电阻", BlockCentre(10, 2));  // posts at nodes (10, 3) and (12, 3)
    PressWith("导线", Node(4, 3));
    Press(Node(10, 3));
    ASSERT_EQ(BoardScene.junctions.Count(), 2);

    // The source goes: its slot is free, the wire stays and its junction keeps the wire alone
    // until the next recount.
    PressWith("删除元素", BlockCentre(2, 2));
    EXPECT_EQ(BoardKindSerials[1], 0);
    EXPECT_EQ(BoardKindSerials[4], 1);
    ASSERT_EQ(BoardScene.wires.Count(), 1);
    for (const Junction& j : BoardScene.junctions)
        EXPECT_FALSE(j.names.Contains("电源1∧") || j.names.Contains("电源1∨"));

    // The wire goes: the junction that joined it to the resistor's post is dropped.
    Press(Node(7, 3));
    EXPECT_TRUE(BoardScene.wires.IsEmpty());
    EXPECT_TRUE(BoardScene.junctions.IsEmpty());
    PressWith("电源", BlockCentre(2, 8));
    EXPECT_EQ(BoardScene.components.Last().name, "电源1");
}

// Pen drawings count as content: emptying everything else is an undo step like any other, so
// the next undo cannot wipe the drawings out. An emptied board starts its history afresh.
TEST_F(BoardPressTest, AnEmptiedBoardStartsItsHistoryAfreshFromTheEmptyBoard) {
    const GridGeometry g = Grid();
    Arrow a;
    a.startX = 30;
    a.startY = 30;
    a.dx = 60;
    BoardScene.arrows.Append(a);
    BoardScene.penDrawings.Append(DrawingThrough(Node(10, 8), g));
    BoardUndoStack.Push(UndoSnapshot{});
    BoardUndoStack.Push(UndoSnapshot{});
    EXPECT_FALSE(GridSceneEmpty(BoardScene));

    PressWith("删除元素", {g.left + 60, g.top + 30});
    EXPECT_TRUE(BoardScene.arrows.IsEmpty());
    EXPECT_FALSE(GridSceneEmpty(BoardScene));
    EXPECT_EQ(BoardUndoStack.Count(), 3);

    // The last stroke: the history restarts with the empty board as its one step.
    Press(Node(10, 8));
    EXPECT_TRUE(GridSceneEmpty(BoardScene));
    EXPECT_EQ(BoardUndoStack.Count(), 1);

    // So does any other last item.
    BoardScene.arrows.Append(a);
    BoardUndoStack.Push(UndoSnapshot{});
    Press({g.left + 60, g.top + 30});
    EXPECT_EQ(BoardUndoStack.Count(), 1);
}
