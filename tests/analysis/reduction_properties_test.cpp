// Invariants of every pass over seeded random node lists, the callers' loops, and the
// meter-load values against an exact nodal solve.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "analysis/text_lists.h"
#include "platform/text.h"
#include "reduction_test_util.h"

namespace {

// One test case: the node lists plus everything a pass reads or writes beside them. Tests copy it
// whole, to start several passes from the same state or to keep a state for comparison.
struct Network {
    ReductionMode mode = 4;
    NodeList nodes;
    PseudoComponentTable table;
    // Must stay equal to table.Count(); Violation checks this after each call it judges.
    int32_t counter = 0;
    List<Component> components;
    std::string protectedName;
    FreeCircuitList freeCircuits;

    // Built anew for each pass call, because it points into this very object. Options kept across
    // a copy of the Network would still fill the old one's lists.
    ReductionOptions Options() {
        ReductionOptions o;
        o.components = &components;
        o.protectedName = protectedName;
        o.freeCircuits = &freeCircuits;
        return o;
    }
};

// Builds random networks from a seed. Every draw comes from one engine, so adding, removing or
// reordering a draw changes everything drawn after it for the same seed.
class Generator {
  public:
    explicit Generator(uint32_t seed) : rng_(seed) {}

    // Both ends are included, and lo must not exceed hi.
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    double Real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    bool Chance(int percent) { return Between(0, 99) < percent; }

    // Puts the terminal at a random place of a random node.
    void Place(NodeList& nodes, const std::string& terminal) {
        PlaceIn(nodes, Between(1, nodes.Count()), terminal);
    }
    void PlaceIn(NodeList& nodes, int node, const std::string& terminal) {
        TextList& list = nodes[node].terminals;
        // Positions count from 1, and Count() + 1 appends, so an empty list gets position 1.
        list.InsertAt(Between(1, list.Count() + 1), terminal);
    }

    // An element's two poles: usually in two nodes, sometimes shorted in one, sometimes one missing.
    void PlaceTwoPole(NodeList& nodes, const std::string& owner) {
        // Percent roll: 0 to 7 puts both poles in one node, 8 to 11 leaves out the up pole, 12 to
        // 15 leaves out the down pole, and 16 to 99 wires two different nodes.
        const int r = Between(0, 99);
        const int a = Between(1, nodes.Count());
        int b = Between(1, nodes.Count());
        // With a single node no different b exists and the loop would never end, hence the count
        // test. Rolls of 8 to 15 need no redraw, since only one pole is placed.
        if (r >= 16 && nodes.Count() > 1)
            while (b == a) b = Between(1, nodes.Count());
        if (r < 8) b = a;
        const bool dropUp = r >= 8 && r < 12, dropDown = r >= 12 && r < 16;
        if (!dropUp) PlaceIn(nodes, a, owner + kPoleUp);
        if (!dropDown) PlaceIn(nodes, b, owner + kPoleDown);
    }

