#include "analysis/nodes.h"

#include <gtest/gtest.h>

#include "reduction_test_util.h"

namespace {
Wire W(const std::string& a, const std::string& b) {
    Wire w;
    w.endA = a;
    w.endB = b;
    return w;
}
}  // namespace

TEST(Nodes, WiresWithBothEndsNamedBecomeNodes) {
    NodeList nodes = Nodes({{"old"}});
    BuildWireNodes(List<Wire>{W("A∧", "B∨"), W("", "C∧"), W("D∧", ""), W("E∧", "E∨")}, nodes);
    EXPECT_EQ(Describe(nodes), "[{old}, {A∧, B∨}, {E∧, E∨}]");
}

TEST(Nodes, MergeJoinsSharedTerminalsAndDropsRepeats) {
    const struct {
        NodeList in;
        const char* out;
    } cases[] = {
        // Two wires between the same terminals give one two-entry joint.
        {Nodes({{"A∧", "B∨"}, {"A∧", "B∨"}}), "[{A∧, B∨}]"},
        {Nodes({{"T", "T"}}), "[{T}]"},
        // Node 3 is absorbed first, then node 2 joins the grown node.
        {Nodes({{"a", "b"}, {"c", "d"}, {"b", "c"}}), "[{a, b, c, d}]"},
        {Nodes({{"a"}, {}, {"x", "y"}, {"y", "a"}, {}}), "[{a, y, x}, {}, {}]"},
        {Nodes({{"p", "q"}, {"r", "s"}}), "[{p, q}, {r, s}]"},
    };
    for (const auto& c : cases) {
        NodeList nodes = c.in;
        MergeNodes(nodes);
        EXPECT_EQ(Describe(nodes), c.out) << Describe(c.in);
    }
}

TEST(Nodes, RewriteTakesTheFirstMatchingPairAndKeepsTheNode) {
    Node node{{"A∧", "B∨", "C∧"}};
    RewriteNodeTerminals(node, "B∨", "", "A∧", "N∧");
    EXPECT_EQ(node.terminals, (TextList{"N∧", "C∧"}));

    // The first pair that matches decides, even when a later one would replace.
    node = Node{{"A∧", "B∨"}};
    RewriteNodeTerminals(node, "A∧", "X∧", "A∧", "", "B∨", "Y∨");
    EXPECT_EQ(node.terminals, (TextList{"X∧", "Y∨"}));

    // An empty find never matches, an odd last find deletes.
    node = Node{{"A∧", "B∨"}};
    RewriteNodeTerminals(node, "", "Z", "B∨");
    EXPECT_EQ(node.terminals, (TextList{"A∧"}));

    NodeList nodes = Nodes({{"A∧"}, {"B∨", "C∧"}});
    RewriteNodeTerminals(nodes[2], List<TerminalRewrite>{{"B∨", ""}, {"C∧", ""}});
    EXPECT_EQ(Describe(nodes), "[{A∧}, {}]");

    // More than five pairs keep the same first-match rule.
    node = Node{{"a", "b", "c", "d", "e", "f", "g"}};
    RewriteNodeTerminals(node, "a", "1", "b", "", "c", "3", "d", "", "e", "5", "f", "6", "g", "");
    EXPECT_EQ(node.terminals, (TextList{"1", "3", "5", "6"}));
}
