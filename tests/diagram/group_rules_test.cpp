/*
 * Checks the table of group rules as data: its order, the completeness of each record, and the
 * symmetry between its round-end and dot-end halves. The printing functions let GoogleTest show
 * terms, conditions, formulas and rewrite pairs in readable form when a comparison fails. For the
 * symmetry check, a round-end rule is copied and mirrored by the swap helpers, then compared field
 * by field with its dot-end partner. Rewrite pairs are first flattened and sorted, so that their
 * spread over calls has no influence on the result.
 */
#include "diagram/group_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <tuple>

// Readable failure output: terms in the notation of the arrangement rows.
void PrintTo(const GroupTerm& t, std::ostream* os) {
    // Indexed by the numeric value of the symbol, so the names must stay in the order of the
    // GroupSymbol enumerators, and a new enumerator needs its name here.
    static const char* const names[] = {"X", "X○", "X◎", "X●", "H○", "H◎", "H●", "A", "B", "N∧", "N∨"};
    const char* name = names[static_cast<int>(t.symbol)];
    *os << (t.opposite ? "Opp(" : "") << name << (t.opposite ? ")" : "");
}

void PrintTo(const GroupCondition& c, std::ostream* os) {
    PrintTo(c.first, os);
    if (c.kind == GroupCondition::Kind::kShareNode) {
        *os << " ~ ";
        PrintTo(c.second, os);
    }
    if (c.kind == GroupCondition::Kind::kSet) *os << " set";
}

void PrintTo(const GroupFormula::Step& s, std::ostream* os) {
    using Op = GroupFormula::Step::Op;
    if (s.op == Op::kNumber) *os << s.number;
    if (s.op == Op::kWidth || s.op == Op::kHeight) {
        *os << (s.op == Op::kWidth ? "w(" : "h(");
        PrintTo(s.term, os);
        *os << ")";
    }
    if (s.op == Op::kSum || s.op == Op::kMax)
        *os << (s.op == Op::kSum ? "sum #" : "max #") << s.left << " #" << s.right;
}

void PrintTo(const GroupFormula& f, std::ostream* os) {
    // Steps are numbered from 1, like the list index, so that the operands of a sum or maximum and
    // the root can be followed by number, as in "#1 w(A); #2 1; #3 sum #1 #2; root #3".
    for (int i = 1; i <= f.steps.Count(); ++i) {
        *os << (i > 1 ? "; #" : "#") << i << " ";
        PrintTo(f.steps[i], os);
    }
    *os << "; root #" << f.root;
}

void PrintTo(const GroupRewritePair& p, std::ostream* os) {
    PrintTo(p.find, os);
    *os << " → ";
    if (p.deleted)
        *os << "deleted";
    else
        PrintTo(p.replacement, os);
}

namespace {

GroupSymbol SwapEnds(GroupSymbol s) {
    switch (s) {
        case GroupSymbol::kRoundEnd:
            return GroupSymbol::kDotEnd;
        case GroupSymbol::kDotEnd:
            return GroupSymbol::kRoundEnd;
        case GroupSymbol::kHangingRound:
            return GroupSymbol::kHangingDot;
        case GroupSymbol::kHangingDot:
            return GroupSymbol::kHangingRound;
        // The middle terminal and the symbols that belong to neither end stay as they are, so
        // swapping twice gives back the first symbol.
        default:
            return s;
    }
}

GroupTerm SwapEnds(GroupTerm t) {
    t.symbol = SwapEnds(t.symbol);
    return t;
}

// Unlike SwapEnds this works one way only: a dot-end family comes back unchanged, so Mirrored must
// be given the round-end rule.
GroupFamily MirrorFamily(GroupFamily f) {
    switch (f) {
        case GroupFamily::kFromRoundEnd:
            return GroupFamily::kFromDotEnd;
        case GroupFamily::kBeyondRoundEnd:
            return GroupFamily::kBeyondDotEnd;
        default:
            return f;
    }
}

// The rule with X○ and X●, H○ and H● exchanged and its side text turned from "右" to "左".
GroupRule Mirrored(GroupRule rule) {
    // The rule was passed by value, so the table itself is not altered. The number is left alone
    // and remains that of the round-end rule.
    rule.family = MirrorFamily(rule.family);
    for (GroupCondition& c : rule.test) {
        c.first = SwapEnds(c.first);
        c.second = SwapEnds(c.second);
    }
    for (GroupTerm& m : rule.members) m = SwapEnds(m);
    for (GroupFormula* f : {&rule.width, &rule.height})
        for (GroupFormula::Step& s : f->steps) s.term = SwapEnds(s.term);
    for (List<GroupRewritePair>& call : rule.rewrite)
        for (GroupRewritePair& p : call) {
            p.find = SwapEnds(p.find);
            p.replacement = SwapEnds(p.replacement);
        }
    if (rule.side == "右") rule.side = "左";
    return rule;
}

auto Key(const GroupRewritePair& p) {
    return std::tuple(static_cast<int>(p.find.symbol), p.find.opposite, p.deleted,
                      static_cast<int>(p.replacement.symbol), p.replacement.opposite);
}

// All pairs of all calls in one order: the finds of a rule are distinct and no replacement is
// a find, so how the pairs are spread over calls does not change the rewritten nodes.
std::vector<GroupRewritePair> PairSet(const GroupRule& rule) {
    std::vector<GroupRewritePair> pairs;
    for (const List<GroupRewritePair>& call : rule.rewrite)
        for (const GroupRewritePair& p : call) pairs.push_back(p);
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return Key(a) < Key(b); });
    return pairs;
}

}  // namespace

