// The delete tool and the colour brush on the household canvas, driven through the editor's
// press dispatch: one element per press in the fixed order, the indices that must keep pointing
// at the same records, the undo history, and the wire found through its grid node.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "house/house_editor.h"
#include "house/house_tools.h"
#include "house/house_window.h"
#include "house_canvas_fixture.h"
#include "model/scene.h"
#include "model/undo.h"

namespace {

class HouseDeleteColourTest : public HouseCanvasTest {
  protected:
    std::vector<std::string> boxes;

    void SetUp() override {
        HouseCanvasTest::SetUp();
        HouseUndoStack.Clear();
        HouseKindSerials.Fill(0);
        TheHouseControls = EditorControls{};
        TheHouseControls.setTwinText = [this](const std::string& box, const std::string& text) {
            boxes.push_back(box + "=" + text);
        };
        RedrawHouseWindow();  // lays the grid
    }
    void TearDown() override {
        TheHouseControls = EditorControls{};
        HouseUndoStack.Clear();
        HouseKindSerials.Fill(0);
        HouseCanvasTest::TearDown();
    }

    // Canvas pixel of grid node (c, r), moved by (dx, dy).
    static int X(int c, int dx = 0) { return HouseGrid().left + 30 * c + dx; }
    static int Y(int r, int dy = 0) { return HouseGrid().top + 30 * r + dy; }

    static void Press(ToolId tool, int x, int y) {
        HouseEditor().settings->tool = tool;
        DispatchPress(HouseEditor(), CanvasEvent{x, y, 0, 0});
    }
    static void Delete(int x, int y) { Press(ToolId::Delete, x, y); }

