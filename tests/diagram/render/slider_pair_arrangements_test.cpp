// Drawings of the pair kinds fed at a slider: the slider-fed kinds with rails, the kinds whose
// "∧" lead is A's slider (with and without an element on B's slider) and the slider-fed bridges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagram/render/arrangement.h"
#include "diagram/render/arrangement_harness.h"

namespace {

const std::vector<std::string> kCodes = {"┗", "┏", "┘", "┐", "┙", "┑", "┛", "┓", "┤", "├", "┥", "┝",
                                         "┞", "┧", "┨", "┡", "┦", "┟", "┠", "┩", "┪", "┢", "┫", "┣"};

// The "∨" drawing against the exact mirror image of the "∧" drawing.
std::string MirrorFaults(const std::string& code, const std::vector<double>& w = {},
                         const std::vector<double>& h = {}) {
    const ArrangementImage mirror{"∨", "∧", true, false, {}};
    return JoinFaults(CompareArrangementImage(*FindArrangement(code), mirror, KindCall(code, "∧", w, h),
                                              KindCall(code, "∨", w, h), 0));
}

// The members as placed, primed where drawn through their opposite terminal.
std::string Order(const ArrangementRecording& rec) {
    std::string s;
    for (const RecordedPlace& p : rec.places) {
        const std::string& t = p.p.terminal;
        const bool primed = t.size() >= 3 && t.compare(t.size() - 3, 3, "∨") == 0;
        s += (s.empty() ? "M" : ", M") + std::to_string(p.p.member) + (primed ? "′" : "");
    }
    return s;
}

TEST(SliderFedPairArrangements, RealPartsFillTheLayoutSizes) {
    struct Size {
        const char* code;
        double width, height;
    };
    const std::vector<Size> sizes = {
        {"┗", 4.5, 4},      {"┏", 4.5, 3.125},  {"┘", 4.5, 4},      {"┐", 2, 3.25},     {"┙", 3, 3.25},
        {"┑", 4, 3.25},     {"┛", 4, 3.25},     {"┓", 4, 3.25},     {"┤", 2.75, 3.125}, {"├", 3.75, 3.125},
        {"┥", 3.75, 3.125}, {"┝", 2.75, 3.125}, {"┞", 4.75, 3.125}, {"┧", 3.75, 3.125}, {"┨", 3.75, 3.125},
        {"┡", 4.75, 3.125}, {"┦", 3.75, 3.125}, {"┟", 4.75, 3.125}, {"┠", 4.75, 3.125}, {"┩", 3.75, 3.125},
        {"┪", 5.75, 3.125}, {"┢", 4.75, 3.125}, {"┫", 4.75, 3.125}, {"┣", 5.75, 3.125},
    };
    ASSERT_EQ(sizes.size(), kCodes.size());
    for (const Size& s : sizes) {
        const auto [width, height] = RealPartsFill(s.code);
        EXPECT_DOUBLE_EQ(width, s.width) << s.code;
        EXPECT_DOUBLE_EQ(height, s.height) << s.code;
    }
    // An element of width 3 between the nodes widens the main column of "┤".
    double width = 0, height = 0;
    FindArrangement("┤")->Fill({1, 3, 1}, {1, 1, 1}, width, height);
    EXPECT_DOUBLE_EQ(width, 4.75);
}

TEST(SliderFedPairArrangements, AnotherSuffixDrawsTheLeadsOnly) {
    for (const std::string& code : kCodes) {
        const ArrangementCall call = KindCall(code, "◎");
        const ArrangementRecording rec = RecordArrangement(code, call);
        ASSERT_EQ(rec.lines.size(), 2u) << code;
        const int mid = static_cast<int>(call.h / 2), right = static_cast<int>(call.w);
        EXPECT_TRUE(HasLine(rec, 0, mid, 24, mid)) << code;
        EXPECT_TRUE(HasLine(rec, right, mid, right - 24, mid)) << code;
        EXPECT_TRUE(rec.dots.empty() && rec.places.empty()) << code;
    }
}

// Where the two parts' row middles lie against the lead height decides the right rail of "┗" and
// "┘" and its dot (the left rail through "∨").
TEST(SliderFedPairArrangements, RightRailJoinsTheRowMiddlesAndTheLeads) {
    struct Case {
        const char* what;
        std::vector<double> h;  // of "┗"; "┘" takes M7's height 1 after them
        int from, to, dot;
    };
    const std::vector<Case> cases = {
        {"both middles apart from the leads", {1, 1, 1, 1, 1, 1}, 84, 140, 112},
        {"A's middle at the leads' height", {1, 1, 2, 1, 1, 1}, 140, 196, 140},
        {"A's middle below the leads", {1, 1, 3, 1, 1, 1}, 168, 252, 196},
        {"B's middle above the leads", {1, 1, 1, 1, 3, 1}, 84, 168, 140},
    };
    for (const std::string code : {"┗", "┘"})
        for (const Case& c : cases) {
            std::vector<double> h = c.h;
            if (code == "┘") h.push_back(1);
            const ArrangementCall up = KindCall(code, "∧", {}, h);
            const int mid = static_cast<int>(up.h / 2);
            const ArrangementRecording a = RecordArrangement(code, up);
            EXPECT_TRUE(HasLine(a, 408, c.from, 408, c.to)) << code << ", " << c.what;
            EXPECT_TRUE(HasDot(a, 408, c.dot)) << code << ", " << c.what;
            EXPECT_TRUE(HasDot(a, 24, mid)) << code << ", " << c.what;
            EXPECT_EQ(a.dots.size(), 2u) << code << ", " << c.what;
            const ArrangementRecording b = RecordArrangement(code, KindCall(code, "∨", {}, h));
            EXPECT_TRUE(HasLine(b, 24, c.from, 24, c.to)) << code << ", " << c.what << ", through ∨";
            EXPECT_TRUE(HasDot(b, 24, c.dot)) << code << ", " << c.what << ", through ∨";
            EXPECT_TRUE(HasDot(b, 408, mid)) << code << ", " << c.what << ", through ∨";
            EXPECT_EQ(CheckBothPoles(code, {}, h), "") << code << ", " << c.what;
        }
    // "┏": B's middle always lies below the leads; only A's is looked at.
    const ArrangementRecording low = RecordArrangement("┏", KindCall("┏", "∧"));
    EXPECT_TRUE(HasLine(low, 408, 84, 408, 140));
    EXPECT_TRUE(HasDot(low, 408, 87));
    const ArrangementRecording high = RecordArrangement("┏", KindCall("┏", "∧", {}, {1, 1, 2, 1, 1, 1}));
    EXPECT_TRUE(HasLine(high, 408, 115, 408, 196));
    EXPECT_TRUE(HasDot(high, 408, 140));
    EXPECT_EQ(CheckBothPoles("┏", {}, {1, 1, 2, 1, 1, 1}), "");
}

// Through "∨" the parallel kinds keep every member where "∧" puts it, unprimed and with its own
// side text; only the leads turn, the left one down to the bottom wire, the right one up.
TEST(SliderFedPairArrangements, ParallelKindsKeepTheirMembersThroughTheOtherPole) {
    for (const std::string code : {"┐", "┙", "┑", "┛", "┓"}) {
        const int n = FindArrangement(code)->members;
        std::vector<double> w(static_cast<size_t>(n), 1.0), h(static_cast<size_t>(n), 1.0);
        w[1] = 2;  // M2 wider than B
        h[0] = 2;  // A taller than its row's elements
        const ArrangementCall up = KindCall(code, "∧", w, h), down = KindCall(code, "∨", w, h);
        const ArrangementRecording a = RecordArrangement(code, up), b = RecordArrangement(code, down);
        ASSERT_EQ(a.places.size(), b.places.size()) << code;
        for (size_t i = 0; i < a.places.size(); ++i) {
            const MemberPlacement &p = a.places[i].p, &q = b.places[i].p;
            EXPECT_EQ(q.member, p.member) << code;
            EXPECT_EQ(q.terminal, p.terminal) << code;
            EXPECT_EQ(q.x, p.x) << code;
            EXPECT_EQ(q.y, p.y) << code;
            EXPECT_DOUBLE_EQ(q.w, p.w) << code;
            EXPECT_EQ(q.side, p.side) << code;
            EXPECT_EQ(q.stub, p.stub) << code;
        }
        EXPECT_EQ(PlacementOf(b, n).stub, 1) << code;
        const int right = static_cast<int>(up.w) - 24, mid = static_cast<int>(up.h / 2),
                  bottom = static_cast<int>(up.h - 7);
        const int xc = PlacementOf(a, 1).x + static_cast<int>(PlacementOf(a, 1).w / 2);
        EXPECT_TRUE(HasLine(a, 24, 7, 24, mid)) << code;
        EXPECT_TRUE(HasLine(a, 24, 7, xc, 7)) << code;
        EXPECT_TRUE(HasLine(a, right, bottom, xc, bottom)) << code;
        EXPECT_TRUE(HasLine(b, 24, bottom, 24, mid)) << code;
        EXPECT_TRUE(HasLine(b, right, 7, right, mid)) << code;
        EXPECT_TRUE(HasLine(b, right, 7, xc, 7)) << code;
        EXPECT_TRUE(HasLine(b, 24, bottom, xc, bottom)) << code;
        EXPECT_EQ(b.lines.size(), a.lines.size()) << code;
        EXPECT_EQ(CheckBothPoles(code, w, h), "") << code;
    }
}

// A row of A and its elements narrower than the main column: through "∧" it stays at the left
// rail and its top-row wire spans the gap to the right node; through "∨" it stands against the
// right node, in mirrored order, and a gap wire closes it to the left node at X + W − u/2.
TEST(SliderLeadPairArrangements, NarrowFirstRowInBothVariants) {
    const std::vector<double> w = {1, 3, 1, 1};  // "├": M2 three units under a row of two
    const ArrangementRecording up = RecordArrangement("├", KindCall("├", "∧", w));
    EXPECT_EQ(PlacementOf(up, 3).x, 48);
    EXPECT_EQ(PlacementOf(up, 1).x, 144);
    EXPECT_TRUE(HasLine(up, 240, 35, 384, 35));  // to the right node at B's centre
    const ArrangementRecording down = RecordArrangement("├", KindCall("├", "∨", w));
    EXPECT_EQ(PlacementOf(down, 1).x, 120);  // the mirror would put it at 216
    EXPECT_EQ(PlacementOf(down, 1).side, "右");
    EXPECT_EQ(PlacementOf(down, 3).x, 216);
    EXPECT_EQ(PlacementOf(down, 3).terminal, "电阻3∨");
    EXPECT_TRUE(HasLine(down, 72, 35, 120, 35));   // from the right node
    EXPECT_TRUE(HasLine(down, 312, 35, 408, 35));  // the gap wire
    EXPECT_TRUE(HasLine(down, 432, 7, 168, 7));    // the top wire to A's centre

    // With an element on B's slider the row starts at the right node itself.
    const ArrangementRecording slider = RecordArrangement("┟", KindCall("┟", "∧", {1, 3, 1, 1, 1}));
    EXPECT_TRUE(HasLine(slider, 240, 35, 336, 35));
    const ArrangementRecording sliderDown = RecordArrangement("┟", KindCall("┟", "∨", {1, 3, 1, 1, 1}));
    EXPECT_EQ(PlacementOf(sliderDown, 1).x, 216);
    EXPECT_TRUE(HasLine(sliderDown, 408, 35, 504, 35));

    struct Case {
        const char* what;
        const char* code;
        std::vector<double> w;
        int gapFrom, gapTo;  // the gap wire through "∨", at y 35
    };
    const std::vector<Case> cases = {
        {"├, M2 wide", "├", {1, 3, 1, 1}, 312, 408},
        {"┥, M2 wide", "┥", {1, 3, 1, 1}, 312, 408},
        {"┞, M2 wide", "┞", {1, 4, 1, 1, 1}, 408, 504},
        {"┧, M2 wide", "┧", {1, 3, 1, 1, 1}, 312, 408},
        {"┧, the element before B wide", "┧", {1, 1, 1, 3, 1}, 312, 408},
        {"┨, the element before B wide", "┨", {1, 1, 1, 3, 1}, 312, 408},
        {"┡, the element before B wide", "┡", {1, 1, 1, 1, 4, 1}, 408, 504},
        {"┟, M2 wide", "┟", {1, 3, 1, 1, 1}, 408, 504},
        {"┠, M2 wide", "┠", {1, 3, 1, 1, 1}, 408, 504},
        {"┪, M2 wide", "┪", {1, 4, 1, 1, 1, 1}, 504, 600},
        {"┢, the element before B wide", "┢", {1, 1, 1, 3, 1, 1}, 408, 504},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(
            HasLine(RecordArrangement(c.code, KindCall(c.code, "∨", c.w)), c.gapFrom, 35, c.gapTo, 35))
            << c.what;
        EXPECT_EQ(CheckBothPoles(c.code, c.w), "") << c.what;
        EXPECT_NE(MirrorFaults(c.code, c.w), "") << c.what;
    }
}

// A first row at least as wide as the main column: no gap wire, and "∨" is the exact mirror.
TEST(SliderLeadPairArrangements, WideFirstRowMirrorsExactly) {
    for (const std::string& code : kCodes) {
        if (code == "┗" || code == "┏" || code == "┘" || code == "┐" || code == "┙" || code == "┑" ||
            code == "┛" || code == "┓")
            continue;
        const int n = FindArrangement(code)->members;
        std::vector<double> wideA(static_cast<size_t>(n), 1.0);
        wideA[0] = 2.5;
        EXPECT_EQ(MirrorFaults(code), "") << code;
        EXPECT_EQ(MirrorFaults(code, wideA), "") << code << ", A wide";
        EXPECT_EQ(RecordArrangement(code, KindCall(code, "∨", wideA)).lines.size(),
                  RecordArrangement(code, KindCall(code, "∧", wideA)).lines.size())
            << code;
    }
    // Within the tolerance the row counts as filling the column: 2 against 2 + 1e-10 units.
    const size_t exact = RecordArrangement("┟", KindCall("┟", "∨", {1, 2, 1, 1, 1})).lines.size();
    EXPECT_EQ(RecordArrangement("┟", KindCall("┟", "∨", {1, 2 + 1e-10, 1, 1, 1})).lines.size(), exact);
    EXPECT_EQ(RecordArrangement("┟", KindCall("┟", "∨", {1, 2.5, 1, 1, 1})).lines.size(), exact + 1);
}

TEST(SliderLeadPairArrangements, SecondSliderElementsNodeDotThroughEitherPole) {
    // "┩": the right node is the vertical at the main column's right edge; through "∨" its dot
    // is at X + u/4 + b + q.
    const ArrangementRecording up = RecordArrangement("┩", KindCall("┩", "∧"));
    EXPECT_TRUE(HasLine(up, 144, 35, 144, 91));
    EXPECT_TRUE(HasDot(up, 144, 91));
    EXPECT_TRUE(HasDot(up, 48, 91));
    const ArrangementRecording down = RecordArrangement("┩", KindCall("┩", "∨"));
    EXPECT_TRUE(HasLine(down, 216, 35, 216, 91));
    EXPECT_TRUE(HasDot(down, 216, 91));
    EXPECT_TRUE(HasDot(down, 312, 91));
    EXPECT_EQ(down.dots.size(), 2u);
}

TEST(SliderFedBridgeArrangements, FillingWireOnlyUnderANarrowTopRow) {
    // "┫" with real parts: A and M3 fill the left column; "∨" is the exact mirror.
    const ArrangementRecording plain = RecordArrangement("┫", KindCall("┫", "∧"));
    EXPECT_EQ(plain.lines.size(), 10u);  // two leads and eight wires, no filling wire
    EXPECT_EQ(MirrorFaults("┫"), "");
    EXPECT_EQ(MirrorFaults("┣"), "");

    // E three units wide: the filling wire joins M3's right end to the N2 line; through "∨" the
    // top row starts at the N2 line and A's right end is joined to the N1 rail.
    const std::vector<double> w = {1, 3, 1, 1, 1, 1};
    const ArrangementRecording up = RecordArrangement("┫", KindCall("┫", "∧", w));
    EXPECT_TRUE(HasLine(up, 240, 35, 336, 35));
    EXPECT_EQ(up.lines.size(), 11u);
    const ArrangementRecording down = RecordArrangement("┫", KindCall("┫", "∨", w));
    EXPECT_EQ(PlacementOf(down, 3).x, 216);
    EXPECT_EQ(PlacementOf(down, 1).x, 312);
    EXPECT_TRUE(HasLine(down, 408, 35, 504, 35));
    EXPECT_TRUE(HasLine(down, 528, 7, 360, 7));  // the top wire to A's centre
    EXPECT_NE(MirrorFaults("┫", w), "");
    EXPECT_EQ(CheckBothPoles("┫", w), "");
    // The bottom rows keep the mirror: M4 and E are C wide at the N2 line.
    EXPECT_EQ(PlacementOf(down, 4).x, 216);
    EXPECT_DOUBLE_EQ(PlacementOf(down, 4).w, 288);
    EXPECT_DOUBLE_EQ(PlacementOf(down, 2).w, 288);

    const std::vector<double> wide = {1, 4, 1, 1, 1, 1, 1};
    EXPECT_TRUE(HasLine(RecordArrangement("┣", KindCall("┣", "∧", wide)), 336, 35, 432, 35));
    EXPECT_TRUE(HasLine(RecordArrangement("┣", KindCall("┣", "∨", wide)), 504, 35, 600, 35));
    EXPECT_EQ(CheckBothPoles("┣", wide), "");
    EXPECT_EQ(CheckBothPoles("┣", {1, 1, 1, 1, 4, 1, 1}), "");
}

TEST(SliderFedBridgeArrangements, LeadWireEndsAboveAsCentre) {
    struct Case {
        const char* code;
        std::vector<double> w;
        int end;
    };
    for (const Case& c : {Case{"┫", {}, 96}, Case{"┫", {2, 1, 1, 1, 1, 1}, 144}, Case{"┣", {}, 192},
                          Case{"┣", {1, 1, 2, 1, 1, 1, 1}, 288}}) {
        const ArrangementRecording rec = RecordArrangement(c.code, KindCall(c.code, "∧", c.w));
        EXPECT_TRUE(HasLine(rec, 24, 7, c.end, 7)) << c.code << " to " << c.end;
        const MemberPlacement& a = PlacementOf(rec, 1);
        EXPECT_EQ(a.x + static_cast<int>(a.w / 2), c.end) << c.code;
        EXPECT_EQ(a.y, 7) << c.code;
    }
}

// The "∨" variants place their members in the order that decides which part carries the number
// of a free circuit, also where the first row is written anew.
TEST(SliderFedPairArrangements, OtherPolePlacementOrder) {
    struct Case {
        const char* code;
        const char* order;
    };
    const std::vector<Case> cases = {
        {"┗", "M4′, M1, M6, M2′, M3′, M5′"}, {"┐", "M1, M2, M3"},
        {"┓", "M3, M1, M4, M2, M5, M7, M6"}, {"├", "M4, M1, M3′, M2′"},
        {"┨", "M5, M4′, M3′, M1, M2′"},      {"┡", "M6, M5′, M4′, M1, M3′, M2′"},
        {"┩", "M5, M3′, M4′, M1, M2′"},      {"┢", "M6, M4′, M5′, M1, M3′, M2′"},
        {"┫", "M6, M4′, M5′, M3′, M1, M2′"},
    };
    for (const Case& c : cases) {
        const int n = FindArrangement(c.code)->members;
        std::vector<double> w(static_cast<size_t>(n), 1.0);
        w[1] = 4;  // a narrow first row, where one is written anew
        EXPECT_EQ(Order(RecordArrangement(c.code, KindCall(c.code, "∨", w))), c.order) << c.code;
    }
}

}  // namespace
