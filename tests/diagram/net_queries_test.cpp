/*
 * Checks the small lookups over nodes and text lists that the diagram code relies on: collecting
 * names, testing whether a node touches a component, finding the remaining member of a node or
 * pair, and taking a maximum of up to five numbers. Each test builds its own input, so the tests
 * share no state and may run in any order. Where a text lookup finds nothing, the expected answer
 * is the empty string.
 */
#include "diagram/net_queries.h"

#include <gtest/gtest.h>

#include "analysis/pseudo_components.h"

namespace {

Node NodeOf(std::initializer_list<std::string> entries) {
    Node n;
    for (const std::string& e : entries) n.terminals.Append(e);
    return n;
}

}  // namespace

TEST(NetQueries, ThreeTerminalNamesInOrderOfFirstAppearance) {
    NodeList nodes;
    nodes.Append(NodeOf({"电灯1∧", "变阻器2●"}));
    nodes.Append(NodeOf({"双掷1◎", "变阻器2○", "拟组件4◎"}));
    // The list starts non-empty: new names go behind what is there, and 变阻器2, met in both nodes,
    // is added once.
    TextList names{"已有"};
    CollectThreeTerminalNames(nodes, names);
    EXPECT_EQ(names, (TextList{"已有", "变阻器2", "双掷1", "拟组件4"}));
}

TEST(NetQueries, NodeTouchesComponentByWholeTerminals) {
    EXPECT_EQ(NodeTouchesComponent(NodeOf({}), "变阻器1"), 0);
    // Neither the bare name nor the name with ∧ counts as a terminal here.
    EXPECT_EQ(NodeTouchesComponent(NodeOf({"变阻器1∧", "变阻器1"}), "变阻器1"), 0);
    // 变阻器1 is a prefix of 变阻器10, so a plain prefix match would wrongly give 1.
    EXPECT_EQ(NodeTouchesComponent(NodeOf({"变阻器10◎"}), "变阻器1"), 0);
    EXPECT_EQ(NodeTouchesComponent(NodeOf({"变阻器10◎"}), "变阻器10"), 1);
    EXPECT_EQ(NodeTouchesComponent(NodeOf({"电灯1∧", "R∨", "拟组件3●"}), "拟组件3"), 1);
}

TEST(NetQueries, ThirdMemberOfNode) {
    struct Case {
        TextList entries;
        std::string first, second, expected;
    };
    // With more than one candidate the last wins, so {a, b, X, Y} gives Y; if either named member
    // is absent the result is empty.
    const Case cases[] = {
        {{"a", "b", "X"}, "a", "b", "X"},
        {{"X", "b", "a"}, "a", "b", "X"},
        {{"a", "b"}, "a", "b", ""},
        {{"a", "X", "Y"}, "a", "b", ""},
        {{"a", "b", ""}, "a", "b", ""},
        {{"a", "a", "b"}, "a", "b", ""},
        {{"a", "b", "X", "Y"}, "a", "b", "Y"},
        {{"a", "X", "Y"}, "a", "a", "Y"},
        {{"a", "X"}, "a", "a", "X"},
        {{}, "a", "b", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThirdMemberOfNode(c.first, c.second, c.entries), c.expected);
        // Swapping the two named members must not change the answer.
        EXPECT_EQ(ThirdMemberOfNode(c.second, c.first, c.entries), c.expected);
    }
}

TEST(NetQueries, OtherMemberOfPair) {
    EXPECT_EQ(OtherMemberOfPair("a", TextList{"a", "b"}), "b");
    EXPECT_EQ(OtherMemberOfPair("b", TextList{"a", "b"}), "a");
    EXPECT_EQ(OtherMemberOfPair("a", TextList{"a"}), "");
}

TEST(NetQueries, MaxOfFiveKeepsTheEarliestOfNearTies) {
    EXPECT_DOUBLE_EQ(MaxOfFive(1, 2, 3), 3);
    EXPECT_DOUBLE_EQ(MaxOfFive(3, 2, 1), 3);
    EXPECT_DOUBLE_EQ(MaxOfFive(1, 2, 3, 4, 5), 5);
    EXPECT_DOUBLE_EQ(MaxOfFive(-1, -2, -3), 0.0);
    EXPECT_EQ(MaxOfFive(1.0, 1.00000005, 0.5), 1.0);
    EXPECT_EQ(MaxOfFive(1.0, 1.0000002, 0.5), 1.0000002);
    // The middle value is too near 1.0 to replace it, so the third is compared with 1.0, not with
    // its neighbour: the gap is 1.6e-7, and it wins.
    EXPECT_EQ(MaxOfFive(1.0, 1.00000008, 1.00000016), 1.00000016);
}
