// Placing a component: the block under the press kept on the grid, the numbers per kind, the
// one power source, and one undo step per placement.
#include "junctions/board_geometry.h"
#include "model/scene_text.h"
#include "press_fixture.h"

namespace {

struct Placed {
    int x, y;
};

}  // namespace

TEST_F(BoardPressTest, PlacingCentresTheBlockOnThePressedNodeAndKeepsItOnTheGrid) {
    const GridGeometry g = Grid();
    const int cols = g.columns, rows = g.rows;
    ASSERT_GE(cols, 8);
    ASSERT_GE(rows, 8);
    struct Case {
        Point node;
        Placed at;
    };
    const Case cases[] = {
        {{5, 4}, {4, 3}},            // inside: the node is the centre
        {{0, 6}, {0, 5}},            // left column
        {{cols, 6}, {cols - 2, 5}},  // right column
        {{5, 0}, {4, 0}},            // top row
        {{5, rows}, {4, rows - 2}},  // bottom row
        {{0, 0}, {0, 0}},            // corners move in on both axes
        {{cols, rows}, {cols - 2, rows - 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.node.x << "," << c.node.y);
        BoardScene = Scene();
        PressWith("电阻", Node(c.node.x, c.node.y));
        ASSERT_EQ(BoardScene.components.Count(), 1);
        EXPECT_EQ(BoardScene.components[1].x, c.at.x);
        EXPECT_EQ(BoardScene.components[1].y, c.at.y);
    }
    // Beyond the grid's catch area nothing is placed and only the page turns.
    BoardScene = Scene();
    page = -1;
    const int snapshots = BoardUndoStack.Count();
    PressWith("电阻", {g.left - 16, Node(0, 5).y});
    EXPECT_TRUE(BoardScene.components.IsEmpty());
    EXPECT_EQ(page, 0);
    EXPECT_EQ(BoardUndoStack.Count(), snapshots);
}

TEST_F(BoardPressTest, NumbersPerKindAreNotGivenAgainUntilTheBoardIsCleared) {
    for (int i = 0; i < 3; ++i) {
        PressWith("电阻", BlockCentre(2 + 3 * i, 2));
        EXPECT_EQ(BoardSelectedComponent, i + 1);
        EXPECT_EQ(BoardScene.components[i + 1].name, "电阻" + std::to_string(i + 1));
    }
    EXPECT_EQ(BoardScene.components[3].label, "R3");
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(BoardUndoStack.Count(), 3);

    PressWith("删除元素", BlockCentre(5, 2));
    ASSERT_EQ(BoardScene.components.Count(), 2);
    PressWith("电阻", BlockCentre(2, 8));
    EXPECT_EQ(BoardScene.components.Last().name, "电阻4");

    ClearBoard();
    PressWith("电阻", BlockCentre(2, 2));
    EXPECT_EQ(BoardScene.components.Last().name, "电阻1");
}

// Each row: the source on the board (none, 电源, 交流电源), the source tool pressed, whether
// the press is on that source or far from it, and what follows.
TEST_F(BoardPressTest, TheBoardHoldsOneSource) {
    struct Case {
        const char* present;
        const char* tool;
        bool onIt;
        bool refused;  // the message, the select tool, the board unchanged
        bool placed;   // else selected
    };
    const Case cases[] = {
        {"", "电源", false, false, true},         {"", "交流电源", false, false, true},
        {"交流电源", "电源", false, false, true}, {"交流电源", "电源", true, false, true},
        {"电源", "交流电源", false, false, true}, {"电源", "交流电源", true, false, true},
        {"电源", "电源", false, true, false},     {"交流电源", "交流电源", false, true, false},
        {"电源", "电源", true, false, false},     {"交流电源", "交流电源", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.present << " + " << c.tool << (c.onIt ? " on it" : " far"));
        ClearBoard();
        BoardUndoStack.Clear();
        BoardSourceIsAc = -1;
        PressWith("电阻", BlockCentre(10, 2));
        if (*c.present) PressWith(c.present, BlockCentre(2, 2));
        const std::string before = SerialiseExperiment(Editor::Board);
        const int snapshots = BoardUndoStack.Count(), ac = BoardSourceIsAc;
        const std::vector<int> serials(BoardKindSerials.begin(), BoardKindSerials.end());
        const size_t messages = Messages().size();
        shown.clear();

        // On the source: off its centre, still nearest to its centre node.
        const Point at = c.onIt ? BlockCentre(2, 2) : BlockCentre(6, 8);
        PressWith(c.tool, c.onIt ? Point{at.x + 7, at.y + 5} : at);

        EXPECT_EQ(Messages().size(), messages + (c.refused ? 1 : 0));
        if (c.refused) {
            EXPECT_EQ(Messages().back().title, "提示：");
            EXPECT_EQ(Messages().back().text, "手绘电路图目前只支持一个电源。");
        }
        EXPECT_EQ(ToolWordOf(*BoardEditor().settings), c.placed ? c.tool : "");
        if (!c.placed) {
            EXPECT_EQ(SerialiseExperiment(Editor::Board), before);
            EXPECT_EQ(BoardUndoStack.Count(), snapshots);
            EXPECT_EQ(std::vector<int>(BoardKindSerials.begin(), BoardKindSerials.end()), serials);
            EXPECT_EQ(BoardSourceIsAc, ac);
            EXPECT_EQ(shown, c.refused ? std::vector<int>{} : std::vector<int>{2});
            continue;
        }
        // One source, "电源1" of the tool's kind, centred under the press, in one undo step.
        const bool isAc = std::string(c.tool) == "交流电源";
        ASSERT_EQ(BoardScene.components.Count(), 2);
        const Component& s = BoardScene.components[2];
        EXPECT_EQ(s.name, "电源1");
        EXPECT_EQ(s.kind, c.tool);
        EXPECT_EQ(s.x, c.onIt ? 2 : 6);
        EXPECT_EQ(s.y, c.onIt ? 2 : 8);
        EXPECT_EQ(BoardSelectedComponent, 2);
        EXPECT_EQ(BoardKindSerials[1], isAc ? 0 : 1);
        EXPECT_EQ(BoardKindSerials[15], isAc ? 1 : 0);
        EXPECT_EQ(BoardSourceIsAc, isAc ? 1 : 0);
        EXPECT_EQ(BoardUndoStack.Count(), snapshots + 1);
    }
}

// A source slot left at 1 without its source refuses that kind; the other kind removes
// nothing and is placed.
TEST_F(BoardPressTest, AStaleSourceSlotRefusesItsKind) {
    BoardKindSerials[15] = 1;
    PressWith("交流电源", BlockCentre(2, 2));
    EXPECT_TRUE(BoardScene.components.IsEmpty());
    EXPECT_EQ(Messages().size(), 1u);
    PressWith("电源", BlockCentre(2, 2));
    ASSERT_EQ(BoardScene.components.Count(), 1);
    EXPECT_EQ(BoardScene.components[1].kind, "电源");
    EXPECT_EQ(BoardKindSerials[15], 1);
}

// A component placed on a wire is connected in the same step: the wire is cut at its terminals.
TEST_F(BoardPressTest, PlacingAttachesTheComponent) {
    AddWire({{0, 5}, {12, 5}});
    BoardWireSerial = 1;
    PressWith("电阻", BlockCentre(4, 4));
    EXPECT_EQ(BoardScene.wires.Count(), 2);  // the middle piece inside the symbol goes
    ASSERT_EQ(BoardScene.junctions.Count(), 2);
    EXPECT_EQ(BoardScene.junctions[1].names, (List<std::string>{"电阻1∧"}));
    EXPECT_EQ(BoardScene.junctions[2].names, (List<std::string>{"电阻1∨"}));
    EXPECT_EQ(BoardUndoStack.Count(), 1);
}
