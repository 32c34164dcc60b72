/*
 * Checks how junction records grow, shrink and disappear, and how components and wires are looked
 * up. AddToJunction finds or creates the record at a node and puts in wire numbers and terminal
 * names; UpdateJunctions then removes or replaces entries across the whole list, recounts the dots
 * and drops records left with fewer than two connections. Adding never drops anything, so a record
 * with one entry or none stays until the next update. Lists count from 1, which leaves 0 free to
 * mean "not found" in the lookups.
 */
#include "junctions/junction_records.h"

#include <gtest/gtest.h>

#include "junctions_fixture.h"

namespace {

// Derives the dot from the entries, 1 from three connections upwards, so an expected record need
// not state it.
Junction Make(Point p, IntList starts, IntList ends, TextList names) {
    Junction j;
    j.point = p;
    j.startWires = starts;
    j.endWires = ends;
    j.names = names;
    j.dot = ConnectionCount(j) >= 3 ? 1 : 0;
    return j;
}

// The connections at (2, 3) go 2, 3, 2, 1: the dot appears at three, goes at two, and the record
// itself goes at one.
TEST(Junctions, WireFromATerminalThenASecondWireThenDeletions) {
    List<Junction> js;
    AddToJunction(js, {2, 3}, {5, 0, 0, 0, "R1∧", {}});  // a wire drawn from a terminal
    ASSERT_EQ(js.Count(), 1);
    EXPECT_EQ(js[1], Make({2, 3}, Ints({5}), {}, Texts({"R1∧"})));
    AddToJunction(js, {2, 3}, {0, 0, 6, 0, {}, {}});  // a second wire ends there
    EXPECT_EQ(js[1], Make({2, 3}, Ints({5}), Ints({6}), Texts({"R1∧"})));
    EXPECT_EQ(js[1].dot, 1);
    UpdateJunctions(js, WireRemoved(5));
    EXPECT_EQ(js[1], Make({2, 3}, {}, Ints({6}), Texts({"R1∧"})));
    EXPECT_EQ(js[1].dot, 0);
    UpdateJunctions(js, WireRemoved(6));
    EXPECT_TRUE(js.IsEmpty());
}

TEST(Junctions, AddingKeepsOneEntryPerValueAndOneJunctionPerNode) {
    List<Junction> js;
    AddToJunction(js, {3, 4}, {0, 0, 0, 0, "A∧", "A∧"});  // the same name twice goes in once
    EXPECT_EQ(js[1].names, Texts({"A∧"}));
    AddToJunction(js, {3, 4}, {7, 7, 8, 8, "A∧", "B∨"});
    EXPECT_EQ(js[1], Make({3, 4}, Ints({7}), Ints({8}), Texts({"A∧", "B∨"})));
    AddToJunction(js, {3, 4}, {7, 0, 8, 0, "B∨", {}});  // nothing new: nothing changes
    EXPECT_EQ(js.Count(), 1);
    // One start wire, one end wire and two names; the values given twice count once.
    EXPECT_EQ(ConnectionCount(js[1]), 4);
    AddToJunction(js, {4, 3}, {-2, 0, 0, 0, "C∧", {}});  // another node; numbers below 1 are not kept
    ASSERT_EQ(js.Count(), 2);
    EXPECT_EQ(js[2], Make({4, 3}, {}, {}, Texts({"C∧"})));
    AddToJunction(js, {9, 9}, {});  // nothing given: an empty junction, dropped by the next update
    EXPECT_EQ(js.Count(), 3);
}

TEST(Junctions, AJunctionOfOneEntryLastsUntilTheNextUpdateOfItsList) {
    List<Junction> js;
    AddToJunction(js, {1, 1}, {3, 0, 0, 0, "A∧", {}});
    AddToJunction(js, {5, 5}, {4, 0, 0, 0, {}, {}});
    AddToJunction(js, {6, 6}, {0, 0, 9, 0, "B∧", {}});
    // No record names wire 99, yet the update still goes through the list. (5, 5) has one
    // connection and is dropped, so (6, 6) moves up to position 2.
    UpdateJunctions(js, WireRemoved(99));  // concerns none of them, still drops the single one
    ASSERT_EQ(js.Count(), 2);
    EXPECT_EQ(js[1].point, (Point{1, 1}));
    EXPECT_EQ(js[2].point, (Point{6, 6}));
}

TEST(Junctions, UpdatesReplaceOrRemoveInEveryJunctionInPlace) {
    List<Junction> js = {
        Make({0, 0}, Ints({4, 2}), Ints({1, 2, 3}), Texts({"A∧", "AB∧", "A∨"})),
        Make({1, 0}, Ints({2}), Ints({2}), {}),
        Make({2, 0}, Ints({8}), Ints({2, 9}), {}),
    };
    // The new number takes the old one's place in the list: 1, 2, 3 becomes 1, 7, 3.
    UpdateJunctions(js, EndRenumbered(2, 7));  // end wires only; the start entries stay
    EXPECT_EQ(js[1].startWires, Ints({4, 2}));
    EXPECT_EQ(js[1].endWires, Ints({1, 7, 3}));
    EXPECT_EQ(js[2], Make({1, 0}, Ints({2}), Ints({7}), {}));
    EXPECT_EQ(js[3].endWires, Ints({7, 9}));
    // Removing start wire 2 leaves (1, 0) with end wire 7 alone, so it is dropped and (2, 0) moves
    // from position 3 to 2.
    UpdateJunctions(js, StartRemoved(2));
    EXPECT_EQ(js[1].startWires, Ints({4}));
    ASSERT_EQ(js.Count(), 2);  // (1, 0) was left with one end
    EXPECT_EQ(js[2].point, (Point{2, 0}));
    UpdateJunctions(js, NameRemoved("A∧"));  // whole names only
    EXPECT_EQ(js[1].names, Texts({"AB∧", "A∨"}));
    // In an update the two names are the old one and its replacement, whereas AddToJunction puts
    // in both.
    UpdateJunctions(js, {0, 0, 0, 0, "AB∧", "X∧"});
    EXPECT_EQ(js[1].names, Texts({"X∧", "A∨"}));
    // Sets a wrong dot on purpose; the record has six connections, so an update without entries
    // must bring it back to 1.
    js[1].dot = 0;
    UpdateJunctions(js);  // only recounts
    EXPECT_EQ(js[1].dot, 1);
}

TEST(Junctions, LookupsFindTheFirstMatch) {
    TestLists t;
    EXPECT_EQ(FindComponentByName(t.components, "R1"), 0);
    EXPECT_EQ(FindWireByNumber(t.wires, 1), 0);
    t.AddComponent("R1", "电阻", 0, 0, 25);
    t.AddComponent("R10", "电阻", 0, 0, 25);
    // A repeated name at position 3; the lookup must still answer 1.
    t.AddComponent("R1", "电阻", 3, 0, 25);
    EXPECT_EQ(FindComponentByName(t.components, "R1"), 1);
    EXPECT_EQ(FindComponentByName(t.components, "R10"), 2);
    EXPECT_EQ(FindComponentByName(t.components, "R"), 0);
    t.AddWire(4, {{0, 0}, {1, 0}});
    t.AddWire(9, {{0, 0}, {1, 0}});
    t.AddWire(4, {{0, 0}, {1, 0}});
    EXPECT_EQ(FindWireByNumber(t.wires, 4), 1);
    EXPECT_EQ(FindWireByNumber(t.wires, 9), 2);
    EXPECT_EQ(FindWireByNumber(t.wires, 0), 0);
}

}  // namespace
