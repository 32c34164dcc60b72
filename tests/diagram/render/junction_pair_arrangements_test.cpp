// Drawings of the pair kinds whose parts meet through an element E between two junctions: the
// slider-to-slider kinds (A and B side by side in the lower row) and the crosswise kinds (A at
// the top left, B at the bottom right).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "diagram/render/arrangement.h"
#include "diagram/render/arrangement_harness.h"

namespace {

const std::vector<std::string> kSliderToSlider = {"┴", "┬", "┵", "┭", "┶", "┮", "┷", "┯", "┸", "┰"};
const std::vector<std::string> kCrosswise = {"┹", "┱", "┺", "┲", "┻", "┳", "╄", "┼", "╅", "┽"};

std::vector<double> Ones(const std::string& code) {
    return std::vector<double>(static_cast<size_t>(FindArrangement(code)->members), 1.0);
}

TEST(JunctionPairArrangements, RealPartsFillTheLayoutSizes) {
    struct Size {
        const char* code;
        double width, height;
    };
    const std::vector<Size> sizes = {
        {"┴", 3.5, 2.125}, {"┬", 4.5, 2.125}, {"┵", 4.5, 3}, {"┭", 4.5, 3}, {"┶", 5.5, 3},
        {"┮", 5.5, 2.125}, {"┷", 5.5, 3},     {"┯", 5.5, 3}, {"┸", 5.5, 3}, {"┰", 5.5, 3},
        {"┹", 3.5, 3},     {"┱", 3.5, 3},     {"┺", 4.5, 3}, {"┲", 4.5, 3}, {"┻", 3.5, 3},
        {"┳", 4.5, 3},     {"╄", 5.5, 3},     {"┼", 4.5, 3}, {"╅", 5.5, 3}, {"┽", 5.5, 3},
    };
    for (const Size& s : sizes) {
        const auto [width, height] = RealPartsFill(s.code);
        EXPECT_DOUBLE_EQ(width, s.width) << s.code;
        EXPECT_DOUBLE_EQ(height, s.height) << s.code;
    }
}

TEST(JunctionPairArrangements, AnotherSuffixDrawsTheLeadsOnly) {
    std::vector<std::string> codes = kSliderToSlider;
    codes.insert(codes.end(), kCrosswise.begin(), kCrosswise.end());
    for (const std::string& code : codes) {
        const ArrangementRecording rec = RecordArrangement(code, KindCall(code, "◎"));
        EXPECT_EQ(rec.lines.size(), 2u) << code;
        EXPECT_TRUE(rec.dots.empty() && rec.places.empty()) << code;
    }
}

// Every "∨" variant is the mirror image to the pixel, with real parts and with a wide E under a
// tall A.
TEST(JunctionPairArrangements, OtherPoleIsTheExactMirror) {
    const ArrangementImage mirror{"∨", "∧", true, false, {}};
    std::vector<std::string> codes = kSliderToSlider;
    codes.insert(codes.end(), kCrosswise.begin(), kCrosswise.end());
    for (const std::string& code : codes) {
        std::vector<double> w = Ones(code), h = Ones(code);
        w[1] = 2;
        h[0] = 2;
        for (const auto& [ws, hs] : {std::pair{Ones(code), Ones(code)}, std::pair{w, h}})
            EXPECT_EQ(JoinFaults(CompareArrangementImage(*FindArrangement(code), mirror,
                                                         KindCall(code, "∧", ws, hs),
                                                         KindCall(code, "∨", ws, hs), 0)),
                      "")
                << code;
    }
    // "┴" through "∨": B first at the left with its side swapped, A after E, E primed.
    const ArrangementRecording down = RecordArrangement("┴", KindCall("┴", "∨"));
    ASSERT_EQ(down.places.size(), 3u);
    EXPECT_EQ(down.places[0].p.member, 3);
    EXPECT_EQ(down.places[0].p.x, 24);
    EXPECT_EQ(down.places[0].p.side, "左");
    EXPECT_EQ(down.places[1].p.member, 1);
    EXPECT_EQ(down.places[1].p.x, 216);
    EXPECT_EQ(down.places[1].p.side, "右");
    EXPECT_EQ(down.places[2].p.terminal, "电阻2∨");
    EXPECT_EQ(down.places[2].p.x, 120);
}

// "┴", "┬" and "┮" keep a margin of v/8 over the upper junction, which runs along the top edge of
// E's place; the other kinds start their top row at Y.
TEST(SliderToSliderArrangements, MarginOnlyWhereTheSlidersMeetDirectly) {
    for (const std::string& code : kSliderToSlider) {
        const ArrangementRecording rec = RecordArrangement(code, KindCall(code, "∧"));
        int top = 1000;
        for (const RecordedPlace& p : rec.places) top = std::min(top, p.p.y);
        for (const RecordedLine& l : rec.lines) top = std::min({top, l.y1, l.y2});
        const bool margin = code == "┴" || code == "┬" || code == "┮";
        EXPECT_EQ(top, margin ? 7 : 0) << code;
        if (margin) {
            EXPECT_EQ(PlacementOf(rec, 2).y, 7) << code;
            EXPECT_TRUE(HasDot(rec, PlacementOf(rec, 2).x, 7)) << code;  // E's left end on the junction
        }
    }
    const ArrangementRecording rec = RecordArrangement("┴", KindCall("┴", "∧"));
    EXPECT_TRUE(HasLine(rec, 72, 7, 264, 7));
}

// Members that share a column are placed as wide as the wider of them.
TEST(JunctionPairArrangements, SharedColumnsAsWideAsTheWiderMember) {
    struct Case {
        const char* code;
        int wide;
        std::vector<int> column;
    };
    const std::vector<Case> cases = {
        {"┭", 3, {3, 4}},    {"┭", 4, {3, 4}}, {"┯", 4, {3, 4}},    {"┸", 3, {3, 4}}, {"┰", 4, {3, 4}},
        {"┰", 6, {5, 6}},    {"┰", 5, {5, 6}}, {"┱", 3, {2, 3}},    {"┱", 2, {2, 3}}, {"┲", 3, {2, 3}},
        {"┻", 4, {2, 3, 4}}, {"┳", 3, {2, 3}}, {"┼", 5, {2, 3, 5}}, {"╅", 3, {2, 3}}, {"┽", 5, {2, 3, 5}},
    };
    for (const Case& c : cases) {
        std::vector<double> w = Ones(c.code);
        w[static_cast<size_t>(c.wide - 1)] = 2;
        for (const char* suffix : {"∧", "∨"}) {
            const ArrangementRecording rec = RecordArrangement(c.code, KindCall(c.code, suffix, w));
            for (int m : c.column)
                EXPECT_DOUBLE_EQ(PlacementOf(rec, m).w, 192) << c.code << " M" << c.wide << " wide, M" << m;
        }
        EXPECT_EQ(CheckBothPoles(c.code, w), "") << c.code << " M" << c.wide << " wide";
    }
    // Every member of the lower row takes its full height: "┬" with A two units tall.
    const ArrangementRecording tall = RecordArrangement("┬", KindCall("┬", "∧", {}, {2, 1, 1, 1}));
    EXPECT_DOUBLE_EQ(PlacementOf(tall, 3).h, 112);
    EXPECT_DOUBLE_EQ(PlacementOf(tall, 4).h, 112);
}

TEST(CrosswiseArrangements, AHangsFromTheTopRowInBothVariants) {
    for (const std::string& code : kCrosswise) {
        const int n = FindArrangement(code)->members;
        for (const char* suffix : {"∧", "∨"}) {
            const ArrangementRecording rec = RecordArrangement(code, KindCall(code, suffix));
            const MemberPlacement &a = PlacementOf(rec, 1), &b = PlacementOf(rec, n);
            EXPECT_EQ(a.stub, 1) << code << suffix;
            EXPECT_EQ(b.stub, -1) << code << suffix;  // not handed on: drawn up
            EXPECT_EQ(a.y, 0) << code << suffix;
            EXPECT_GT(b.y, a.y) << code << suffix;
            if (std::string(suffix) == "∨")
                EXPECT_GT(a.x, b.x) << code << ": A at the top right";
            else
                EXPECT_LT(a.x, b.x) << code;
        }
    }
}

// "┳": both junction dots on the middle row's middle, one on A's stub line, one on the J2 line
// at the right edge of the shared column.
TEST(CrosswiseArrangements, BothDotsOnTheMiddleRow) {
    const std::vector<double> w = {1, 1, 1, 2, 1};  // SB two units wide
    const ArrangementRecording up = RecordArrangement("┳", KindCall("┳", "∧", w));
    EXPECT_TRUE(HasLine(up, 72, 56, 72, 140));
    EXPECT_TRUE(HasLine(up, 216, 28, 216, 84));
    EXPECT_TRUE(HasDot(up, 72, 84));
    EXPECT_TRUE(HasDot(up, 216, 84));
    const ArrangementRecording down = RecordArrangement("┳", KindCall("┳", "∨", w));
    EXPECT_TRUE(HasLine(down, 456, 56, 456, 140));
    EXPECT_TRUE(HasLine(down, 312, 28, 312, 84));
    EXPECT_TRUE(HasDot(down, 456, 84));
    EXPECT_TRUE(HasDot(down, 312, 84));
    EXPECT_EQ(down.dots.size(), 2u);
}

}  // namespace
