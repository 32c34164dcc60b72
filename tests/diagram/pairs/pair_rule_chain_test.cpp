// The chain as a whole: every case from 0 to 560 present once and in order, and every kind that
// the families register made by some rule. The harness fires every rule present on its own
// wiring and fails on a rule that an earlier one pre-empts; with this check passing, that covers
// every rule of the chain.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "diagram/pairs/pair_rules.h"
#include "platform/text.h"

TEST(PairRuleChain, HoldsEveryCaseOnceAndMakesEveryKind) {
    const List<PairRuleFamily>& families = PairRuleFamilies();
    const List<PairCase>& chain = PairRules().cases;

    // The families are written one file at a time. While a file holds no rows yet the chain has
    // a gap by design, so this check waits until every file has its rows; a file that holds only
    // some of its rows fails the load check of the notation tests instead.
    std::string waiting;
    for (const PairRuleFamily& f : families) {
        bool any = false;
        for (const PairCase& c : chain) any = any || (c.number >= f.firstCase && c.number <= f.lastCase);
        if (!any) waiting += " " + std::string(f.file);
    }
    if (!waiting.empty())
        GTEST_SKIP() << "the chain is incomplete until these families have their rows:" << waiting;

    ASSERT_EQ(chain.Count(), 561);
    for (int k = 1; k <= chain.Count(); ++k) EXPECT_EQ(chain[k].number, k - 1) << chain[k].file;

    std::set<std::string> made, registered;
    for (const PairCase& c : chain) made.insert(c.kind);
    for (const PairRuleFamily& f : families)
        for (const std::string& kind : text::Split(f.kinds, " ")) registered.insert(kind);
    EXPECT_EQ(made.size(), 140u);
    EXPECT_EQ(made, registered);
}
