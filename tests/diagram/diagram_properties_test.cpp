// Whole generations of random lab circuits, watched pass by pass: every pass that answers 1
// has changed the nodes, the counter stays the table's count, the folded source keeps its
// poles, every terminal a pass puts into a node stands for a real terminal of the node it
// replaced, and every record is as large as its kind's drawing fills.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>

#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "diagram/pseudo_terminals.h"
#include "diagram_test_util.h"
#include "platform/text.h"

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

double W(const PseudoComponent& r, int i, const PseudoComponentTable& t) {
    return ElementWidth(ComponentOfTerminal(r.members[i]), t);
}
double H(const PseudoComponent& r, int i, const PseudoComponentTable& t) {
    return ElementHeight(ComponentOfTerminal(r.members[i]), t);
}

bool AllMembersReal(const PseudoComponent& r) {
    for (const std::string& m : r.members)
        if (text::Contains(m, kPseudoComponentPrefix)) return false;
    return true;
}

// The size a record's drawing fills, by its kind; false when the drawing states none.
bool FillOf(const PseudoComponent& r, const PseudoComponentTable& t, double& w, double& h) {
    const std::string& k = r.kindCode;
    const int n = r.members.Count();
    auto mx = [](double a, double b) { return MaxOfTwo(a, b); };
    if (k == "*") {
        w = 1;
        for (int i : {1, 3}) w += r.members[i].empty() ? 0 : 1;
        h = 1;
    } else if (k == "-" || k == "|" || k == "&") {
        double sumW = 0, maxW = 0, sumH = 0, maxH = 0;
        for (int i = 1; i <= n; ++i) {
            sumW += W(r, i, t);
            maxW = mx(maxW, W(r, i, t));
            sumH += H(r, i, t);
            maxH = mx(maxH, H(r, i, t));
        }
        w = k == "-" ? sumW : k == "|" ? maxW + 0.5 : maxW + 0.25;
        h = k == "-" ? maxH : sumH;
    } else if (k == "#") {
        const double a = mx(W(r, 1, t), W(r, 4, t)), b = mx(W(r, 2, t), W(r, 5, t));
        const double top = mx(H(r, 1, t), H(r, 2, t)), bottom = mx(H(r, 4, t), H(r, 5, t));
        w = a + W(r, 3, t) + b + 1;
        h = (top + bottom) / 2 - (H(r, 3, t) + 1) < -1e-7 ? top / 2 + H(r, 3, t) + bottom / 2 + 1
                                                          : top + bottom;
    } else if (k == "@") {
        w = W(r, 1, t) + 0.25;
        h = H(r, 1, t) + 0.125;
    } else if (k == "!") {
        w = mx(W(r, 1, t), W(r, 2, t)) + 1;
        h = H(r, 1, t) + H(r, 2, t) + 0.25;
    } else if (k == "$") {
        w = W(r, 1, t) + W(r, 2, t) + 0.75;
        h = H(r, 1, t) + H(r, 2, t);
    } else if (k == "^") {
        w = mx(W(r, 2, t), W(r, 1, t) + W(r, 3, t)) + 0.5;
        h = H(r, 2, t) + mx(H(r, 1, t), H(r, 3, t)) + 0.125;
    } else if (k == "~") {
        w = mx(W(r, 2, t), W(r, 3, t)) + W(r, 1, t) + 0.25;
        h = H(r, 2, t) + mx(H(r, 1, t), H(r, 3, t));
    } else if ((k == "≡" || k == "\\" || k == "∴" || k == "/" || k == "∵") && AllMembersReal(r)) {
        const double grow = k == "/" || k == "∵" ? 0.25 : 0;
        w = n + 0.5 + grow;
        h = n + 0.25 + grow / 2;
    } else if (k == "┿") {
        w = mx(W(r, 1, t), W(r, 2, t)) + 0.5;
        h = H(r, 1, t) + H(r, 2, t);
    } else if (k == "┾" || k == "╆") {
        w = W(r, 1, t) + W(r, 2, t) + 0.5;
        h = H(r, 1, t) + H(r, 2, t) + 0.375;
    } else if (k == "╀") {
        w = W(r, 1, t) + W(r, 2, t) + W(r, 3, t) + 0.5;
        h = H(r, 1, t) + mx(H(r, 2, t), H(r, 3, t)) + 0.375;
    } else if (k == "╁" || k == "╉") {
        w = mx(W(r, 2, t), W(r, 1, t) + W(r, 3, t)) + 0.5;
        h = H(r, 1, t) + H(r, 2, t) + H(r, 3, t) + 0.375;
    } else if (k == "╂") {
        w = mx(W(r, 2, t), W(r, 1, t) + W(r, 3, t) + W(r, 4, t)) + 0.5;
        h = H(r, 1, t) + H(r, 2, t) + mx(H(r, 3, t), H(r, 4, t)) + 0.375;
    } else {
        return false;
    }
    return true;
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
            const PseudoComponent& r = table[i];
            double w = 0, h = 0;
            if (i <= e.tableBefore.Count() && r == e.tableBefore[i]) continue;
            if (!FillOf(r, table, w, h)) continue;
            EXPECT_NEAR(r.width, w, 1e-7) << where << " " << r.name << " \"" << r.kindCode << "\"";
            EXPECT_NEAR(r.height, h, 1e-7) << where << " " << r.name << " \"" << r.kindCode << "\"";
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
