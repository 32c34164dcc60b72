#include "analysis/nodes.h"

#include <gtest/gtest.h>

#include <random>

#include "analysis/text_lists.h"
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

// The merge as it was first written, by list searches that start again after every merge: the
// order of the nodes and of their entries that the passes and the drawing rely on.
void MergeBySearching(NodeList& nodes) {
    for (Node& node : nodes) {
        TextList kept;
        for (const std::string& entry : node.terminals)
            if (!TextListContains(kept, entry)) kept.Append(entry);
        node.terminals = std::move(kept);
    }
    auto shares = [](const Node& a, const Node& b) {
        for (const std::string& entry : b.terminals)
            if (TextListContains(a.terminals, entry)) return true;
        return false;
    };
    for (int i = 1; i <= nodes.Count(); ++i) {
        int j = i + 1;
        while (j <= nodes.Count()) {
            if (!shares(nodes[i], nodes[j])) {
                ++j;
                continue;
            }
            for (const std::string& entry : nodes[j].terminals)
                if (!TextListContains(nodes[i].terminals, entry)) nodes[i].terminals.Append(entry);
            nodes.RemoveAt(j);
            j = i + 1;
        }
    }
}

TEST(Nodes, MergeGivesWhatMergingBySearchingGives) {
    // Few distinct names over many small nodes, so that chains, rings, repeats inside a node and
    // empty nodes all come up; the sizes run from a handful of nodes to a few dozen.
    for (uint32_t seed = 1; seed <= 1500; ++seed) {
        std::mt19937 random(seed);
        auto below = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
        const int names = 1 + below(24), count = below(40);
        NodeList nodes;
        for (int i = 0; i < count; ++i) {
            Node node;
            for (int k = below(5); k > 0; --k) node.terminals.Append("t" + std::to_string(below(names)));
            nodes.Append(std::move(node));
        }
        NodeList expected = nodes;
        MergeBySearching(expected);
        const NodeList given = nodes;
        MergeNodes(nodes);
        ASSERT_EQ(Describe(nodes), Describe(expected)) << "seed " << seed << ": " << Describe(given);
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

    // So do the many pairs of a large merge: the first pair of a repeated find decides, an empty
    // find matches nothing, a repeated entry is rewritten each time.
    node = Node{{"a", "x", "b", "a", "", "c", "j"}};
    RewriteNodeTerminals(node, List<TerminalRewrite>{{"", "E"},
                                                     {"b", "B"},
                                                     {"a", ""},
                                                     {"c", "C1"},
                                                     {"d", "D"},
                                                     {"e", "E"},
                                                     {"f", "F"},
                                                     {"g", "G"},
                                                     {"c", "C2"},
                                                     {"a", "A"},
                                                     {"j", ""}});
    EXPECT_EQ(node.terminals, (TextList{"x", "B", "", "C1"}));
}
