#include "diagram/render/arrangement_notation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "diagram/render/arrangement_harness.h"

namespace {

std::unique_ptr<ArrangementKind> Read(const std::string& rows) {
    std::vector<std::string> errors;
    auto kinds = ParseArrangementRows("rows", rows, errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    return kinds.size() == 1 ? std::move(kinds.front()) : nullptr;
}

std::vector<std::string> Faults(const std::string& rows) {
    std::vector<std::string> errors;
    ParseArrangementRows("rows", rows, errors);
    return errors;
}

ArrangementRecording Drawn(const ArrangementKind& kind, const ArrangementCall& call) {
    ArrangementRecording rec;
    kind.Draw(call, rec);
    return rec;
}

// The worked row of the notation's description is the registered "γ", with its numbers.
TEST(ArrangementNotation, WorkedRow) {
    const ArrangementKind* kind = FindArrangement("γ");
    ASSERT_TRUE(kind);
    double width = 0, height = 0;
    kind->Fill({1, 1}, {1, 1}, width, height);
    EXPECT_DOUBLE_EQ(width, 2.25);
    EXPECT_DOUBLE_EQ(height, 1.25);
    ArrangementCall call = MakeArrangementCall(*kind, {}, {}, "∧", 0, "", 30, 30);
    ArrangementRecording up = Drawn(*kind, call);
    ASSERT_EQ(up.lines.size(), 4u);
    EXPECT_EQ(up.lines[1].x1, 78);
    EXPECT_EQ(up.lines[1].x2, 222);
    EXPECT_EQ(up.lines[1].y1, 33);
    EXPECT_EQ(up.lines[1].step, 4);

    call = MakeArrangementCall(*kind, {}, {}, "∨", 0, "", 30, 30);
    ArrangementRecording down = Drawn(*kind, call);
    ASSERT_EQ(down.places.size(), 2u);
    EXPECT_EQ(down.places[0].p.terminal, "电阻2∨");
    EXPECT_EQ(down.places[0].p.x, 54);
    EXPECT_EQ(down.places[1].p.terminal, "变阻器1○");
    EXPECT_EQ(down.places[1].p.x, 150);
    EXPECT_EQ(down.places[1].p.side, "右");
    EXPECT_EQ(down.lines[1].x1, 198);
    EXPECT_EQ(down.lines[1].x2, 54);
    EXPECT_TRUE(Drawn(*kind, MakeArrangementCall(*kind, {}, {}, "◎", 0, "")).lines.empty());
}

TEST(ArrangementNotation, ExpressionsReadAsWritten) {
    // Each line draws a dot at (value, 0) on a record 1 x 1 in a box 100 x 80 at (0, 0).
    struct Case {
        const char* expr;
        int value;
    };
    const std::vector<Case> cases = {
        {"3v/8", 30},       // a number against a name multiplies it
        {"3·v/8 − 1", 29},  // the system's signs
        {"3*v/8 - 1", 29},  // and the plain ones
        {"int(u/3) + int(u/3) + int(u/3)", 99},
        {"u/3 + u/3 + u/3", 100},    // truncated once, where it is drawn
        {"max(10, 10 + 1e-8)", 10},  // a near tie keeps the first
        {"max(10, 10 + 1e-6)·10", 100},
        {"max(1, 5, 3)·10", 50},  // three values
        {"k + w1 + h1 + H/W", 3},
        {"−(1 − 3)", 2},
        {"mid", 40},
    };
    std::string rows = "let mid = Y + H/2\nkind α\nmembers 1\nfill 1 by 1\nby pole\n∧:\n";
    for (const Case& c : cases) rows += std::string("  dot at (") + c.expr + ", 0)\n";
    auto kind = Read(rows);
    ASSERT_TRUE(kind);
    ArrangementCall call = MakeArrangementCall(*kind, {}, {}, "∧", 0, "", 0, 0, 100, 80);
    const ArrangementRecording rec = Drawn(*kind, call);
    ASSERT_EQ(rec.dots.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(rec.dots[i].x, cases[i].value) << cases[i].expr;
}

TEST(ArrangementNotation, ConditionsRailsAndImagesTurnedUpsideDown) {
    auto kind = Read(R"(
kind 〓
members 2, three-terminal 2
fill 1 by h1 + 1
by stub and side
up 左:
  1. place M1 at (X, Y), size u × v·h1
  2. place M2 at (X, int(Y + v·h1)), size u × v, side S2
  3. if h1 − 1 > 1e-7: line X .. int(X + 10) at Y; otherwise line X .. int(X + 20) at Y; dot at (X, Y)
  4. rail at int(X + 5) to int(Y + H), row Y + v·h1/2
  5. rail dot at int(X + 5), row Y + v·h1/2
down 左 = upside-down of up 左, order M2, M1:
  3. line X .. int(X + 30) at int(Y + 1)
)");
    ASSERT_TRUE(kind);
    // M1 1 high: H = 2v = 112; its middle (Y + 28) lies above the leads (Y + 56).
    ArrangementRecording rec = Drawn(*kind, MakeArrangementCall(*kind, {}, {}, "○", 0, "左", 0, 0));
    EXPECT_EQ(rec.lines[0].x2, 20);
    EXPECT_EQ(rec.dots.size(), 2u);
    EXPECT_EQ(rec.lines[1].y1, 28);  // the rail from M1's middle
    EXPECT_EQ(rec.dots[1].y, 56);    // its dot at the leads
    // The condition: M1 3 high takes the first branch.
    rec = Drawn(*kind, MakeArrangementCall(*kind, {1, 1}, {3, 1}, "○", 0, "左", 0, 0));
    EXPECT_EQ(rec.lines[0].x2, 10);
    // Upside down: y turns about the middle, the stub of the three-terminal M2 turns over, the
    // order puts M2 first, step 3 is replaced as written, and the rail still meets M1's middle.
    rec = Drawn(*kind, MakeArrangementCall(*kind, {}, {}, "○", 1, "左", 0, 0));
    ASSERT_EQ(rec.places.size(), 2u);
    EXPECT_EQ(rec.places[0].p.member, 2);
    EXPECT_EQ(rec.places[0].p.y, 0);
    EXPECT_EQ(rec.places[0].p.stub, 1);
    EXPECT_EQ(rec.places[1].p.y, 56);
    EXPECT_EQ(rec.places[1].p.stub, -1);  // a two-terminal member has no stub to turn
    EXPECT_EQ(rec.lines[0].x2, 30);
    EXPECT_EQ(rec.lines[0].y1, 1);
    EXPECT_EQ(rec.lines[1].y1, 84);  // the rail from M1's middle, now below the leads
    EXPECT_EQ(rec.lines[1].y2, 0);
    EXPECT_EQ(rec.dots[0].y, 56);
}

TEST(ArrangementNotation, FaultsNameTheLineAndWhatIsWrong) {
    const std::string head = "kind α\nmembers 2, three-terminal 1\nfill w1 by h1\nby pole\n";
    struct Case {
        std::string rows;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {head + "∧:\n  line X .. Z at Y\n", "rows, line 6, kind α: unknown name \"Z\""},
        {head + "∧:\n  line X .. w3 at Y\n", "w3 names a member beyond the kind's 2"},
        {head + "∧:\n  place M3 at (X, Y), size u × v\n", "a member M1 to M2 expected"},
        {head + "∧:\n  line X .. at Y\n", "a value expected at \"at\""},
        {head + "∧:\n  line X Y\n", "\"..\" or \"at\" expected at \"Y\""},
        {head + "∧:\n  place M1 at (X, Y), size u × v\n  place M2 at (X, Y), size u × v\n∨ = mirror of ∧, "
                "order M2, M1\n",
         "the order of ∨ does not list the members it places, primed as drawn"},
        {head + "∨ = mirror of ∧\n", "is an image of no variant \"∧\""},
        {head + "∧:\n  line X .. W at Y\n∨ = mirror of ∧:\n  4. line X .. W at Y\n",
         "replaces step 4, which ∧ does not have"},
        {head + "up 左:\n  line X .. W at Y\n", "variant up 左 does not go with the kind's \"by\" line"},
        {"kind α\nmembers 1\nby pole\n", "no fill line"},
        {head + "  line X .. W at Y\n", "an operation outside a variant"},
        {"kind αβ\nmembers 1\nfill 1 by 1\nby pole\n", "a kind code is one character"},
        {"let u = 3\n", "\"u\" is a name of the notation"},
        {head + "∧:\n  dot at (X, Y) ¤\n", "unexpected \"¤\""},
        {head + "∧:\n  if X: dot at (X, Y)\n", "a comparison expected"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = Faults(c.rows);
        ASSERT_EQ(faults.size(), 1u) << c.rows;
        EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
    }
    // A fault drops its kind only: the next one is read.
    std::vector<std::string> errors;
    auto kinds = ParseArrangementRows("rows", head + "∧:\n  line X .. Z at Y\n" + head, errors);
    EXPECT_EQ(kinds.size(), 1u);
}

}  // namespace