    // Fills a network for the mode: first the table, then elements, then the source, whose poles
    // depend on the mode. There are at least two nodes, which the redraw loops for a second node
    // below rely on.
    Network Make(ReductionMode mode) {
        Network net;
        net.mode = mode;
        net.nodes.Resize(Between(2, 10));
        // Goes in before the other records, so in mode 4 the source holds table entry 1 and later
        // records number from 2.
        if (mode == 4) AppendPseudoComponent(net.table, net.counter, Record("", "*", {}, 0, 2, 1), "拟电源1");
        // Records left by earlier passes, which elements of this network may stand for.
        const int earlier = Between(0, 3);
        for (int k = 0; k < earlier; ++k)
            AppendPseudoComponent(
                net.table, net.counter,
                Record("", "-", {"x∧"}, Real(1, 100), Between(2, 6) / 2.0, Between(2, 6) / 2.0));
        // First of the earlier records. In mode 4 with two of them the table holds 3, so this is 3
        // - 2 + 1 = 2, just past the source.
        int nextRecord = net.table.Count() - earlier + 1;

        const int elements = Between(1, 14);
        for (int k = 1; k <= elements; ++k) {
            std::string owner;
            if (nextRecord <= net.table.Count() && Chance(25)) {
                // The increment uses each record for at most one element, so no terminal is placed
                // twice. Records not drawn stay in the table without standing in any node.
                owner = net.table[nextRecord++].name;
            } else {
                owner = "电阻" + std::to_string(k);
                Component c;
                c.name = owner;
                // About one resistor in twenty has zero resistance, so the passes also meet that
                // value.
                c.resistance = Chance(5) ? 0.0 : Real(1, 100);
                net.components.Append(c);
            }
            PlaceTwoPole(net.nodes, owner);
        }
        // An element with three poles, each placed on its own roll, so it may be wired in part or
        // not at all.
        if (Chance(20))
            for (const char* pole : {"○", "◎", "●"})
                if (Chance(80)) Place(net.nodes, std::string("变阻器9") + pole);

        if (mode == 4) {
            // The source's poles: apart, sharing a node, or one of them unwired.
            const int r = Between(0, 99);
            // Rolls under 15 share a node, 15 to 29 wire a single pole, and the rest take two
            // different nodes.
            const int a = Between(1, net.nodes.Count());
            int b = Between(1, net.nodes.Count());
            while (r >= 30 && b == a) b = Between(1, net.nodes.Count());
            if (r < 15) b = a;
            const bool onlyOne = r >= 15 && r < 30;
            const bool keepUp = !onlyOne || Chance(50);
            // With onlyOne set, keepUp picks which pole is wired: true leaves just ∧, false just
            // ∨. Otherwise keepUp is true and both are placed.
            if (keepUp) PlaceIn(net.nodes, a, "拟电源1∧");
            if (!onlyOne || !keepUp) PlaceIn(net.nodes, b, "拟电源1∨");
        } else {
            const int live = Between(1, net.nodes.Count());
            // Live and neutral are kept apart here, unlike the mode 4 poles, which may share a
            // node.
            int neutral = Between(1, net.nodes.Count());
            while (neutral == live) neutral = Between(1, net.nodes.Count());
            PlaceIn(net.nodes, live, "电源1◇");
            PlaceIn(net.nodes, neutral, "电源1□");
            if (Chance(30)) Place(net.nodes, "电源1⊥");
        }
        // Only these modes protect a named element. Its terminals land anywhere, even together in
        // one node.
        if (mode >= 6) {
            net.protectedName = "表1";
            for (const char* t : {"表1入∧", "表1入∨", "表1出∧"}) Place(net.nodes, t);
        }
        return net;
    }

