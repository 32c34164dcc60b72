#include "junctions/component_attachment.h"

#include <gtest/gtest.h>

#include "junctions/board_geometry.h"
#include "junctions/wire_joining.h"
#include "junctions_fixture.h"

namespace {

// A resistor at (3, 4): left terminal (3, 5), right (5, 5), top (4, 4), bottom (4, 6), centre (4, 5).
constexpr Point kLeft{3, 5}, kRight{5, 5}, kTop{4, 4}, kBottom{4, 6}, kCentre{4, 5};

TEST(Attach, StraightWireThroughTheSymbolIsCutAtBothPostsAndTheMiddleDeleted) {
    TestLists t;
    t.AddWire(7, {{0, 5}, {10, 5}});
    const int r = t.AddComponent("电阻1", "电阻", 3, 4, 25);
    AttachBoardComponent(t.lists, r);
    ASSERT_EQ(t.wires.Count(), 2);
    EXPECT_EQ(t.wires[1], (Wire{7, PathOf({{0, 5}, kLeft}), 0, "", ""}));
    EXPECT_EQ(t.wires[2], (Wire{9, PathOf({kRight, {10, 5}}), 0, "", ""}));
    EXPECT_EQ(t.wireSerial, 9);
    ASSERT_EQ(t.junctions.Count(), 2);
    EXPECT_EQ(*t.At(kLeft), (Junction{kLeft, 0, {}, Ints({7}), Texts({"电阻1∧"})}));
    EXPECT_EQ(*t.At(kRight), (Junction{kRight, 0, Ints({9}), {}, Texts({"电阻1∨"})}));
    ExpectConnectionRules(t);

    // Attaching again, nothing changed since: nothing changes.
    const List<Wire> wires = t.wires;
    const List<Junction> junctions = t.junctions;
    AttachBoardComponent(t.lists, r);
    EXPECT_EQ(t.wires, wires);
    EXPECT_EQ(t.junctions, junctions);
    EXPECT_EQ(t.wireSerial, 9);

    // Detaching drops both junctions (one wire end each is left); the gap stays.
    DetachBoardComponent(t.lists, r);
    EXPECT_TRUE(t.junctions.IsEmpty());
    EXPECT_EQ(t.wires, wires);
}

TEST(Attach, WiresIntoTheSymbolGoWiresOutsideStay) {
    const struct {
        const char* what;
        int glyph;
        List<Point> path;
        bool kept;
        List<Junction> junctions;
    } cases[] = {
        {"ending at the left post from outside",
         25,
         PathOf({{0, 5}, kLeft}),
         true,
         {Junction{kLeft, 0, {}, Ints({1}), Texts({"R∧"})}}},
        {"left post to right post", 25, PathOf({kLeft, kRight}), false, {}},
        {"left post to the centre", 25, PathOf({kLeft, kCentre}), false, {}},
        {"right post to the centre", 25, PathOf({kRight, kCentre}), false, {}},
        {"centre to the top post", 26, PathOf({kCentre, kTop}), false, {}},
        {"bottom post to the centre", 26, PathOf({kBottom, kCentre}), false, {}},
        {"left post round the symbol to the top post",
         29,
         PathOf({kLeft, {1, 5}, {1, 2}, {4, 2}, kTop}),
         true,
         {Junction{kLeft, 0, Ints({1}), {}, Texts({"R左∧"})},
          Junction{kTop, 0, {}, Ints({1}), Texts({"R右∧"})}}},
        {"along the middle row of a symbol with posts at top and bottom",
         26,
         PathOf({{0, 5}, {10, 5}}),
         true,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestLists t;
        t.AddWire(1, {});
        t.wires[1].path = c.path;
        const List<Wire> before = t.wires;
        AttachBoardComponent(t.lists, t.AddComponent("R", "变阻器", 3, 4, c.glyph));
        EXPECT_EQ(t.wires, c.kept ? before : List<Wire>{});
        EXPECT_EQ(t.junctions, c.junctions);
        EXPECT_EQ(t.wireSerial, 1);
    }
}

TEST(Attach, EveryWireFromAPostIntoTheSymbolGoes) {
    TestLists t;
    t.AddWire(1, {{0, 5}, kLeft});
    t.AddWire(2, {kLeft, kCentre});
    t.AddWire(3, {kLeft, kCentre, {4, 9}});  // on through the bottom, where this symbol has no post
    t.AddWire(4, {{3, 9}, kLeft});
    AddToJunction(t.junctions, kLeft, {2, 3, 1, 4, {}, {}});
    AttachBoardComponent(t.lists, t.AddComponent("电阻1", "电阻", 3, 4, 25));
    EXPECT_EQ(t.wires.Count(), 2);
    EXPECT_EQ(t.junctions, (List<Junction>{Junction{kLeft, 1, {}, Ints({1, 4}), Texts({"电阻1∧"})}}));
}

// Thousands of wires from one post into the body go at once; the wires beside them, and the
// junctions at their far ends, stay as deleting them one by one left them.
TEST(Attach, ThousandsOfWiresIntoTheSymbolGoInOnePass) {
    TestLists t;
    constexpr int kInto = 3000;
    for (int n = 1; n <= kInto; ++n) t.AddWire(n, {kLeft, kCentre, {4, 9 + n}});
    t.AddWire(kInto + 1, {kLeft, {0, 5}});
    t.AddWire(kInto + 2, {{9, 9}, {9, 12}});
    JunctionEntries atPost;
    for (int n = 1; n <= kInto + 1; ++n) {
        atPost.startWire = n;
        AddToJunction(t.junctions, kLeft, atPost);
    }
    // The far end of the last wire into the body, where another wire ends too.
    AddToJunction(t.junctions, {4, 9 + kInto}, {0, 0, kInto, kInto + 2, {}, {}});
    AttachBoardComponent(t.lists, t.AddComponent("电阻1", "电阻", 3, 4, 25));
    ASSERT_EQ(t.wires.Count(), 2);
    EXPECT_EQ(t.wires[1].number, kInto + 1);
    EXPECT_EQ(t.wires[2].number, kInto + 2);
    EXPECT_EQ(t.junctions, (List<Junction>{Junction{kLeft, 0, Ints({kInto + 1}), {}, Texts({"电阻1∧"})}}));
}

TEST(Attach, RheostatWithoutABottomPostKeepsOnlyTheWireAboveIt) {
    TestLists t;
    t.AddWire(1, {{4, 0}, {4, 10}});
    AttachBoardComponent(t.lists, t.AddComponent("变阻器1", "变阻器", 3, 4, 41));
    ASSERT_EQ(t.wires.Count(), 1);
    EXPECT_EQ(t.wires[1].path, PathOf({{4, 0}, kTop}));
    EXPECT_EQ(t.wireSerial, 2);  // the lower half took a number before it was deleted
    EXPECT_EQ(t.junctions, (List<Junction>{Junction{kTop, 0, {}, Ints({1}), Texts({"变阻器1左∧"})}}));
    ExpectConnectionRules(t);
}

TEST(Attach, OfTwoWiresCrossingAtAPostOnlyTheFirstIsJoined) {
    TestLists t;
    t.AddWire(1, {{3, 0}, {3, 9}});  // along the block's left edge
    t.AddWire(2, {{0, 5}, {4, 5}});  // through the left post to the centre
    AttachBoardComponent(t.lists, t.AddComponent("电阻1", "电阻", 3, 4, 25));
    ASSERT_EQ(t.wires.Count(), 3);
    EXPECT_EQ(t.wires[1].path, PathOf({{3, 0}, kLeft}));
    EXPECT_EQ(t.wires[2].path, PathOf({kLeft, {3, 9}}));
    EXPECT_EQ(t.wires[3], (Wire{2, PathOf({{0, 5}, {4, 5}}), 0, "", ""}));  // untouched, unconnected
    EXPECT_EQ(t.junctions, (List<Junction>{Junction{kLeft, 1, Ints({3}), Ints({1}), Texts({"电阻1∧"})}}));
}

TEST(Attach, PostsOnPostsAndOnJunctionsOfWireEnds) {
    TestLists t;
    t.AddWire(1, {{0, 5}, kLeft});
    t.AddWire(2, {{3, 9}, kLeft});
    AddToJunction(t.junctions, kLeft, {0, 0, 1, 2, {}, {}});
    const int first = t.AddComponent("电阻1", "电阻", 3, 4, 25);
    AttachBoardComponent(t.lists, first);
    EXPECT_EQ(*t.At(kLeft), (Junction{kLeft, 1, {}, Ints({1, 2}), Texts({"电阻1∧"})}));
    const int second = t.AddComponent("电灯1", "电灯", 5, 4, 21);  // its left post on the first's right
    AttachBoardComponent(t.lists, second);
    EXPECT_EQ(*t.At(kRight), (Junction{kRight, 0, {}, {}, Texts({"电阻1∨", "电灯1∧"})}));
    ExpectConnectionRules(t);

    // Detaching the first: the two wire ends stay joined without a dot; the post-to-post junction goes.
    DetachBoardComponent(t.lists, first);
    EXPECT_EQ(t.junctions, (List<Junction>{Junction{kLeft, 0, {}, Ints({1, 2}), {}}}));
}

TEST(Detach, RemovesEveryPostOfTheKindAndOnlyWholeNames) {
    const struct {
        const char* name;
        const char* kind;
        int glyph;
        TextList gone;
    } cases[] = {
        {"变阻器1", "变阻器", 37, Texts({"变阻器1左∧", "变阻器1右∧", "变阻器1右∨"})},  // glyph shows two
        {"双掷开关1", "双掷", 9, Texts({"双掷开关1左∧", "双掷开关1右∧", "双掷开关1右∨"})},
        {"电阻1", "电阻", 25, Texts({"电阻1∧", "电阻1∨"})},
        {"理想电流表1", "流表双", 45, Texts({"理想电流表1∧", "理想电流表1∨"})},
    };
    const TextList suffixes = Texts({"∧", "∨", "左∧", "右∧", "右∨"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestLists t;
        const int i = t.AddComponent(c.name, c.kind, 0, 0, c.glyph);
        // One junction per possible name, kept alive by two wire ends; a longer name beside each.
        int y = 0;
        for (const std::string& s : suffixes) {
            t.AddWire(2 * y + 1, {{9, y}, {0, y}});
            t.AddWire(2 * y + 2, {{8, y}, {0, y}});
            AddToJunction(t.junctions, {0, y},
                          {0, 0, 2 * y + 1, 2 * y + 2, c.name + s, std::string(c.name) + "0" + s});
            ++y;
        }
        DetachBoardComponent(t.lists, i);
        ASSERT_EQ(t.junctions.Count(), suffixes.Count());
        for (int k = 1; k <= suffixes.Count(); ++k) {
            const std::string name = c.name + suffixes[k];
            EXPECT_EQ(t.junctions[k].names.Contains(name), !c.gone.Contains(name)) << name;
            EXPECT_TRUE(t.junctions[k].names.Contains(std::string(c.name) + "0" + suffixes[k]));
        }
    }
}

// A flip while a wire is being drawn from a post where a wire already ends: the drawn wire's
// number stands in the post's junction before the wire exists. A scene file may also hold a wire
// of fewer than two points. Attaching passes over both instead of reading a wire that is not there.
TEST(Attach, PassesOverTheWireBeingDrawnAndWiresTooShortToHaveANeighbour) {
    TestLists t;
    const int r = t.AddComponent("变阻器1", "变阻器", 3, 4, 29);
    t.AddWire(3, {{0, 5}, kLeft});
    t.AddWire(5, {kTop});  // a single point, at the top post
    t.AddWire(6, {});
    t.wireSerial = 20;
    AddToJunction(t.junctions, kLeft, {20, 0, 3, 0, "变阻器1左∧", {}});  // the draft begins here
    AddToJunction(t.junctions, kTop, {0, 0, 5, 0, "变阻器1右∧", {}});
    DetachBoardComponent(t.lists, r);
    EXPECT_EQ(*t.At(kLeft), (Junction{kLeft, 0, Ints({20}), Ints({3}), {}}));
    t.components[r].glyph = 30;  // flipped: the slider now comes from below
    AttachBoardComponent(t.lists, r);
    EXPECT_EQ(*t.At(kLeft), (Junction{kLeft, 1, Ints({20}), Ints({3}), Texts({"变阻器1左∧"})}));
    t.components[r].glyph = 29;
    AttachBoardComponent(t.lists, r);
    EXPECT_EQ(t.wires.Count(), 3);
    EXPECT_EQ(*t.At(kTop), (Junction{kTop, 0, Ints({5}), {}, Texts({"变阻器1右∧"})}));
    EXPECT_EQ(*t.At(kLeft), (Junction{kLeft, 1, Ints({20}), Ints({3}), Texts({"变阻器1左∧"})}));
}

}  // namespace
