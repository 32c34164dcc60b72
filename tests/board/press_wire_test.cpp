// The wire tool's press: beginning on a terminal or a wire, bends kept straight, the end that
// connects, and the presses that change nothing.
#include "press_fixture.h"

namespace {

const Junction* JunctionAt(Point p) {
    for (const Junction& j : BoardScene.junctions)
        if (j.point == p) return &j;
    return nullptr;
}

}  // namespace

// A wire from one resistor's right post, bent at a free node, to another's left post.
TEST_F(BoardPressTest, AWireBeginsAndEndsOnTerminals) {
    PressWith("电阻", BlockCentre(2, 2));   // posts at nodes (2, 3) and (4, 3)
    PressWith("电阻", BlockCentre(10, 2));  // posts at nodes (10, 3) and (12, 3)
    BoardEditor().settings->colour = 0x0000ff;
    const int snapshots = BoardUndoStack.Count();

    PressWith("导线", Node(4, 3));
    EXPECT_EQ(BG().wiringInProgress, 1);
    EXPECT_EQ(BoardWireSerial, 1);
    ASSERT_NE(JunctionAt({4, 3}), nullptr);
    EXPECT_EQ(JunctionAt({4, 3})->startWires, List<int32_t>{1});
    EXPECT_EQ(JunctionAt({4, 3})->names, List<std::string>{"电阻1∨"});

    Press(Node(7, 6));  // a tie from the anchor: the bend goes across, to (7, 3)
    EXPECT_EQ(BG().wireAnchor, (Point{7, 3}));
    EXPECT_TRUE(BoardScene.wires.IsEmpty());
    EXPECT_EQ(BoardUndoStack.Count(), snapshots);

    Press(Node(10, 3));
    EXPECT_EQ(BG().wiringInProgress, 0);
    EXPECT_TRUE(BG().wireDraft.path.IsEmpty());
    ASSERT_EQ(BoardScene.wires.Count(), 1);
    EXPECT_EQ(BoardScene.wires[1].number, 1);
    EXPECT_EQ(BoardScene.wires[1].path, (List<Point>{{4, 3}, {7, 3}, {10, 3}}));
    EXPECT_EQ(BoardScene.wires[1].colour, 0x0000ff);
    EXPECT_EQ(BoardScene.wires[1].endA, "");
    EXPECT_EQ(BoardScene.wires[1].endB, "");
    ASSERT_NE(JunctionAt({10, 3}), nullptr);
    EXPECT_EQ(JunctionAt({10, 3})->endWires, List<int32_t>{1});
    EXPECT_EQ(JunctionAt({10, 3})->names, List<std::string>{"电阻2∧"});
    EXPECT_EQ(BoardUndoStack.Count(), snapshots + 1);
    EXPECT_EQ(ToolWordOf(*BoardEditor().settings), "导线");

    // Idle, inside a block away from its posts: the component is selected with the select tool.
    shown.clear();
    BoardSelectedComponent = 0;
    Press(BlockCentre(10, 2));
    EXPECT_EQ(BoardSelectedComponent, 2);
    EXPECT_EQ(shown, std::vector<int>{2});
    EXPECT_EQ(ToolWordOf(*BoardEditor().settings), "");
    EXPECT_EQ(BG().wiringInProgress, 0);
    EXPECT_EQ(BG().wireAnchor, (Point{10, 3}));
}

TEST_F(BoardPressTest, ABendFromTheAnchorGoesAcrossOrDown) {
    AddComponent("电阻", 25, 14, 10);
    Tool("导线");
    struct Case {
        Point pressed, bend;
    };
    for (const Case& c : {Case{{6, 5}, {6, 3}}, Case{{3, 7}, {2, 7}}, Case{{5, 6}, {5, 3}}}) {
        SCOPED_TRACE(testing::Message() << c.pressed.x << "," << c.pressed.y);
        BG().wiringInProgress = 1;
        BG().wireDraft.number = 1;
        BG().wireDraft.path = List<Point>{{2, 3}};
        BG().wireAnchor = {2, 3};
        Press(Node(c.pressed.x, c.pressed.y));
        EXPECT_EQ(BG().wireDraft.path, (List<Point>{{2, 3}, c.bend}));
        EXPECT_EQ(BG().wireAnchor, c.bend);
        EXPECT_EQ(BG().wiringInProgress, 1);
    }
}

TEST_F(BoardPressTest, PressesThatChangeNothing) {
    // A board without components, even with a wire under the press.
    AddWire({{1, 1}, {5, 1}});
    BoardWireSerial = 1;
    Tool("导线");
    page = -1;
    Record();
    Press(Node(3, 1));
    EXPECT_EQ(page, 0);
    EXPECT_EQ(BG().wiringInProgress, 0);
    EXPECT_EQ(BoardWireSerial, 1);
    EXPECT_TRUE(BoardScene.junctions.IsEmpty());
    EXPECT_TRUE(log.empty());

    // The anchor node while a wire is drawn.
    AddComponent("电阻", 25, 14, 10);
    BG().wiringInProgress = 1;
    BG().wireDraft.path = List<Point>{{2, 3}, {6, 3}};
    BG().wireAnchor = {6, 3};
    Press(Node(6, 3));
    EXPECT_EQ(BG().wireDraft.path.Count(), 2);
    EXPECT_TRUE(log.empty());
}

// A press where a wire passes a post joins the wire only, cutting it: the new wire and the
// split-off half each take a number.
TEST_F(BoardPressTest, BeginningInsideAWireAtAPostJoinsTheWireOnly) {
    AddComponent("电阻", 25, 6, 6);  // posts at nodes (6, 7) and (8, 7), not attached
    AddWire({{6, 5}, {6, 9}});
    BoardWireSerial = 1;
    PressWith("导线", Node(6, 7));
    EXPECT_EQ(BG().wiringInProgress, 1);
    EXPECT_EQ(BG().wireDraft.number, 2);
    EXPECT_EQ(BoardWireSerial, 3);
    ASSERT_EQ(BoardScene.wires.Count(), 2);
    EXPECT_EQ(BoardScene.wires[1].path, (List<Point>{{6, 5}, {6, 7}}));
    EXPECT_EQ(BoardScene.wires[2].path, (List<Point>{{6, 7}, {6, 9}}));
    const Junction* j = JunctionAt({6, 7});
    ASSERT_NE(j, nullptr);
    EXPECT_TRUE(j->startWires.Contains(2));
    EXPECT_TRUE(j->names.IsEmpty());
}
