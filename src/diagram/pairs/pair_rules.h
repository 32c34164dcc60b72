#pragma once
// The chain of pair rules: the family files in chain order, parsed once into one list of
// cases that the pass tries in order.
#include "diagram/pairs/pair_rule_notation.h"
#include "platform/list.h"

// The family files in chain order, each with the cases it may hold and its kinds. A family
// whose file holds no rows yet is simply not tried.
const List<PairRuleFamily>& PairRuleFamilies();

struct PairRuleChain {
    List<PairCase> cases;  // in case order
    TextList errors;       // one message per row left out; empty in a sound build
};

// Parsed on first use and kept for the life of the program.
const PairRuleChain& PairRules();