  private:
    std::mt19937 rng_;
};

// Nodes plus entries: three nodes with 2, 2 and 1 entries give 3 + 5 = 8. It is a whole number
// that cannot go below zero, so if each change lowers it, the starting value limits the number of
// changes.
int Potential(const NodeList& nodes) {
    int phi = nodes.Count();
    for (const Node& node : nodes) phi += node.terminals.Count();
    return phi;
}

// Node numbers start at 1, so 0 means that no node holds the terminal.
bool Holds(const NodeList& nodes, const std::string& terminal) {
    return FindNodeHolding(nodes, terminal) != 0;
}

// What each mode must keep, written out apart from the engine's own rule.
bool IsKeptByMode(const std::string& entry, ReductionMode mode, const std::string& protectedName) {
    const std::string owner = ComponentOfTerminal(entry);
    if (mode == 4) return owner == "拟电源1";
    // A prefix test, so one line covers all the poles ◇, □ and ⊥.
    if (text::StartsWith(entry, "电源1")) return true;
    // Without the test for an empty name, an owner called just 入 or 出 would count as protected.
    return mode >= 6 && !protectedName.empty() &&
           (owner == protectedName + "入" || owner == protectedName + "出");
}

// The first broken invariant of one pass call, "" when all hold.
std::string Violation(const NodeList& before, const Network& net, int tableBefore, int result) {
    // The lists before the call must already name each terminal once, as the origin map below
    // keeps one node per terminal. That is why the test with repeated terminals does not come
    // through here.
    const NodeList& after = net.nodes;
    // I2: each terminal in at most one node, at most once, and never empty.
    std::set<std::string> seen;
    for (const Node& node : after)
        for (const std::string& t : node.terminals) {
            if (t.empty()) return "empty entry";
            // The set spans all nodes, so this catches a repeat within one list as well as one
            // across two nodes.
            if (!seen.insert(t).second) return "terminal twice: " + t;
        }
    // I3: consecutive numbering.
    if (net.counter != net.table.Count()) return "counter differs from the table count";
    // Records added by this call are those after tableBefore. With 3 before and 5 now, entries 4
    // and 5 must be named 拟组件4 and 拟组件5.
    for (int n = tableBefore + 1; n <= net.table.Count(); ++n)
        if (net.table[n].name != "拟组件" + std::to_string(n))
            return "record " + std::to_string(n) + " misnamed";
    // I5: 1 exactly on a change; records only with a change.
    if (result != (after == before ? 0 : 1))
        return "result " + std::to_string(result) + " disagrees with the change";
    if (result == 0 && net.table.Count() != tableBefore) return "record without a change";
    // Strictly lower, since the loop bounds in the tests count on each change costing at least 1.
    if (result == 1 && Potential(after) >= Potential(before)) return "change without a lower potential";

    // Maps each terminal to its node number before the call; origin ends its search here.
    std::map<std::string, int> nodeBefore;
    for (int i = 1; i <= before.Count(); ++i)
        for (const std::string& t : before[i].terminals) nodeBefore.emplace(t, i);
    TextList namesBefore, namesAfter;
    CollectComponentNames(before, namesBefore);
    CollectComponentNames(after, namesAfter);

    // I4: members are elements of the nodes before (or records of this call), and gone after.
    for (int n = tableBefore + 1; n <= net.table.Count(); ++n) {
        const PseudoComponent& r = net.table[n];
        if (r.members.Count() < 2) return r.name + " has fewer than two members";
        for (const std::string& m : r.members) {
            const std::string owner = ComponentOfTerminal(m);
            const int number = PseudoComponentNumber(owner);
            const bool earlierRecord = text::StartsWith(owner, "拟组件") && number >= 1 && number < n;
            // A member may also be a record made earlier in the same call, which never stood in
            // the nodes before. With tableBefore 4, record 6 may contain 拟组件5, but 拟组件3 only if it
            // was in the nodes.
            if (!TextListContains(namesBefore, owner) && !(earlierRecord && number > tableBefore))
                return r.name + " member " + m + " was not in the nodes";
            // Members must have lower numbers than their record, so following members always leads
            // downwards and cannot run in a circle.
            if (text::StartsWith(owner, "拟组件") && !earlierRecord)
                return r.name + " member " + m + " is no earlier record";
            if (TextListContains(namesAfter, owner))
                return r.name + " member " + m + " still stands in the nodes";
        }
    }

    // I1: every entry after traces back to the node it replaced; all of a node's entries
    // come from one node before.
    std::function<int(const std::string&, int)> origin = [&](const std::string& t, int depth) -> int {
        // A terminal that was there before the call is its own answer; only those of new records
        // need tracing.
        if (auto it = nodeBefore.find(t); it != nodeBefore.end()) return it->second;
        const int n = PseudoComponentNumber(t);
        // Returns 0, which no node has as its number, for an entry that is neither old nor from a
        // record of this call. The depth limit ends the recursion even on a badly linked table.
        if (depth > 64 || n <= tableBefore || n > net.table.Count()) return 0;
        const PseudoComponent& r = net.table[n];
        // Finds the terminal whose place this pole took. For a series record of 电阻1∧ and 电阻2∧, the
        // up pole traces to 电阻1∧ and the other pole to 电阻2∨. In parallel both poles trace to the
        // first member's ends; in the remaining kind the far pole comes from member 5.
        const std::string pole = PoleSuffix(t);
        std::string replaced;
        if (pole == kPoleUp)
            replaced = r.members[1];
        else if (r.kindCode == kSeriesKind)
            replaced = OppositeTerminal(r.members.Last());
        else if (r.kindCode == kParallelKind)
            replaced = OppositeTerminal(r.members[1]);
        else
            replaced = OppositeTerminal(r.members[5]);
        // The replaced terminal may itself belong to a record of this call, so the search goes on
        // until it meets an old entry.
        return origin(replaced, depth + 1);
    };
    for (const Node& node : after) {
        // Zero means no entry has been traced yet. Entries may vanish from a node, but two entries
        // with different origins would mean that separate points were joined.
        int from = 0;
        for (const std::string& t : node.terminals) {
            const int o = origin(t, 0);
            if (o == 0) return "entry " + t + " comes from nowhere";
            if (from != 0 && o != from) return "points joined at " + t;
            from = o;
        }
    }
    // I7: what the mode protects stays.
    for (const auto& [t, i] : nodeBefore)
        if (IsKeptByMode(t, net.mode, net.protectedName) && !Holds(after, t))
            return "protected " + t + " removed";
    return "";
}

using Pass = std::function<int(Network&)>;

// LoopOnce picks passes by position, so this order must match its enum. The name "dangling" is
// also compared as text in the first test.
const std::pair<const char*, Pass> kPasses[] = {
    {"series", [](Network& n) { return ReduceSeries(n.nodes, n.mode, n.table, n.counter, n.Options()); }},
    {"parallel", [](Network& n) { return ReduceParallel(n.nodes, n.mode, n.table, n.counter, n.Options()); }},
    {"bridge", [](Network& n) { return ReduceBridge(n.nodes, n.mode, n.table, n.counter, n.Options()); }},
    {"dangling",
     [](Network& n) { return DropDanglingElements(n.nodes, n.mode, n.table, n.counter, n.Options()); }},
    {"shorted", [](Network& n) { return DropShortedElements(n.nodes, n.mode, n.Options()); }},
};

// Runs one pass and checks every invariant; false (with a failure) when one breaks.
bool CheckedCall(const char* name, const Pass& pass, Network& net, uint32_t seed) {
    // Taken before the call, because the pass changes the network in place.
    const NodeList before = net.nodes;
    const int tableBefore = net.table.Count();
    const int freeBefore = net.freeCircuits.Count();
    const int result = pass(net);
    std::string broken = Violation(before, net, tableBefore, result);
    // Each newly listed free circuit must name a terminal that stood in the nodes before and is
    // gone now. This runs only when the general invariants hold, so the first failure is the one
    // reported.
    if (broken.empty() && net.mode == 4)
        for (int k = freeBefore + 1; k <= net.freeCircuits.Count(); ++k)
            if (!Holds(before, net.freeCircuits[k].name) || Holds(net.nodes, net.freeCircuits[k].name))
                broken = "free circuit " + net.freeCircuits[k].name + " not a detached pole";
    if (broken.empty() && net.mode != 4 && net.freeCircuits.Count() != freeBefore)
        broken = "free circuit outside mode 4";
    if (!broken.empty()) {
        ADD_FAILURE() << name << " mode " << net.mode << " seed " << seed << ": " << broken << "\n  before "
                      << Describe(before) << "\n  after  " << Describe(net.nodes);
        return false;
    }
    return true;
}

// One repetition of the callers' loops, engine passes only (with the shorted pass for the
// household's own shorted rules); true when something changed.
bool LoopOnce(Network& net, uint32_t seed, bool& ok) {
    int changed = 0;
    // Judges change by comparing the node lists, not by the pass's answer, so a wrong answer
    // cannot steer the loop. A broken invariant clears ok but does not stop the repetition.
    auto step = [&](int index) {
        const NodeList before = net.nodes;
        if (!CheckedCall(kPasses[index].first, kPasses[index].second, net, seed)) ok = false;
        if (net.nodes != before) changed = 1;
    };
    // Positions in kPasses.
    enum { kSeries, kParallel, kBridge, kDangling, kShorted };
    switch (net.mode) {
        case 4:
            step(kSeries), step(kParallel);
            // The last two passes run only when nothing has changed so far in this repetition, and
            // the second also waits on the first. Mode 4 drops dangling elements before trying the
            // bridge; the other modes do it the other way round.
            if (!changed) step(kDangling);
            if (!changed) step(kBridge);
            break;
        case 5:
            step(kShorted), step(kSeries), step(kParallel);
            if (!changed) step(kBridge);
            if (!changed) step(kDangling);
            break;
        // Modes 6 and 7 run the shorted pass after series and parallel, where mode 5 runs it
        // first.
        default:
            step(kSeries), step(kParallel), step(kShorted);
            if (!changed) step(kBridge);
            if (!changed) step(kDangling);
    }
    return changed != 0;
}

}  // namespace

