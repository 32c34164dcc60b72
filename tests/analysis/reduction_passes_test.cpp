// Worked reductions: exact records, numbering and node lists.
#include <gtest/gtest.h>

#include "analysis/reduction/reduction.h"
#include "reduction_test_util.h"

namespace {

// Runs the passes that fold a circuit, given as nodes holding terminal names, into fewer elements,
// and compares exact results. An element's two poles are its name with ∧ and ∨. A pass edits the
// nodes in place and returns 1 if it changed something, else 0; a folding pass also appends a
// record to the table and raises the counter that numbers it, so nodes, table and counter travel
// together from pass to pass. The mode settles which terminals are protected and whether sizes (4)
// or resistances (7) are computed. Expected records read name, kind, members, value, width,
// height.
const double kAny = 0;  // size or value that the mode does not compute

// The diagram's table after the source has been folded into entry 1.
PseudoComponentTable DiagramTable() {
    // The counter has to start at the number of entries already in the table, 1 for this one
    // alone, so that the next record, 拟组件2, lands at index 2.
    return {Record("拟电源1", "*", {"开关1∨", "电源1∧", ""}, 0, 2, 1)};
}

// Mode 7 looks up a member's ohms in such a list by name. The options hold only a pointer to it,
// so the list must outlive the passes.
List<Component> Lamps(std::initializer_list<std::pair<const char*, double>> lamps) {
    List<Component> list;
    for (const auto& [name, ohms] : lamps) {
        Component c;
        c.name = name;
        c.kind = "电灯";
        c.resistance = ohms;
        list.Append(c);
    }
    return list;
}

// The diagram's loop over the engine's own passes.
void RunDiagramLoop(NodeList& nodes, PseudoComponentTable& table, int32_t& counter, FreeCircuitList& free) {
    ReductionOptions options;
    options.freeCircuits = &free;
    // Loose ends are dropped only when no series or parallel group was found, and a bridge is
    // tried only when nothing was dropped either. The loop ends on a cycle in which all four
    // passes return 0.
    for (int changed = 1; changed;) {
        // The single | runs both passes in each cycle; with || a hit in one would skip the other.
        changed = ReduceSeries(nodes, 4, table, counter) | ReduceParallel(nodes, 4, table, counter);
        if (!changed) changed = DropDanglingElements(nodes, 4, table, counter, options);
        if (!changed) changed = ReduceBridge(nodes, 4, table, counter);
    }
}

}  // namespace

TEST(DiagramReduction, LabExampleRecordsEveryStep) {
    // The lamps share both of their nodes and fold first. Only then does the third node hold just
    // two poles, which makes it the joint that puts the rheostat in series with 拟组件2.
    NodeList nodes = Nodes(
        {{}, {"拟电源1∧", "变阻器1∨"}, {"变阻器1∧", "电灯1∧", "电灯2∧"}, {"电灯1∨", "电灯2∨", "拟电源1∨"}});
    PseudoComponentTable table = DiagramTable();
    int32_t counter = 1;

    // Cycle 1: the source node is no joint; the lamps join, the rheostat's far pole lies elsewhere.
    EXPECT_EQ(ReduceSeries(nodes, 4, table, counter), 0);
    EXPECT_EQ(ReduceParallel(nodes, 4, table, counter), 1);
    EXPECT_EQ(Describe(nodes), "[{}, {拟电源1∧, 变阻器1∨}, {变阻器1∧, 拟组件2∧}, {拟组件2∨, 拟电源1∨}]");
    // Cycle 2.
    EXPECT_EQ(ReduceSeries(nodes, 4, table, counter), 1);
    EXPECT_EQ(ReduceParallel(nodes, 4, table, counter), 0);
    EXPECT_EQ(Describe(nodes), "[{}, {拟电源1∧, 拟组件3∧}, {拟组件3∨, 拟电源1∨}]");
    // Cycle 3: only the empty node goes.
    FreeCircuitList free;
    ReductionOptions options;
    options.freeCircuits = &free;
    EXPECT_EQ(ReduceSeries(nodes, 4, table, counter) | ReduceParallel(nodes, 4, table, counter), 0);
    EXPECT_EQ(DropDanglingElements(nodes, 4, table, counter, options), 1);
    EXPECT_EQ(Describe(nodes), "[{拟电源1∧, 拟组件3∧}, {拟组件3∨, 拟电源1∨}]");
    EXPECT_TRUE(free.IsEmpty());
    // Cycle 4: nothing changes.
    EXPECT_EQ(DropDanglingElements(nodes, 4, table, counter, options), 0);
    EXPECT_EQ(ReduceBridge(nodes, 4, table, counter), 0);

    ASSERT_EQ(table.Count(), 3);
    EXPECT_EQ(counter, 3);
    // Two lamps of 1 by 1 side by side come out 1 + 0.5 wide and 1 + 1 high.
    EXPECT_EQ(table[2], Record("拟组件2", "|", {"电灯1∧", "电灯2∧"}, 0, 1.5, 2));
    // In a chain the widths add and the tallest member sets the height: 1 + 1.5 wide, max(1, 2)
    // high.
    EXPECT_EQ(table[3], Record("拟组件3", "-", {"变阻器1∨", "拟组件2∧"}, 0, 2.5, 2));
    // The lookup takes a terminal name, pole mark included, and finds the record behind it.
    EXPECT_EQ(ElementWidth("拟组件3∧", table), 2.5);
}

