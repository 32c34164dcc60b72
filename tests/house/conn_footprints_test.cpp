/*
 * Checks which item, grid node or annotation lies under a canvas pixel, and when a scene counts as
 * empty. The tests build their own lists and give pixels as offsets from the grid origin (L, T),
 * so the grid numbers pinned first underlie the others. Items and annotations are answered by
 * their place in the list, counted from 1, with 0 for none. Where several overlap, the earliest
 * item wins but the latest annotation does.
 */
#include <gtest/gtest.h>

#include "conn_fixture.h"
#include "house/house_footprints.h"

namespace {

// On 621 x 502 pixels the height gives 462 / 30 = 15 rows, made even to 14; the 42 spare pixels
// are halved and 20 added, so the top is 41. The width gives 19 columns, made 18; of 41 spare
// pixels 20 go left, so the left is 40.
TEST(HouseFootprints, TheGridOfTheFirstCanvas) {
    EXPECT_EQ(L, 40);
    EXPECT_EQ(T, 41);
    EXPECT_EQ(kHouseGrid.columns, 18);
    EXPECT_EQ(kHouseGrid.rows, 14);
}

// The switch's corner node (3, 4) lies at pixel (90, 120). Its body runs from 2 to 57 pixels past
// that, both ends included: 92 to 147 across and 122 to 177 down. The kind sets the box, so glyphs
// 25 and 27 of the breaker share one.
TEST(HouseFootprints, ItemsAreHitInsideTheirBodyBoxByKind) {
    const struct {
        const char* kind;
        int glyph, x, y;  // corner node
        int px, py;       // pixel from the grid origin
        bool hit;
    } cases[] = {
        {"开关", 5, 3, 4, 92, 122, true},  // the body's top-left pixel
        {"开关", 5, 3, 4, 91, 122, false},
        {"开关", 5, 3, 4, 147, 177, true},  // its bottom-right pixel
        {"开关", 5, 3, 4, 148, 150, false},
        {"开关", 5, 3, 4, 120, 178, false},
        {"电能表", 3, 0, 0, 147, 177, true},
        {"电能表", 3, 0, 0, 148, 10, false},
        {"电能表", 3, 0, 0, 10, 178, false},
        {"进户三线", 2, 0, 0, 50, 117, true},
        {"进户二线", 1, 0, 0, 50, 117, false},
        {"进户二线", 1, 0, 0, 87, 87, true},
        {"空气开关", 25, 0, 0, 87, 87, true},
        {"空气开关", 27, 0, 0, 87, 87, true},  // standing: the same box
        {"空气开关", 27, 0, 0, 88, 50, false},
        {"漏保开关", 31, 1, 1, 117, 32, true},
        {"三孔插座", 34, 0, 0, 57, 57, true},
        {"三孔插座", 34, 0, 0, 58, 57, false},
        {"插座", 33, 0, 0, 30, 30, false},  // a kind outside the table is never found
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " at (" << c.px << ", " << c.py << ")");
        // Fresh lists for each case, so a hit can only be item 1.
        TestLists t;
        t.AddComponent("甲", c.kind, c.x, c.y, c.glyph);
        EXPECT_EQ(HouseComponentAt(t.components, kHouseGrid, L + c.px, T + c.py), c.hit ? 1 : 0);
    }
}

TEST(HouseFootprints, OverlappingBodiesAnswerTheEarlierItem) {
    TestLists t;
    t.AddComponent("电灯1", "电灯", 2, 2, 21);
    t.AddComponent("电能表1", "电能表", 0, 0, 3);
    t.AddComponent("开关1", "开关", 4, 3, 5);
    // (80, 80) lies in both the lamp and the meter, and the lamp is listed first. At (140, 140)
    // the meter and the switch overlap and the meter comes first; at (160, 140) the meter has
    // ended, at 147, and only the switch is left.
    EXPECT_EQ(HouseComponentAt(t.components, kHouseGrid, L + 80, T + 80), 1);
    EXPECT_EQ(HouseComponentAt(t.components, kHouseGrid, L + 20, T + 20), 2);
    EXPECT_EQ(HouseComponentAt(t.components, kHouseGrid, L + 140, T + 140), 2);  // not the switch
    EXPECT_EQ(HouseComponentAt(t.components, kHouseGrid, L + 160, T + 140), 3);
    // A position far outside the canvas, as a scene file may hold, is simply not under the pixel.
    t.components[1].x = INT32_MAX;
    // With the lamp gone from under the pixel the meter behind it answers. The lamp's pixel
    // position no longer fits in 32 bits, so the comparison must not overflow.
    EXPECT_EQ(HouseComponentAt(t.components, kHouseGrid, L + 80, T + 80), 2);
}

