#include <gtest/gtest.h>

#include <tuple>

#include "conn_fixture.h"
#include "house/house_attach.h"

namespace {

TEST(HouseAttach, ASwitchLaidOnAWireCutsItAtBothPostsAndDropsTheMiddle) {
    TestLists t;
    t.AddWire(1, {{1, 3}, {9, 3}});
    const int s = t.AddComponent("开关1", "开关", 4, 2, 5);
    AttachHouseComponent(t.lists, s);
    ASSERT_EQ(t.wires.Count(), 2);
    EXPECT_EQ(t.wires[1], (Wire{1, PathOf({{1, 3}, {4, 3}}), 0, "", ""}));
    EXPECT_EQ(t.wires[2], (Wire{3, PathOf({{6, 3}, {9, 3}}), 0, "", ""}));
    EXPECT_EQ(t.junctions, (List<Junction>{Junction{{4, 3}, 0, {}, Ints({1}), Texts({"开关1∧"})},
                                           Junction{{6, 3}, 0, Ints({3}), {}, Texts({"开关1∨"})}}));
    EXPECT_EQ(t.wireSerial, 3);
    ExpectConnectionRules(t);

    // Detached, the posts' junctions go with their names; the wires keep their paths.
    const List<Wire> wires = t.wires;
    DetachHouseComponent(t.lists, s);
    EXPECT_TRUE(t.junctions.IsEmpty());
    EXPECT_EQ(t.wires, wires);
}

TEST(HouseAttach, WiresRunningIntoTheItemGoOthersStayAndJoin) {
    const struct {
        const char* what;
        const char* kind;
        int glyph;
        List<Point> path;
        bool kept;
        List<Junction> junctions;
    } cases[] = {
        {"into a standing breaker's 出∨ from inside",
         "空气开关",
         27,
         PathOf({{5, 1}, {1, 1}, {1, 3}}),
         false,
         {}},
        {"to a standing breaker's 出∨ from below",
         "空气开关",
         27,
         PathOf({{1, 6}, {1, 3}}),
         true,
         {Junction{{1, 3}, 0, {}, Ints({1}), Texts({"甲出∨"})}}},
        {"from the earth's post straight down", "接地", 4, PathOf({{1, 0}, {1, 4}, {5, 4}}), false, {}},
        {"from the earth's post straight up",
         "接地",
         4,
         PathOf({{1, 0}, {1, -3}}),
         true,
         {Junction{{1, 0}, 0, Ints({1}), {}, Texts({"甲⊥"})}}},
        {"from a meter's 出∧ upwards", "电能表", 3, PathOf({{2, 6}, {2, 2}}), false, {}},
        {"from an electronic meter's 出∧ upwards", "电能表", 37, PathOf({{2, 6}, {2, 2}}), false, {}},
        {"from an electronic meter's 出∨ downwards",
         "电能表",
         37,
         PathOf({{4, 9}, {4, 6}}),
         true,
         {Junction{{4, 6}, 0, {}, Ints({1}), Texts({"甲出∨"})}}},
        {"diagonally into a lying switch",
         "开关",
         5,
         PathOf({{0, 1}, {1, 2}}),
         true,
         {Junction{{0, 1}, 0, Ints({1}), {}, Texts({"甲∧"})}}},
        {"across a lying switch between its posts", "开关", 5, PathOf({{1, -1}, {1, 4}}), true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestLists t;
        t.AddWire(1, {});
        t.wires[1].path = c.path;
        const List<Wire> before = t.wires;
        AttachHouseComponent(t.lists, t.AddComponent("甲", c.kind, 0, 0, c.glyph));
        EXPECT_EQ(t.wires, c.kept ? before : List<Wire>{});
        EXPECT_EQ(t.junctions, c.junctions);
        EXPECT_EQ(t.wireSerial, 1);
    }
}

TEST(HouseAttach, PostsOnOtherItemsPostsShareAJunction) {
    TestLists t;
    const int s = t.AddComponent("开关1", "开关", 0, 0, 5);  // ∨ at (2, 1)
    AttachHouseComponent(t.lists, s);
    const int lamp = t.AddComponent("电灯1", "电灯", 2, 0, 21);  // ∧ at (2, 1)
    AttachHouseComponent(t.lists, lamp);
    EXPECT_EQ(t.junctions, (List<Junction>{Junction{{2, 1}, 0, {}, {}, Texts({"开关1∨", "电灯1∧"})}}));

    // With a wire from below ending there as well, the junction gets its dot.
    DetachHouseComponent(t.lists, lamp);
    EXPECT_TRUE(t.junctions.IsEmpty());
    t.AddWire(4, {{2, 5}, {2, 1}});
    AttachHouseComponent(t.lists, lamp);
    // The wire joins the lamp's post first; the switch's post joins that junction after it.
    EXPECT_EQ(t.junctions, (List<Junction>{Junction{{2, 1}, 1, {}, Ints({4}), Texts({"电灯1∧", "开关1∨"})}}));
    ExpectConnectionRules(t);
}

// A junction read from a file may name a wire that does not exist, or a wire of one point; the
// wire still being drawn is named too before it exists. Attaching passes over them.
TEST(HouseAttach, PassesOverWireNumbersWithoutAWireAndWiresOfOnePoint) {
    TestLists t;
    const int s = t.AddComponent("开关1", "开关", 0, 0, 5);  // ∧ at (0, 1), inward right
    t.AddWire(5, {{0, 1}});
    t.AddWire(6, {{1, 3}, {1, 1}, {0, 1}});  // into the switch
    AddToJunction(t.junctions, {0, 1}, {9, 0, 5, 6, "开关1∧", {}});
    AttachHouseComponent(t.lists, s);
    ASSERT_EQ(t.wires.Count(), 1);
    EXPECT_EQ(t.wires[1].number, 5);
    EXPECT_EQ(t.junctions, (List<Junction>{Junction{{0, 1}, 1, Ints({9, 5}), Ints({5}), Texts({"开关1∧"})}}));
}

TEST(HouseDetach, TakesOutTheKindsNamesAndDropsWhatFallsBelowTwo) {
    TestLists t;
    const int earth = t.AddComponent("接地1", "接地", 0, 0, 4);
    const int odd = t.AddComponent("插头1", "插头", 5, 5, 0);  // a kind outside the table: ∧ and ∨
    t.AddWire(1, {{0, 9}, {1, 9}});
    t.AddWire(2, {{1, 9}, {3, 9}});
    t.AddWire(3, {{5, 8}, {5, 9}});
    t.AddWire(4, {{6, 8}, {6, 9}});
    AddToJunction(t.junctions, {1, 9}, {2, 0, 1, 0, "插头1∧", {}});  // start, end and a name
    AddToJunction(t.junctions, {5, 9}, {0, 0, 3, 0, "插头1∨", {}});  // an end and a name
    AddToJunction(t.junctions, {6, 9}, {0, 0, 4, 0, "接地1⊥", "接地1∧"});
    AddToJunction(t.junctions, {9, 9}, {0, 0, 0, 0, "电灯1∧", {}});  // already below two
    DetachHouseComponent(t.lists, odd);
    EXPECT_EQ(t.junctions, (List<Junction>{Junction{{1, 9}, 0, Ints({2}), Ints({1}), {}},
                                           Junction{{6, 9}, 1, {}, Ints({4}), Texts({"接地1⊥", "接地1∧"})}}));
    DetachHouseComponent(t.lists, earth);  // only its ⊥
    EXPECT_EQ(t.junctions[2], (Junction{{6, 9}, 0, {}, Ints({4}), Texts({"接地1∧"})}));
    EXPECT_EQ(t.wires.Count(), 4);
}

std::tuple<int, int, int> Found(const List<Wire>& wires, Point node) {
    const WireAtPoint hit = FindHouseWireAtPoint(wires, node);
    return {hit.index, hit.vertex, hit.isVertex};
}

TEST(HouseJoining, FindingAndCuttingWires) {
    TestLists t;
    t.AddWire(1, {{0, 0}, {6, 0}});
    t.AddWire(2, {{3, 0}, {3, 4}, {7, 8}});  // its first point inside wire 1; a sloped segment
    t.AddWire(3, {{9, 0}, {9, 5}});
    t.wireSerial = 4;
    AddToJunction(t.junctions, {9, 5}, {0, 0, 3, 0, "电灯1∧", {}});

    EXPECT_EQ(Found(t.wires, {3, 0}), std::make_tuple(1, 2, 0));  // wire 1 wins
    EXPECT_EQ(Found(t.wires, {5, 6}), std::make_tuple(0, 0, 0));  // inside the slope
    EXPECT_EQ(Found(t.wires, {7, 8}), std::make_tuple(2, 3, 1));

    // Inside the last segment of a two-point wire: the far part takes the next number, stands right
    // after it and takes over the junction at the far end; the later wires move one place down.
    JoinHouseWireAt(t.lists, {0, 0, "开关1∨"}, FindHouseWireAtPoint(t.wires, {9, 2}), {9, 2});
    ASSERT_EQ(t.wires.Count(), 4);
    EXPECT_EQ(t.wires[3], (Wire{3, PathOf({{9, 0}, {9, 2}}), 0, "", ""}));
    EXPECT_EQ(t.wires[4], (Wire{5, PathOf({{9, 2}, {9, 5}}), 0, "", ""}));
    EXPECT_EQ(*t.At({9, 2}), (Junction{{9, 2}, 1, Ints({5}), Ints({3}), Texts({"开关1∨"})}));
    EXPECT_EQ(t.At({9, 5})->endWires, Ints({5}));

    // At a bend: cut there, no point added; the wires after it move down again.
    JoinHouseWireAt(t.lists, {0, 0, "电灯2∧"}, FindHouseWireAtPoint(t.wires, {3, 4}), {3, 4});
    EXPECT_EQ(t.wires[2].path, PathOf({{3, 0}, {3, 4}}));
    EXPECT_EQ(t.wires[3], (Wire{6, PathOf({{3, 4}, {7, 8}}), 0, "", ""}));
    EXPECT_EQ(t.wires[4].number, 3);
    EXPECT_EQ(t.wireSerial, 6);

    // A new wire (7) started on wire 1's first point, another (8) ended inside wire 1.
    const int started = ++t.wireSerial, ended = ++t.wireSerial;
    JoinHouseWireAt(t.lists, {started, 0, ""}, FindHouseWireAtPoint(t.wires, {0, 0}), {0, 0});
    EXPECT_EQ(*t.At({0, 0}), (Junction{{0, 0}, 0, Ints({1, 7}), {}, {}}));
    JoinHouseWireAt(t.lists, {0, ended, ""}, FindHouseWireAtPoint(t.wires, {2, 0}), {2, 0});
    EXPECT_EQ(*t.At({2, 0}), (Junction{{2, 0}, 1, Ints({9}), Ints({1, 8}), {}}));
    EXPECT_EQ(t.wires[2], (Wire{9, PathOf({{2, 0}, {6, 0}}), 0, "", ""}));
}

}  // namespace