// Each row runs the whole loop until nothing changes. An empty freeName means that no circuit may
// come loose.
TEST(DiagramReduction, SourceIsNeverFoldedOrDetached) {
    const struct {
        NodeList in;
        const char* out;
        const char* freeName;
    } cases[] = {
        // Two loads across the source become one load; the source stays.
        {Nodes({{"拟电源1∧", "L1∧", "L2∧"}, {"拟电源1∨", "L1∨", "L2∨"}}),
         "[{拟电源1∧, 拟组件2∧}, {拟电源1∨, 拟组件2∨}]", ""},
        // A lamp to an unused post: detached as a free circuit by its wired pole.
        {Nodes({{"拟电源1∧", "L∧"}, {"L∨"}}), "[{拟电源1∧}]", "L∧"},
        {Nodes({{"拟电源1∧"}, {"拟电源1∨", "L∨", "M∧"}, {"M∨"}, {"L∧"}}), "[{拟电源1∧}, {拟电源1∨}]", "L∨"},
        // A shorted source with a branch that leads nowhere.
        {Nodes({{"拟电源1∧", "拟电源1∨", "L∧"}, {"L∨"}}), "[{拟电源1∧, 拟电源1∨}]", "L∧"},
        // A source with one pole unwired stays as it is.
        {Nodes({{"拟电源1∧"}}), "[{拟电源1∧}]", ""},
    };
    for (const auto& c : cases) {
        NodeList nodes = c.in;
        PseudoComponentTable table = DiagramTable();
        int32_t counter = 1;
        FreeCircuitList free;
        RunDiagramLoop(nodes, table, counter, free);
        EXPECT_EQ(Describe(nodes), c.out) << Describe(c.in);
        if (*c.freeName) {
            // The third row sheds both L and M, so there can be more than one entry. Only the
            // first is compared: its wired pole and the 1 by 1 size of a plain element.
            ASSERT_GE(free.Count(), 1) << Describe(c.in);
            EXPECT_EQ(free[1], (FreeCircuit{c.freeName, 1, 1}));
        } else {
            EXPECT_TRUE(free.IsEmpty());
        }
    }
}

// 拟组件2 has its ∧ in the middle node and its ∨ nowhere, so it hangs by one pole. It goes to the
// free list with the 2 by 3 size of its table entry; the entry itself stays and the counter does
// not move.
TEST(DiagramReduction, DanglingRecordKeepsItsSizeAsFreeCircuit) {
    PseudoComponentTable table = DiagramTable();
    table.Append(Record("拟组件2", "∴", {"X∧"}, 0, 2, 3));
    int32_t counter = 2;
    NodeList nodes = Nodes({{"拟电源1∧", "X∧"}, {"X∨", "Y∧", "拟组件2∧"}, {"Y∨", "拟电源1∨"}});
    FreeCircuitList free;
    ReductionOptions options;
    options.freeCircuits = &free;
    EXPECT_EQ(DropDanglingElements(nodes, 4, table, counter, options), 1);
    EXPECT_EQ(Describe(nodes), "[{拟电源1∧, X∧}, {X∨, Y∧}, {Y∨, 拟电源1∨}]");
    EXPECT_EQ(free, (FreeCircuitList{{"拟组件2∧", 2, 3}}));
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(table.Count(), 2);
}

