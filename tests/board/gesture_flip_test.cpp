// The four flip and turn labels of the component page.
#include <string>

#include "gesture_fixture.h"

namespace {

using Handler = void (*)();
const Handler kLR = OnBoardFlipLeftRightPressed, kUD = OnBoardFlipUpDownPressed,
              kCW = OnBoardRotateClockwisePressed, kCCW = OnBoardRotateCounterClockwisePressed;

TEST_F(BoardGestureTest, WithNoSelectionALabelOnlyMakesSelectTheTool) {
    AddComponent("电灯", 21, 4, 4);
    const Scene before = BoardScene;
    for (Handler h : {kLR, kUD, kCW, kCCW}) {
        Tool("电灯");
        h();
        EXPECT_TRUE(editor.ToolIs(ToolId::Select));
        EXPECT_EQ(BoardScene, before);
        EXPECT_EQ(Snapshots(), 0);
    }
}

TEST_F(BoardGestureTest, LabelsGiveTheTablesCodeAndItsState) {
    const struct {
        const char* kind;
        int glyph, state;
        Handler label;
        int want, wantState;
    } cases[] = {
        {"电源", 1, 0, kLR, 2, 0},     {"电源", 1, 0, kUD, 1, 0},      {"电源", 1, 0, kCW, 3, 0},
        {"电源", 1, 0, kCCW, 4, 0},    {"电灯", 21, 0, kLR, 21, 0},    {"电灯", 21, 0, kUD, 21, 0},
        {"电灯", 21, 0, kCW, 22, 0},   {"开关", 6, 1, kLR, 6, 1},      {"开关", 6, 1, kCCW, 8, 1},
        {"双掷", 10, 1, kLR, 11, 3},   {"双掷", 10, 1, kUD, 13, 1},    {"双掷", 10, 1, kCW, 19, 1},
        {"双掷", 10, 1, kCCW, 17, 3},  {"变阻器", 37, 1, kLR, 29, 0},  {"变阻器", 37, 1, kCW, 32, 0},
        {"电动机", 45, 0, kCW, 46, 0}, {"电动机", 45, 0, kCCW, 46, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + std::to_string(c.glyph) + " -> " + std::to_string(c.want));
        BoardScene = Scene();
        BoardUndoStack.Clear();
        AddComponent(c.kind, c.glyph, 4, 4);
        BoardScene.components[1].setting = c.state;
        BoardSelectedComponent = 1;
        Record();
        c.label();
        EXPECT_EQ(BoardScene.components[1].glyph, c.want);
        EXPECT_EQ(BoardScene.components[1].setting, c.wantState);
        EXPECT_EQ(BoardScene.components[1].x, 4);
        // Also when the code stays: one redraw, one snapshot.
        EXPECT_EQ(WholeRedraws(), 1);
        EXPECT_EQ(Snapshots(), 1);
    }
    // An open double-throw switch goes round in four turns.
    BoardScene = Scene();
    AddComponent("双掷", 9, 4, 4);
    BoardSelectedComponent = 1;
    for (int want : {18, 12, 15, 9}) {
        kCW();
        EXPECT_EQ(BoardScene.components[1].glyph, want);
        EXPECT_EQ(BoardScene.components[1].setting, 0);
    }
}

TEST_F(BoardGestureTest, PostsRejoinAtTheirNewSides) {
    // The hidden "右∨" of 37 comes back on the flip and joins the wire at its node.
    BoardWireSerial = 2;
    AddComponent("变阻器", 37, 4, 4);
    AddWire({{1, 5}, {4, 5}});
    AddWire({{6, 5}, {9, 5}});
    Attach(1);
    ASSERT_FALSE(Joined({6, 5}, "变阻器1右∨"));
    BoardSelectedComponent = 1;
    kLR();
    EXPECT_TRUE(Joined({6, 5}, "变阻器1右∨"));
    EXPECT_TRUE(Joined({4, 5}, "变阻器1左∧"));

    // A quarter turn: the wire at the old left post stays, its junction loses the post, and the
    // post joins the wire through its new node.
    BoardScene = Scene();
    BoardWireSerial = 2;
    AddComponent("电灯", 21, 4, 4);
    AddWire({{1, 5}, {4, 5}});
    AddWire({{5, 8}, {5, 6}});  // ends at the bottom post's node of 22
    Attach(1);
    ASSERT_TRUE(Joined({4, 5}, "电灯1∧"));
    BoardSelectedComponent = 1;
    kCW();
    EXPECT_EQ(BoardScene.components[1].glyph, 22);
    EXPECT_EQ(BoardScene.wires[1].path, (List<Point>{{1, 5}, {4, 5}}));
    EXPECT_EQ(JunctionAt({4, 5}), nullptr);
    EXPECT_TRUE(Joined({5, 6}, "电灯1∨"));
    EXPECT_EQ(JunctionAt({5, 4}), nullptr);
}

TEST_F(BoardGestureTest, ALabelPressedDuringAWireEndsItFirst) {
    AddComponent("电灯", 21, 4, 4);
    AddComponent("电阻", 25, 10, 4);
    BoardSelectedComponent = 2;
    Tool("导线");
    // A wire begun at the lamp's left post and bent twice, not yet ended.
    BeginWire({{4, 5}, {2, 5}, {2, 9}}, "电灯1∧");
    const int32_t number = g.wireDraft.number;
    kCW();
    EXPECT_EQ(g.wiringInProgress, 0);
    EXPECT_TRUE(editor.ToolIs(ToolId::Select));
    ASSERT_EQ(BoardScene.wires.Count(), 1);
    EXPECT_EQ(BoardScene.wires[1].number, number);
    EXPECT_EQ(BoardScene.wires[1].path.Count(), 3);
    EXPECT_EQ(BoardScene.components[2].glyph, 26);
    // Every number in a junction names a stored wire, and the next undo step is the turn alone.
    for (const Junction& j : BoardScene.junctions) {
        for (int32_t n : j.startWires) EXPECT_NE(FindWireByNumber(BoardScene.wires, n), 0);
        for (int32_t n : j.endWires) EXPECT_NE(FindWireByNumber(BoardScene.wires, n), 0);
    }
    EXPECT_TRUE(Joined({4, 5}, "电灯1∧"));
    EXPECT_EQ(Snapshots(), 2);
}

}  // namespace