TEST(GroupRules, KindsInTheOrderOfTrial) {
    const List<GroupRule>& rules = GroupRules();
    // Stops the test on a wrong count, since the loops below index up to 57.
    ASSERT_EQ(rules.Count(), 57);
    std::string kinds;
    for (int i = 1; i <= rules.Count(); ++i) {
        EXPECT_EQ(rules[i].number, i);
        EXPECT_EQ(GroupRuleAt(i), rules[i]) << i;  // the pass reads rules one by one
        kinds += rules[i].kind;
    }
    EXPECT_EQ(kinds,
              "ααεεγγβζζ☆☆△△△△◇◇★★▲▲▲▲◆◆"
              "≮≮∝∝∪∪≌≌≯≯∞∞∩∩∽∽"
              "≮≮∝∝∪∪≌≌≯≯∞∞∩∩∽∽");
    const GroupFamily families[] = {GroupFamily::kClosingLoop,    GroupFamily::kMiddlePair,
                                    GroupFamily::kMiddleJunction, GroupFamily::kFromRoundEnd,
                                    GroupFamily::kBeyondRoundEnd, GroupFamily::kFromDotEnd,
                                    GroupFamily::kBeyondDotEnd};
    // One entry more than there are families: 58 closes the last range. Family f covers firstOf[f]
    // up to firstOf[f + 1] - 1, so kFromRoundEnd has rules 26 to 33.
    const int firstOf[] = {1, 10, 18, 26, 34, 42, 50, 58};
    for (int f = 0; f < 7; ++f)
        for (int i = firstOf[f]; i < firstOf[f + 1]; ++i) EXPECT_EQ(rules[i].family, families[f]) << i;
}

TEST(GroupRules, EveryRecordHasOneSideAndRewritesAllOfTheElementsTerminals) {
    for (const GroupRule& rule : GroupRules()) {
        SCOPED_TRACE(rule.number);
        EXPECT_TRUE(rule.side == "左" || rule.side == "右");
        EXPECT_GE(rule.members.Count(), 2);
        EXPECT_LE(rule.members.Count(), 6);
        int up = 0, down = 0;
        for (GroupSymbol end : {GroupSymbol::kRoundEnd, GroupSymbol::kMiddle, GroupSymbol::kDotEnd}) {
            int finds = 0;
            for (const GroupRewritePair& p : PairSet(rule)) {
                // Counted over all calls together: each of the element's three terminals must be
                // found exactly once, and the opposite of a terminal does not count as the
                // terminal.
                if (p.find == GroupTerm{end, false}) ++finds;
            }
            EXPECT_EQ(finds, 1) << static_cast<int>(end);
        }
        for (const GroupRewritePair& p : PairSet(rule)) {
            if (p.deleted) continue;
            up += p.replacement == GroupTerm{GroupSymbol::kNewUp, false};
            down += p.replacement == GroupTerm{GroupSymbol::kNewDown, false};
        }
        EXPECT_EQ(up, 1);
        EXPECT_EQ(down, 1);
    }
}

TEST(GroupRules, DotEndFamiliesMirrorTheRoundEndFamilies) {
    const List<GroupRule>& rules = GroupRules();
    // Rules 26 to 41 pair with 42 to 57 at a fixed distance of 16, so both halves must list their
    // rules in the same order; k = 8 compares rule 34 with rule 50.
    for (int k = 0; k < 16; ++k) {
        const GroupRule& round = rules[26 + k];
        const GroupRule& dot = rules[42 + k];
        SCOPED_TRACE(dot.number);
        const GroupRule mirror = Mirrored(round);
        EXPECT_EQ(round.side, "右");
        EXPECT_EQ(mirror.family, dot.family);
        EXPECT_EQ(mirror.test, dot.test);
        EXPECT_EQ(mirror.kind, dot.kind);
        EXPECT_EQ(mirror.members, dot.members);
        EXPECT_EQ(mirror.side, dot.side);
        EXPECT_EQ(mirror.width, dot.width);
        EXPECT_EQ(mirror.height, dot.height);
        EXPECT_EQ(PairSet(mirror), PairSet(dot));
        // The anchor is derived from the family and is not a field of the rule, so Mirrored does
        // not cover it.
        EXPECT_EQ(SwapEnds(FamilyAnchor(round.family)), FamilyAnchor(dot.family));
    }
}