TEST(DiagramReduction, DanglingDecidesOnTheNodesAsTheyStood) {
    // M only dangles once L has gone: that is the next call's work.
    NodeList nodes = Nodes({{"拟电源1∧", "M∧"}, {"M∨", "L∧"}, {"L∨"}, {"拟电源1∨"}});
    PseudoComponentTable table = DiagramTable();
    int32_t counter = 1;
    FreeCircuitList free;
    ReductionOptions options;
    options.freeCircuits = &free;
    // L∨ stands alone, so L goes and its ∧ leaves the second node. M∨ is then alone there, but
    // this call keeps to what it saw at the start.
    EXPECT_EQ(DropDanglingElements(nodes, 4, table, counter, options), 1);
    EXPECT_EQ(Describe(nodes), "[{拟电源1∧, M∧}, {M∨}, {拟电源1∨}]");
    EXPECT_EQ(DropDanglingElements(nodes, 4, table, counter, options), 1);
    EXPECT_EQ(Describe(nodes), "[{拟电源1∧}, {拟电源1∨}]");
    EXPECT_EQ(free, (FreeCircuitList{{"L∧", 1, 1}, {"M∧", 1, 1}}));
    // The source's poles stand alone by now too, but they are protected, so nothing is left to
    // drop.
    EXPECT_EQ(DropDanglingElements(nodes, 4, table, counter, options), 0);
}

// The walk runs from the side of the first joint's first entry and names each member by the pole
// it enters. With A∧ first, it goes A, B, C and the record's ∧ takes A's outer end. With B∧ first,
// it starts from C, the far end on B's side, so the record's ∧ stands beside the source's ∨.
TEST(SeriesReduction, DirectionFollowsTheFirstJointsEntryOrder) {
    const struct {
        NodeList in;
        TextList members;
        const char* out;
    } cases[] = {
        {Nodes({{"拟电源1∧", "A∨"}, {"A∧", "B∧"}, {"B∨", "C∨"}, {"C∧", "拟电源1∨"}}),
         {"A∨", "B∧", "C∨"},
         "[{拟电源1∧, 拟组件2∧}, {拟组件2∨, 拟电源1∨}]"},
        {Nodes({{"拟电源1∧", "A∨"}, {"B∧", "A∧"}, {"B∨", "C∨"}, {"C∧", "拟电源1∨"}}),
         {"C∧", "B∨", "A∧"},
         "[{拟电源1∧, 拟组件2∨}, {拟组件2∧, 拟电源1∨}]"},
    };
    for (const auto& c : cases) {
        NodeList nodes = c.in;
        PseudoComponentTable table = DiagramTable();
        int32_t counter = 1;
        EXPECT_EQ(ReduceSeries(nodes, 4, table, counter), 1);
        EXPECT_EQ(Describe(nodes), c.out);
        ASSERT_EQ(table.Count(), 2);
        EXPECT_EQ(table[2], Record("拟组件2", "-", c.members, 0, 3, 1));
        // Both remaining nodes hold a source pole, which makes no joint, so a second call finds
        // nothing.
        EXPECT_EQ(ReduceSeries(nodes, 4, table, counter), 0);
    }
}

