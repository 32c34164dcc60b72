/*
 * Checks how the board turns pixels into grid nodes, components and annotations, and how a
 * component's glyph code decides which terminals stand on its sides. The glyph table is checked
 * first, then the pixel searches at their exact bounds, then the terminals code by code. Pixel
 * searches go through a grid with a step of 30, while terminal lookups work in nodes alone. A
 * block is two steps wide and high, with its terminals at the middle of its sides. The searches
 * answer with an index counted from 1, and 0 means nothing was found.
 */
#include "junctions/board_geometry.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "junctions_fixture.h"
#include "model/board_kinds.h"
#include "model/scene_text.h"

namespace {

// The last two numbers count steps, not nodes: four steps give five nodes each way, the last at 10
// + 4 * 30 = 130 across and 20 + 4 * 30 = 140 down.
const GridGeometry kGrid{10, 20, 4, 4};  // nodes at x = 10, 40, .., 130 and y = 20, 50, .., 140

TEST(GlyphTable, RowsStandInCodeOrderAndServeKindsOfTheBoard) {
    const List<GlyphRow>& table = BoardGlyphTable();
    ASSERT_EQ(table.Count(), kGlyphCount);
    for (int code = 1; code <= kGlyphCount; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(table[code].code, code);
        // The table counts from 1 but a row's kinds count from 0, so this is the row's first kind,
        // and it has to be a real one.
        EXPECT_NE(table[code].kinds[0], BoardKind::Other);
        // A kind's posts: a three-post kind's glyphs carry only its three suffixes, the others
        // exactly "∧" and "∨".
        const BoardKindRow& kind = BoardKindTable()[static_cast<int>(table[code].kinds[0])];
        // The kind's row was fetched by using the kind's value as an index, which holds only while
        // that table keeps its rows in the order of the kinds.
        TextList posts = BoardTerminalSuffixes(kind.text);
        int carried = 0;
        for (Side side : kSides) {
            const std::string suffix = GlyphSuffix(code, side);
            if (suffix.empty()) continue;
            ++carried;
            EXPECT_TRUE(posts.Contains(suffix)) << suffix;
        }
        // Up to code 36 a three-post kind shows all its posts. Later codes of such kinds show two
        // of the three: code 37 has "左∧" and "右∧" but no "右∨".
        EXPECT_EQ(carried, kind.threeTerminal && code <= 36 ? 3 : 2);
    }
    // A new component's glyph belongs to its kind.
    for (const BoardKindRow& row : BoardKindTable())
        EXPECT_TRUE(GlyphServesKind(row.glyph, row.kind)) << row.text;
    EXPECT_TRUE(GlyphServesKind(46, BoardKind::DualVoltmeter));
    EXPECT_FALSE(GlyphServesKind(46, BoardKind::Lamp));
    EXPECT_FALSE(GlyphServesKind(46, BoardKind::Other));
}

TEST(GlyphTable, CodesOutsideTheTableHaveNoTerminals) {
    // Both ends are tried, just outside and far outside. The answer has to be an empty string and
    // not a null pointer, which EXPECT_STREQ tells apart.
    for (int code : {0, -1, kGlyphCount + 1, 1000})
        for (Side side : kSides) EXPECT_STREQ(GlyphSuffix(code, side), "") << code;
    EXPECT_EQ(FindGlyphRow(kGlyphCount + 1), nullptr);
    EXPECT_FALSE(GlyphServesKind(0, BoardKind::Source));
}

TEST(BoardGeometry, GridNodeAtItsBounds) {
    struct Case {
        int x, y;
        int found;
        Point node;
    };
    // Ties break differently by axis: x = 25, midway between 10 and 40, goes left, while y = 35,
    // midway between 20 and 50, goes down. Outside the nodes the reach is x from -5 to 145 and y
    // from 5 to 154, so the bottom edge ends one pixel sooner than the right one.
    const Case cases[] = {
        {25, 20, 1, {0, 0}},   {26, 20, 1, {1, 0}},  // halfway across: the left column
        {10, 34, 1, {0, 0}},   {10, 35, 1, {0, 1}},  // halfway down: the lower row
        {-5, 20, 1, {0, 0}},   {-6, 20, 0, {}},     {145, 20, 1, {4, 0}}, {146, 20, 0, {}},
        {10, 5, 1, {0, 0}},    {10, 4, 0, {}},      {10, 154, 1, {0, 4}}, {10, 155, 0, {}},
        {130, 140, 1, {4, 4}}, {70, 80, 1, {2, 2}}, {146, 155, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        // A value no case expects, so a write to the node on a miss would show.
        Point node{-7, -9};
        EXPECT_EQ(BoardGridNodeAt(kGrid, c.x, c.y, node), c.found);
        EXPECT_EQ(node, (c.found ? c.node : Point{-7, -9}));  // untouched when nothing is found
    }
}

TEST(BoardGeometry, ComponentAtItsBounds) {
    TestLists t;
    EXPECT_EQ(BoardComponentAt(t.components, kGrid, 100, 100), 0);
    t.AddComponent("电阻1", "电阻", 2, 3, 25);  // block x 70..130, y 110..170
    // The sensitive area is smaller than the block and not symmetric: it starts 2 pixels inside
    // the left and top edges and ends 3 inside the right and bottom ones, giving x 72..127 and y
    // 112..167.
    const struct {
        int x, y, index;
    } cases[] = {{72, 130, 1},  {127, 130, 1}, {71, 130, 0},  {128, 130, 0},
                 {100, 112, 1}, {100, 167, 1}, {100, 111, 0}, {100, 168, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(BoardComponentAt(t.components, kGrid, c.x, c.y), c.index) << c.x << "," << c.y;
    t.AddComponent("电阻2", "电阻", 3, 3, 0);                       // no terminals, still found
    EXPECT_EQ(BoardComponentAt(t.components, kGrid, 125, 130), 1);  // in both blocks: the earlier
    EXPECT_EQ(BoardComponentAt(t.components, kGrid, 150, 130), 2);
    // A position far outside the canvas, as a scene file may hold, is simply not under the pixel,
    // and its terminals lie on no node of the board.
    t.components[2].x = 2147483647;
    t.components[2].y = 2147483646;
    t.components[2].glyph = 29;
    EXPECT_EQ(BoardComponentAt(t.components, kGrid, 150, 130), 0);
    EXPECT_EQ(BoardTerminalAtPoint(t.components, {100, 100}), "");
    // The terminal's name depends on the glyph alone, so it is still given for a component this
    // far away. Side 1 is the right one, where code 29 carries "右∨".
    EXPECT_EQ(BoardComponentTerminals(t.components, 2)[1].name, "电阻2右∨");
}

TEST(BoardGeometry, AnnotationAtItsBounds) {
    List<Annotation> notes;
    EXPECT_EQ(BoardAnnotationAt(notes, kGrid, 120, 80), 0);
    Annotation a;
    a.left = 100, a.top = 50, a.width = 40, a.height = 20;  // box x 110..150, y 70..90
    notes.Append(a);
    // The box's edges do not count as hits: with x 110..150 the first pixel inside is 111 and the
    // last 149.
    const struct {
        int x, y, index;
    } cases[] = {{111, 80, 1}, {149, 80, 1}, {110, 80, 0}, {150, 80, 0},
                 {120, 71, 1}, {120, 89, 1}, {120, 70, 0}, {120, 90, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(BoardAnnotationAt(notes, kGrid, c.x, c.y), c.index) << c.x << "," << c.y;
    // An identical box on top: the later annotation wins, whereas overlapping components give the
    // earlier one.
    notes.Append(a);
    EXPECT_EQ(BoardAnnotationAt(notes, kGrid, 120, 80), 2);  // the one added last
    Annotation flat = a;
    flat.height = 0;
    notes = {flat};
    // With no height the top and bottom edges are both at y = 70, and as edges are excluded no
    // pixel can hit it.
    EXPECT_EQ(BoardAnnotationAt(notes, kGrid, 120, 70), 0);
}

TEST(BoardGeometry, TerminalsOfEveryCode) {
    // Expected suffixes per code, left right top bottom; "-" for none.
    constexpr int kPast = kGlyphCount + 1;
    const std::map<int, std::array<const char*, 4>> expected = {
        {1, {"∧", "∨", "-", "-"}},        {2, {"∨", "∧", "-", "-"}},        {3, {"-", "-", "∧", "∨"}},
        {4, {"-", "-", "∨", "∧"}},        {5, {"∧", "∨", "-", "-"}},        {6, {"∧", "∨", "-", "-"}},
        {7, {"-", "-", "∧", "∨"}},        {8, {"-", "-", "∧", "∨"}},        {9, {"左∧", "右∨", "右∧", "-"}},
        {10, {"左∧", "右∨", "右∧", "-"}}, {11, {"左∧", "右∨", "右∧", "-"}}, {12, {"左∧", "右∨", "-", "右∧"}},
        {13, {"左∧", "右∨", "-", "右∧"}}, {14, {"左∧", "右∨", "-", "右∧"}}, {15, {"右∧", "-", "左∧", "右∨"}},
        {16, {"右∧", "-", "左∧", "右∨"}}, {17, {"右∧", "-", "左∧", "右∨"}}, {18, {"-", "右∧", "左∧", "右∨"}},
        {19, {"-", "右∧", "左∧", "右∨"}}, {20, {"-", "右∧", "左∧", "右∨"}}, {21, {"∧", "∨", "-", "-"}},
        {22, {"-", "-", "∧", "∨"}},       {23, {"∧", "∨", "-", "-"}},       {24, {"-", "-", "∧", "∨"}},
        {25, {"∧", "∨", "-", "-"}},       {26, {"-", "-", "∧", "∨"}},       {27, {"∧", "∨", "-", "-"}},
        {28, {"-", "-", "∧", "∨"}},       {29, {"左∧", "右∨", "右∧", "-"}}, {30, {"左∧", "右∨", "-", "右∧"}},
        {31, {"右∧", "-", "左∧", "右∨"}}, {32, {"-", "右∧", "左∧", "右∨"}}, {33, {"∧", "∨", "-", "-"}},
        {34, {"∨", "∧", "-", "-"}},       {35, {"-", "-", "∧", "∨"}},       {36, {"-", "-", "∨", "∧"}},
        {37, {"左∧", "-", "右∧", "-"}},   {38, {"-", "右∨", "右∧", "-"}},   {39, {"左∧", "-", "-", "右∧"}},
        {40, {"-", "右∨", "-", "右∧"}},   {41, {"右∧", "-", "左∧", "-"}},   {42, {"右∧", "-", "-", "右∨"}},
        {43, {"-", "右∧", "左∧", "-"}},   {44, {"-", "右∧", "-", "右∨"}},   {45, {"∧", "∨", "-", "-"}},
        {46, {"-", "-", "∧", "∨"}},       {47, {"∧", "∨", "-", "-"}},       {48, {"-", "-", "∧", "∨"}},
        {0, {"-", "-", "-", "-"}},        {kPast, {"-", "-", "-", "-"}},    {-3, {"-", "-", "-", "-"}},
    };
    const Point nodes[] = {{5, 8}, {7, 8}, {6, 7}, {6, 9}};  // a block at (5, 7): left, right, top, bottom
    for (const auto& [code, suffixes] : expected) {
        SCOPED_TRACE(code);
        TestLists t;
        // The kind is left empty on purpose: the terminals have to follow from the glyph code
        // alone.
        t.AddComponent("N", "", 5, 7, code);
        const ComponentTerminals sides = BoardComponentTerminals(t.components, 1);
        for (size_t s = 0; s < 4; ++s) {
            // A side without a terminal has an entirely empty name, not the bare component name
            // "N".
            const std::string want = suffixes[s] == std::string("-") ? "" : std::string("N") + suffixes[s];
            EXPECT_EQ(sides[s].name, want) << "side " << s;
            // The node is filled in for every side, even one without a terminal, so callers have
            // to test the name before using it.
            EXPECT_EQ(sides[s].node, nodes[s]) << "side " << s;
        }
        // Every node in and around the block: the terminal found there is the side's name.
        for (int x = 3; x <= 9; ++x)
            for (int y = 5; y <= 11; ++y) {
                std::string want;
                for (size_t s = 0; s < 4; ++s)
                    if (nodes[s] == Point{x, y}) want = sides[s].name;
                EXPECT_EQ(BoardTerminalAtPoint(t.components, {x, y}), want) << x << "," << y;
            }
    }
}

// The reader checks a file's junctions against the posts the port gives: for every code, each
// side's terminal where BoardComponentTerminals puts it, and no other.
TEST(BoardGeometry, BoardPostAtPlacesEveryTerminalAsTheSymbolDoes) {
    // Runs past both ends of the table; for codes -1, 0 and kGlyphCount + 1 all sides are skipped
    // and only the refusals further down are checked.
    for (int code = -1; code <= kGlyphCount + 1; ++code) {
        SCOPED_TRACE(code);
        TestLists t;
        t.AddComponent("N", "", 5, 7, code);
        for (const TerminalSide& side : BoardComponentTerminals(t.components, 1)) {
            if (side.name.empty()) continue;
            Point node{-1, -1};
            // BoardPostAt takes the suffix without the component's name, so the single letter "N"
            // is cut off first.
            EXPECT_EQ(BoardPostAt(t.components[1], side.name.substr(1), node), 1);
            EXPECT_EQ(node, side.node);
        }
        // Suffixes no glyph carries. "∨∧" is made of two valid ones, so the whole text has to
        // match and not just its beginning.
        for (const char* suffix : {"左∨", "◇", "∨∧"}) {
            Point node;
            EXPECT_EQ(BoardPostAt(t.components[1], suffix, node), 0) << suffix;
        }
    }
}

TEST(BoardGeometry, SharedTerminalNodeNamesTheEarlierComponent) {
    TestLists t;
    EXPECT_EQ(BoardTerminalAtPoint(t.components, {7, 8}), "");
    t.AddComponent("A", "电源", 5, 7, 1);
    t.AddComponent("B", "电源", 7, 7, 1);
    // A's right post and B's left post both lie on (7, 8): 5 + 2 across for A, 7 + 0 for B. Only
    // one name is returned.
    EXPECT_EQ(BoardTerminalAtPoint(t.components, {7, 8}), "A∨");
    EXPECT_EQ(BoardTerminalAtPoint(t.components, {6, 8}), "");  // A's centre
    // After the swap B answers, so it is the order in the list that decides, not the name or the
    // side.
    std::swap(t.components[1], t.components[2]);
    EXPECT_EQ(BoardTerminalAtPoint(t.components, {7, 8}), "B∧");
}

}  // namespace
