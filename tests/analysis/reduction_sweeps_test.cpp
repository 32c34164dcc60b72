// The series sweep and the diagram's dangling sweep against copies of them as first written, by
// searches of every node per step: random node lists of a few elements, in the diagram's and the
// household's modes, must come out the same, with the same records and free circuits.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "analysis/text_lists.h"
#include "reduction_test_util.h"

namespace {

// One element of a series run with its terminals in the run's direction: the right of one element
// shares a joint with the left of the next.
struct RunElement {
    std::string owner, left, right;
};

// A joint holds exactly two mergeable terminals of different owners. A node with both poles of one
// element is left out, since its run would contain that element twice.
bool IsJointBySearching(const Node& node, ReductionMode mode) {
    if (node.terminals.Count() != 2) return false;
    const std::string& a = node.terminals[1];
    const std::string& b = node.terminals[2];
    return IsMergeableTerminal(a, mode, {}) && IsMergeableTerminal(b, mode, {}) &&
           ComponentOfTerminal(a) != ComponentOfTerminal(b);
}

// Looks one step past the run's end terminal outer. On success joint is the node to use up and
// inner is the neighbour's terminal in it; after false neither may be used, though both may have
// been written.
bool NextBySearching(const NodeList& nodes, const std::string& outer, const List<RunElement>& run,
                     const IntList& used, ReductionMode mode, int& joint, std::string& inner) {
    joint = FindNodeHolding(nodes, outer);
    if (joint == 0 || IntListContains(used, joint) || !IsJointBySearching(nodes[joint], mode)) return false;
    const TextList& pair = nodes[joint].terminals;
    inner = pair[1] == outer ? pair[2] : pair[1];
    // A neighbour already in the run means a ring has closed. For {A∨, B∧}, {B∨, A∧} the run is A,
    // B and only the first node is used up; the second then holds both poles of the new record,
    // which is no joint, so the ring is not reduced again.
    for (const RunElement& e : run)
        if (e.owner == ComponentOfTerminal(inner)) return false;
    return true;
}

// Takes the first joint, grows a run from it both ways, replaces the run by one record and starts
// again on the changed nodes. For {A∨, B∧}, {B∨, C∧} the members are A∧, B∧, C∧, both nodes go,
// and A∧ and C∨ become the record's ∧ and ∨ wherever they still stand. Each round removes at least
// its first joint, so the loop ends.
int SeriesBySearching(NodeList& nodes, ReductionMode mode, PseudoComponentTable& table, int32_t& counter) {
    int result = 0;
    auto firstJoint = [&] {
        for (int i = 1; i <= nodes.Count(); ++i)
            if (IsJointBySearching(nodes[i], mode)) return i;
        return 0;
    };
    for (int first = firstJoint(); first != 0; first = firstJoint()) {
        const std::string e1 = nodes[first].terminals[1], e2 = nodes[first].terminals[2];
        List<RunElement> run{{ComponentOfTerminal(e1), OppositeTerminal(e1), e1},
                             {ComponentOfTerminal(e2), e2, OppositeTerminal(e2)}};
        IntList used{first};
        int joint = 0;
        std::string inner;
        // Growing to the left, the neighbour touches the run with its right terminal, so inner
        // goes there and its opposite becomes the new outer end. Growing to the right below is the
        // mirror image.
        while (NextBySearching(nodes, run[1].left, run, used, mode, joint, inner)) {
            run.InsertAt(1, {ComponentOfTerminal(inner), OppositeTerminal(inner), inner});
            used.Append(joint);
        }
        while (NextBySearching(nodes, run.Last().right, run, used, mode, joint, inner)) {
            run.Append({ComponentOfTerminal(inner), inner, OppositeTerminal(inner)});
            used.Append(joint);
        }
        PseudoComponent record;
        record.kindCode = "-";
        record.sides.Append("");
        for (const RunElement& e : run) record.members.Append(e.left);
        // Only mode 4 gives the record a size: widths add up and the largest height counts. 拟组件2
        // (3 by 5) in series with a plain 1 by 1 part gives 4 by 5.
        if (mode == 4) {
            record.height = ElementHeight(run[1].owner, table);
            for (int i = 1; i <= run.Count(); ++i) {
                record.width += ElementWidth(run[i].owner, table);
                // The heights are compared in run order because MaxOfTwo keeps its first argument
                // on a near tie, so another order could give a slightly different number.
                if (i > 1) record.height = MaxOfTwo(record.height, ElementHeight(run[i].owner, table));
            }
        }
        const std::string name = AppendPseudoComponent(table, counter, record);
        // Removing from the back keeps the indices in used valid for the nodes still to be
        // visited.
        for (int i = nodes.Count(); i >= 1; --i)
            if (IntListContains(used, i)) nodes.RemoveAt(i);
        RewriteAllNodes(nodes, {{run[1].left, name + kPoleUp}, {run.Last().right, name + kPoleDown}});
        result = 1;
    }
    return result;
}

// An element dangles unless both its ∧ and ∨ poles stand in nodes with at least two terminals. All
// elements are judged on the unchanged nodes and deleted afterwards, so dropping A from {A∧, B∨}
// does not make B dangle within the same call.
int DanglingBySearching(NodeList& nodes, PseudoComponentTable& table, FreeCircuitList& free) {
    TextList names;
    CollectComponentNames(nodes, names);
    auto connected = [&](const std::string& t) {
        const int at = FindNodeHolding(nodes, t);
        return at != 0 && nodes[at].terminals.Count() >= 2;
    };
    List<TerminalRewrite> deletions;
    for (const std::string& e : names) {
        if (IsProtectedOwner(e, 4, {})) continue;
        const std::string up = e + kPoleUp, down = e + kPoleDown;
        const bool upPresent = FindNodeHolding(nodes, up) != 0,
                   downPresent = FindNodeHolding(nodes, down) != 0;
        // An owner that appears only through a three-terminal pole, such as R1○, has neither pole
        // here and is left alone.
        if (!upPresent && !downPresent) continue;
        const bool upConnected = connected(up), downConnected = connected(down);
        if (upConnected && downConnected) continue;
        // The free circuit is recorded by its connected pole if there is one, otherwise by a pole
        // that is present, with ∧ before ∨. At most one pole is connected at this point.
        free.Append({upConnected     ? up
                     : downConnected ? down
                     : upPresent     ? up
                                     : down,
                     ElementWidth(e, table), ElementHeight(e, table)});
        // Rewriting a terminal to the empty text deletes it. Both poles are listed even if one is
        // absent, which then changes nothing.
        deletions.Append({up, ""});
        deletions.Append({down, ""});
    }
    bool changed = false;
    for (const TerminalRewrite& d : deletions)
        for (Node& node : nodes) {
            // A deletion shows as a shorter node, so comparing the counts is enough to notice a
            // change.
            const int before = node.terminals.Count();
            RewriteNodeTerminals(node, List<TerminalRewrite>{d});
            changed = changed || node.terminals.Count() != before;
        }
    // Nodes that were empty before the call are removed too, and that alone makes the result 1.
    for (int i = nodes.Count(); i >= 1; --i)
        if (nodes[i].terminals.IsEmpty()) {
            nodes.RemoveAt(i);
            changed = true;
        }
    return changed ? 1 : 0;
}

// A few elements (some of them records already) whose poles stand in a handful of nodes, now and
// then twice, the protected source among them, and poles of three-terminal parts.
NodeList RandomNodes(uint32_t seed, PseudoComponentTable& table) {
    // This one generator drives every choice, so with the same standard library the seed in a
    // failure message rebuilds the same list.
    std::mt19937 random(seed);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    table.Clear();
    table.Append(PseudoComponent{"拟电源1", "*", {"", "电源1∧", ""}, {""}, 0, 2, 1});
    // Each record's number must equal its place in the table, since sizes are looked up by that
    // number. Every record has its own size, 3 by 5 for number 2 up to 5 by 10 for number 4, so a
    // mixed-up element shows in the sums.
    for (int i = 2; i <= 4; ++i)
        table.Append(
            PseudoComponent{"拟组件" + std::to_string(i), "|", {"x∧", "y∧"}, {""}, 0, 1.0 + i, 2.5 * i});
    const TextList owners{"拟电源1", "电源1", "R1", "R2", "R3", "R4", "R5", "拟组件2", "拟组件3", "拟组件4"};
    auto terminal = [&] {
        const std::string owner = owners[1 + below(owners.Count())];
        return below(12) == 0 ? owner + "○" : owner + (below(2) ? "∧" : "∨");
    };
    // Joints of two entries, which chain into runs and rings, among nodes of any size.
    NodeList nodes;
    for (int k = below(10); k > 0; --k) nodes.Append(Node{{terminal(), terminal()}});
    // Adds one to four empty nodes. At least one is needed, because the next line draws a node
    // index modulo the count, which must not be 0; those that receive no terminal stay empty.
    nodes.Resize(nodes.Count() + 1 + below(4));
    for (int k = below(10); k > 0; --k) nodes[1 + below(nodes.Count())].terminals.Append(terminal());
    std::shuffle(nodes.Items().begin(), nodes.Items().end(), random);
    return nodes;
}

TEST(ReductionSweeps, SeriesRunsAsSearchingEveryNodeFindsThem) {
    // Counts new records of more than two members, so that the final check proves the lists really
    // make runs grow beyond their first joint.
    int longRuns = 0;
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        PseudoComponentTable table;
        const NodeList given = RandomNodes(seed, table);
        for (ReductionMode mode : {4, 5}) {
            NodeList expected = given, nodes = given;
            PseudoComponentTable expectedTable = table, newTable = table;
            // Both counters start at the size of the table, 4, so the first new record is number 5
            // on either side.
            int32_t expectedCounter = table.Count(), counter = table.Count();
            const int expectedResult = SeriesBySearching(expected, mode, expectedTable, expectedCounter);
            EXPECT_EQ(ReduceSeries(nodes, mode, newTable, counter), expectedResult);
            ASSERT_EQ(Describe(nodes), Describe(expected))
                << "seed " << seed << ", mode " << mode << ": " << Describe(given);
            ASSERT_EQ(newTable, expectedTable) << "seed " << seed << ", mode " << mode;
            ASSERT_EQ(counter, expectedCounter);
            for (int i = table.Count() + 1; i <= newTable.Count(); ++i)
                longRuns += newTable[i].members.Count() > 2;
        }
    }
    EXPECT_GT(longRuns, 300);
}

TEST(ReductionSweeps, DiagramDanglingAsSearchingEveryNodeFindsIt) {
    int detached = 0;
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        PseudoComponentTable table;
        const NodeList given = RandomNodes(seed, table);
        NodeList expected = given, nodes = given;
        FreeCircuitList expectedFree, free;
        const int expectedResult = DanglingBySearching(expected, table, expectedFree);
        int32_t counter = table.Count();
        ReductionOptions options;
        options.freeCircuits = &free;
        EXPECT_EQ(DropDanglingElements(nodes, 4, table, counter, options), expectedResult);
        ASSERT_EQ(Describe(nodes), Describe(expected)) << "seed " << seed << ": " << Describe(given);
        ASSERT_EQ(free, expectedFree) << "seed " << seed;
        detached += free.Count();
    }
    // Guards against a comparison of empty results: on average more than one element per list has
    // to be detached.
    EXPECT_GT(detached, 3000);
}

}  // namespace
