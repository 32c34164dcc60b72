// Particular drawings of the bridge, pair-merge and three-terminal group kinds, the shorted,
// dangling and slider-branch kinds and the bridged three-terminal kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "diagram/render/arrangement.h"
#include "diagram/render/arrangement_harness.h"

namespace {

ArrangementRecording Drawn(const std::string& code, const ArrangementCall& call) {
    ArrangementRecording rec;
    const ArrangementKind* kind = FindArrangement(code);
    EXPECT_NE(kind, nullptr) << code;
    if (kind) kind->Draw(call, rec);
    return rec;
}

// A call on three-terminal members named as given, each 1 x 1, the record `width` x `height`.
ArrangementCall PairCall(std::vector<std::string> members, const std::string& s1, double width, double height,
                         const std::string& suffix, int stub = 0, const std::string& side = "左") {
    ArrangementCall call;
    call.x = 0;
    call.y = 0;
    call.u = 96;
    call.v = 56;
    call.w = width * 96;
    call.h = height * 56;
    for (const std::string& m : members) {
        call.members.Append(m);
        call.memberW.push_back(1);
        call.memberH.push_back(1);
    }
    call.sides.Append(s1);
    call.suffix = suffix;
    call.element = "拟组件9" + suffix;
    call.stubDirection = stub;
    call.sideText = side;
    return call;
}

std::string Order(const ArrangementRecording& rec) {
    std::string s;
    for (const RecordedPlace& p : rec.places)
        s += (s.empty() ? "" : ", ") + p.p.terminal + (p.p.sideGiven ? " " + p.p.side : "");
    return s;
}

TEST(MergedPairs, TwoRheostatsFillTheirCellsUnderOneBus) {
    const ArrangementRecording rec =
        Drawn("≡", PairCall({"变阻器1○", "变阻器2●"}, "", 2.5, 2.25, "○", 0, "左"));
    ASSERT_EQ(rec.places.size(), 2u);
    EXPECT_EQ(rec.places[0].p.x, 24);
    EXPECT_EQ(rec.places[0].p.y, 14);
    EXPECT_EQ(rec.places[1].p.x, 120);
    EXPECT_EQ(rec.places[1].p.y, 70);
    EXPECT_DOUBLE_EQ(rec.places[1].p.w, 96);
    EXPECT_DOUBLE_EQ(rec.places[1].p.h, 56);
    EXPECT_TRUE(HasLine(rec, 72, 14, 168, 14));
    EXPECT_EQ(Order(rec), "变阻器1○ 左, 变阻器2● 右");
    EXPECT_EQ(rec.dots.size(), 3u);  // no member in the middle

    const ArrangementRecording three =
        Drawn("≡", PairCall({"变阻器1○", "变阻器2○", "变阻器3○"}, "", 3.5, 3.25, "○", 1, "右"));
    EXPECT_EQ(three.dots.size(), 6u);
    EXPECT_TRUE(HasDot(three, 168, 168));  // the middle member's slider on the bus at the bottom
    EXPECT_EQ(Order(three), "变阻器1○ 右, 变阻器2○ 右, 变阻器3○ 右");
    // Without a side text each member takes the one before it: none.
    EXPECT_EQ(Order(Drawn("≡", PairCall({"变阻器1○", "变阻器2●"}, "", 2.5, 2.25, "○", 0, ""))),
              "变阻器1○ , 变阻器2● ");
}

TEST(MergedPairs, DanglingPolesDecideTheSidesAndWhatIsDrawn) {
    const std::vector<std::string> members{"变阻器1○", "变阻器2●"};
    EXPECT_EQ(Order(Drawn("\\", PairCall(members, "左", 2.5, 2.25, "∧"))), "变阻器1○ 左, 变阻器2● 右");
    EXPECT_EQ(Order(Drawn("\\", PairCall(members, "左", 2.5, 2.25, "∨"))), "变阻器1○ 右, 变阻器2● 左");
    EXPECT_EQ(Order(Drawn("\\", PairCall(members, "右", 2.5, 2.25, "∧"))), "变阻器1○ , 变阻器2● ");
    EXPECT_EQ(Order(Drawn("/", PairCall(members, "右", 2.75, 2.375, "∧"))), "变阻器1○ 右, 变阻器2● 左");
    EXPECT_EQ(Order(Drawn("/", PairCall(members, "右", 2.75, 2.375, "∨"))), "变阻器1○, 变阻器2●");
    EXPECT_EQ(Order(Drawn("∴", PairCall(members, "右", 2.5, 2.25, "∧"))), "变阻器1○, 变阻器2●");
    EXPECT_EQ(Order(Drawn("∵", PairCall(members, "左", 2.75, 2.375, "∧"))), "变阻器1○, 变阻器2●");
    for (const char* code : {"∴", "∵"}) {
        const ArrangementRecording none = Drawn(code, PairCall(members, "左", 2.5, 2.25, "∨"));
        EXPECT_TRUE(none.lines.empty() && none.dots.empty() && none.places.empty()) << code;
    }
    // "/" through "∧": the slider rises from the left lead to Y + v/8, runs over the block and drops
    // to the bus; the ○ ends sit on a rail of their own at X + u/2.
    const ArrangementRecording slider = Drawn("/", PairCall(members, "左", 2.75, 2.375, "∧"));
    EXPECT_TRUE(HasLine(slider, 24, 66, 24, 7));
    EXPECT_TRUE(HasLine(slider, 24, 7, 144, 7));
    EXPECT_TRUE(HasLine(slider, 144, 7, 144, 21));
    EXPECT_TRUE(HasLine(slider, 48, 49, 48, 105));
    // "∴" keeps only its "∧" lead: no wire reaches the right edge.
    const ArrangementRecording two = Drawn("∴", PairCall(members, "左", 2.5, 2.25, "∧"));
    EXPECT_FALSE(
        std::any_of(two.lines.begin(), two.lines.end(), [](const RecordedLine& l) { return l.x1 == 240; }));
}

TEST(PairOnTwoRows, StubDownIsTheUpsideDownImageAndRightTheMirror) {
    const std::vector<std::string> members{"变阻器1○", "变阻器2●"};
    ArrangementCall call = PairCall(members, "左", 1.75, 2.375, "○", 1, "左");
    call.sides.Append("右");
    const ArrangementRecording down = Drawn("〓", call);
    ASSERT_EQ(down.places.size(), 2u);
    EXPECT_EQ(down.places[0].p.member, 2);  // M2 first, on top, stub up
    EXPECT_EQ(down.places[0].p.y, 7);
    EXPECT_EQ(down.places[0].p.stub, 0);
    EXPECT_EQ(down.places[1].p.y, 63);
    EXPECT_EQ(down.places[1].p.stub, 1);
    EXPECT_EQ(Order(down), "变阻器2● 右, 变阻器1○ 左");
    EXPECT_TRUE(HasLine(down, 84, 133, 84, 119));  // the common lead leaves at the bottom

    call.stubDirection = 0;
    call.sideText = "右";
    const ArrangementRecording right = Drawn("〓", call);
    EXPECT_EQ(right.places[0].p.x, 48);
    EXPECT_EQ(right.places[1].p.x, 48);
    EXPECT_EQ(Order(right), "变阻器1○ 右, 变阻器2● 左");
    call.sideText = "上";
    EXPECT_EQ(Drawn("〓", call).lines.size(), 2u);  // the two leads alone
}

TEST(Bridge, DrawnThroughItsDownPoleTheArmsTurnAndTheBridgeStays) {
    ArrangementCall call = MakeArrangementCall(*FindArrangement("#"), {}, {}, "∨", 0, "");
    const ArrangementRecording rec = Drawn("#", call);
    EXPECT_EQ(Order(rec), "电阻2∨, 电阻1∨, 电阻3∧, 电阻5∨, 电阻4∨");
    call.suffix = "◎";
    EXPECT_EQ(Drawn("#", call).lines.size(), 2u);
}

TEST(ThreeTerminalGroups, AWideMemberFillsItsColumnAndTheWiresFollow) {
    // "△" with M2 twice as wide as M3: M3 takes the whole column; the slider wire and its dot stay
    // above T's centre, and M4 ends at the right rail.
    const ArrangementKind& kind = *FindArrangement("△");
    const ArrangementCall call = MakeArrangementCall(kind, {1, 2, 1, 1}, {1, 1, 1, 1}, "∧", 0, "", 0, 0);
    const ArrangementRecording rec = Drawn("△", call);
    ASSERT_EQ(rec.places.size(), 4u);
    EXPECT_EQ(rec.places[0].p.member, 3);
    EXPECT_DOUBLE_EQ(rec.places[0].p.w, 192);
    EXPECT_TRUE(HasLine(rec, 264, 28, 264, 56));
    EXPECT_TRUE(HasDot(rec, 264, 28));
    EXPECT_EQ(rec.places[3].p.x + rec.places[3].p.w, call.w - 24);
}

TEST(ThreeTerminalGroups, StaircasesKeepTheirDirectionThroughTheDownPole) {
    for (const char* code : {"★", "▲", "◆"}) {
        const ArrangementKind& kind = *FindArrangement(code);
        const ArrangementRecording rec = Drawn(code, MakeArrangementCall(kind, {}, {}, "∨", 0, "左"));
        std::string expected = code == std::string("★") ? "电阻4∨, 电阻2∧, 变阻器1○ 右, 电阻3∨"
                               : code == std::string("▲")
                                   ? "电阻5∨, 电阻2∧, 变阻器1○ 右, 电阻4∨, 电阻3∨"
                                   : "电阻6∨, 电阻4∨, 电阻2∧, 变阻器1○ 右, 电阻5∨, 电阻3∨";
        EXPECT_EQ(Order(rec), expected) << code;
        // M2 hangs below J at the left column's right edge, and T follows it to the right.
        const auto m2 = std::find_if(rec.places.begin(), rec.places.end(),
                                     [](const RecordedPlace& p) { return p.p.member == 2; });
        const auto t = std::find_if(rec.places.begin(), rec.places.end(),
                                    [](const RecordedPlace& p) { return p.p.member == 1; });
        EXPECT_EQ(m2->p.x, 40 + 24 + 96) << code;
        EXPECT_EQ(t->p.x, m2->p.x + 96) << code;
    }
}

TEST(ThreeTerminalGroups, AnotherSuffixDrawsOnlyTheLinesBeforeTheChoice) {
    for (const char* code : {"α", "γ", "ζ", "β"}) {
        const ArrangementRecording rec =
            Drawn(code, MakeArrangementCall(*FindArrangement(code), {}, {}, "○", 0, ""));
        EXPECT_TRUE(rec.lines.empty() && rec.dots.empty() && rec.places.empty()) << code;
    }
    for (const char* code : {"ε", "☆", "△", "◇", "★", "▲", "◆", "≮", "∪", "∝", "≌", "≯", "∩", "∞", "∽"}) {
        const ArrangementRecording rec =
            Drawn(code, MakeArrangementCall(*FindArrangement(code), {}, {}, "○", 0, ""));
        EXPECT_EQ(rec.lines.size(), 2u) << code;
        EXPECT_TRUE(rec.dots.empty() && rec.places.empty()) << code;
    }
}

TEST(SharedEndGroups, RailRuleEitherWay) {
    const ArrangementKind& kind = *FindArrangement("∝");
    // M2 tall: T's row (middle at Y + 140) lies below the leads (Y + 112): the rail starts at the
    // leads and its dot marks T's row.
    ArrangementRecording rec =
        Drawn("∝", MakeArrangementCall(kind, {1, 1, 1, 1}, {1, 2, 1, 1}, "∧", 0, "", 0, 0));
    EXPECT_TRUE(HasLine(rec, 24, 112, 24, 196));
    EXPECT_TRUE(HasDot(rec, 24, 140));
    // M3 tall: T's row lies above: the rail starts there and the dot sits at the leads.
    rec = Drawn("∝", MakeArrangementCall(kind, {1, 1, 1, 1}, {1, 1, 2, 1}, "∧", 0, "", 0, 0));
    EXPECT_TRUE(HasLine(rec, 24, 84, 24, 168));
    EXPECT_TRUE(HasDot(rec, 24, 112));
    // Exactly at the leads' height: from T's row, the dot at the leads.
    rec = Drawn("∝", MakeArrangementCall(kind, {}, {}, "∧", 0, "", 0, 0));
    EXPECT_TRUE(HasLine(rec, 24, 84, 24, 140));
    // Through "∨" the rule moves to the right rail.
    rec = Drawn("∝", MakeArrangementCall(kind, {1, 1, 1, 1}, {1, 2, 1, 1}, "∨", 0, "", 0, 0));
    EXPECT_TRUE(HasLine(rec, 216, 112, 216, 196));
    EXPECT_TRUE(HasDot(rec, 216, 140));
}

TEST(SharedEndGroups, LowerWirePastTheJunctionInOneVariantOnly) {
    const ArrangementKind& cup = *FindArrangement("∪");
    EXPECT_TRUE(HasLine(Drawn("∪", MakeArrangementCall(cup, {}, {}, "∧", 0, "", 0, 0)), 120, 91, 240, 91));
    EXPECT_TRUE(HasLine(Drawn("∪", MakeArrangementCall(cup, {}, {}, "∨", 0, "", 0, 0)), 120, 91, 216, 91));
    const ArrangementKind& loop = *FindArrangement("∞");
    EXPECT_TRUE(HasLine(Drawn("∞", MakeArrangementCall(loop, {}, {}, "∧", 0, "", 0, 0)), 120, 196, 216, 196));
    EXPECT_TRUE(HasLine(Drawn("∞", MakeArrangementCall(loop, {}, {}, "∨", 0, "", 0, 0)), 120, 196, 240, 196));
}

TEST(ShortedAndDangling, AShortedLampHangsItsWireOnTheLeftLead) {
    // One lamp, the record 1.25 x 1.125, in 120 x 63 at (30, 30): u = 96, v = 56.
    const ArrangementKind& kind = *FindArrangement("@");
    for (const char* suffix : {"∧", "∨", "○"}) {
        const ArrangementRecording rec = Drawn("@", MakeArrangementCall(kind, {}, {}, suffix, 0, "", 30, 30));
        ASSERT_EQ(rec.places.size(), 1u) << suffix;
        EXPECT_EQ(rec.places[0].p.x, 54);
        EXPECT_EQ(rec.places[0].p.y, 33);
        EXPECT_DOUBLE_EQ(rec.places[0].p.w, 96);
        EXPECT_DOUBLE_EQ(rec.places[0].p.h, 56);
        EXPECT_TRUE(HasLine(rec, 54, 91, 150, 91)) << suffix;
        EXPECT_TRUE(HasLine(rec, 30, 61, 54, 61)) << suffix;
        EXPECT_TRUE(HasDot(rec, 54, 61)) << suffix;
    }
}

TEST(ShortedAndDangling, OpenBranchesAreStackedOnlyFromTheUpPole) {
    const ArrangementKind& kind = *FindArrangement("&");
    // Branches 1, 1.25 and 1 wide and 1, 2 and 1 high: the record 1.5 x 4.
    const ArrangementCall up = MakeArrangementCall(kind, {1, 1.25, 1}, {1, 2, 1}, "∧", 0, "", 0, 0);
    EXPECT_DOUBLE_EQ(up.w, 1.5 * 96);
    const ArrangementRecording rec = Drawn("&", up);
    EXPECT_EQ(Order(rec), "电阻1∧, 电阻2∧, 电阻3∧");
    ASSERT_EQ(rec.places.size(), 3u);
    EXPECT_EQ(rec.places[1].p.y, 56);
    EXPECT_EQ(rec.places[2].p.y, 168);
    EXPECT_TRUE(HasLine(rec, 24, 28, 24, 196));  // the rail from the first middle to the last
    const ArrangementRecording down =
        Drawn("&", MakeArrangementCall(kind, {1, 1.25, 1}, {1, 2, 1}, "∨", 0, ""));
    EXPECT_TRUE(down.places.empty());
    EXPECT_EQ(down.lines.size(), 2u);
    EXPECT_EQ(down.dots.size(), 1u);
}

TEST(SliderBranches, TheDownPoleRoutesTheHangingBranchUnderTheElement) {
    const ArrangementKind& kind = *FindArrangement("!");
    const ArrangementRecording up = Drawn("!", MakeArrangementCall(kind, {}, {}, "∧", 0, "", 0, 0));
    const ArrangementRecording down = Drawn("!", MakeArrangementCall(kind, {}, {}, "∨", 0, "", 0, 0));
    EXPECT_EQ(Order(up), "变阻器1○ 左, 电阻2∧");
    EXPECT_EQ(Order(down), "变阻器1○ 右, 电阻2∧");
    ASSERT_EQ(up.places.size(), 2u);
    ASSERT_EQ(down.places.size(), 2u);
    EXPECT_EQ(up.places[1].p.y, 63);              // v/8 + h1·v
    EXPECT_EQ(down.places[1].p.y, 70);            // v/8 lower
    EXPECT_TRUE(HasLine(down, 48, 66, 144, 66));  // under M1, at h1·v + 3v/16
    EXPECT_EQ(Drawn("!", MakeArrangementCall(kind, {}, {}, "○", 0, "")).lines.size(), 2u);

    const ArrangementKind& slider = *FindArrangement("$");
    EXPECT_EQ(Order(Drawn("$", MakeArrangementCall(slider, {}, {}, "∨", 0, ""))), "变阻器1○ 右, 电阻2∧");
    EXPECT_EQ(Order(Drawn("$", MakeArrangementCall(slider, {}, {}, "○", 0, ""))), "电阻2∧");
    for (const char* code : {"^", "~"}) {
        const ArrangementRecording none =
            Drawn(code, MakeArrangementCall(*FindArrangement(code), {}, {}, "∨", 0, ""));
        EXPECT_TRUE(none.lines.empty() && none.dots.empty() && none.places.empty()) << code;
    }
}

TEST(BridgedThreeTerminals, ALampAcrossTheRoundEndAndTheSlider) {
    // A rheostat and one lamp, 2.5 x 2.375, in 240 x 133 at (0, 0).
    const ArrangementKind& kind = *FindArrangement("┾");
    const ArrangementRecording up = Drawn("┾", MakeArrangementCall(kind, {}, {}, "○", 0, "左", 0, 0));
    ASSERT_EQ(up.places.size(), 2u);
    EXPECT_EQ(Order(up), "电阻2∧, 变阻器1○ 左");
    EXPECT_EQ(up.places[0].p.x, 24);
    EXPECT_EQ(up.places[0].p.y, 21);
    EXPECT_EQ(up.places[1].p.x, 120);
    EXPECT_EQ(up.places[1].p.y, 77);
    EXPECT_EQ(up.places[1].p.stub, 0);
    EXPECT_TRUE(HasLine(up, 168, 14, 168, 77));  // the slider wire
    EXPECT_TRUE(HasLine(up, 120, 14, 168, 14));  // the bus
    EXPECT_TRUE(HasLine(up, 120, 0, 120, 14));   // the element's own stub

    const ArrangementRecording down = Drawn("┾", MakeArrangementCall(kind, {}, {}, "○", 1, "左", 0, 0));
    EXPECT_EQ(Order(down), "变阻器1○ 左, 电阻2∧");
    EXPECT_EQ(down.places[0].p.y, 0);
    EXPECT_EQ(down.places[0].p.stub, 1);
    EXPECT_EQ(down.places[1].p.y, 56);
    EXPECT_TRUE(HasLine(down, 120, 119, 120, 134));

    EXPECT_EQ(Order(Drawn("┾", MakeArrangementCall(kind, {}, {}, "○", 0, "右"))), "变阻器1○ 右, 电阻2∨");
    EXPECT_EQ(Order(Drawn("╆", MakeArrangementCall(*FindArrangement("╆"), {}, {}, "○", 0, "右"))),
              "电阻2∨, 变阻器1○ 右");
    for (const auto& [stub, side] : std::vector<std::pair<int, std::string>>{{2, "左"}, {0, "上"}, {1, ""}})
        EXPECT_EQ(Drawn("┾", MakeArrangementCall(kind, {}, {}, "○", stub, side)).lines.size(), 2u) << side;
}

TEST(BridgedThreeTerminals, AWideBridgeAcrossTheEndsCarriesTheRowsToTheRightRail) {
    // "╁" with E twice as wide as M1 and D together; u = 96, v = 56, X = Y = 0: the rows of D
    // and M1 end at 216 and 120, the right rail stands at 264.
    const ArrangementKind& kind = *FindArrangement("╁");
    const ArrangementRecording right =
        Drawn("╁", MakeArrangementCall(kind, {1, 4, 1}, {}, "○", 0, "右", 0, 0));
    EXPECT_EQ(Order(right), "电阻3∨, 变阻器1○ 右, 电阻2∨");
    EXPECT_EQ(right.places[0].p.x, 120);            // D right after M1
    EXPECT_TRUE(HasLine(right, 216, 49, 408, 49));  // D's far end on to the right rail
    const ArrangementRecording left =
        Drawn("╁", MakeArrangementCall(kind, {1, 4, 1}, {}, "○", 0, "左", 0, 0));
    EXPECT_EQ(Order(left), "电阻3∧, 变阻器1○ 左, 电阻2∧");
    EXPECT_TRUE(HasLine(left, 216, 105, 408, 105));  // M1's far end on to the right rail
    EXPECT_EQ(Order(Drawn("╉", MakeArrangementCall(*FindArrangement("╉"), {}, {}, "○", 1, "右"))),
              "电阻2∨, 变阻器1○ 右, 电阻3∨");

    // "╂" whose M1 is twice as tall as E: both rails still end at the middle of E's row.
    const ArrangementKind& all = *FindArrangement("╂");
    const ArrangementCall tall = MakeArrangementCall(all, {}, {2, 1, 1, 1}, "○", 0, "左", 0, 0);
    const int m2 = static_cast<int>(tall.h - 28);
    const ArrangementRecording rec = Drawn("╂", tall);
    EXPECT_TRUE(HasLine(rec, 24, 49, 24, m2));
    EXPECT_TRUE(HasLine(rec, 312, 49, 312, m2));
    EXPECT_EQ(Order(rec), "电阻3∧, 变阻器1○ 左, 电阻4∧, 电阻2∧");
    EXPECT_EQ(Order(Drawn("╂", MakeArrangementCall(all, {}, {}, "○", 1, "右"))),
              "电阻2∨, 电阻4∨, 变阻器1○ 右, 电阻3∨");
}

}  // namespace
