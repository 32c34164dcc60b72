/*
 * Checks how the text rows of the pair rules are read into cases, and how a case read that way
 * picks its members, side entries and sizes. One test loads the real families; the others pass
 * sample rows through Parse, which wraps them as a small family and returns cases and errors
 * together. Many samples are kWorkedRow with one piece replaced, so a change to that row has to be
 * carried into the replacements and messages below. cases and errors count from 1, while members
 * and rewrite count from 0.
 */
#include "diagram/pairs/pair_rule_notation.h"

#include <gtest/gtest.h>

#include "diagram/pairs/pair_rule_interpreter.h"
#include "diagram/pairs/pair_rules.h"
#include "platform/text.h"

namespace {

// The worked row of the notation's description.
const std::string kWorkedRow =
    "| 13 | Paired(A◎,B◎) and Hanger(A○) ≠ \"\" and Hanger(A○) = Far(Hanger(B○)) | \"μ\" | [A●, Hanger(A○), "
    "B●] | "
    "[右,左] | w(A) + w(B) + w(Hanger(A○)) | max(max(h(A), h(Hanger(A○))), h(B)) + 0.125 | A●→N∧, A○→×, "
    "A◎→×, "
    "Owner(Hanger(A○))∧→×, Owner(Hanger(A○))∨→×; B●→N∨, B○→×, B◎→× |";

// A faulty row is missing from cases and shows up in errors, so a test has to look at both lists.
struct Parsed {
    List<PairCase> cases;
    TextList errors;
};

// The default range starts at the worked row's own number and leaves room for one more row. A
// first row numbered 14 is therefore a break in the order and not a number outside the family.
Parsed Parse(const std::string& rows, std::string_view kinds = "μ ν ο", int first = 13, int last = 14) {
    Parsed out;
    ParsePairRuleFamily(PairRuleFamily{"sample.inc", first, last, kinds, rows}, out.cases, out.errors);
    return out;
}

// A replacement that finds nothing would hand back the sound row and the caller would test the
// wrong thing, hence the check. It is an EXPECT because gtest's ASSERT works only in functions
// that return void.
std::string Replaced(const std::string& from, const std::string& to) {
    EXPECT_TRUE(text::Contains(kWorkedRow, from)) << from;
    return text::Replace(kWorkedRow, from, to);
}

std::string JoinErrors(const TextList& errors) {
    std::string out;
    for (const std::string& e : errors) out += e + "\n";
    return out;
}

}  // namespace

TEST(PairRuleNotation, EveryFamilyLoadsWithoutFaults) {
    const PairRuleChain& chain = PairRules();
    EXPECT_TRUE(chain.errors.IsEmpty()) << JoinErrors(chain.errors);

    // The families cover the chain 0 to 560 without gap or overlap, and each file holds either
    // no rows yet or all of its cases: a half-written family would let later rules fire where
    // its missing ones should.
    const List<PairRuleFamily>& families = PairRuleFamilies();
    // Stops the test on an empty list, before families[1] and Last() read entries that do not
    // exist.
    ASSERT_FALSE(families.IsEmpty());
    EXPECT_EQ(families[1].firstCase, 0);
    EXPECT_EQ(families.Last().lastCase, 560);
    for (int k = 1; k <= families.Count(); ++k) {
        const PairRuleFamily& f = families[k];
        if (k > 1) {
            EXPECT_EQ(f.firstCase, families[k - 1].lastCase + 1) << f.file;
        }
        List<PairCase> cases;
        TextList errors;
        ParsePairRuleFamily(f, cases, errors);
        if (cases.IsEmpty()) continue;
        // Both ends of the range belong to the family, hence the + 1: 13 to 14 is two cases.
        EXPECT_EQ(cases.Count(), f.lastCase - f.firstCase + 1) << f.file << " is only partly written";
    }
    // Strictly smaller rejects duplicates as well as wrong order, yet allows numbers to be
    // skipped, as happens while a family has no rows.
    for (int k = 2; k <= chain.cases.Count(); ++k)
        EXPECT_LT(chain.cases[k - 1].number, chain.cases[k].number);
}

