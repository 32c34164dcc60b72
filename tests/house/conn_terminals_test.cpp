/*
 * Checks the household's terminal table against a second, hand-written list of tick positions, so
 * a slip in either shows up as a mismatch. The first test walks every glyph code and compares its
 * terminals with the footprint, the ticks, the probe stubs and the suffixes of its kind. The other
 * two place items in test lists and check that the glyph and the item's corner give the right
 * names and nodes, and that looking up one post by suffix agrees with listing them all. The
 * helpers before the tests are pure geometry and share no state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "conn_fixture.h"
#include "house/house_footprints.h"
#include "house/house_terminals.h"
#include "model/scene_text.h"

namespace {

// The terminal ticks the drawing puts on an item, pixels from its corner: a horizontal tick runs
// from (x, y) to (x + 2, y), a vertical one from (x, y) to (x, y + 2).
struct Tick {
    int x, y;
    bool horizontal;
};
List<Tick> TicksOfCode(int code) {
    // The four ticks of a two-by-two-cell item, one per side. With 30-pixel cells, l covers x -1
    // to 1 at y 30, which takes in node (0, 1) at pixel (0, 30), and r covers x 58 to 60, which
    // takes in node (2, 1) at (60, 30).
    const Tick l{-1, 30, true}, r{58, 30, true}, t{30, -1, false}, b{30, 58, false};
    switch (code) {
        case 1:
            return {{88, 30, true}, {88, 60, true}};
        case 2:
            return {{88, 30, true}, {88, 60, true}, {88, 90, true}};
        case 3:
        case 37:
            return {{30, 178, false}, {60, 178, false}, {90, 178, false}, {120, 178, false}};
        case 25:
        case 26:
        case 29:
        case 30:
            return {{-1, 30, true}, {88, 30, true}, {-1, 60, true}, {88, 60, true}};
        case 27:
        case 28:
        case 31:
        case 32:
            return {{30, -1, false}, {60, -1, false}, {30, 88, false}, {60, 88, false}};
        case 5:
        case 6:
        case 21:
        case 22:
        case 33:
        case 35:
            return {l, r};
        case 4:
            return {t};
        case 7:
        case 8:
        case 23:
        case 24:
        case 36:
            return {t, b};
        case 9:
        case 10:
        case 11:
        case 34:
            return {r, l, t};
        case 12:
        case 13:
        case 14:
            return {l, r, b};
        case 15:
        case 16:
        case 17:
            return {t, b, l};
        case 18:
        case 19:
        case 20:
            return {t, b, r};
        default:
            // A code without a case gets no ticks, so any terminal the table gives it fails the
            // test.
            return {};
    }
}

// Both ends count, so a tick holds three pixels.
bool OnTick(const Tick& k, int x, int y) {
    return k.horizontal ? y == k.y && k.x <= x && x <= k.x + 2 : x == k.x && k.y <= y && y <= k.y + 2;
}

// Projects the point onto the stub and clamps to its ends, so a point beyond an end is measured to
// that end. The stub's ends must differ, since its squared length is the divisor.
double DistanceToStub(const ProbeStub& s, double x, double y) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double along = std::clamp(((x - s.x1) * dx + (y - s.y1) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (s.x1 + along * dx), y - (s.y1 + along * dy));
}

// The pixels a one-pixel-wide line along the stub covers.
std::set<std::pair<int, int>> PixelsOf(const ProbeStub& s) {
    std::set<std::pair<int, int>> pixels;
    // The box around both ends bounds the search. For a level or upright stub it is one pixel wide
    // and every pixel in it counts: (0, 30) to (3, 30) gives four.
    for (int x = std::min(s.x1, s.x2); x <= std::max(s.x1, s.x2); ++x)
        for (int y = std::min(s.y1, s.y2); y <= std::max(s.y1, s.y2); ++y)
            if (DistanceToStub(s, x, y) <= 0.5) pixels.insert({x, y});
    return pixels;
}

// The neighbouring node in the inward direction; y grows downwards.
Point Step(Point p, Inward inward) {
    switch (inward) {
        case Inward::Left:
            return {p.x - 1, p.y};
        case Inward::Right:
            return {p.x + 1, p.y};
        case Inward::Up:
            return {p.x, p.y - 1};
        case Inward::Down:
            return {p.x, p.y + 1};
    }
    return p;
}

TEST(HouseTerminalTable, EveryCodesTerminalsSitOnItsEdgeAndTicksAndPointIntoIt) {
    ASSERT_EQ(HouseGlyphTable().Count(), kHouseGlyphCount);
    for (int code = 1; code <= kHouseGlyphCount; ++code) {
        SCOPED_TRACE(testing::Message() << "code " << code);
        const HouseGlyphRow* row = FindHouseGlyphRow(code);
        // Stops here on a missing row, because the lines below dereference it.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->code, code);
        const HouseFootprint f = HouseFootprintOf(HouseKindOf(KindOfCode(code)));
        const List<Tick> ticks = TicksOfCode(code);
        std::set<std::string> suffixes;
        std::set<std::pair<int, int>> nodes;
        for (const TerminalSpot& s : *row->places) {
            // An empty suffix marks a slot the glyph doesn't use.
            if (*s.suffix == '\0') continue;
            SCOPED_TRACE(s.suffix);
            EXPECT_TRUE(suffixes.insert(s.suffix).second) << "suffix twice";
            EXPECT_TRUE(nodes.insert({s.dx, s.dy}).second) << "two terminals on one node";
            const bool onVertical = (s.dx == 0 || s.dx == f.columns) && 0 <= s.dy && s.dy <= f.rows;
            const bool onHorizontal = (s.dy == 0 || s.dy == f.rows) && 0 <= s.dx && s.dx <= f.columns;
            EXPECT_TRUE(onVertical || onHorizontal) << "off the footprint's edge";
            const Point in = Step({s.dx, s.dy}, s.inward);
            // The strict bounds also refuse a terminal on a corner: from (0, 0) a step right gives
            // (1, 0), still on the edge.
            EXPECT_TRUE(0 < in.x && in.x < f.columns && 0 < in.y && in.y < f.rows) << "inward leads out";
            const int px = kGridCell * s.dx, py = kGridCell * s.dy;
            EXPECT_EQ(
                std::count_if(ticks.begin(), ticks.end(), [&](const Tick& k) { return OnTick(k, px, py); }),
                1)
                << "the node's pixel is on no tick, or on two";
            // The suffix is wrapped in a string so that the text is compared, not a pointer. A
            // stub may end up to one pixel from the node.
            const bool probed = std::any_of(row->stubs.begin(), row->stubs.end(), [&](const ProbeStub& st) {
                return st.suffix == std::string(s.suffix) && DistanceToStub(st, px, py) <= 1.0;
            });
            EXPECT_TRUE(probed) << "no stub of the suffix at the node";
        }
        // Different nodes lie a whole cell apart, too far to share a tick, so equal counts mean
        // that no tick is left without a terminal.
        EXPECT_EQ(static_cast<int>(suffixes.size()), ticks.Count()) << "a tick for each terminal";
        // Detaching removes the kind's suffixes: they must be the ones attaching adds.
        const TextList kindSuffixes = HouseTerminalSuffixes(KindOfCode(code));
        EXPECT_EQ(suffixes, std::set<std::string>(kindSuffixes.begin(), kindSuffixes.end()));

        // Gathered over all stubs of the code, so that no pixel belongs to two terminals, not even
        // where stubs touch.
        std::set<std::pair<int, int>> covered;
        for (const ProbeStub& st : row->stubs) {
            EXPECT_TRUE(suffixes.count(st.suffix)) << st.suffix << ": a stub without its terminal";
            for (const auto& p : PixelsOf(st))
                EXPECT_TRUE(covered.insert(p).second)
                    << "two stubs share (" << p.first << ", " << p.second << ")";
        }
    }
    // Codes run from 1 to the count; the neighbours at both ends have no row.
    EXPECT_EQ(FindHouseGlyphRow(0), nullptr);
    EXPECT_EQ(FindHouseGlyphRow(kHouseGlyphCount + 1), nullptr);
}

TEST(HouseTerminalTable, TerminalsOfAnItemByItsGlyph) {
    TestLists t;
    const int meter = t.AddComponent("电能表1", "电能表", 0, 0, 3);
    const TerminalPlaces places = HouseComponentTerminals(t.components, meter);
    const struct {
        const char* name;
        Point node;
    } expected[] = {
        {"电能表1入∧", {1, 6}}, {"电能表1入∨", {3, 6}}, {"电能表1出∧", {2, 6}}, {"电能表1出∨", {4, 6}}};
    // The slots go by suffix, not from left to right: the second is at column 3 and the third at
    // column 2.
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(places[k].name, expected[k].name);
        EXPECT_EQ(places[k].node, expected[k].node);
        EXPECT_EQ(places[k].inward, Inward::Up);
    }
    // The electronic face has the same posts.
    t.components[meter].glyph = 37;
    EXPECT_EQ(HouseComponentTerminals(t.components, meter), places);

    const int earth = t.AddComponent("接地1", "接地", 5, 7, 4);
    const TerminalPlaces e = HouseComponentTerminals(t.components, earth);
    // The single terminal sits in the third slot and the others stay empty. Its node is the item's
    // corner (5, 7) plus the offset (1, 0).
    EXPECT_TRUE(e[0].name.empty() && e[1].name.empty() && e[3].name.empty());
    EXPECT_EQ(e[2].name, "接地1⊥");
    EXPECT_EQ(e[2].node, (Point{6, 7}));

    for (int code : {0, 38, -3}) {
        t.components[earth].glyph = code;
        for (const TerminalPlace& p : HouseComponentTerminals(t.components, earth))
            EXPECT_TRUE(p.name.empty());
    }
}

// The reader checks a file's junctions against the posts the port gives: for every code, each
// terminal where HouseComponentTerminals puts it, and no other.
TEST(HouseTerminalTable, HousePostAtPlacesEveryTerminalAsTheItemDoes) {
    // The range runs past both ends of the table; codes without named terminals skip the inner
    // checks and meet only the last one.
    for (int code = -1; code <= 38; ++code) {
        SCOPED_TRACE(code);
        TestLists t;
        t.AddComponent("N", "", 5, 7, code);
        for (const TerminalPlace& place : HouseComponentTerminals(t.components, 1)) {
            if (place.name.empty()) continue;
            Point node{-1, -1};
            // The item's name is one character, so dropping the first character leaves the bare
            // suffix.
            EXPECT_EQ(HousePostAt(t.components[1], place.name.substr(1), node), 1);
            EXPECT_EQ(node, place.node);
        }
        // A suffix that no code is expected to have must be refused for every code.
        Point node;
        EXPECT_EQ(HousePostAt(t.components[1], "左∨", node), 0);
    }
}

}  // namespace