TEST(SeriesReduction, ChainsRingsOpenEndsAndProtection) {
    ReductionOptions device;
    // In mode 6 this name protects both sides of the device, D出 and D入, so a node holding either
    // is no joint.
    device.protectedName = "D";
    const struct {
        ReductionMode mode;
        NodeList in;
        int result;
        const char* out;
        TextList members;
    } cases[] = {
        // A chain that leaves the live node and comes back to it.
        {5,
         Nodes({{"电源1◇", "L1∧", "L2∨"}, {"L1∨", "L2∧"}}),
         1,
         "[{电源1◇, 拟组件1∧, 拟组件1∨}]",
         {"L1∧", "L2∧"}},
        // A ring stops at the node that closes it.
        {5, Nodes({{"L3∧", "L4∨"}, {"L4∧", "L3∨"}}), 1, "[{拟组件1∨, 拟组件1∧}]", {"L3∨", "L4∨"}},
        // Open end: the record hangs by one pole.
        {5, Nodes({{"电源1◇", "X∧"}, {"X∨", "Y∧"}}), 1, "[{电源1◇, 拟组件1∧}]", {"X∧", "Y∧"}},
        // Protected sides and three-terminal poles make no joint.
        {6, Nodes({{"D出∧", "L1∧"}, {"L1∨", "电源1□"}}), 0, "[{D出∧, L1∧}, {L1∨, 电源1□}]", {}},
        {6, Nodes({{"D入∨", "L1∧"}, {"L1∨", "电源1□"}}), 0, "[{D入∨, L1∧}, {L1∨, 电源1□}]", {}},
        {4, Nodes({{"X○", "L∧"}}), 0, "[{X○, L∧}]", {}},
        // Two poles of one element in a node are no joint either.
        {5, Nodes({{"L∧", "L∨"}}), 0, "[{L∧, L∨}]", {}},
        // Household series pair between live and neutral.
        {5,
         Nodes({{"电源1◇", "L1∧"}, {"L1∨", "L2∧"}, {"L2∨", "电源1□"}}),
         1,
         "[{电源1◇, 拟组件1∧}, {拟组件1∨, 电源1□}]",
         {"L1∧", "L2∧"}},
    };
    for (const auto& c : cases) {
        NodeList nodes = c.in;
        PseudoComponentTable table;
        int32_t counter = 0;
        EXPECT_EQ(ReduceSeries(nodes, c.mode, table, counter, device), c.result) << Describe(c.in);
        EXPECT_EQ(Describe(nodes), c.out);
        if (c.result) {
            ASSERT_EQ(table.Count(), 1);
            // The rows that fold all use mode 5, which computes neither value nor size, so the
            // record keeps zeros there.
            EXPECT_EQ(table[1], Record("拟组件1", "-", c.members, 0, 0, 0));
        } else {
            EXPECT_EQ(table.Count(), 0);
        }
    }
}

TEST(SeriesReduction, RecordHangingOnOneNodeJoinsTheChain) {
    PseudoComponentTable table = DiagramTable();
    // Fills the table up to index 5, where 拟组件5 is looked up. It alone is 1.5 wide, so the sum 1 +
    // 1.5 = 2.5 shows that the right entry was read.
    for (int n = 2; n <= 5; ++n)
        table.Append(Record("拟组件" + std::to_string(n), "@", {}, 0, n == 5 ? 1.5 : 1, 2));
    int32_t counter = 5;
    NodeList nodes = Nodes({{"拟电源1∧", "X∧"}, {"X∨", "拟组件5∧"}});
    EXPECT_EQ(ReduceSeries(nodes, 4, table, counter), 1);
    // 拟组件5∨ is in no node, so the new record has only its ∧ to place.
    EXPECT_EQ(Describe(nodes), "[{拟电源1∧, 拟组件6∧}]");
    EXPECT_EQ(table[6], Record("拟组件6", "-", {"X∧", "拟组件5∧"}, 0, 2.5, 2));
}

TEST(SeriesReduction, MeterLoadValuesAddAboveTheTolerance) {
    const List<Component> lamps = Lamps({{"L1", 10}, {"L2", 10}, {"L3", 0}});
    ReductionOptions options;
    options.components = &lamps;
    options.protectedName = "M";
    // M出∧ is protected, so the first node is no joint and the chain is just the three lamps.
    NodeList nodes = Nodes({{"M出∧", "L1∧"}, {"L1∨", "L2∧"}, {"L2∨", "L3∧"}, {"L3∨", "M入∨", "电源1□"}});
    PseudoComponentTable table;
    int32_t counter = 0;
    EXPECT_EQ(ReduceSeries(nodes, 7, table, counter, options), 1);
    EXPECT_EQ(Describe(nodes), "[{M出∧, 拟组件1∧}, {拟组件1∨, M入∨, 电源1□}]");
    // 10 + 10 + 0: L3 is folded in with the others but adds nothing.
    EXPECT_EQ(table[1].value, 20.0);
    EXPECT_EQ(static_cast<int>(table[1].value * 10.0), 200);
}