// Runs each pass alone on the same starting network, 150 seeds for each of the four modes, and
// stops at the first broken invariant.
TEST(ReductionProperties, EveryPassKeepsTheInvariants) {
    for (ReductionMode mode : {4, 5, 6, 7}) {
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            // The modes differ by less than 31, so no two pairs of seed and mode give the same
            // generator seed.
            Generator gen(seed * 31 + static_cast<uint32_t>(mode));
            const Network start = gen.Make(mode);
            for (const auto& [name, pass] : kPasses) {
                // A fresh copy, so no pass sees what another one did.
                Network net = start;
                if (!CheckedCall(name, pass, net, seed)) return;
                const std::string passName = name;
                if (passName == "dangling") {
                    // One sweep at a time: a fixed point within the potential.
                    int calls = 1;
                    while (pass(net) == 1 && calls <= Potential(start.nodes)) ++calls;
                    // calls ends as the number of changing calls, or 1 if there were none. The
                    // loop gives up one past the potential, so a pass that never settles fails
                    // here and does not hang.
                    EXPECT_LE(calls, Potential(start.nodes)) << "mode " << mode << " seed " << seed;
                } else {
                    // The merging passes and the shorted pass leave nothing for a second call.
                    const Network once = net;
                    if (!CheckedCall(name, pass, net, seed)) return;
                    // The first call may have changed the network, but the second must find
                    // nothing left to do, neither in the nodes nor in the table.
                    EXPECT_EQ(net.nodes, once.nodes) << name << " mode " << mode << " seed " << seed;
                    EXPECT_EQ(net.table.Count(), once.table.Count());
                }
            }
        }
    }
}

