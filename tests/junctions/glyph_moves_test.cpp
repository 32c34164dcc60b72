// The change columns of the glyph table: flips and turns, the state a code stands for, the
// double click and the start of a drag.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "junctions/glyph_table.h"

namespace {

constexpr std::array<GlyphMove, 4> kMoves = {GlyphMove::FlipLeftRight, GlyphMove::FlipUpDown,
                                             GlyphMove::TurnClockwise, GlyphMove::TurnCounterClockwise};

int LR(int c) {
    return GlyphAfterMove(c, GlyphMove::FlipLeftRight);
}
int UD(int c) {
    return GlyphAfterMove(c, GlyphMove::FlipUpDown);
}
int CW(int c) {
    return GlyphAfterMove(c, GlyphMove::TurnClockwise);
}
int CCW(int c) {
    return GlyphAfterMove(c, GlyphMove::TurnCounterClockwise);
}

// Where a side of the block goes when the picture is flipped or turned (y grows downwards).
Side Moved(Side s, GlyphMove move) {
    switch (move) {
        case GlyphMove::FlipLeftRight:
            return s == Side::Left ? Side::Right : s == Side::Right ? Side::Left : s;
        case GlyphMove::FlipUpDown:
            return s == Side::Top ? Side::Bottom : s == Side::Bottom ? Side::Top : s;
        case GlyphMove::TurnClockwise:
            return s == Side::Left    ? Side::Top
                   : s == Side::Top   ? Side::Right
                   : s == Side::Right ? Side::Bottom
                                      : Side::Left;
        case GlyphMove::TurnCounterClockwise:
            return s == Side::Top      ? Side::Left
                   : s == Side::Right  ? Side::Top
                   : s == Side::Bottom ? Side::Right
                                       : Side::Bottom;
    }
    return s;
}

// The side carrying a suffix, or none.
bool SideOf(int code, const std::string& suffix, Side& side) {
    for (Side s : kSides)
        if (suffix == GlyphSuffix(code, s)) {
            side = s;
            return true;
        }
    return false;
}

// A code a drag turns into another (a rheostat with a hidden end) is not a picture of its own
// that flips and turns; every other code is.
bool Complete(int code) {
    return GlyphAtDragStart(code) == code;
}

TEST(GlyphMoves, FlipsAndTurnsComposeAsTheMovesOfASquare) {
    for (int c = 1; c <= kGlyphCount; ++c) {
        if (!Complete(c)) continue;
        SCOPED_TRACE(c);
        EXPECT_EQ(LR(LR(c)), c);
        EXPECT_EQ(UD(UD(c)), c);
        EXPECT_EQ(CW(CW(CW(CW(c)))), c);
        EXPECT_EQ(CCW(CW(c)), c);
        EXPECT_EQ(CW(CCW(c)), c);
        EXPECT_EQ(UD(LR(c)), CW(CW(c)));
        // A move stays within the kind.
        for (GlyphMove m : kMoves)
            EXPECT_EQ(FindGlyphRow(GlyphAfterMove(c, m))->kinds, FindGlyphRow(c)->kinds);
    }
}

TEST(GlyphMoves, PostsFollowThePictureAndAClosedThrowStaysOnItsSide) {
    for (int c = 1; c <= kGlyphCount; ++c) {
        if (!Complete(c)) continue;
        for (GlyphMove m : kMoves) {
            const int n = GlyphAfterMove(c, m);
            SCOPED_TRACE(std::to_string(c) + " -> " + std::to_string(n));
            // The sides that carry a post are the moved sides.
            for (Side s : kSides)
                EXPECT_EQ(std::string(GlyphSuffix(c, s)).empty(),
                          std::string(GlyphSuffix(n, Moved(s, m))).empty());
            // Polarity and the common post go with the picture: "∧" of a source or a diode,
            // the slider "右∧" of a rheostat and the common post of a double-throw switch.
            const bool polar = (c >= 1 && c <= 4) || (c >= 33 && c <= 36);
            Side s;
            if (polar && SideOf(c, "∧", s)) {
                EXPECT_STREQ(GlyphSuffix(n, Moved(s, m)), "∧");
            }
            if (SideOf(c, "右∧", s)) {
                EXPECT_STREQ(GlyphSuffix(n, Moved(s, m)), "右∧");
            }
            // A closed double-throw switch stays closed towards the same place of the picture,
            // whichever name the post there has now; an open one stays open; a switch keeps its
            // state.
            EXPECT_EQ(StateOfGlyph(n) == 0, StateOfGlyph(c) == 0);
            if (c >= 9 && c <= 20 && StateOfGlyph(c) != 0) {
                Side closed, closedAfter;
                ASSERT_TRUE(SideOf(c, StateOfGlyph(c) == 1 ? "左∧" : "右∨", closed));
                ASSERT_TRUE(SideOf(n, StateOfGlyph(n) == 1 ? "左∧" : "右∨", closedAfter));
                EXPECT_EQ(closedAfter, Moved(closed, m));
            }
        }
    }
}

TEST(GlyphMoves, HiddenEndRheostatsMoveAsTheirFullCodesAndOutsideCodesGiveZero) {
    for (int c = 37; c <= 44; ++c) {
        const int base = 29 + (c - 37) / 2;
        EXPECT_EQ(GlyphAtDragStart(c), base) << c;
        for (GlyphMove m : kMoves) EXPECT_EQ(GlyphAfterMove(c, m), GlyphAfterMove(base, m)) << c;
    }
    for (int c = 1; c <= kGlyphCount; ++c)
        if (c < 37 || c > 44) {
            EXPECT_EQ(GlyphAtDragStart(c), c);
        }
    for (int c : {0, -1, kGlyphCount + 1, 100})
        for (GlyphMove m : kMoves) EXPECT_EQ(GlyphAfterMove(c, m), 0) << c;
    // Examples the panel's users see.
    EXPECT_EQ(CW(CW(1)), 2);
    EXPECT_EQ(CW(15), 9);
    EXPECT_EQ(CW(16), 11);
    EXPECT_EQ(LR(10), 11);
    EXPECT_EQ(CCW(45), 46);
}

TEST(GlyphMoves, StateOfEveryCode) {
    for (int c = -1; c <= 50; ++c) {
        int want = 0;
        for (int one : {6, 8, 10, 13, 16, 19, 37})
            if (c == one) want = 1;
        for (int three : {11, 14, 17, 20})
            if (c == three) want = 3;
        EXPECT_EQ(StateOfGlyph(c), want) << c;
    }
}

TEST(GlyphMoves, DoubleClickBySwitchHalfAndRheostatEnd) {
    struct Case {
        int code;
        bool right, lower;
        int freeEnd;
        int want;
    };
    const Case cases[] = {{5, false, false, 0, 6},
                          {6, true, true, 0, 5},
                          {7, false, false, 0, 8},
                          {8, false, false, 0, 7},
                          // The left half (for 15..20 the upper one) is the "左∧" side's.
                          {9, false, false, 0, 10},
                          {9, true, false, 0, 11},
                          {10, false, true, 0, 9},
                          {10, true, false, 0, 11},
                          {11, true, false, 0, 9},
                          {11, false, false, 0, 10},
                          {12, false, false, 0, 13},
                          {13, true, false, 0, 14},
                          {14, true, false, 0, 12},
                          {15, true, false, 0, 16},
                          {15, false, true, 0, 17},
                          {16, false, false, 0, 15},
                          {17, true, true, 0, 15},
                          {18, false, false, 0, 19},
                          {19, false, true, 0, 20},
                          {20, false, false, 0, 19},
                          {29, false, false, 1, 38},
                          {29, false, false, 2, 37},
                          {29, false, false, 0, 0},
                          {30, false, false, 1, 40},
                          {31, false, false, 2, 41},
                          {32, false, false, 1, 44},
                          {37, false, false, 0, 29},
                          {38, true, true, 1, 29},
                          {40, false, false, 0, 30},
                          {41, false, false, 0, 31},
                          {44, false, false, 0, 32},
                          // Nothing to operate.
                          {1, false, false, 0, 0},
                          {21, true, true, 1, 0},
                          {45, false, false, 0, 0},
                          {0, false, false, 0, 0},
                          {kGlyphCount + 1, false, false, 0, 0}};
    for (const Case& k : cases)
        EXPECT_EQ(GlyphAfterDoubleClick(k.code, k.right, k.lower, k.freeEnd), k.want)
            << k.code << " right " << k.right << " lower " << k.lower << " free " << k.freeEnd;
}

}  // namespace