TEST(PairRuleNotation, TheWorkedRowReadsAsDescribed) {
    const Parsed p = Parse("# a comment\n\n  " + kWorkedRow + "\n");
    ASSERT_TRUE(p.errors.IsEmpty()) << JoinErrors(p.errors);
    ASSERT_EQ(p.cases.Count(), 1);
    const PairCase& c = p.cases[1];
    EXPECT_EQ(c.number, 13);
    EXPECT_EQ(c.line, 3);
    EXPECT_EQ(c.kind, "μ");
    EXPECT_EQ(RuleConditionText(c.condition, c.bindings),
              "Paired(A◎,B◎) and Hanger(A○) ≠ \"\" and Hanger(A○) = Far(Hanger(B○))");
    ASSERT_EQ(c.members.size(), 3u);
    EXPECT_EQ(RuleTermText(c.members[1], c.bindings), "Hanger(A○)");
    ASSERT_EQ(c.rewrite.size(), 2u);
    // The ';' in the last column splits the rewrites into two groups. The first has A●, A○, A◎ and
    // then the two terminals of Owner(Hanger(A○)), which puts its ∧ at index 3.
    EXPECT_EQ(c.rewrite[0].size(), 5u);
    EXPECT_EQ(c.rewrite[0][3].ownerPole, "∧");
    EXPECT_EQ(c.rewrite[1][0].replacement, "∨");
}

TEST(PairRuleNotation, BindingsAndSubConditionsChooseWhatTheRowReads) {
    // X1 and X2 must both exist before the test after them is tried; the side list is the
    // first whose sub-condition holds.
    const Parsed p = Parse(
        "| 13 | X1 = Third(A○,B○); X2 = Third(A●,B◎); Far(X1) = X2 | \"μ\" | [A○, X1, B●] | "
        "[左,右] if Shared(A◎,B◎), [右,右] if not Shared(A◎,B●), else [左,左] | max5(w(A), w(X1), w(B)) + "
        "0.75 | "
        "h(A) + h(X1) | A○→×, A●→×, A◎→N∧, X1→×, X2→×; B○→×, B●→N∨, B◎→× |");
    ASSERT_TRUE(p.errors.IsEmpty()) << JoinErrors(p.errors);
    const PairCase& c = p.cases[1];

    PairDescriptors pair;
    pair.a = "变阻器1";
    pair.b = "变阻器2";
    RuleScope scope;
    EXPECT_FALSE(PairCaseHolds(c, pair, scope));
    pair.third[kAtPole][kAtPole][kFirstEnd][kFirstEnd] = "电阻1∧";
    EXPECT_FALSE(PairCaseHolds(c, pair, scope));
    pair.third[kAtPole][kAtPole][kSecondEnd][kSlider] = "电阻2∨";
    // Both bindings now have a value, but Far(电阻1∧) is 电阻1∨, not 电阻2∨, so the last test fails.
    EXPECT_FALSE(PairCaseHolds(c, pair, scope));
    pair.third[kAtPole][kAtPole][kSecondEnd][kSlider] = "电阻1∨";
    ASSERT_TRUE(PairCaseHolds(c, pair, scope));
    // X1 is looked up in what PairCaseHolds left in scope, so a successful call has to come first.
    EXPECT_EQ(EvaluateRuleTerm(c.members[1], scope), "电阻1∧");

    // Neither Shared is set: the first sub-condition fails and the negated second one holds,
    // giving [右,右].
    EXPECT_EQ(ChoosePairSides(c, scope), (std::array<std::string, 2>{"右", "右"}));
    // Now the first two sub-conditions both hold, so [左,右] shows that the earlier one wins. The
    // scope sees the change to pair without another call of PairCaseHolds.
    pair.shared[kSlider][kSlider] = true;
    EXPECT_EQ(ChoosePairSides(c, scope), (std::array<std::string, 2>{"左", "右"}));
    pair.shared[kSlider][kSlider] = false;
    pair.shared[kSlider][kSecondEnd] = true;
    EXPECT_EQ(ChoosePairSides(c, scope), (std::array<std::string, 2>{"左", "左"}));
}

// max5 takes the largest of all its sizes, the last one too; max the larger of two.
TEST(PairRuleNotation, MaxSizesTakeTheLargestOfEveryPart) {
    const struct {
        const char* width;
        double value;
    } cases[] = {
        {"max5(1, 2, 3)", 3},
        {"max5(3, 2, 1)", 3},
        {"max5(1, 2, 3, 4)", 4},
        {"max5(1, 2, 3, 4, 5.5)", 5.5},
        {"max5(5, 1, 2, 3, 4) + 0.5", 5.5},
        {"max(2, 1.5)", 2},
        {"max(1.5, 2)", 2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.width);
        const Parsed p = Parse(Replaced("w(A) + w(B) + w(Hanger(A○))", k.width));
        ASSERT_TRUE(p.errors.IsEmpty()) << JoinErrors(p.errors);
        PairDescriptors pair;
        RuleScope scope;
        // No condition is evaluated here, so the pair is put into the scope by hand. The sizes are
        // plain numbers and need neither descriptors nor table records.
        scope.pair = &pair;
        EXPECT_DOUBLE_EQ(EvaluateRuleSize(p.cases[1].width, scope, PseudoComponentTable{}), k.value);
    }
}