// Members take the pole they have in the first node, so L2, wired the other way round, is listed
// by its ∨. The record's own ∧ goes to that first node and its ∨ to the second.
TEST(ParallelReduction, MembersAreNamedAtTheFirstNode) {
    NodeList nodes = Nodes({{"拟电源1∧", "L1∧", "L2∨"}, {"拟电源1∨", "L1∨", "L2∧"}});
    PseudoComponentTable table = DiagramTable();
    int32_t counter = 1;
    EXPECT_EQ(ReduceParallel(nodes, 4, table, counter), 1);
    EXPECT_EQ(Describe(nodes), "[{拟电源1∧, 拟组件2∧}, {拟电源1∨, 拟组件2∨}]");
    EXPECT_EQ(table[2], Record("拟组件2", "|", {"L1∧", "L2∨"}, 0, 1.5, 2));
    EXPECT_EQ(ReduceParallel(nodes, 4, table, counter), 0);

    // The record's "∨" takes the place of the first member's far pole, wherever it stands.
    nodes = Nodes({{"X∧", "L1∧", "L2∧"}, {"L2∨", "Y∧", "L1∨"}});
    // Table and counter carry on from above, so this record is number 3.
    EXPECT_EQ(ReduceParallel(nodes, 4, table, counter), 1);
    EXPECT_EQ(Describe(nodes), "[{X∧, 拟组件3∧}, {Y∧, 拟组件3∨}]");
}

TEST(ParallelReduction, TwoEntryNodesAndSingleCandidatesDoNotMerge) {
    // The first list is a ring of two, whose two-entry nodes are joints for the series pass. In
    // the second, A and B start together but only A reaches the other node. In the third, the
    // sides of D run alongside L but are protected, which leaves L as the only candidate.
    for (NodeList in : {Nodes({{"A∧", "B∧"}, {"A∨", "B∨"}}), Nodes({{"X∧", "A∧", "B∧"}, {"A∨", "Y∧", "Z∧"}}),
                        Nodes({{"D入∧", "D出∧", "L∧"}, {"D入∨", "D出∨", "L∨"}})}) {
        NodeList nodes = in;
        PseudoComponentTable table;
        int32_t counter = 0;
        ReductionOptions device;
        device.protectedName = "D";
        EXPECT_EQ(ReduceParallel(nodes, 6, table, counter, device), 0) << Describe(in);
        // A refused merge must leave nodes and counter as they were, or the next record would skip
        // a number.
        EXPECT_EQ(nodes, in);
        EXPECT_EQ(counter, 0);
    }
}

