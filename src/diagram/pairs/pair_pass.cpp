#include "diagram/pairs/pair_pass.h"

#include "diagram/net_queries.h"
#include "diagram/pairs/pair_descriptors.h"
#include "diagram/pairs/pair_rule_interpreter.h"
#include "diagram/pairs/pair_rules.h"

namespace {

// Tries every ordered pair of the current three-terminal elements, all pairs with A = name 1
// first, and fires the first rule that holds for the first pair that has one. 1 when a rule fired.
int ReduceFirstPair(NodeList& nodes, PseudoComponentTable& table, int32_t& counter) {
    TextList names;
    CollectThreeTerminalNames(nodes, names);
    if (names.Count() < 2) return 0;  // no pair: the rules are not even read
    const List<PairCase>& chain = PairRules().cases;
    PairDescriptors pair;
    RuleScope scope;
    for (int i = 1; i <= names.Count(); ++i)
        for (int j = 1; j <= names.Count(); ++j) {
            if (j == i) continue;
            ComputePairDescriptors(nodes, names[i], names[j], pair);
            if (const PairCase* rule = FirstHoldingPairCase(chain, pair, scope)) {
                FirePairCase(*rule, scope, nodes, table, counter);
                return 1;
            }
        }
    return 0;
}

}  // namespace

int ReduceThreeTerminalPairs(NodeList& nodes, PseudoComponentTable& table, int32_t& counter) {
    // Every firing takes A's and B's terminals out of the nodes (a "〓" record stands in for both),
    // so the number of three-terminal elements falls with each restart and the loop ends.
    int result = 0;
    while (ReduceFirstPair(nodes, table, counter) == 1) result = 1;
    return result;
}
