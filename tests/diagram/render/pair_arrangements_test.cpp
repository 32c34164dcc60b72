// Drawings of the three-terminal pair kinds: the Greek kinds, the slider-joined kinds а to л, the
// slider-to-end kinds м to я and the staggered kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "diagram/render/arrangement.h"
#include "diagram/render/arrangement_harness.h"

namespace {

const std::vector<std::string> kGreek = {"θ", "μ", "ν", "σ", "ι", "ξ", "τ",
                                         "η", "λ", "ρ", "κ", "π", "ο", "υ"};

// The Greek kinds, then а to л, м to я and the staggered kinds.
std::vector<std::string> PairCodes() {
    std::vector<std::string> codes = kGreek;
    for (const char* c :
         {"а", "б", "в", "г", "д", "е", "ё", "ж", "з", "и", "й", "к", "л", "м", "н",  "о", "п",  "р",  "с",
          "т", "у", "ф", "х", "ц", "ч", "ш", "щ", "ъ", "ы", "ь", "э", "ю", "я", "ㄅ", "ˋ", "ㄉ", "ㄞ", "ˊ"})
        codes.push_back(c);
    return codes;
}

// A call at (0, 0) with u = 96 and v = 56, members 1 x 1 unless sizes are given.
ArrangementCall Call(const std::string& code, const std::string& suffix, std::vector<double> w = {},
                     std::vector<double> h = {}) {
    return MakeArrangementCall(*FindArrangement(code), w, h, suffix, 0, "左", 0, 0);
}

ArrangementRecording Drawn(const std::string& code, const ArrangementCall& call) {
    ArrangementRecording rec;
    FindArrangement(code)->Draw(call, rec);
    return rec;
}

const MemberPlacement& Placed(const ArrangementRecording& rec, int member) {
    static const MemberPlacement none;
    for (const RecordedPlace& p : rec.places)
        if (p.p.member == member) return p.p;
    ADD_FAILURE() << "M" << member << " is not placed";
    return none;
}

std::string Joined(const std::vector<std::string>& faults) {
    std::string s;
    for (const std::string& f : faults) s += f + "\n";
    return s;
}

// The checks of the harness on both variants of one set of member sizes.
std::string BothVariants(const std::string& code, const std::vector<double>& w,
                         const std::vector<double>& h = {}) {
    return Joined(CheckArrangementCall(*FindArrangement(code), Call(code, "∧", w, h))) +
           Joined(CheckArrangementCall(*FindArrangement(code), Call(code, "∨", w, h)));
}

TEST(PairArrangements, RealPartsFillTheLayoutSizes) {
    struct Size {
        const char* code;
        double width, height;
    };
    const std::vector<Size> sizes = {
        {"θ", 2, 1.125},    {"μ", 3, 1.125},    {"ν", 3.5, 2},      {"σ", 3.5, 2},      {"ι", 2.5, 2},
        {"ξ", 3.5, 2},      {"τ", 3.5, 2},      {"η", 3, 1.25},     {"λ", 4, 2.125},    {"ρ", 4, 2.125},
        {"κ", 2.75, 2.125}, {"π", 3.75, 2.125}, {"ο", 3.75, 2.125}, {"υ", 3.75, 2.125}, {"а", 2.5, 2},
        {"б", 3.5, 2},      {"в", 2.5, 2},      {"г", 3.5, 2},      {"д", 3.5, 2},      {"е", 3.5, 2},
        {"ё", 3.5, 3},      {"ж", 4.5, 3},      {"з", 4.5, 3},      {"и", 4.5, 3},      {"й", 5.5, 3},
        {"к", 4.5, 3},      {"л", 5.5, 3},      {"м", 2.5, 2.125},  {"н", 3.5, 2.125},  {"о", 2.5, 2.125},
        {"п", 2.5, 3},      {"р", 3.5, 2.125},  {"с", 3.5, 2.125},  {"т", 3.5, 3},      {"у", 4.5, 2.125},
        {"ф", 2.5, 3},      {"х", 3.5, 2.125},  {"ц", 3.5, 3},      {"ч", 3.5, 3},      {"ш", 4.5, 2.125},
        {"щ", 4.5, 3},      {"ъ", 3.5, 3},      {"ы", 4.5, 3},      {"ь", 3.5, 2.125},  {"э", 4.5, 2.125},
        {"ю", 3.5, 2.125},  {"я", 3.5, 3},      {"ㄅ", 4.5, 2.125}, {"ˋ", 5.5, 2.125},  {"ㄉ", 4.5, 2.125},
        {"ㄞ", 5.5, 2.125}, {"ˊ", 4.5, 2.125},
    };
    for (const Size& s : sizes) {
        const ArrangementKind* kind = FindArrangement(s.code);
        ASSERT_NE(kind, nullptr) << s.code;
        const std::vector<double> ones(static_cast<size_t>(kind->members), 1.0);
        double width = 0, height = 0;
        kind->Fill(ones, ones, width, height);
        EXPECT_DOUBLE_EQ(width, s.width) << s.code;
        EXPECT_DOUBLE_EQ(height, s.height) << s.code;
    }
}

// With every member 1 x 1 each "∨" drawing is the exact mirror of the "∧" drawing, also where the
// "∨" variant is written out and not declared an image.
TEST(PairArrangements, RealPartsMirrorExactly) {
    const ArrangementImage mirror{"∨", "∧", true, false, {}};
    for (const std::string& code : PairCodes())
        EXPECT_EQ(Joined(CompareArrangementImage(*FindArrangement(code), mirror, Call(code, "∧"),
                                                 Call(code, "∨"), 0)),
                  "")
            << code;
}

TEST(PairArrangements, AnotherSuffixDrawsTheLeadsOrNothing) {
    const std::vector<std::string> nothing = {"θ", "μ", "й", "к", "л"};
    for (const std::string& code : PairCodes()) {
        const ArrangementRecording rec = Drawn(code, Call(code, "◎"));
        const bool none = std::find(nothing.begin(), nothing.end(), code) != nothing.end();
        EXPECT_EQ(rec.lines.size(), none ? 0u : 2u) << code;
        EXPECT_TRUE(rec.dots.empty() && rec.places.empty()) << code;
    }
}

TEST(GreekPairs, SideBySideTheSliderWireRunsAlongTheTopEdges) {
    const ArrangementRecording up = Drawn("θ", Call("θ", "∧"));
    const MemberPlacement &t1 = Placed(up, 1), &t2 = Placed(up, 2);
    EXPECT_EQ(t1.x, 0);
    EXPECT_EQ(t2.x, 96);
    EXPECT_EQ(t1.y, 3);
    EXPECT_EQ(t2.y, 3);
    EXPECT_EQ(up.lines.size(), 1u);
    EXPECT_TRUE(HasLine(up, 48, 3, 144, 3));  // from T1's slider to T2's

    const ArrangementRecording down = Drawn("θ", Call("θ", "∨"));
    EXPECT_EQ(down.places.front().p.member, 2);
    EXPECT_EQ(down.places.front().p.x, 0);
    EXPECT_EQ(down.places.front().p.side, "左");  // S2 swapped
    EXPECT_TRUE(HasLine(down, 144, 3, 48, 3));
}

TEST(GreekPairs, FirstPartStubDownWhereItsSliderFeedsTheLowerRow) {
    for (const std::string code : {"ι", "ξ", "τ"})
        for (const char* suffix : {"∧", "∨"}) {
            const ArrangementRecording rec = Drawn(code, Call(code, suffix));
            const MemberPlacement& t1 = Placed(rec, 1);
            const MemberPlacement& t2 = Placed(rec, FindArrangement(code)->members);
            EXPECT_EQ(t1.stub, 1) << code << suffix;
            EXPECT_EQ(t2.stub, -1) << code << suffix;  // not handed on: drawn up
            // The wire from T1's slider leaves the bottom edge of its box.
            const int cx = t1.x + 48, bottom = t1.y + 56;
            EXPECT_TRUE(std::any_of(rec.lines.begin(), rec.lines.end(),
                                    [&](const RecordedLine& l) {
                                        return l.x1 == cx && l.x2 == cx && l.y1 == bottom && l.y2 > bottom;
                                    }))
                << code << suffix;
        }
}

TEST(GreekPairs, NoDots) {
    for (const std::string& code : kGreek) {
        const int n = FindArrangement(code)->members;
        std::vector<double> nested(static_cast<size_t>(n), 1.0);
        nested.front() = 2.5;
        for (const char* suffix : {"∧", "∨"})
            for (const auto& w : {std::vector<double>{}, nested})
                EXPECT_TRUE(Drawn(code, Call(code, suffix, w, w)).dots.empty()) << code << suffix;
    }
}

// A pair merge "〓" of two real parts (1.75 x 2.375) as T1: the height is taken from the members'
// heights; their widths in its place would push T1 out of the rectangle.
TEST(GreekPairs, SlidersJoinedThroughAnElementTakeTheirHeightFromHeights) {
    const ArrangementKind& nu = *FindArrangement("ν");
    const std::vector<double> w = {1.75, 1, 1}, h = {2.375, 1, 1};
    double width = 0, height = 0;
    nu.Fill(w, h, width, height);
    EXPECT_DOUBLE_EQ(width, 4.25);
    EXPECT_DOUBLE_EQ(height, 3.375);
    EXPECT_EQ(BothVariants("ν", w, h), "");

    ArrangementCall fromWidths = Call("ν", "∧", w, h);
    fromWidths.h = 56 * (1.75 + 1);
    fromWidths.v = 56;
    EXPECT_NE(Joined(CheckArrangementCall(nu, fromWidths)).find("M1's box outside the rectangle"),
              std::string::npos);
}

TEST(GreekPairs, LowerMemberWiderThanTheUpperRow) {
    // "ρ": M3 spans four units under three; the upper row's mid wire bridges from T2's right end
    // to the line at X + W − u/2.
    const ArrangementRecording rho = Drawn("ρ", Call("ρ", "∧", {1, 1, 4, 1}));
    EXPECT_DOUBLE_EQ(Placed(rho, 3).w, 384);
    EXPECT_TRUE(HasLine(rho, 432, 35, 336, 35));
    // "υ": T2 stands after the wider M3, and the slider wire runs on to it.
    const ArrangementRecording upsilon = Drawn("υ", Call("υ", "∧", {1, 1, 3, 1}));
    EXPECT_EQ(Placed(upsilon, 4).x, 336);
    EXPECT_TRUE(HasLine(upsilon, 240, 35, 384, 35));
    EXPECT_EQ(BothVariants("ρ", {1, 1, 4, 1}), "");
    EXPECT_EQ(BothVariants("υ", {1, 1, 3, 1}), "");
}

TEST(SlidersJoinedPairs, WideSecondElementLeavesRoomInEitherVariant) {
    // "з" with E2 (M4) three units wide over Q and B, two: through "∧" Q and B stay at the left of
    // E2's column and B's row is closed to the right rail; through "∨" B and Q stand against the
    // left rail.
    const std::vector<double> w = {1, 1, 1, 3, 1};
    const ArrangementRecording up = Drawn("з", Call("з", "∧", w));
    EXPECT_EQ(Placed(up, 5).x, 312);
    EXPECT_TRUE(HasLine(up, 408, 140, 504, 140));
    const ArrangementRecording down = Drawn("з", Call("з", "∨", w));
    EXPECT_EQ(Placed(down, 5).x, 24);
    EXPECT_EQ(Placed(down, 2).x, 120);
    EXPECT_TRUE(HasLine(down, 120, 140, 504, 140));
    EXPECT_EQ(BothVariants("з", w), "");
    EXPECT_EQ(BothVariants("к", {1, 1, 1, 3, 1, 1}), "");
    EXPECT_EQ(BothVariants("л", {1, 1, 1, 3, 1, 1, 1}), "");
}

TEST(SlidersJoinedPairs, WideElementUnderTheFirstPartIsClosedToItsRow) {
    // "к" and "л" with E3 (M5) three units wide under E1 and A, two.
    struct Case {
        const char* code;
        std::vector<double> w;
        int downFrom, downTo;
    };
    for (const Case& c :
         {Case{"к", {1, 1, 1, 1, 3, 1}, 408, 504}, Case{"л", {1, 1, 1, 1, 3, 1, 1}, 504, 600}}) {
        EXPECT_TRUE(HasLine(Drawn(c.code, Call(c.code, "∧", c.w)), 216, 28, 312, 28)) << c.code;
        EXPECT_TRUE(HasLine(Drawn(c.code, Call(c.code, "∨", c.w)), c.downFrom, 28, c.downTo, 28)) << c.code;
        EXPECT_EQ(BothVariants(c.code, c.w), "") << c.code;
    }
}

// "и" with E3 wider than E1 and A together: the record is as wide as its rows, E3 is drawn in the
// box under E1 and A, and every row reaches both rails. A width that made room for E3 would leave
// the drop to B's slider far from B.
TEST(SlidersJoinedPairs, WideElementUnderTheFirstPartKeepsTheRowsOnTheRails) {
    const ArrangementKind& kind = *FindArrangement("и");
    const std::vector<double> w = {1, 1, 1, 3, 1};
    double width = 0, height = 0;
    kind.Fill(w, {1, 1, 1, 1, 1}, width, height);
    EXPECT_DOUBLE_EQ(width, 4.5);
    EXPECT_DOUBLE_EQ(Placed(Drawn("и", Call("и", "∧", w)), 4).w, 192);
    EXPECT_EQ(BothVariants("и", w), "");

    ArrangementCall roomy = Call("и", "∧", w);
    roomy.w = 96 * 5.5;
    EXPECT_NE(Joined(CheckArrangementCall(kind, roomy)), "");
}

TEST(SliderToEndPairs, RailOnTheSecondPartsSideFollowsItsRow) {
    struct Case {
        const char* what;
        const char* code;
        const char* suffix;
        std::vector<double> h;
        int x1, y1, x2, y2;  // the rail
        int dotY;
    };
    const std::vector<Case> cases = {
        // F tall: B's row lies below the leads; the rail meets the leads, the dot marks B's row.
        {"п, F tall", "п", "∧", {1, 2, 1}, 216, 112, 216, 196, 140},
        {"т, F tall", "т", "∧", {1, 1, 2, 1}, 312, 196, 312, 112, 140},
        {"т, F tall, through ∨", "т", "∨", {1, 1, 2, 1}, 24, 196, 24, 112, 140},
        // B's row at the leads' height or above: the rail starts at B's row, the dot at the leads.
        {"т, real parts", "т", "∧", {1, 1, 1, 1}, 312, 84, 312, 140, 84},
        {"т, A tall", "т", "∧", {2, 1, 1, 1}, 312, 84, 312, 168, 112},
        {"я, A tall, through ∨", "я", "∨", {2, 1, 1, 1}, 24, 84, 24, 168, 112},
    };
    for (const Case& c : cases) {
        const ArrangementCall call = Call(c.code, c.suffix, {}, c.h);
        const ArrangementRecording rec = Drawn(c.code, call);
        EXPECT_TRUE(HasLine(rec, c.x1, c.y1, c.x2, c.y2)) << c.what;
        EXPECT_TRUE(HasDot(rec, c.x1, c.dotY)) << c.what;
        EXPECT_TRUE(
            HasDot(rec, c.x1 == 24 ? static_cast<int>(call.w) - 24 : 24, static_cast<int>(call.h / 2)))
            << c.what;
        EXPECT_EQ(rec.dots.size(), 2u) << c.what;
    }
}

TEST(SliderToEndPairs, WideFeedOrWideSecondElementInBothVariants) {
    struct Case {
        const char* what;
        const char* code;
        std::vector<double> w;
    };
    const std::vector<Case> cases = {
        {"т, F wide", "т", {1, 1, 3, 1}},     {"ч, F wide", "ч", {1, 1, 1, 3, 1}},
        {"щ, F wide", "щ", {1, 1, 3, 1, 1}},  {"ы, F wide", "ы", {1, 1, 1, 3, 1, 1}},
        {"х, E2 wide", "х", {1, 3, 1, 1}},    {"ш, E2 wide", "ш", {1, 1, 3, 1, 1}},
        {"ъ, E2 wide", "ъ", {1, 3, 1, 1, 1}}, {"ы, E2 wide", "ы", {1, 1, 3, 1, 1, 1}},
        {"ю, E2 wide", "ю", {1, 1, 3, 1}},    {"ы, both wide", "ы", {1, 1, 3, 3, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(BothVariants(c.code, c.w), "") << c.what;
}

TEST(StaggeredPairs, CoordinatesAreTruncatedOnceFromTheirRealValues) {
    // X = 10, u = 6.8: xL + u·w1 = 18.5 is drawn at 18, not at int(xL) + u·w1 = 17.8, 17.
    const ArrangementCall call =
        MakeArrangementCall(*FindArrangement("ㄅ"), {}, {}, "∧", 0, "左", 10, 0, 6.8, 56);
    const ArrangementRecording rec = Drawn("ㄅ", call);
    EXPECT_EQ(Placed(rec, 1).x, 11);
    EXPECT_EQ(Placed(rec, 2).x, 18);
    EXPECT_EQ(Placed(rec, 4).x, 25);  // 25.3, where truncating first would give 24
}

TEST(StaggeredPairs, GapWireOnlyWhereTheSlotIsWiderByMoreThanTheTolerance) {
    struct Case {
        const char* code;
        int slot;       // the slot member
        double row;     // the width of the upper row in it
        int x1, x2, y;  // the gap wire with the slot one unit wider than the row
    };
    for (const Case& c :
         {Case{"ㄉ", 4, 2, 408, 456, 35}, Case{"ㄞ", 4, 3, 504, 552, 35}, Case{"ˊ", 3, 3, 408, 456, 35}}) {
        const int n = FindArrangement(c.code)->members;
        auto lines = [&](double slot) {
            std::vector<double> w(static_cast<size_t>(n), 1.0);
            w[static_cast<size_t>(c.slot - 1)] = slot;
            return Drawn(c.code, Call(c.code, "∧", w));
        };
        const size_t exact = lines(c.row).lines.size();
        EXPECT_EQ(lines(c.row + 1e-10).lines.size(), exact) << c.code;
        const ArrangementRecording wide = lines(c.row + 0.5);
        EXPECT_EQ(wide.lines.size(), exact + 1) << c.code;
        EXPECT_TRUE(HasLine(wide, c.x1, c.y, c.x2, c.y)) << c.code;
    }
}

TEST(StaggeredPairs, UpperRowNarrowerThanItsSlot) {
    // Through "∨" the upper row stays against the left rail and the wire to A's slider spans the
    // gap: "ㄉ" with M4 three units wide under a row of two.
    const std::vector<double> w = {1, 1, 1, 3, 1};
    const ArrangementRecording down = Drawn("ㄉ", Call("ㄉ", "∨", w));
    EXPECT_EQ(Placed(down, 5).x, 24);
    EXPECT_EQ(Placed(down, 1).x, 24 + 288);
    EXPECT_TRUE(HasLine(down, 216, 35, 360, 35));
    EXPECT_EQ(BothVariants("ㄉ", w), "");
    EXPECT_EQ(BothVariants("ㄞ", {1, 1, 1, 4, 1, 1}), "");
    EXPECT_EQ(BothVariants("ˊ", {1, 1, 4, 1, 1}), "");
}

}  // namespace
