// Whole generations of random lab circuits, watched pass by pass: every pass that answers 1
// has changed the nodes, the counter stays the table's count, the folded source keeps its
// poles, every terminal a pass puts into a node stands for a real terminal of the node it
// replaced, and every record is as large as its kind's drawing fills and its members stand for
// real terminals.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>

#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "diagram/pseudo_terminals.h"
#include "diagram_test_util.h"
#include "platform/text.h"
#include "record_checks.h"

namespace {

// Parts whose terminals are wired, a few left free, into a handful of nodes.
SceneBuilder RandomCircuit(uint32_t seed) {
    std::mt19937 rng(seed);
    auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    SceneBuilder s(1);
    List<TextList> nodes;
    nodes.Resize(between(2, 10));
    s.Part("电源", "电源1");
    nodes[1].Append("电源1∧");
    nodes[between(1, 100) <= 90 ? 2 : between(1, nodes.Count())].Append("电源1∨");
    struct Kind {
        const char* kind;
        TextList suffixes;
    };
    const Kind kinds[] = {{"电灯", {"∧", "∨"}},
                          {"电阻", {"∧", "∨"}},
                          {"开关", {"∧", "∨"}},
                          {"变阻器", {"左∧", "左∨", "右∧", "右∨"}},
                          {"双掷", {"左∧", "左∨", "右∨"}}};
    const int parts = between(1, 9);
    for (int i = 1; i <= parts; ++i) {
        const int roll = between(1, 10);
        const Kind& k = kinds[roll <= 3 ? 0 : roll <= 4 ? 1 : roll <= 5 ? 2 : roll <= 8 ? 3 : 4];
        const std::string name = k.kind + std::to_string(i);
        s.Part(k.kind, name);
        for (const std::string& suffix : k.suffixes)
            if (between(1, 100) <= 85) nodes[between(1, nodes.Count())].Append(name + suffix);
    }
    // Each node's terminals wired in a chain.
    for (const TextList& node : nodes)
        for (int i = 2; i <= node.Count(); ++i) s.Wire(node[i - 1], node[i]);
    return s;
}

int Potential(const NodeList& nodes) {
    int phi = nodes.Count();
    for (const Node& node : nodes) phi += node.terminals.Count();
    return phi;
}

// The real terminal an entry stands for; the folded source's poles stand for the terminals
// they replaced.
std::string RealTerminal(const std::string& entry, const PseudoComponentTable& table) {
    if (entry == kDiagramSourceName + "∧")
        return table[1].members[1].empty() ? "电源1∧" : table[1].members[1];
    if (entry == kDiagramSourceName + "∨")
        return table[1].members[3].empty() ? "电源1∨" : OppositeTerminal(table[1].members[3]);
    return ResolvePseudoTerminal(entry, table);
}

// The prepared node every entry of the node stands in: 0 for an empty node, -1 when the
// entries disagree or one stands for nothing.
int SourceNodeOf(const Node& node, const NodeList& sourceNodes, const PseudoComponentTable& table,
                 std::string& why) {
    int at = 0;
    for (const std::string& entry : node.terminals) {
        const std::string real = RealTerminal(entry, table);
        const int here = real.empty() ? 0 : FindNodeHolding(sourceNodes, real);
        if (here == 0) {
            why = entry + " stands for no prepared terminal (" + real + ")";
            return -1;
        }
        if (at != 0 && here != at) {
            why = entry + " stands in another prepared node than its neighbours";
            return -1;
        }
        at = here;
    }
    return at;
}

struct Watch {
    uint32_t seed = 0;
    int passes = 0;
    std::map<std::string, int>* changedBy = nullptr;

    void Check(const DiagramPassEvent& e) {
        if (++passes > 100000) throw std::runtime_error("the reduction does not end");
        const std::string where = "seed " + std::to_string(seed) + ", " + std::string(e.pass.name);
        const NodeList& before = e.nodesBefore;
        const NodeList& after = e.after.workNodes;
        const PseudoComponentTable& table = e.after.table;
        EXPECT_EQ(e.after.counter, table.Count()) << where;
        if (e.result == 0) {
            EXPECT_EQ(after, before) << where;
            EXPECT_EQ(table, e.tableBefore) << where;
            return;
        }
        ++(*changedBy)[std::string(e.pass.name)];
        EXPECT_LT(Potential(after), Potential(before)) << where << ": answered 1 without removing anything";
        EXPECT_EQ(table[1], e.tableBefore[1]) << where;
        for (const std::string& pole : {kDiagramSourceName + "∧", kDiagramSourceName + "∨"})
            if (FindNodeHolding(before, pole) != 0) {
                EXPECT_NE(FindNodeHolding(after, pole), 0) << where << " " << pole;
            }

        for (int i = 1; i <= after.Count(); ++i) {
            std::string why;
            const int at = SourceNodeOf(after[i], e.after.sourceNodes, table, why);
            EXPECT_GE(at, 0) << where << ": " << why << " in " << Describe(after);
            // Passes that keep every node in its place keep every node on its prepared node.
            if (at > 0 && after.Count() == before.Count()) {
                const int was = SourceNodeOf(before[i], e.after.sourceNodes, e.tableBefore, why);
                if (was > 0) {
                    EXPECT_EQ(at, was) << where << ": node " << i << " of " << Describe(after);
                }
            }
        }
        // Records already checked stay as they were unless the pass changed them.
        for (int i = 1; i <= table.Count(); ++i) {
            if (i <= e.tableBefore.Count() && table[i] == e.tableBefore[i]) continue;
            for (const std::string& fault : RecordFaults(table[i], table))
                ADD_FAILURE() << where << ": " << fault;
        }
    }
};

TEST(DiagramProperties, EveryPassOfRandomGenerations) {
    std::map<std::string, int> changedBy;
    int drawn = 0;
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        Watch watch;
        watch.seed = seed;
        watch.changedBy = &changedBy;
        DiagramObserver observer;
        observer.afterPass = [&](const DiagramPassEvent& e) { watch.Check(e); };
        FreeCircuitList numbered;
        observer.finished = [&](const DiagramReductionState&, const FreeCircuitList& n) { numbered = n; };
        const DiagramPlan plan = PlanDiagram(RandomCircuit(seed).Source(), {}, &observer);
        if (plan.result == 0) {
            ++drawn;
            EXPECT_EQ(plan.attach.Count(), numbered.Count()) << "seed " << seed;
            for (const std::string& fault : RecordsBeyondTheDrawing(plan))
                ADD_FAILURE() << "seed " << seed << ": " << fault;
        }
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "first failing seed " << seed;
            break;
        }
    }
    // The circuits reach the three-terminal passes too, not only the engine's.
    EXPECT_GT(changedBy["ReduceBridgedThreeTerminals"] + changedBy["ReduceSliderBranches"] +
                  changedBy["MergeThreeTerminalPairs"] + changedBy["ReduceThreeTerminalGroups"] +
                  changedBy["ReduceThreeTerminalPairs"],
              100);
    EXPECT_GT(drawn, 1500);
}

}  // namespace