    // A drawing of one horizontal stroke per row given, points relative to the grid origin.
    static void AddDrawing(std::initializer_list<int> rows, int32_t colour = 0) {
        PenDrawing d;
        for (int r : rows) {
            PenStroke s;
            s.points.Append({30, 30 * r});
            s.points.Append({150, 30 * r});
            s.colour = colour;
            d.strokes.Append(s);
        }
        HouseScene.penDrawings.Append(d);
    }
    // An item as placing leaves it, with the size a scene text must hold.
    static int Place(const char* kind, int c, int r) {
        const HouseKindRow* row = FindHouseKindRow(kind);
        const int index = AddItem(kind, row->glyph, c, r);
        HouseScene.components[index].aux1 = row->width;
        HouseScene.components[index].aux2 = row->height;
        return index;
    }
    static int Lamp(int c, int r) { return Place("电灯", c, r); }
};

TEST_F(HouseDeleteColourTest, OnePressRemovesTheFirstKindFoundInTheFixedOrder) {
    const int lamp = Lamp(2, 2);
    ASSERT_EQ(lamp, 1);
    AddDrawing({3});  // runs across the lamp's body
    Arrow a;
    a.startX = 300;
    a.startY = 60;
    a.dx = 90;
    HouseScene.arrows.Append(a);
    Annotation n;
    n.left = 290;
    n.top = 40;
    n.width = 120;
    n.height = 40;
    HouseScene.annotations.Append(n);

    struct Step {
        int x, y;
        int drawings, items, arrows, annotations;
    } steps[] = {
        {X(3), Y(3), 0, 1, 1, 1},  // the stroke before the item under it
        {X(3), Y(3), 0, 0, 1, 1},
        {X(0, 340), Y(0, 60), 0, 0, 0, 1},  // the arrow before the annotation under it
        {X(0, 340), Y(0, 60), 0, 0, 0, 0},
    };
    for (const Step& s : steps) {
        Delete(s.x, s.y);
        EXPECT_EQ(GridGestureOf(HouseEditor()).deleteHit, 1);
        EXPECT_EQ(HouseScene.penDrawings.Count(), s.drawings);
        EXPECT_EQ(HouseScene.components.Count(), s.items);
        EXPECT_EQ(HouseScene.arrows.Count(), s.arrows);
        EXPECT_EQ(HouseScene.annotations.Count(), s.annotations);
    }
    // A press on nothing removes nothing, pushes nothing and says so.
    const int pushed = HouseUndoStack.Count();
    Delete(X(1), Y(1));
    EXPECT_EQ(GridGestureOf(HouseEditor()).deleteHit, 0);
    EXPECT_EQ(HouseUndoStack.Count(), pushed);
}

TEST_F(HouseDeleteColourTest, AWireGoesWithinFivePixelsOfItsSegmentAndLeavesItsNeighboursJoined) {
    AddWire({{1, 1}, {6, 1}});
    AddWire({{6, 1}, {6, 5}});
    AddWire({{6, 1}, {9, 1}});
    Junction j;
    j.point = {6, 1};
    j.startWires.Append(2);
    j.startWires.Append(3);
    j.endWires.Append(1);
    j.dot = 1;
    HouseScene.junctions.Append(j);

    Delete(X(3), Y(1, 6));
    EXPECT_EQ(GridGestureOf(HouseEditor()).deleteHit, 0);
    EXPECT_EQ(HouseScene.wires.Count(), 3);
    Delete(X(3), Y(1, 5));
    EXPECT_EQ(GridGestureOf(HouseEditor()).deleteHit, 1);
    ASSERT_EQ(HouseScene.wires.Count(), 2);
    EXPECT_EQ(HouseScene.wires[1].number, 2);
    ASSERT_EQ(HouseScene.junctions.Count(), 1);
    EXPECT_EQ(HouseScene.junctions[1].endWires.Count(), 0);
    EXPECT_EQ(HouseScene.junctions[1].dot, 0);
}

TEST_F(HouseDeleteColourTest, TheLastDrawingIndexFollowsItsDrawing) {
    AddDrawing({1});
    AddDrawing({3});
    AddDrawing({5, 6, 7});
    AddDrawing({9});
    GridGestureOf(HouseEditor()).lastDrawingIndex = 4;
    Delete(X(2), Y(3));  // drawing 2, listed before it
    EXPECT_EQ(GridGestureOf(HouseEditor()).lastDrawingIndex, 3);
    Delete(X(2), Y(6));  // one stroke of three: the drawing stays
    ASSERT_EQ(HouseScene.penDrawings.Count(), 3);
    EXPECT_EQ(HouseScene.penDrawings[2].strokes.Count(), 2);
    EXPECT_EQ(GridGestureOf(HouseEditor()).lastDrawingIndex, 3);
    Delete(X(2), Y(9));  // the drawing it names
    EXPECT_EQ(GridGestureOf(HouseEditor()).lastDrawingIndex, 0);
    EXPECT_EQ(HouseScene.penDrawings.Count(), 2);
}

TEST_F(HouseDeleteColourTest, TheSelectionFollowsItsItemAndGoesWithIt) {
    Lamp(1, 1);
    Lamp(5, 1);
    const int third = Lamp(9, 1);
    const std::string name = HouseScene.components[third].name;
    HouseSelectedComponent = third;
    Delete(X(2), Y(2));
    EXPECT_EQ(HouseSelectedComponent, 2);
    EXPECT_EQ(HouseScene.components[HouseSelectedComponent].name, name);
    EXPECT_TRUE(boxes.empty());
    Delete(X(10), Y(2));
    EXPECT_EQ(HouseSelectedComponent, 0);
    const std::vector<std::string> cleared = {std::string(house_controls::kItemHelp) + "=",
                                              std::string(house_controls::kNameBox) + "=",
                                              std::string(house_controls::kKindBox) + "="};
    EXPECT_EQ(boxes, cleared);
}

TEST_F(HouseDeleteColourTest, ADeletedMainsEntryFreesItsSlot) {
    for (const char* kind : {"进户二线", "进户三线"}) {
        SCOPED_TRACE(kind);
        HouseScene = Scene{};
        const HouseKindRow* row = FindHouseKindRow(kind);
        Place(kind, 2, 2);
        HouseKindSerials.Fill(1);
        Delete(X(3), Y(3));
        ASSERT_EQ(HouseScene.components.Count(), 0);
        for (int slot = 1; slot <= HouseKindSerials.Count(); ++slot)
            EXPECT_EQ(HouseKindSerials[slot], slot == row->serialSlot ? 0 : 1) << slot;
    }
}

TEST_F(HouseDeleteColourTest, TheHistoryStartsAfreshOnlyWhenNothingIsLeft) {
    // The last item beside pen drawings: the history goes on, and an undo brings the item back
    // with the drawings.
    Lamp(2, 2);
    AddDrawing({8});
    PushHouseUndoSnapshot();
    Delete(X(3), Y(3));
    ASSERT_EQ(HouseScene.components.Count(), 0);
    EXPECT_EQ(HouseUndoStack.Count(), 2);
    HouseEditor().UndoStep();
    EXPECT_EQ(HouseScene.components.Count(), 1);
    EXPECT_EQ(HouseScene.penDrawings.Count(), 1);

    // The last stroke of all: one snapshot of the empty household.
    Delete(X(3), Y(3));
    Delete(X(2), Y(8));
    EXPECT_EQ(HouseUndoStack.Count(), 1);
    // The last item of all: the same.
    Lamp(2, 2);
    PushHouseUndoSnapshot();
    Delete(X(3), Y(3));
    EXPECT_EQ(HouseUndoStack.Count(), 1);
}

TEST_F(HouseDeleteColourTest, TheBrushColoursOneStrokeAWireThroughItsNodeAndNeverAnItem) {
    HouseEditor().settings->colour = 0x0000FF;
    AddDrawing({2, 4}, 0x111111);
    Press(ToolId::Colour, X(3), Y(4));
    EXPECT_EQ(HouseScene.penDrawings[1].strokes[1].colour, 0x111111);
    EXPECT_EQ(HouseScene.penDrawings[1].strokes[2].colour, 0x0000FF);
    EXPECT_EQ(HouseUndoStack.Count(), 1);

    const int lamp = Lamp(12, 2);
    const Scene before = HouseScene;
    Press(ToolId::Colour, X(13), Y(3));
    EXPECT_EQ(HouseScene, before);
    EXPECT_EQ(HouseUndoStack.Count(), 1);
    ASSERT_EQ(lamp, 1);

    // A horizontal wire is found through the node a press falls on: 14 pixels below a node it
    // passes lies on that node, 16 below on the next row's.
    AddWire({{1, 8}, {7, 8}}, 0x222222);
    Press(ToolId::Colour, X(4), Y(8, 16));
    EXPECT_EQ(HouseScene.wires[1].colour, 0x222222);
    EXPECT_EQ(HouseUndoStack.Count(), 1);
    Press(ToolId::Colour, X(4), Y(8, 14));
    EXPECT_EQ(HouseScene.wires[1].colour, 0x0000FF);
    EXPECT_EQ(HouseUndoStack.Count(), 2);
}

}  // namespace
