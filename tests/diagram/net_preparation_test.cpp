// The nodes before any reduction: board junctions, rheostat posts, what the source reaches,
// the three-terminal classes and the folded source.
#include "diagram/net_preparation.h"

#include <gtest/gtest.h>

#include <random>

#include "analysis/terminal_names.h"
#include "analysis/text_lists.h"
#include "diagram/pseudo_source.h"
#include "diagram/three_terminal_classes.h"
#include "diagram_test_util.h"

namespace {

TEST(BoardNodes, JunctionsOnOneWireMeetInTheLowestInJunctionOrder) {
    SceneBuilder s(2);
    const int a = s.Junction({"a∧"}), b = s.Junction({"b∧", "b2∧"}), c = s.Junction({"c∧"});
    const int lone = s.Junction({"d∧"}), bare = s.Junction({});
    // The wires start at the higher junctions: the names still come in junction order.
    s.Link(c, b).Link(b, a);
    (void)lone;
    (void)bare;
    // The merging must happen on a copy: the caller's junctions are compared with this snapshot
    // afterwards.
    const List<Junction> before = s.Source().junctions;
    NodeList nodes{Node{{"kept∧"}}};
    BuildBoardNodes(s.Source().wires, s.Source().junctions, nodes);
    EXPECT_EQ(Describe(nodes), "[{kept∧}, {a∧, b∧, b2∧, c∧}, {d∧}, {}]");
    EXPECT_EQ(s.Source().junctions, before);
}

TEST(BoardNodes, MergingFollowsTheWireOrder) {
    // Wire 1 joins junctions 2 and 4 first; wire 2 then joins junction 1 with that one.
    SceneBuilder s(2);
    const int j1 = s.Junction({"a∧"}), j2 = s.Junction({"b∧"}), j3 = s.Junction({"c∧"}),
              j4 = s.Junction({"d∧"});
    // The first wire folds d∧ into junction 2, and the second folds that result into junction 1,
    // which gives a∧, b∧, d∧. Junction 3 is on no wire and keeps a node of its own.
    s.Link(j4, j2).Link(j1, j2);
    (void)j3;
    NodeList nodes;
    BuildBoardNodes(s.Source().wires, s.Source().junctions, nodes);
    EXPECT_EQ(Describe(nodes), "[{a∧, b∧, d∧}, {c∧}]");
}

// The junction merging as it was first written: for each wire, a search of every junction.
void BuildBoardNodesBySearching(const List<Wire>& wires, const List<Junction>& junctions, NodeList& nodes) {
    // Serves as the slow reference for the random test below. It joins on a copy, because merged
    // junctions are removed while later wires still have to be searched for.
    List<Junction> joined = junctions;
    for (const Wire& wire : wires) {
        IntList touched;
        for (int j = 1; j <= joined.Count(); ++j)
            if (IntListContains(joined[j].startWires, wire.number) ||
                IntListContains(joined[j].endWires, wire.number))
                touched.Append(j);
        // Folds from the back: with junctions 1, 3 and 5 touched, 5 goes into 3 and then 3 into 1.
        // Positions rise in touched, so removing the last one leaves the earlier ones valid and
        // the names come out in junction order. A wire with both ends at one junction touches it
        // once and joins nothing.
        while (touched.Count() >= 2) {
            Junction& into = joined[touched[touched.Count() - 1]];
            const Junction& from = joined[touched.Last()];
            // The wire numbers move along with the names, so that a later wire at the absorbed
            // junction finds the joined one.
            for (int32_t n : from.startWires) into.startWires.Append(n);
            for (int32_t n : from.endWires) into.endWires.Append(n);
            for (const std::string& name : from.names) into.names.Append(name);
            joined.RemoveAt(touched.Last());
            touched.RemoveAt(touched.Count());
        }
    }
    for (const Junction& junction : joined) nodes.Append(Node{junction.names});
}

TEST(BoardNodes, JoinedAsSearchingEveryJunctionJoinsThem) {
    // Wires listed at any junctions (several, none, both ends at one), numbers repeated and
    // missing, junctions without names: the nodes and their names in the same order.
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        // The standard fixes the sequence of mt19937 for a seed, and the plain remainder avoids
        // library-dependent distributions, so a reported seed gives the same case again. The
        // argument of below must be positive; the result runs from 0 to n - 1.
        std::mt19937 random(seed);
        auto below = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
        const int junctionCount = below(16), wireCount = below(16);
        List<Junction> junctions;
        for (int j = 0; j < junctionCount; ++j) {
            Junction junction;
            for (int k = below(3); k > 0; --k)
                junction.names.Append("j" + std::to_string(j) + "n" + std::to_string(k));
            // Numbers run from 1 to wireCount + 2, here and for the wires themselves, so a
            // junction may name a wire that is not in the list and two wires may share a number.
            for (int k = below(3); k > 0; --k) junction.startWires.Append(1 + below(wireCount + 2));
            for (int k = below(3); k > 0; --k) junction.endWires.Append(1 + below(wireCount + 2));
            junctions.Append(std::move(junction));
        }
        List<Wire> wires;
        for (int w = 0; w < wireCount; ++w) {
            Wire wire;
            wire.number = 1 + below(wireCount + 2);
            wires.Append(wire);
        }
        NodeList expected{Node{{"kept∧"}}}, nodes = expected;
        BuildBoardNodesBySearching(wires, junctions, expected);
        BuildBoardNodes(wires, junctions, nodes);
        ASSERT_EQ(Describe(nodes), Describe(expected)) << "seed " << seed;
    }
}

