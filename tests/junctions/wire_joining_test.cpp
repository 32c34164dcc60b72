/*
 * Exercises finding the wire under a grid node, joining a wire or terminal to it there, and
 * splitting a point list. The joining tests start from one bent wire, look up a node, and hand the
 * hit with the same node to JoinBoardWireAt. They then compare the wire list, the wire serial and
 * the junctions, which have to change together when a wire is cut. Wires and path points count
 * from 1, and an index of 0 means that no wire was hit.
 */
#include "junctions/wire_joining.h"

#include <gtest/gtest.h>

#include "junctions_fixture.h"

namespace {

// The wire (1,1) (5,1) (5,4) (8,4), number 3, with a junction at its far end.
void BentWire(TestLists& t) {
    t.AddWire(3, {{1, 1}, {5, 1}, {5, 4}, {8, 4}});
    // A colour other than the default shows whether the half made by a cut takes over the old
    // wire's colour.
    t.wires[1].colour = 0x0000FF;
    // The serial stands above the wire's own number, so a new half must be numbered 7 from the
    // serial, not 4 from the highest number in the list.
    t.wireSerial = 6;
    // This junction records wire 3 as ending here. A cut has to hand the entry to the far half, or
    // it would name a wire that no longer reaches the node.
    AddToJunction(t.junctions, {8, 4}, {0, 0, 3, 0, "L1∧", {}});
}

// Inside a segment, vertex is the number of the segment's later point: (5,3) lies between points 2
// and 3 and gives 3 with isVertex 0. On a point it is that point's own number, with isVertex 1.
TEST(WireJoining, FindingANode) {
    TestLists t;
    BentWire(t);
    t.AddWire(4, {{10, 0}, {12, 2}, {12, 6}});  // a diagonal segment, then a vertical one
    const struct {
        Point node;
        int index, vertex, isVertex;
    } cases
        [] =
            {
                {{1, 1}, 1, 1, 1},  {{8, 4}, 1, 4, 1},  {{5, 4}, 1, 3, 1},
                {{5, 3}, 1, 3, 0},  {{3, 1}, 1, 2, 0},  {{7, 4}, 1, 4, 0},  // inside the last segment
                {{9, 4}, 0, 0, 0},  {{5, 5}, 0, 0, 0},  {{0, 1}, 0, 0, 0},
                {{11, 1}, 0, 0, 0},  // the diagonal's inside is not on the wire, its ends are
                {{12, 2}, 2, 2, 1}, {{10, 0}, 2, 1, 1}, {{12, 4}, 2, 3, 0},
            };
    for (const auto& c : cases) {
        const WireAtPoint hit = FindBoardWireAtPoint(t.wires, c.node);
        EXPECT_EQ(hit.index, c.index) << c.node.x << "," << c.node.y;
        EXPECT_EQ(hit.vertex, c.vertex) << c.node.x << "," << c.node.y;
        EXPECT_EQ(hit.isVertex, c.isVertex) << c.node.x << "," << c.node.y;
    }
    t.AddWire(5, {{1, 0}, {1, 5}});  // crosses wire 3's first point: the earlier wire wins
    EXPECT_EQ(FindBoardWireAtPoint(t.wires, {1, 1}).index, 1);
    // The index is the place in the list, not the wire's number: wire 5 stands third.
    EXPECT_EQ(FindBoardWireAtPoint(t.wires, {1, 3}).index, 3);
    TestLists zero;
    zero.AddWire(1, {{2, 2}, {2, 2}});  // a segment of no length matches only at its point
    EXPECT_EQ(FindBoardWireAtPoint(zero.wires, {2, 2}).vertex, 1);
}

TEST(WireJoining, JoiningInsideASegmentCutsTheWire) {
    TestLists t;
    BentWire(t);
    const WireAtPoint hit = FindBoardWireAtPoint(t.wires, {5, 3});
    // The joining end holds a starting wire, an ending wire and a terminal name. Only the name is
    // given here, so the cut node gets the two halves and R2∨.
    JoinBoardWireAt(t.lists, {0, 0, "R2∨"}, hit, {5, 3});
    ASSERT_EQ(t.wires.Count(), 2);
    EXPECT_EQ(t.wires[1].number, 3);
    EXPECT_EQ(t.wires[1].path, PathOf({{1, 1}, {5, 1}, {5, 3}}));
    // The far half goes in directly after the near one, and the node (5,3) is stored in both
    // paths, closing the first and opening the second.
    EXPECT_EQ(t.wires[2], (Wire{7, PathOf({{5, 3}, {5, 4}, {8, 4}}), 0x0000FF, "", ""}));
    EXPECT_EQ(t.wireSerial, 7);
    EXPECT_EQ(t.At({8, 4})->endWires, Ints({7}));
    const Junction* cut = t.At({5, 3});
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->startWires, Ints({7}));
    EXPECT_EQ(cut->endWires, Ints({3}));
    EXPECT_EQ(cut->names, Texts({"R2∨"}));
    // Three ends meet here: wire 3's end, wire 7's start and the terminal.
    EXPECT_EQ(cut->dot, 1);
    ExpectConnectionRules(t);
}