TEST(ParallelReduction, MeterLoadValuesAreReciprocalSums) {
    const List<Component> lamps = Lamps({{"L1", 10}, {"L2", 10}, {"L3", 10}, {"L0", 0}});
    ReductionOptions options;
    options.components = &lamps;
    options.protectedName = "M";
    const struct {
        NodeList in;
        double value;
        // Both figures are ten times the value, cut to a whole number, the second after adding 2
        // Ω. For three lamps 3.33 Ω gives 33 and 5.33 Ω gives 53.
        int figure;
        int earthFigure;
    } cases[] = {
        {Nodes({{"M出∧", "L1∧", "L2∧"}, {"L1∨", "L2∨", "M入∨", "电源1□"}}), 5.0, 50, 70},
        {Nodes({{"M出∧", "L1∧", "L2∧", "L3∧"}, {"L1∨", "L2∨", "L3∨", "M入∨", "电源1□"}}), 10.0 / 3.0, 33, 53},
        // A branch of no resistance is left out of the group's value.
        {Nodes({{"M出∧", "L1∧", "L0∧"}, {"L1∨", "L0∨", "M入∨", "电源1□"}}), 10.0, 100, 120},
    };
    for (const auto& c : cases) {
        NodeList nodes = c.in;
        PseudoComponentTable table;
        int32_t counter = 0;
        EXPECT_EQ(ReduceParallel(nodes, 7, table, counter, options), 1);
        ASSERT_EQ(table.Count(), 1);
        EXPECT_DOUBLE_EQ(table[1].value, c.value);
        EXPECT_EQ(static_cast<int>(table[1].value * 10.0), c.figure);
        EXPECT_EQ(static_cast<int>((table[1].value + 2.0) * 10.0), c.earthFigure);
    }
    // No member above the tolerance: the value is 0, never a division by zero.
    const List<Component> dark = Lamps({{"L1", 0}, {"L2", 0}});
    options.components = &dark;
    NodeList nodes = Nodes({{"M出∧", "L1∧", "L2∧"}, {"L1∨", "L2∨", "M入∨"}});
    PseudoComponentTable table;
    int32_t counter = 0;
    EXPECT_EQ(ReduceParallel(nodes, 7, table, counter, options), 1);
    EXPECT_EQ(table[1].value, 0.0);
}

// L1 and L2 form one row, L4 and L5 the other, and L3 crosses between the two middle nodes. The
// record lists the first row, the crossing member, then the second row, and stands between the two
// outer nodes.
TEST(BridgeReduction, FiveLampsBetweenLiveAndNeutral) {
    NodeList nodes = Nodes(
        {{"电源1◇", "L1∧", "L4∧"}, {"L1∨", "L2∧", "L3∧"}, {"L4∨", "L5∧", "L3∨"}, {"L2∨", "L5∨", "电源1□"}});
    PseudoComponentTable table;
    int32_t counter = 0;
    EXPECT_EQ(ReduceBridge(nodes, 5, table, counter), 1);
    EXPECT_EQ(Describe(nodes), "[{电源1◇, 拟组件1∧}, {拟组件1∨, 电源1□}]");
    EXPECT_EQ(table,
              (PseudoComponentTable{Record("拟组件1", "#", {"L1∧", "L2∧", "L3∧", "L4∧", "L5∧"}, 0, 0, 0)}));
    // Only two nodes are left, too few for a bridge.
    EXPECT_EQ(ReduceBridge(nodes, 5, table, counter), 0);
}

// G∧ stands with L4 and L5, so their row is listed first, although L1 precedes L4 in the outer
// node.
TEST(BridgeReduction, CrossingElementsNamedPoleJoinsTheTopRow) {
    NodeList nodes = Nodes(
        {{"拟电源1∧", "L1∧", "L4∧"}, {"L1∨", "L2∧", "G∨"}, {"L4∨", "L5∧", "G∧"}, {"L2∨", "L5∨", "拟电源1∨"}});
    PseudoComponentTable table = DiagramTable();
    int32_t counter = 1;
    EXPECT_EQ(ReduceBridge(nodes, 4, table, counter), 1);
    EXPECT_EQ(Describe(nodes), "[{拟电源1∧, 拟组件2∧}, {拟组件2∨, 拟电源1∨}]");
    // Five members of 1 by 1 give 1 + 1 + 1 + 1 = 4 wide, the last 1 being extra, and 0.5 + 1 +
    // 0.5 + 1 = 3 high.
    EXPECT_EQ(table[2], Record("拟组件2", "#", {"L4∧", "L5∧", "G∧", "L1∧", "L2∧"}, 0, 4, 3));
}

