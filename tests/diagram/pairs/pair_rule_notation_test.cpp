#include "diagram/pairs/pair_rule_notation.h"

#include <gtest/gtest.h>

#include "diagram/pairs/pair_rules.h"

namespace {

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
        EXPECT_EQ(cases.Count(), f.lastCase - f.firstCase + 1) << f.file << " is only partly written";
    }
    for (int k = 2; k <= chain.cases.Count(); ++k)
        EXPECT_LT(chain.cases[k - 1].number, chain.cases[k].number);
}