// A slip in a row is reported with its place and leaves the row out of the chain.
TEST(PairRuleNotation, FaultyRowsAreReported) {
    struct Case {
        std::string rows;
        std::string message;  // a part of the one message expected
    };
    const Case cases[] = {
        {Replaced("| 13 |", "| 14 |"), "sample.inc:1:3: case 14: case: expected case 13 next"},
        {Replaced("\"μ\"", "\"о\""), "kind \"о\" is none of this family's"},  // Cyrillic, not Greek ο
        {Replaced("\"μ\"", "\"μν\""), "one character in double quotes"},
        {Replaced("| [右,左] |", "|"), "8 columns"},
        {Replaced("| 13 |", "13 |"), "begins and ends with '|'"},
        {Replaced("Paired(A◎,B◎)", "Paired(B◎,A◎)"), "condition: the first pole must be A's"},
        {Replaced("Paired(A◎,B◎)", "Meets(A◎,B◎)"), "Meets of two poles is Shared"},
        {Replaced("Paired(A◎,B◎)", "Third(B○,A○) ≠ \"\""), "Third takes first a pole of A"},
        {Replaced("Paired(A◎,B◎)", "Hangar(A◎) ≠ \"\""), "unknown name 'Hangar'"},
        {Replaced("Far(Hanger(B○))", "Far(Hanger(B○)"), "expected ')'"},
        {Replaced("Hanger(A○) = Far", "Hanger(A○) Far"), "expected '=' or '≠'"},
        {Replaced("Paired(A◎,B◎) and", "Paired(A◎,B◎) and X1 ≠ \"\" and"), "unknown name 'X1'"},
        {Replaced("Paired(A◎,B◎) and", "X1 = Third(A○,B○) and"), "a binding X1 = term ends with ';'"},
        {Replaced("Paired(A◎,B◎) and Hanger(A○) ≠ \"\" and Hanger(A○) = Far(Hanger(B○))",
                  "X1 = Third(A○,B○)"),
         "a binding is followed by ';'"},
        {Replaced("[A●, Hanger(A○), B●]", "[A●]"), "two to seven members"},
        {Replaced("[右,左]", "[右,中]"), "expected 左 or 右"},
        {Replaced("[右,左]", "[右,左] if Shared(A○,B○), [左,左]"), "follows 'else'"},
        {Replaced("w(A) + w(B)", "w(A) + h(B)"), "width: a width reads no height"},
        {Replaced("h(A), h(Hanger(A○))", "w(A), h(Hanger(A○))"), "height: a height reads no width"},
        {Replaced("max(max(h(A), h(Hanger(A○))), h(B))", "max(h(A), h(Hanger(A○)), h(B))"),
         "max takes two sizes"},
        {Replaced(", B◎→× |", " |"), "must find B◎ once"},
        {Replaced("A○→×, A◎→×", "A○→×, A○→×"), "finds A○ twice"},
        {Replaced("B●→N∨", "B●→N∧"), "must make N∧ exactly once"},
        {Replaced("A◎→×", "A◎→N○"), "must make N○ never"},
        {Replaced("A●→N∧", "A●->N∧"), "expected '→'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        const Parsed p = Parse(c.rows);
        EXPECT_TRUE(p.cases.IsEmpty());
        // Exactly one message is wanted: a single slip must not set off further complaints about
        // the same row. ASSERT also guards the read of errors[1].
        ASSERT_EQ(p.errors.Count(), 1) << JoinErrors(p.errors);
        EXPECT_TRUE(text::Contains(p.errors[1], c.message)) << p.errors[1];
    }

    // A row past the family's last case, after a sound one.
    const Parsed beyond = Parse(kWorkedRow + "\n" + Replaced("| 13 |", "| 14 |"), "μ", 13, 13);
    EXPECT_EQ(beyond.cases.Count(), 1);
    ASSERT_EQ(beyond.errors.Count(), 1);
    EXPECT_TRUE(text::Contains(beyond.errors[1], "holds the cases up to 13")) << beyond.errors[1];
    // One slip is reported once: the rows after it keep their numbers.
    const Parsed slip = Parse(Replaced("\"μ\"", "\"x\"") + "\n" + Replaced("| 13 |", "| 14 |"));
    // The row of kind x is dropped, yet its number 13 counts as used, so row 14 is the one
    // expected next. Otherwise there would be two errors and no case.
    EXPECT_EQ(slip.errors.Count(), 1);
    EXPECT_EQ(slip.cases.Count(), 1);
}