TEST(BridgeReduction, SizesOfLargerMembers) {
    PseudoComponentTable table = DiagramTable();
    table.Append(Record("拟组件2", "-", {}, 0, 2, 3));    // tall top-left member
    table.Append(Record("拟组件3", "|", {}, 0, 1.5, 2));  // crossing member
    int32_t counter = 3;
    NodeList nodes = Nodes({{"拟电源1∧", "拟组件2∧", "L4∧"},
                            {"拟组件2∨", "L2∧", "拟组件3∧"},
                            {"L4∨", "L5∧", "拟组件3∨"},
                            {"L2∨", "L5∨", "拟电源1∨"}});
    EXPECT_EQ(ReduceBridge(nodes, 4, table, counter), 1);
    // Rows of 3 and 1 around a crossing member of 2: the crossing member sets the height.
    EXPECT_EQ(table[4], Record("拟组件4", "#", {"拟组件2∧", "L2∧", "拟组件3∧", "L4∧", "L5∧"}, 0,
                               2 + 1.5 + 1 + 1, 1.5 + 2 + 0.5 + 1));
}

TEST(BridgeReduction, MeterLoadValueIsTheEquivalentResistance) {
    const List<Component> parts = Lamps({{"R1", 10}, {"R2", 20}, {"R3", 30}, {"R4", 40}, {"R5", 50}});
    ReductionOptions options;
    options.components = &parts;
    options.protectedName = "M";
    // R3's "∧" stands with R1 and R2, so R1 runs from the first outer node to that middle.
    NodeList nodes =
        Nodes({{"M出∧", "R4∧", "R1∧"}, {"R4∨", "R3∨", "R5∧"}, {"R1∨", "R2∧", "R3∧"}, {"R2∨", "R5∨", "M入∨"}});
    PseudoComponentTable table;
    int32_t counter = 0;
    EXPECT_EQ(ReduceBridge(nodes, 7, table, counter, options), 1);
    EXPECT_EQ(table[1].members, (TextList{"R1∧", "R2∧", "R3∧", "R4∧", "R5∧"}));
    // With 1 V across the bridge the middles stand at 0.6541 V (R1, R2) and 0.5975 V (R4, R5). The
    // current is 0.3459 / 10 + 0.4025 / 40 = 0.04465 A, hence 22.394 Ω.
    EXPECT_NEAR(table[1].value, 159000.0 / 7100.0, 1e-12);
    EXPECT_EQ(Describe(nodes), "[{M出∧, 拟组件1∧}, {拟组件1∨, M入∨}]");
}

TEST(BridgeReduction, NeedsMoreThanThreeNodesAndClearMiddles) {
    // In the first list a further branch, X, leaves a middle node, so folding would lose its
    // connection; the second has only three nodes.
    const NodeList cases[] = {
        Nodes(
            {{"A∧", "L1∧", "L4∧"}, {"L1∨", "L2∧", "L3∧", "X∧"}, {"L4∨", "L5∧", "L3∨"}, {"L2∨", "L5∨", "B∧"}}),
        Nodes({{"L1∧", "L4∧"}, {"L1∨", "L2∧", "L3∧"}, {"L4∨", "L2∨", "L3∨"}}),
        // The far poles meet in only one outer node.
        Nodes({{"A∧", "L1∧", "L4∧", "L2∨", "L5∨"}, {"L1∨", "L2∧", "L3∧"}, {"L4∨", "L5∧", "L3∨"}, {"B∧"}}),
        // A protected side in a middle node.
        Nodes({{"电源1◇", "L1∧", "L4∧"},
               {"L1∨", "M出∧", "L3∧"},
               {"L4∨", "L5∧", "L3∨"},
               {"M出∨", "L5∨", "电源1□"}}),
    };
    ReductionOptions meter;
    meter.protectedName = "M";
    for (const NodeList& in : cases) {
        NodeList nodes = in;
        PseudoComponentTable table;
        int32_t counter = 0;
        EXPECT_EQ(ReduceBridge(nodes, 7, table, counter, meter), 0) << Describe(in);
        // A bridge that is turned down must not leave a half-finished rewrite behind.
        EXPECT_EQ(nodes, in);
        EXPECT_EQ(counter, 0);
    }
}