TEST(ReductionProperties, CallersLoopsEndWithinThePotential) {
    for (ReductionMode mode : {4, 5, 6, 7}) {
        for (uint32_t seed = 1; seed <= 150; ++seed) {
            Generator gen(seed * 131 + static_cast<uint32_t>(mode));
            Network net = gen.Make(mode);
            // Taken before the loop, since every repetition that changes something lowers the
            // potential.
            const int bound = Potential(net.nodes);
            bool ok = true;
            int repetitions = 0;
            while (LoopOnce(net, seed, ok) && ok) {
                ++repetitions;
                // Leaves the loop one past the bound, so that the check below reports the failure
                // with its seed.
                if (repetitions > bound) break;
            }
            ASSERT_TRUE(ok);
            EXPECT_LE(repetitions, bound) << "mode " << mode << " seed " << seed;
        }
    }
}

namespace {

// Resistance between the live and the neutral node by a dense nodal solve; infinity when
// no path joins them.
double NodalResistance(int nodeCount, int live, int neutral,
                       const std::vector<std::tuple<int, int, double>>& rs) {
    // Nodes count from 1, so slot 0 stays unused.
    std::vector<int> reach(nodeCount + 1, 0);
    reach[live] = 1;
    // Spreads from the live node across the resistors, round after round, until a full scan
    // reaches no new node.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [a, b, r] : rs)
            if (a != b && reach[a] != reach[b]) reach[a] = reach[b] = 1, grew = true;
    }
    if (!reach[neutral]) return INFINITY;
    // The neutral node gets no row because it is the zero of voltage. A row for it, or for nodes
    // with no path to the source, would make the matrix singular.
    std::vector<int> index(nodeCount + 1, -1);
    int size = 0;
    for (int i = 1; i <= nodeCount; ++i)
        if (reach[i] && i != neutral) index[i] = size++;
    Eigen::MatrixXd g = Eigen::MatrixXd::Zero(size, size);
    for (const auto& [a, b, r] : rs) {
        // A resistor with both ends in one node carries no current. Checking one end is enough, as
        // after the spread both ends are reached or neither is.
        if (a == b || !reach[a]) continue;
        // Divides by the resistance, so callers must pass nonzero values; the test below draws
        // from 1 to 100.
        const double c = 1.0 / r;
        if (index[a] >= 0) g(index[a], index[a]) += c;
        if (index[b] >= 0) g(index[b], index[b]) += c;
        if (index[a] >= 0 && index[b] >= 0) g(index[a], index[b]) -= c, g(index[b], index[a]) -= c;
    }
    Eigen::VectorXd current = Eigen::VectorXd::Zero(size);
    // One ampere flows in at the live node and out at neutral, so the live voltage equals the
    // resistance. Two 10 ohm resistors in parallel give a conductance of 0.2 and a voltage of 5.
    current(index[live]) = 1.0;
    const Eigen::VectorXd v = g.fullPivLu().solve(current);
    return v(index[live]);
}

}  // namespace

