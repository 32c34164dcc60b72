// Joined three-terminal pairs become "≡", and a "≡" whose poles hang alone becomes two-terminal.
#include "diagram/pair_merge.h"

#include <gtest/gtest.h>

#include "diagram_test_util.h"

namespace {

// Only the last character decides: "○A●" becomes "○A○" with its leading ○ kept, while ◎, ∧ and the
// empty text come back unchanged.
TEST(PairMerge, SwapEndPoleTurnsOnlyAFinalEnd) {
    const std::pair<const char*, const char*> cases[] = {
        {"A○", "A●"}, {"A●", "A○"}, {"A◎", "A◎"}, {"A∧", "A∧"}, {"○A", "○A"}, {"○A●", "○A○"}, {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(SwapEndPole(in), out) << in;
    TextList members{"A○", "B●", "C∧"};
    // The list is changed in place and keeps its order; C∧ has no end pole to swap.
    MirrorMembers(members);
    EXPECT_EQ(members, (TextList{"A●", "B○", "C∧"}));
}

TEST(PairMerge, RealPairsStraightAndCrossed) {
    struct Case {
        const char* what;
        NodeList nodes;
        TextList members;
    };
    // The members record how the pair is joined: each names the pole lying in A○'s node, so a
    // crossed B is written B●.
    const Case cases[] = {
        {"○ to ○", Nodes({{"a∧", "A○", "B○"}, {"A◎", "B◎", "b∧"}, {"A●", "B●", "c∧"}}), {"A○", "B○"}},
        {"○ to ●", Nodes({{"a∧", "A○", "B●"}, {"A◎", "B◎", "b∧"}, {"A●", "B○", "c∧"}}), {"A○", "B●"}},
    };
    for (const Case& c : cases) {
        PassFixture f({});
        f.nodes = c.nodes;
        EXPECT_EQ(MergeThreeTerminalPairs(f.nodes, f.table, f.counter), 1) << c.what;
        // One entry stands in the table before the merge, so the first record made is number 2.
        ASSERT_EQ(f.table.Count(), 2);
        EXPECT_EQ(f.Last(), (PseudoComponent{"拟组件2", "≡", c.members, {""}, 0, 2.5, 2.25})) << c.what;
        EXPECT_EQ(Describe(f.nodes), "[{a∧, 拟组件2○}, {拟组件2◎, b∧}, {拟组件2●, c∧}]") << c.what;
    }
}

// One call goes on until no pair is left: A and B become 拟组件2, which then merges with C into 拟组件3.
// The intermediate record stays in the table although the nodes no longer name it.
TEST(PairMerge, ThreeRheostatsMergeInTwoSteps) {
    PassFixture f({{"a∧", "A○", "B○", "C○"}, {"A◎", "B◎", "C◎", "b∧"}, {"A●", "B●", "C●", "c∧"}});
    EXPECT_EQ(MergeThreeTerminalPairs(f.nodes, f.table, f.counter), 1);
    ASSERT_EQ(f.table.Count(), 3);
    EXPECT_EQ(f.table[2], (PseudoComponent{"拟组件2", "≡", {"A○", "B○"}, {""}, 0, 2.5, 2.25}));
    EXPECT_EQ(f.table[3], (PseudoComponent{"拟组件3", "≡", {"A○", "B○", "C○"}, {""}, 0, 3.5, 3.25}));
    EXPECT_EQ(Describe(f.nodes), "[{a∧, 拟组件3○}, {拟组件3◎, b∧}, {拟组件3●, c∧}]");
}

// The expected size follows the number of members, not how they were grouped: width is the count
// plus 0.5 and height the count plus 0.25, so two records of two members give 4.5 by 4.25.
TEST(PairMerge, SizesAndMembersByWhichSideIsARecord) {
    struct Case {
        const char* what;
        NodeList nodes;
        TextList members;
        double width, height;
        TextList secondAfter;  // 拟组件3's members after the merge
    };
    // 拟组件2 is a "≡" of A and B, 拟组件3 one of C and D; E is a real rheostat.
    const Case cases[] = {
        {"record then real",
         Nodes({{"x∧", "拟组件2○", "E○"}, {"拟组件2◎", "E◎", "y∧"}, {"拟组件2●", "E●", "z∧"}}),
         {"A○", "B○", "E○"},
         3.5,
         3.25,
         {"C○", "D○"}},
        {"real then crossed record",
         Nodes({{"x∧", "E○", "拟组件3●"}, {"E◎", "拟组件3◎", "y∧"}, {"E●", "拟组件3○", "z∧"}}),
         {"E○", "C●", "D●"},
         3.5,
         3.25,
         {"C●", "D●"}},
        {"two crossed records",
         Nodes({{"x∧", "拟组件2○", "拟组件3●"},
                {"拟组件2◎", "拟组件3◎", "y∧"},
                {"拟组件2●", "拟组件3○", "z∧"}}),
         {"A○", "B○", "C●", "D●"},
         4.5,
         4.25,
         {"C●", "D●"}},
    };
    for (const Case& c : cases) {
        PassFixture f({});
        f.nodes = c.nodes;
        // The records are added in this order to get the numbers 2 and 3 that the nodes already
        // use.
        f.Add("≡", {"A○", "B○"}, "", 2.5, 2.25);
        f.Add("≡", {"C○", "D○"}, "", 2.5, 2.25);
        EXPECT_EQ(MergeThreeTerminalPairs(f.nodes, f.table, f.counter), 1) << c.what;
        ASSERT_EQ(f.table.Count(), 4) << c.what;
        EXPECT_EQ(f.Last(), (PseudoComponent{"拟组件4", "≡", c.members, {""}, 0, c.width, c.height}))
            << c.what;
        // A record joined crosswise is mirrored in the table itself, so its own members turn from
        // ○ to ● along with the copy in the new record. A record joined straight, or not in the
        // nodes at all, keeps its members.
        EXPECT_EQ(f.table[3].members, c.secondAfter) << c.what;
    }
}

// Both pairs of ends share nodes, but A◎ and B◎ lie in different ones. That alone must leave the
// nodes untouched and the table with its single starting entry.
TEST(PairMerge, UnjoinedSlidersNeverMerge) {
    PassFixture f({{"A○", "B○", "x∧"}, {"A◎", "y∧"}, {"B◎", "z∧"}, {"A●", "B●", "w∧"}});
    const NodeList before = f.nodes;
    EXPECT_EQ(MergeThreeTerminalPairs(f.nodes, f.table, f.counter), 0);
    EXPECT_EQ(f.nodes, before);
    EXPECT_EQ(f.table.Count(), 1);
}

TEST(PairMerge, PolesHangingAloneMakeItTwoTerminal) {
    // The first node holds the ○ ends, the second the sliders, the third the ● ends; a node
    // without a wire of its own leaves that pole alone.
    struct Case {
        // Whether the node of the ○ ends, the sliders and the ● ends has a wire besides the pair.
        bool endWired, sliderWired, otherWired;
        const char* kind;
        const char* side;
        double width, height;
        const char* after;
    };
    // When the slider and one end are wired, the slider becomes ∧ and the side tells which end
    // hangs alone: 左 for ○, 右 for ●. With a single wired pole the record gets only a ∧ in the
    // nodes. All three wired, or none, leaves "≡" as it is. The larger size, 2.75 by 2.375, goes
    // with the two kinds whose slider is wired.
    const Case cases[] = {
        {true, false, true, "\\", "左", 2.5, 2.25, "[{x∧, 拟组件2∧}, {}, {拟组件2∨, z∧}]"},
        {false, true, true, "/", "左", 2.75, 2.375, "[{}, {拟组件2∧, y∧}, {拟组件2∨, z∧}]"},
        {true, true, false, "/", "右", 2.75, 2.375, "[{x∧, 拟组件2∨}, {拟组件2∧, y∧}, {}]"},
        {false, false, true, "∴", "右", 2.5, 2.25, "[{}, {}, {拟组件2∧, z∧}]"},
        {true, false, false, "∴", "左", 2.5, 2.25, "[{x∧, 拟组件2∧}, {}, {}]"},
        {false, true, false, "∵", "左", 2.75, 2.375, "[{}, {拟组件2∧, y∧}, {}]"},
        {true, true, true, "≡", "", 2.5, 2.25, "[{x∧, 拟组件2○}, {拟组件2◎, y∧}, {拟组件2●, z∧}]"},
        {false, false, false, "≡", "", 2.5, 2.25, "[{拟组件2○}, {拟组件2◎}, {拟组件2●}]"},
    };
    for (const Case& c : cases) {
        PassFixture f({{"A○", "B○"}, {"A◎", "B◎"}, {"A●", "B●"}});
        // Positions count from 1, so this wire stands before the pair and the others behind it.
        // The new pole must take the pair's place, keeping x∧ in front and y∧ and z∧ after.
        if (c.endWired) f.nodes[1].terminals.InsertAt(1, "x∧");
        if (c.sliderWired) f.nodes[2].terminals.Append("y∧");
        if (c.otherWired) f.nodes[3].terminals.Append("z∧");
        EXPECT_EQ(MergeThreeTerminalPairs(f.nodes, f.table, f.counter), 1);
        EXPECT_EQ(f.Last(),
                  (PseudoComponent{"拟组件2", c.kind, {"A○", "B○"}, {c.side}, 0, c.width, c.height}))
            << c.after;
        EXPECT_EQ(Describe(f.nodes), c.after);
    }
}

}  // namespace