// An element goes when one pole stands alone in its node or is missing from the nodes, and nodes
// left empty go as well, all in one call. In the first row L1 is open at one end, and L2 and L3
// have a single pole. L4 stays, since both its poles are present; a shorted element is the
// business of another pass.
TEST(HouseDangling, OpenEndsThenSinglePolesThenEmptyNodes) {
    ReductionOptions device;
    device.protectedName = "D";
    const struct {
        ReductionMode mode;
        NodeList in;
        int result;
        const char* out;
    } cases[] = {
        {5, Nodes({{"电源1◇", "L1∧"}, {"L1∨"}, {"L2∧", "电源1□"}, {"L3∨", "L4∧", "L4∨"}, {}}), 1,
         "[{电源1◇}, {电源1□}, {L4∧, L4∨}]"},
        {6, Nodes({{"D出∧"}, {"L∧"}, {"L∨", "X∧", "Y∧"}, {"X∨", "Y∨"}}), 1, "[{D出∧}, {X∧, Y∧}, {X∨, Y∨}]"},
        {7, Nodes({{"D入∧", "电源1◇"}, {"D出∧"}, {"电源1⊥"}, {"电源1□", "D入∨"}}), 0,
         "[{D入∧, 电源1◇}, {D出∧}, {电源1⊥}, {电源1□, D入∨}]"},
        // The protected name is no protection in mode 5.
        {5, Nodes({{"D出∧"}, {"电源1◇", "D出∨"}}), 1, "[{电源1◇}]"},
        {6, Nodes({{"电源1◇", "L∧"}, {"L∨", "电源1□"}}), 0, "[{电源1◇, L∧}, {L∨, 电源1□}]"},
    };
    for (const auto& c : cases) {
        NodeList nodes = c.in;
        PseudoComponentTable table;
        int32_t counter = 0;
        // No free list is set in these options, so what is detached is simply gone, and no record
        // or number comes of it.
        EXPECT_EQ(DropDanglingElements(nodes, c.mode, table, counter, device), c.result) << Describe(c.in);
        EXPECT_EQ(Describe(nodes), c.out);
        EXPECT_EQ(counter, 0);
    }
}

TEST(ShortedElements, BothPolesInOneNodeLeaveIt) {
    NodeList nodes = Nodes({{"电源1◇", "L1∧", "L1∨", "L2∧"}, {"L3∨", "L3∧"}, {"L4∧"}});
    // L3 leaves an empty node behind, which this pass keeps, and L4 with its single pole is not
    // its concern either. That is why the second call returns 0.
    EXPECT_EQ(DropShortedElements(nodes, 5), 1);
    EXPECT_EQ(Describe(nodes), "[{电源1◇, L2∧}, {}, {L4∧}]");
    EXPECT_EQ(DropShortedElements(nodes, 5), 0);

    // The mode's protected elements stay, even shorted.
    const NodeList source = Nodes({{"拟电源1∧", "拟电源1∨"}});
    nodes = source;
    // Mode 4 protects the source without being given a name, while mode 7 below needs
    // protectedName to spare M.
    EXPECT_EQ(DropShortedElements(nodes, 4), 0);
    EXPECT_EQ(nodes, source);
    ReductionOptions meter;
    meter.protectedName = "M";
    nodes = Nodes({{"M入∧", "M入∨", "R∨", "R∧"}});
    // R goes although its ∨ comes first: the order of the two poles in the node does not matter.
    EXPECT_EQ(DropShortedElements(nodes, 7, meter), 1);
    EXPECT_EQ(Describe(nodes), "[{M入∧, M入∨}]");
}

// The order of the passes matters here. L1 and L2 each span two nodes, so neither is shorted by
// itself; only the series record has both poles on the live node and can be dropped. What remains
// are source terminals, which the dangling pass leaves alone even when they are single.
TEST(HouseReduction, ChainBackToLiveIsDroppedAsShorted) {
    NodeList nodes = Nodes({{"电源1◇", "L1∧", "L2∨"}, {"L1∨", "L2∧"}, {"电源1□"}});
    PseudoComponentTable table;
    int32_t counter = 0;
    EXPECT_EQ(ReduceSeries(nodes, 5, table, counter), 1);
    EXPECT_EQ(DropShortedElements(nodes, 5), 1);
    EXPECT_EQ(Describe(nodes), "[{电源1◇}, {电源1□}]");
    EXPECT_EQ(DropDanglingElements(nodes, 5, table, counter), 0);
}