// Reduces plain resistor networks by the mode 7 loop and compares the value of the last remaining
// element with the nodal solve. Networks that do not end as one element across the source are
// skipped.
TEST(ReductionProperties, MeterLoadValuesMatchANodalSolve) {
    const int networks = 3000;
    int reduced = 0, compared = 0;
    for (uint32_t seed = 1; seed <= static_cast<uint32_t>(networks); ++seed) {
        Generator gen(seed);
        Network net;
        net.mode = 7;
        const int nodeCount = gen.Between(2, 6);
        net.nodes.Resize(nodeCount);
        const int live = gen.Between(1, nodeCount);
        int neutral = gen.Between(1, nodeCount);
        while (neutral == live) neutral = gen.Between(1, nodeCount);
        gen.PlaceIn(net.nodes, live, "电源1◇");
        gen.PlaceIn(net.nodes, neutral, "电源1□");
        // The same wiring as the node lists, kept as node pairs because the passes will rewrite
        // the lists.
        std::vector<std::tuple<int, int, double>> resistors;
        const int count = gen.Between(1, 8);
        for (int k = 1; k <= count; ++k) {
            Component c;
            c.name = "电阻" + std::to_string(k);
            c.resistance = gen.Real(1, 100);
            net.components.Append(c);
            // The two ends may fall in one node, which gives the shorted pass work and must not
            // alter the value.
            const int a = gen.Between(1, nodeCount), b = gen.Between(1, nodeCount);
            gen.PlaceIn(net.nodes, a, c.name + kPoleUp);
            gen.PlaceIn(net.nodes, b, c.name + kPoleDown);
            resistors.emplace_back(a, b, c.resistance);
        }
        const double exact = NodalResistance(nodeCount, live, neutral, resistors);
        const NodeList start = net.nodes;

        bool ok = true;
        for (int repetitions = 0; LoopOnce(net, seed, ok) && ok;)
            ASSERT_LE(++repetitions, Potential(start)) << "seed " << seed;
        ASSERT_TRUE(ok);
        if (net.nodes.Count() <= 2) ++reduced;
        if (net.nodes.Count() != 2) continue;
        const TextList& first = net.nodes[1].terminals;
        const TextList& second = net.nodes[2].terminals;
        // Wanted is one source pole and one element pole in each node; anything else has no single
        // value to compare.
        if (first.Count() != 2 || second.Count() != 2) continue;
        const bool liveFirst = first.Contains("电源1◇") && second.Contains("电源1□");
        const bool liveSecond = first.Contains("电源1□") && second.Contains("电源1◇");
        if (!liveFirst && !liveSecond) continue;
        // The first node holds two entries, one of them a source pole, so the element's pole is
        // the other one.
        const std::string t = first[1] == "电源1◇" || first[1] == "电源1□" ? first[2] : first[1];
        // Both remaining poles must belong to the same element. Two different elements, each with
        // one end here, form no path.
        if (!second.Contains(OppositeTerminal(t))) continue;
        ++compared;
        const double value = MemberValue(t, net.table, &net.components);
        // A value here claims a path from live to neutral, so an infinite exact result means that
        // the passes joined what was apart.
        ASSERT_TRUE(std::isfinite(exact)) << "seed " << seed << " reduced an open network to " << value;
        // The tolerance is relative: for an exact 50 ohms it allows a difference of 5e-8.
        EXPECT_NEAR(value, exact, 1e-9 * exact) << "seed " << seed << " from " << Describe(start);
    }
    // These floors, 2850 and 1000 of 3000 networks, keep the test from passing merely because
    // nearly everything was skipped.
    EXPECT_GE(reduced, networks * 95 / 100);
    EXPECT_GE(compared, networks / 3);
}