// What the supply reaches, as first written: passes over the nodes left until one keeps none.
void KeepSourceNodesBySearching(NodeList& nodes) {
    // A kept node adds its components to reached at once, so nodes further on in the same pass can
    // already profit, while those passed over earlier wait for the next pass. This decides the
    // order of the result. Each pass either keeps a node or ends the loop, and an empty node
    // touches nothing and is dropped.
    TextList reached{"电源1"};
    NodeList kept;
    NodeList pending = std::move(nodes);
    bool keptSome = true;
    while (keptSome) {
        keptSome = false;
        NodeList left;
        for (Node& node : pending) {
            bool touches = false;
            for (const std::string& entry : node.terminals)
                if (TextListContains(reached, ComponentOfTerminal(entry))) touches = true;
            if (!touches) {
                left.Append(std::move(node));
                continue;
            }
            // The names have to be read before the node is moved into kept.
            for (const std::string& entry : node.terminals) {
                const std::string owner = ComponentOfTerminal(entry);
                if (!TextListContains(reached, owner)) reached.Append(owner);
            }
            kept.Append(std::move(node));
            keptSome = true;
        }
        pending = std::move(left);
    }
    nodes = std::move(kept);
}

TEST(SourceNodes, KeptAsPassesOverTheNodesKeepThem) {
    // Chains of parts in any order, islands the supply never reaches, empty nodes, texts without
    // a pole: the same nodes kept, in the same order.
    const TextList poles{"∧", "∨", "○", "◎", "●", ""};
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        std::mt19937 random(seed);
        auto below = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
        const int parts = 1 + below(12), count = below(30);
        NodeList nodes;
        for (int i = 0; i < count; ++i) {
            Node node;
            for (int k = below(4); k > 0; --k) {
                // Part 0 stands for the supply, so some cases have no supply terminal at all and
                // must lose all their nodes.
                const int part = below(parts + 1);
                node.terminals.Append((part == 0 ? std::string("电源1") : "P" + std::to_string(part)) +
                                      poles[1 + below(poles.Count())]);
            }
            nodes.Append(std::move(node));
        }
        NodeList expected = nodes;
        KeepSourceNodesBySearching(expected);
        // KeepSourceNodes rewrites its argument, so the input is saved for the failure message.
        const NodeList given = nodes;
        KeepSourceNodes(nodes);
        ASSERT_EQ(Describe(nodes), Describe(expected)) << "seed " << seed << ": " << Describe(given);
    }
}

TEST(RheostatPosts, FourPostsBecomeThreePoles) {
    // The inner posts, 左∨ and 右∧, both become the middle pole ◎, and the resulting duplicate stays
    // in the node.
    Node node{{"变阻器1左∧", "变阻器1左∨", "变阻器1右∧", "变阻器1右∨", "双掷2左∧", "电灯1∧"}};
    MapRheostatPosts(node);
    EXPECT_EQ(node.terminals, (TextList{"变阻器1○", "变阻器1◎", "变阻器1◎", "变阻器1●", "双掷2○", "电灯1∧"}));
}

TEST(BindingPosts, LeaveTheNodesAndEmptiedNodesGo) {
    NodeList nodes = Nodes({{"电灯1∧", "接线柱A∧", "电灯2∧"}, {"接线柱B∧"}, {"电灯1∨"}});
    RemoveBindingPosts(nodes);
    EXPECT_EQ(Describe(nodes), "[{电灯1∧, 电灯2∧}, {电灯1∨}]");
}

