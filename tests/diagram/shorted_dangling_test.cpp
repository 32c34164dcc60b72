// Shorted elements become "@", groups of open branches on one node become "&".
#include <gtest/gtest.h>

#include "diagram/dangling_branches.h"
#include "diagram/shorted_elements.h"
#include "diagram_test_util.h"

namespace {

// The far pole is the same name with the other of ∧ and ∨. Open covers a far pole found in no node
// and one standing alone in its node; a second entry beside it makes it joined, even when that
// entry is the element's own other pole. L, a name without a pole mark, also comes out as open.
TEST(TerminalEnd, OpenJoinedOrThreeTerminal) {
    struct Case {
        NodeList nodes;
        const char* terminal;
        int answer;
    };
    const Case cases[] = {
        {Nodes({{"x∧", "L∧"}}), "L∧", kFarPoleOpen},
        {Nodes({{"x∧", "L∧"}, {"L∨"}}), "L∧", kFarPoleOpen},
        {Nodes({{"x∧", "L∧"}, {}, {"L∨", "y∧"}}), "L∧", kFarPoleJoined},
        {Nodes({{"L∨", "L∧"}}), "L∨", kFarPoleJoined},
        {Nodes({{"x∧", "R○"}}), "R○", kThreeTerminal},
        {Nodes({{"x∧", "拟组件4◎"}}), "拟组件4◎", kThreeTerminal},
        {Nodes({{"x∧", "L"}, {"x∧"}}), "L", kFarPoleOpen},
        // The first node holding the far pole decides.
        {Nodes({{"L∨"}, {"L∨", "y∧"}}), "L∧", kFarPoleOpen},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyTerminalEnd(c.nodes, c.terminal), c.answer) << Describe(c.nodes);
}

// A fold adds 0.25 to the width and 0.125 to the height: L, 1 × 1, becomes 1.25 × 1.125, and 拟组件2,
// entered as 2 × 1.5, becomes 2.25 × 1.625. Only the record's ∧ enters the node.
TEST(ShortedElements, FoldEveryShortedElementButTheSource) {
    PassFixture f({{"x∧", "L∧", "L∨", "拟组件2∨", "拟组件2∧"}, {"拟电源1∧", "拟电源1∨"}, {"M∧", "R○"}});
    f.Add("-", {"a∧", "b∧"}, "", 2, 1.5);
    // Two folds still return 1: the result says that something changed, the table says how much.
    EXPECT_EQ(ReduceShortedElements(f.nodes, f.table, f.counter), 1);
    ASSERT_EQ(f.table.Count(), 4);
    EXPECT_EQ(f.table[3], (PseudoComponent{"拟组件3", "@", {"L∧"}, {""}, 0, 1.25, 1.125}));
    EXPECT_EQ(f.table[4], (PseudoComponent{"拟组件4", "@", {"拟组件2∧"}, {""}, 0, 2.25, 1.625}));
    EXPECT_EQ(Describe(f.nodes), "[{x∧, 拟组件3∧, 拟组件4∧}, {拟电源1∧, 拟电源1∨}, {M∧, R○}]");

    PassFixture source({{"拟电源1∧", "拟电源1∨", "x∧"}});
    EXPECT_EQ(ReduceShortedElements(source.nodes, source.table, source.counter), 0);
    EXPECT_EQ(source.table.Count(), 1);
}

// Grouping takes at least two open branches and a node of more than two entries. A node emptied on
// the way stays in the list, so {A∨} becomes {} and later nodes keep their positions.
TEST(DanglingBranches, WhichNodesAndEntriesGroup) {
    // The poles of P, a three-terminal element, fill the nodes: they are never branches.
    struct Case {
        const char* what;
        NodeList nodes;
        TextList members;  // empty: nothing folded
        const char* after;
    };
    const Case cases[] = {
        {"two open branches",
         Nodes({{"P○", "A∧", "B∨"}, {"A∨"}, {"P◎", "P●"}}),
         {"A∧", "B∨"},
         "[{P○, 拟组件2∧}, {}, {P◎, P●}]"},
        {"a node of two entries", Nodes({{"A∧", "B∧"}}), {}, "[{A∧, B∧}]"},
        {"one open branch among three",
         Nodes({{"P○", "A∧", "B∧"}, {"B∨", "P●"}}),
         {},
         "[{P○, A∧, B∧}, {B∨, P●}]"},
        {"the source is no branch", Nodes({{"拟电源1∧", "A∧", "P○"}}), {}, "[{拟电源1∧, A∧, P○}]"},
        {"the first node with two",
         Nodes({{"P○", "P◎", "A∧"}, {"P●", "B∧", "C∧"}}),
         {"B∧", "C∧"},
         "[{P○, P◎, A∧}, {P●, 拟组件2∧}]"},
    };
    for (const Case& c : cases) {
        PassFixture f({});
        f.nodes = c.nodes;
        const int result = ReduceDanglingBranches(f.nodes, f.table, f.counter);
        EXPECT_EQ(result, c.members.IsEmpty() ? 0 : 1) << c.what;
        EXPECT_EQ(f.table.Count(), c.members.IsEmpty() ? 1 : 2) << c.what;
        // With nothing folded, the last record is still the source, entry 1.
        EXPECT_EQ(f.Last().members, c.members.IsEmpty() ? f.table[1].members : c.members) << c.what;
        EXPECT_EQ(Describe(f.nodes), c.after) << c.what;
    }
}

TEST(DanglingBranches, SizeOfAGroup) {
    // Widths 1, 1.25, 1 and heights 1, 1.125, 1: the widest plus a quarter, the heights summed.
    PassFixture f({{"P○", "A∧", "拟组件2∧", "B∧"}});
    // Gives 拟组件2, already named in the node, the size of a folded 1 × 1 shorted element.
    f.Add("@", {"L∧"}, "", 1.25, 1.125);
    EXPECT_EQ(ReduceDanglingBranches(f.nodes, f.table, f.counter), 1);
    EXPECT_EQ(f.Last(), (PseudoComponent{"拟组件3", "&", {"A∧", "拟组件2∧", "B∧"}, {""}, 0, 1.5, 3.125}));
    EXPECT_EQ(Describe(f.nodes), "[{P○, 拟组件3∧}]");
}

// The order of the passes matters: before folding, L1's far pole shares its node, so L1 is no open
// branch. 拟组件2 and 拟组件3 have no ∨ in any node and group to 1.25 + 0.25 wide and 2 × 1.125 high.
TEST(DanglingBranches, TwoShortedElementsEndUpInOneGroup) {
    PassFixture f({{"P○", "L1∧", "L1∨", "L2∨", "L2∧"}});
    EXPECT_EQ(ReduceShortedElements(f.nodes, f.table, f.counter), 1);
    EXPECT_EQ(ReduceDanglingBranches(f.nodes, f.table, f.counter), 1);
    EXPECT_EQ(f.Last(), (PseudoComponent{"拟组件4", "&", {"拟组件2∧", "拟组件3∧"}, {""}, 0, 1.5, 2.25}));
    EXPECT_EQ(Describe(f.nodes), "[{P○, 拟组件4∧}]");
}

}  // namespace