// A pixel halfway between two nodes goes to the left one across but to the lower one down: L + 45
// gives column 1, T + 45 gives row 2. The same reach holds outside the grid, so L - 15 still finds
// column 0 and L - 16 finds nothing.
TEST(HouseFootprints, GridNodesCatchFifteenPixelsAcrossAndFifteenAboveFourteenBelow) {
    const int bottom = T + kGridCell * kHouseGrid.rows;
    const struct {
        int x, y;
        int found;
        Point node;
    } cases[] = {
        {L + 45, T, 1, {1, 0}},   {L + 46, T, 1, {2, 0}},       {L - 15, T, 1, {0, 0}},
        {L - 16, T, 0, {}},       {L, T + 44, 1, {0, 1}},       {L, T + 45, 1, {0, 2}},
        {L, T - 15, 1, {0, 0}},   {L, bottom + 14, 1, {0, 14}}, {L, bottom + 15, 0, {}},
        {L + 555, T, 1, {18, 0}}, {L + 556, T, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        // No node of the grid has these coordinates, so an untouched point can be told from a
        // found (0, 0).
        Point node{-7, -7};
        EXPECT_EQ(HouseGridNodeAt(kHouseGrid, c.x, c.y, node), c.found);
        EXPECT_EQ(node, c.found ? c.node : (Point{-7, -7})) << "a miss leaves the node as it was";
    }
}

// The note spans 100 to 180 across and 50 to 80 down from the grid origin, and the border pixels
// themselves miss: 101 and 179 hit, 100 and 180 do not.
TEST(HouseFootprints, AnnotationsHaveStrictBordersAndTheLastAddedWins) {
    List<Annotation> notes;
    Annotation a;
    a.left = 100, a.top = 50, a.width = 80, a.height = 30;
    notes.Append(a);
    EXPECT_EQ(FindHouseAnnotationAt(notes, kHouseGrid, L + 100, T + 60), 0);
    EXPECT_EQ(FindHouseAnnotationAt(notes, kHouseGrid, L + 101, T + 60), 1);
    EXPECT_EQ(FindHouseAnnotationAt(notes, kHouseGrid, L + 179, T + 79), 1);
    EXPECT_EQ(FindHouseAnnotationAt(notes, kHouseGrid, L + 180, T + 60), 0);
    EXPECT_EQ(FindHouseAnnotationAt(notes, kHouseGrid, L + 150, T + 50), 0);
    a.left = 150;
    notes.Append(a);
    // The second note spans 150 to 230, so 160 lies in both and the later one answers, while 120
    // lies in the first alone.
    EXPECT_EQ(FindHouseAnnotationAt(notes, kHouseGrid, L + 160, T + 60), 2);
    EXPECT_EQ(FindHouseAnnotationAt(notes, kHouseGrid, L + 120, T + 60), 1);
    // Adding the width to this left edge would overflow 32 bits; the note must simply be missed.
    notes[1].left = INT32_MAX;  // far off: never under a canvas pixel
    EXPECT_EQ(FindHouseAnnotationAt(notes, kHouseGrid, L + 120, T + 60), 0);
}

TEST(HouseFootprints, EmptyUnlessAnItemWireJunctionAnnotationOrArrowIsLeft) {
    Scene scene;
    // A pen drawing alone leaves the scene empty. It stays in each copy below, so the one element
    // added there is what makes the difference.
    scene.penDrawings.Append(PenDrawing{});
    EXPECT_EQ(IsHouseEmpty(scene), 1);
    for (int which = 0; which < 5; ++which) {
        Scene s = scene;
        if (which == 0) s.components.Append(Component{});
        if (which == 1) s.wires.Append(Wire{});
        if (which == 2) s.junctions.Append(Junction{});
        if (which == 3) s.annotations.Append(Annotation{});
        if (which == 4) s.arrows.Append(Arrow{});
        EXPECT_EQ(IsHouseEmpty(s), 0) << which;
    }
}

}  // namespace