TEST(SourceNodes, KeptInTheOrderTheSupplyReachesThem) {
    // The node with L1∨ is passed before 电源1∧ brings in L1, so it waits for the second pass and
    // ends up last. The nodes of L2, L3, X and Y share no component with the rest and disappear.
    NodeList nodes = Nodes({{"L2∧", "L3∧"},
                            {"L1∨", "L4∧"},
                            {"电源1∧", "L1∧"},
                            {"L4∨", "电源1∨"},
                            {"X∧", "Y∧"},
                            {"L4∧", "R○"},
                            {"R●", "L5∧"},
                            {"X∨", "Y∨"}});
    KeepSourceNodes(nodes);
    // First pass: the supply's nodes and what they name; later passes: the rest of the chain.
    EXPECT_EQ(Describe(nodes), "[{电源1∧, L1∧}, {L4∨, 电源1∨}, {L4∧, R○}, {R●, L5∧}, {L1∨, L4∧}]");
}

TEST(ThreeTerminalClasses, ClassesFlagsAndRewrites) {
    struct Case {
        NodeList nodes;
        ThreeTerminalEntry entry;
        const char* after;
        // With Absent, a pole alone in its node no longer counts for the class and its terminal is
        // removed, but the emptied node remains in the list, so the positions of the other nodes
        // hold.
        LonePoles lone = LonePoles::Wired;
    };
    // The number after the name is the wiring class. Class 0 has three poles in three nodes and is
    // left alone; in the others R ends with at most one ∧ and one ∨, poles in a shared node
    // becoming one terminal. Class 1 has all poles together, 2 has ◎ with one end, 3 has ○ with ●,
    // 4 lacks ◎, 5 has ◎ and one end in separate nodes, and 6 has ◎ alone. The flags tell which
    // end is meant: in class 2 the first is 1 for ○ and 0 for ●.
    const Case cases[] = {
        {Nodes({{"a∧", "R○"}, {"R◎", "b∧"}, {"R●", "c∧"}}), {"R", 0, 0, 0}, "[{a∧, R○}, {R◎, b∧}, {R●, c∧}]"},
        {Nodes({{"a∧", "R●", "R○", "R◎"}, {"b∧"}}), {"R", 1, 0, 0}, "[{a∧, R∧}, {b∧}]"},
        {Nodes({{"a∧", "R○", "R◎"}, {"R●", "b∧"}}), {"R", 2, 1, 0}, "[{a∧, R∧}, {R∨, b∧}]"},
        {Nodes({{"a∧", "R◎", "R○"}}), {"R", 2, 1, 0}, "[{a∧, R∧}]"},
        {Nodes({{"a∧", "R○"}, {"R◎", "R●", "b∧"}}), {"R", 2, 0, 0}, "[{a∧, R∨}, {R∧, b∧}]"},
        {Nodes({{"a∧", "R○", "R●"}, {"R◎", "b∧"}}), {"R", 3, 0, 0}, "[{a∧, R∧}, {R∨, b∧}]"},
        {Nodes({{"a∧", "R○"}, {"R●", "b∧"}}), {"R", 4, 1, 0}, "[{a∧, R∧}, {R∨, b∧}]"},
        {Nodes({{"a∧", "R○"}, {"R◎", "b∧"}}), {"R", 5, 0, 1}, "[{a∧, R∨}, {R∧, b∧}]"},
        {Nodes({{"a∧", "R◎"}, {"R●", "b∧"}}), {"R", 5, 0, 0}, "[{a∧, R∧}, {R∨, b∧}]"},
        {Nodes({{"a∧", "R◎"}}), {"R", 6, 0, 0}, "[{a∧, R∧}]"},
        {Nodes({{"a∧", "R○"}}), {"R", 4, 1, 0}, "[{a∧, R∧}]"},
        {Nodes({{"a∧", "R●"}}), {"R", 4, 0, 0}, "[{a∧, R∧}]"},
        // A pole alone in its node: wired to itself only, or counted absent and taken out.
        {Nodes({{"a∧", "R○"}, {"R◎", "b∧"}, {"R●"}}), {"R", 0, 0, 0}, "[{a∧, R○}, {R◎, b∧}, {R●}]"},
        {Nodes({{"a∧", "R○"}, {"R◎", "b∧"}, {"R●"}}),
         {"R", 5, 0, 1},
         "[{a∧, R∨}, {R∧, b∧}, {}]",
         LonePoles::Absent},
        {Nodes({{"R◎"}, {"a∧", "R○", "R●"}}), {"R", 3, 0, 0}, "[{}, {a∧, R∧}]", LonePoles::Absent},
        {Nodes({{"a∧", "R○", "R◎"}, {"R●"}}), {"R", 2, 1, 0}, "[{a∧, R∧}, {}]", LonePoles::Absent},
    };
    for (const Case& c : cases) {
        NodeList nodes = c.nodes;
        List<ThreeTerminalEntry> entries;
        const int threeTerminal = ClassifyThreeTerminals(nodes, entries, c.lone);
        // Must hold before entries[1] is read.
        ASSERT_EQ(entries.Count(), 1) << Describe(c.nodes);
        EXPECT_EQ(entries[1], c.entry) << Describe(c.nodes);
        // The return value counts only the parts that remain three-terminal, which are those of
        // class 0.
        EXPECT_EQ(threeTerminal, c.entry.WiringClass == 0 ? 1 : 0);
        EXPECT_EQ(Describe(nodes), c.after);
    }
}

