// The double click, the right press, the loss of focus and the end of a wire on the board.
#include <string>

#include "gesture_fixture.h"

namespace {

// Every wire number a junction names belongs to a stored wire.
void ExpectJunctionsNameStoredWires() {
    for (const Junction& j : BoardScene.junctions) {
        for (int32_t n : j.startWires) EXPECT_NE(FindWireByNumber(BoardScene.wires, n), 0) << n;
        for (int32_t n : j.endWires) EXPECT_NE(FindWireByNumber(BoardScene.wires, n), 0) << n;
    }
}

TEST_F(BoardGestureTest, DoubleClickOperatesSwitchesByTheHalfClicked) {
    AddComponent("开关", 5, 2, 2);
    AddComponent("双掷", 9, 6, 2);
    AddComponent("双掷", 15, 10, 2);
    Tool("");
    // The blocks' middles: the centre line counts as the left, or the upper, half.
    const Point sw = Node(3, 3), dt = Node(7, 3), vt = Node(11, 3);
    const struct {
        Point at;
        int index, glyph, state;
    } steps[] = {
        {{sw.x + 5, sw.y}, 1, 6, 1},
        {{sw.x - 5, sw.y}, 1, 5, 0},
        {{dt.x - 1, dt.y}, 2, 10, 1},
        {{dt.x + 1, dt.y}, 2, 11, 3},
        {{dt.x + 9, dt.y}, 2, 9, 0},
        {dt, 2, 10, 1},
        {dt, 2, 9, 0},
        {{vt.x, vt.y - 9}, 3, 16, 1},
        {{vt.x + 9, vt.y + 1}, 3, 17, 3},
        {vt, 3, 16, 1},
    };
    int n = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(++n);
        BoardSelectedComponent = 0;
        Record();
        DoubleClick(s.at);
        EXPECT_EQ(BoardSelectedComponent, s.index);
        EXPECT_EQ(BoardScene.components[s.index].glyph, s.glyph);
        EXPECT_EQ(BoardScene.components[s.index].setting, s.state);
        EXPECT_EQ(panelRefreshes, n);
        EXPECT_EQ(Snapshots(), n);
        EXPECT_EQ(WholeRedraws(), 1);
    }
    // A lamp is only selected; an empty spot changes nothing.
    AddComponent("电灯", 21, 2, 8);
    Record();
    DoubleClick(Node(3, 9));
    EXPECT_EQ(BoardSelectedComponent, 4);
    DoubleClick(Node(16, 12));
    EXPECT_EQ(BoardSelectedComponent, 4);
    EXPECT_EQ(BoardScene.components[4].glyph, 21);
    EXPECT_EQ(Snapshots(), n);
    EXPECT_TRUE(log.empty());
}

TEST_F(BoardGestureTest, DoubleClickHidesARheostatsFreeEndAndShowsItAgain) {
    Tool("");
    const struct {
        bool leftWired, rightWired;
        int glyph, state;
    } cases[] = {{true, false, 37, 1}, {false, true, 38, 0}, {true, true, 29, 0}, {false, false, 29, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.leftWired) + std::to_string(c.rightWired));
        BoardScene = Scene();
        BoardUndoStack.Clear();
        BoardWireSerial = 2;
        AddComponent("变阻器", 29, 4, 4);  // "左∧" at (4, 5), "右∨" at (6, 5), "右∧" at (5, 4)
        if (c.leftWired) AddWire({{1, 5}, {4, 5}});
        if (c.rightWired) AddWire({{6, 5}, {9, 5}});
        Attach(1);
        Record();
        DoubleClick(Node(5, 5));
        EXPECT_EQ(BoardScene.components[1].glyph, c.glyph);
        EXPECT_EQ(BoardScene.components[1].setting, c.state);
        const bool changed = c.glyph != 29;
        EXPECT_EQ(Snapshots(), changed ? 1 : 0);
        EXPECT_EQ(WholeRedraws(), changed ? 1 : 0);
    }
    // Back from 38 ("左∧" hidden): the end shows again and joins a wire crossing its node.
    BoardScene.wires.Clear();
    BoardScene.junctions.Clear();
    BoardWireSerial = 2;
    AddWire({{6, 5}, {9, 5}});
    AddWire({{2, 3}, {4, 3}, {4, 8}});  // passes the "左∧" node (4, 5)
    BoardScene.components[1].glyph = 38;
    Attach(1);
    ASSERT_FALSE(Joined({4, 5}, "变阻器1左∧"));
    DoubleClick(Node(5, 5));
    EXPECT_EQ(BoardScene.components[1].glyph, 29);
    EXPECT_EQ(BoardScene.components[1].setting, 0);
    EXPECT_TRUE(Joined({4, 5}, "变阻器1左∧"));
    EXPECT_TRUE(Joined({6, 5}, "变阻器1右∨"));
    ExpectJunctionsNameStoredWires();
}