TEST(WireJoining, JoiningAtAnInnerPointCutsWithoutInserting) {
    TestLists t;
    BentWire(t);
    t.AddWire(2, {{0, 9}, {1, 9}});  // behind the cut wire: moves up one place
    // The node is already point 3 of the path, so both halves share it without a new point: four
    // points become three and two.
    JoinBoardWireAt(t.lists, {0, 12, ""}, FindBoardWireAtPoint(t.wires, {5, 4}), {5, 4});
    EXPECT_EQ(t.wires[1].path, PathOf({{1, 1}, {5, 1}, {5, 4}}));
    EXPECT_EQ(t.wires[2].path, PathOf({{5, 4}, {8, 4}}));
    EXPECT_EQ(t.wires[3].number, 2);
    // The joining wire (12, still being drawn) ends there with the old wire.
    EXPECT_EQ(t.At({5, 4})->endWires, Ints({3, 12}));
    EXPECT_EQ(t.At({5, 4})->startWires, Ints({7}));
}

TEST(WireJoining, JoiningInsideTheLastSegmentIsACut) {
    TestLists t;
    BentWire(t);
    // The hit has vertex 4, the number of the last point, but isVertex is 0. Judging by the vertex
    // alone would take this for the wire's end and leave it uncut.
    JoinBoardWireAt(t.lists, {9, 0, ""}, FindBoardWireAtPoint(t.wires, {7, 4}), {7, 4});
    EXPECT_EQ(t.wires[1].path, PathOf({{1, 1}, {5, 1}, {5, 4}, {7, 4}}));
    EXPECT_EQ(t.wires[2].path, PathOf({{7, 4}, {8, 4}}));
    EXPECT_EQ(t.At({7, 4})->startWires, Ints({7, 9}));
}

TEST(WireJoining, JoiningAtAnEndRecordsWithoutCutting) {
    TestLists t;
    BentWire(t);
    JoinBoardWireAt(t.lists, {0, 0, "S1∧"}, FindBoardWireAtPoint(t.wires, {1, 1}), {1, 1});
    JoinBoardWireAt(t.lists, {11, 0, ""}, FindBoardWireAtPoint(t.wires, {8, 4}), {8, 4});
    EXPECT_EQ(t.wires.Count(), 1);
    EXPECT_EQ(t.wireSerial, 6);
    // One wire and one terminal make a plain connection with dot 0, while the third end at (8,4)
    // below raises its dot to 1.
    EXPECT_EQ(*t.At({1, 1}), (Junction{{1, 1}, 0, Ints({3}), {}, Texts({"S1∧"})}));
    EXPECT_EQ(*t.At({8, 4}), (Junction{{8, 4}, 1, Ints({11}), Ints({3}), Texts({"L1∧"})}));
}

TEST(WireJoining, SplittingAPointList) {
    const List<Point> path = PathOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // Point k closes the first list and opens the second, so k = 2 of four points gives two and
    // three. With k outside 1 to 4 nothing is shared: 0 puts the whole path in the second list, 5
    // in the first.
    const struct {
        int k;
        List<Point> first, second;
    } cases[] = {
        {1, PathOf({{0, 0}}), path},
        {2, PathOf({{0, 0}, {1, 0}}), PathOf({{1, 0}, {2, 0}, {3, 0}})},
        {4, path, PathOf({{3, 0}})},
        {0, {}, path},
        {5, path, {}},
    };
    for (const auto& c : cases) {
        List<Point> first = PathOf({{9, 9}}), second = PathOf({{8, 8}});  // emptied first
        SplitPointList(path, c.k, first, second);
        EXPECT_EQ(first, c.first) << c.k;
        EXPECT_EQ(second, c.second) << c.k;
    }
}

}  // namespace