TEST(ThreeTerminalClasses, PartsInTheOrderTheNodesNameThem) {
    NodeList nodes = Nodes({{"a∧", "S○"}, {"S◎", "R◎"}, {"R○", "b∧"}, {"R●", "S●"}});
    // New entries go behind those already in the list. S comes before R because node 1 names S,
    // while R first appears in node 2.
    List<ThreeTerminalEntry> entries{{"old", 3, 0, 0}};
    EXPECT_EQ(ClassifyThreeTerminals(nodes, entries), 2);
    EXPECT_EQ(entries, (List<ThreeTerminalEntry>{{"old", 3, 0, 0}, {"S", 0, 0, 0}, {"R", 0, 0, 0}}));
}

TEST(PseudoSource, FoldsTheSwitchesOnTheSupplysPoles) {
    struct Case {
        const char* what;
        NodeList nodes;
        TextList members;
        double width;
        const char* after;
    };
    // The members are the switch at the positive pole, the supply and the switch at the negative
    // pole, with an empty text where no switch is folded. The first names the switch's far
    // terminal, the last its terminal at the supply. Each folded switch adds 1 to the width, so a
    // switch on each pole gives 3. The pseudo-pole takes the place of the switch's far terminal,
    // and the node between switch and supply stays as an empty one. At most one switch per pole is
    // folded, and only if it shares the node with the pole alone.
    const Case cases[] = {
        {"no switch",
         Nodes({{"电源1∧", "L∧"}, {"L∨", "电源1∨"}}),
         {"", "电源1∧", ""},
         1,
         "[{拟电源1∧, L∧}, {L∨, 拟电源1∨}]"},
        {"switch on the positive pole",
         Nodes({{"电源1∧", "开关1∧"}, {"开关1∨", "R∨"}, {"R∧", "电源1∨"}}),
         {"开关1∨", "电源1∧", ""},
         2,
         "[{}, {拟电源1∧, R∨}, {R∧, 拟电源1∨}]"},
        {"switch on the negative pole",
         Nodes({{"电源1∧", "L∧"}, {"L∨", "开关1∧"}, {"开关1∨", "电源1∨"}}),
         {"", "电源1∧", "开关1∨"},
         2,
         "[{拟电源1∧, L∧}, {L∨, 拟电源1∨}, {}]"},
        {"a switch on each pole",
         Nodes({{"电源1∧", "开关1∧"}, {"开关1∨", "L∧"}, {"L∨", "开关2∨"}, {"开关2∧", "电源1∨"}}),
         {"开关1∨", "电源1∧", "开关2∧"},
         3,
         "[{}, {拟电源1∧, L∧}, {L∨, 拟电源1∨}, {}]"},
        {"two switches in series",
         Nodes({{"开关1∧", "电源1∧"}, {"开关1∨", "开关2∧"}, {"开关2∨", "L∧"}, {"L∨", "电源1∨"}}),
         {"开关1∨", "电源1∧", ""},
         2,
         "[{}, {拟电源1∧, 开关2∧}, {开关2∨, L∧}, {L∨, 拟电源1∨}]"},
        {"switch across the supply",
         Nodes({{"电源1∧", "开关1∧"}, {"开关1∨", "电源1∨"}}),
         {"开关1∨", "电源1∧", ""},
         2,
         "[{}, {拟电源1∧, 拟电源1∨}]"},
        {"pole in a node of three",
         Nodes({{"电源1∧", "开关1∧", "L∧"}, {"开关1∨", "L∨", "电源1∨"}}),
         {"", "电源1∧", ""},
         1,
         "[{拟电源1∧, 开关1∧, L∧}, {开关1∨, L∨, 拟电源1∨}]"},
    };
    for (const Case& c : cases) {
        NodeList nodes = c.nodes;
        PseudoComponentTable table;
        int32_t counter = 0;
        // Expects one table entry and a counter raised from 0 to 1, whether or not a switch was
        // folded.
        MakePseudoSource(nodes, table, counter);
        ASSERT_EQ(table.Count(), 1) << c.what;
        EXPECT_EQ(counter, 1);
        EXPECT_EQ(table[1], (PseudoComponent{"拟电源1", "*", c.members, {""}, 0, c.width, 1})) << c.what;
        EXPECT_EQ(Describe(nodes), c.after) << c.what;
    }
}

}  // namespace
