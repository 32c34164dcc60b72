#pragma once
// Runs the pair rules: tests a rule's condition on the descriptors of an ordered pair and, when
// it holds, builds its pseudo-component and rewrites the nodes.
#include <array>
#include <cstdint>
#include <string>

#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"
#include "diagram/pairs/pair_descriptors.h"
#include "diagram/pairs/pair_rule_notation.h"

// What a rule reads: the pair's descriptors and the texts its bindings hold.
struct RuleScope {
    const PairDescriptors* pair = nullptr;
    TextList bound;  // entry k: the value of the row's binding k
};

std::string EvaluateRuleTerm(const RuleTerm& term, const RuleScope& scope);
bool RuleConditionHolds(const RuleCondition& condition, const RuleScope& scope);
// Size formulas read the table as it stands, before the new record is appended.
double EvaluateRuleSize(const RuleSize& size, const RuleScope& scope, const PseudoComponentTable& table);

// Binds the case's names into scope.bound, in order, and tests its condition: true when every
// binding is non-empty and the condition holds.
bool PairCaseHolds(const PairCase& rule, const PairDescriptors& pair, RuleScope& scope);

// The first case of the chain, in order, that holds for the pair; nullptr when none does. The
// scope then holds that case's bindings.
const PairCase* FirstHoldingPairCase(const List<PairCase>& chain, const PairDescriptors& pair,
                                     RuleScope& scope);

// The side list of the first sub-condition that holds, or the row's only list.
std::array<std::string, 2> ChoosePairSides(const PairCase& rule, const RuleScope& scope);

// Makes the rule's pseudo-component: numbered after the counter, sized from the table before
// the append, with its members, sides and kind; appends it and makes the rule's rewrite calls
// on every node in order. Returns the new name.
std::string FirePairCase(const PairCase& rule, const RuleScope& scope, NodeList& nodes,
                         PseudoComponentTable& table, int32_t& counter);