// Calls the passes directly, because CheckedCall would reject the repeated terminals that are put
// in on purpose here.
TEST(ReductionProperties, RepeatedTerminalsStillEndTheLoops) {
    // Nets handed in may name a terminal twice (two wires on one post) or in two places; the
    // passes must still answer 1 only on a change, so the callers' loops end.
    for (ReductionMode mode : {4, 5, 6, 7}) {
        for (uint32_t seed = 1; seed <= 100; ++seed) {
            Generator gen(seed * 7919 + static_cast<uint32_t>(mode));
            Network net = gen.Make(mode);
            for (int copies = gen.Between(1, 4); copies > 0; --copies) {
                const Node& from = net.nodes[gen.Between(1, net.nodes.Count())];
                if (from.terminals.IsEmpty()) continue;
                // Copied out before Place, which may insert into the very list it came from.
                const std::string t = from.terminals[gen.Between(1, from.terminals.Count())];
                gen.Place(net.nodes, t);
            }
            const int bound = Potential(net.nodes);
            int repetitions = 0;
            // Every pass runs in every round. Each round with a change lowers the potential by at
            // least 1, so the count of changing rounds cannot exceed the starting value.
            for (bool changed = true; changed; ++repetitions) {
                ASSERT_LE(repetitions, bound) << "mode " << mode << " seed " << seed;
                changed = false;
                for (const auto& [name, pass] : kPasses) {
                    const NodeList before = net.nodes;
                    const int result = pass(net);
                    // The answer must match the comparison of the lists in both directions: a
                    // silent change fails just as a false report of one does.
                    ASSERT_EQ(result, before == net.nodes ? 0 : 1)
                        << name << " mode " << mode << " seed " << seed;
                    if (result) {
                        ASSERT_LT(Potential(net.nodes), Potential(before)) << name << " seed " << seed;
                        changed = true;
                    }
                }
            }
        }
    }
}