TEST_F(BoardGestureTest, EndingAWireOfOnePointDropsItAndOfThreeStoresIt) {
    AddComponent("电灯", 21, 4, 4);
    Tool("导线");
    // One point: the double click's first press began it on the post.
    BeginWire({{4, 5}}, "电灯1∧");
    ASSERT_NE(JunctionAt({4, 5}), nullptr);
    DoubleClick(Node(4, 5));
    EXPECT_EQ(g.wiringInProgress, 0);
    EXPECT_TRUE(BoardScene.wires.IsEmpty());
    EXPECT_EQ(JunctionAt({4, 5}), nullptr);
    EXPECT_EQ(Snapshots(), 0);
    EXPECT_TRUE(g.wireDraft.path.IsEmpty());

    // Three points: the right press stores exactly those, and the tool stays.
    BeginWire({{4, 5}, {2, 5}, {2, 9}}, "电灯1∧");
    g.wireDraft.colour = 0x123456;
    OnBoardCanvasRightPressed(0, 0, 0);
    ASSERT_EQ(BoardScene.wires.Count(), 1);
    EXPECT_EQ(BoardScene.wires[1].path, (List<Point>{{4, 5}, {2, 5}, {2, 9}}));
    EXPECT_EQ(BoardScene.wires[1].number, g.wireDraft.number);
    EXPECT_EQ(BoardScene.wires[1].colour, 0x123456);
    EXPECT_EQ(Snapshots(), 1);
    EXPECT_TRUE(editor.ToolIs(ToolId::Wire));
    ExpectJunctionsNameStoredWires();
    OnBoardCanvasRightPressed(0, 0, 0);
    EXPECT_TRUE(editor.ToolIs(ToolId::Select));

    // The loss of focus ends it as the right press does; with another tool it does nothing.
    Tool("导线");
    BeginWire({{6, 5}, {9, 5}}, "电灯1∨");
    OnBoardCanvasLostFocus();
    EXPECT_EQ(BoardScene.wires.Count(), 2);
    EXPECT_EQ(g.wiringInProgress, 0);
    Tool("");
    g.wiringInProgress = 1;
    OnBoardCanvasLostFocus();
    EXPECT_EQ(g.wiringInProgress, 1);
    // With no wire begun a double click with the wire tool does nothing.
    g.wiringInProgress = 0;
    Tool("导线");
    DoubleClick(Node(4, 5));
    EXPECT_EQ(BoardScene.wires.Count(), 2);
    EXPECT_EQ(Snapshots(), 2);
}

TEST_F(BoardGestureTest, RightPressEndsOrLeavesTheTool) {
    const struct {
        const char* tool;
        int editing;
        const char* after;
        int editingAfter;
    } cases[] = {
        {"", 0, "", 0},         {"导线", 0, "", 0}, {"注释", 1, "注释", 0},
        {"注释", 0, "", 0},     {"箭头", 0, "", 0}, {"画笔", 1, "", 0},
        {"删除元素", 0, "", 0}, {"染色", 0, "", 0}, {"电灯", 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        Tool(c.tool);
        g.annotationEditing = c.editing;
        OnBoardCanvasRightPressed(10, 10, 0);
        EXPECT_EQ(ToolWordOf(*BoardEditor().settings), c.after);
        EXPECT_EQ(g.annotationEditing, c.editingAfter);
    }
    // The prompt box and the annotation box's right button keep the text and the tool.
    for (auto handler : {OnBoardPromptBoxPressed, OnBoardAnnotationBoxRightPressed}) {
        Tool("注释");
        g.annotationEditing = 1;
        handler();
        EXPECT_EQ(g.annotationEditing, 0);
        EXPECT_TRUE(editor.ToolIs(ToolId::Annotate));
    }
}

TEST_F(BoardGestureTest, DeleteToolsDoubleClickClearsAllButTheComponents) {
    // Touching posts: the lamp's "∨" and the resistor's "∧" share the node (6, 5).
    BoardWireSerial = 1;
    AddComponent("电灯", 21, 4, 4);
    AddComponent("电阻", 25, 6, 4);
    AddWire({{8, 5}, {8, 9}});
    Attach(1);
    Attach(2);
    ASSERT_TRUE(Joined({6, 5}, "电灯1∨"));
    ASSERT_TRUE(Joined({6, 5}, "电阻2∧"));
    BoardScene.arrows.Append(Arrow{});
    BoardScene.penDrawings.Append(PenDrawing{});
    g.lastDrawingIndex = 1;
    Tool("删除元素");
    // The press of this double click removed something: nothing more goes.
    g.deleteHit = 1;
    DoubleClick({10, 10});
    EXPECT_EQ(BoardScene.wires.Count(), 1);
    g.deleteHit = 0;
    DoubleClick({10, 10});
    EXPECT_TRUE(BoardScene.wires.IsEmpty());
    EXPECT_TRUE(BoardScene.arrows.IsEmpty());
    EXPECT_TRUE(BoardScene.penDrawings.IsEmpty());
    EXPECT_EQ(g.lastDrawingIndex, 0);
    EXPECT_EQ(BoardScene.components.Count(), 2);
    EXPECT_EQ(Snapshots(), 1);
    // The touching components are still joined.
    ASSERT_EQ(BoardScene.junctions.Count(), 1);
    EXPECT_TRUE(Joined({6, 5}, "电灯1∨"));
    EXPECT_TRUE(Joined({6, 5}, "电阻2∧"));
    // With components only there is nothing to clear.
    DoubleClick({10, 10});
    EXPECT_EQ(Snapshots(), 1);

    // Annotations and pen drawings alone: all goes, and the history starts afresh from the empty
    // board.
    BoardScene = Scene();
    BoardScene.annotations.Append(Annotation{});
    BoardScene.penDrawings.Append(PenDrawing{});
    BoardUndoStack.Push(UndoSnapshot{});
    DoubleClick({10, 10});
    EXPECT_EQ(BoardScene, Scene());
    EXPECT_EQ(BoardUndoStack.Count(), 1);
    // Other tools' double clicks do nothing by themselves.
    for (const char* tool : {"画笔", "箭头", "染色", "注释", "电灯"}) {
        BoardScene.arrows.Append(Arrow{});
        Tool(tool);
        DoubleClick({10, 10});
        EXPECT_FALSE(BoardScene.arrows.IsEmpty()) << tool;
    }
}

}  // namespace
