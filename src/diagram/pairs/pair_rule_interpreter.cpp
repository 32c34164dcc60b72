/*
 * Evaluates parsed pair rules against the descriptors of one ordered pair and applies the rule
 * that holds. FirstHoldingPairCase tries the cases in chain order; PairCaseHolds fills the scope
 * with the case's bindings and then walks its condition tree. FirePairCase must be given that same
 * scope, untouched, because members, sizes, sides and rewrites read the bindings again. Terms give
 * terminal names as text, and empty text means that there is no such terminal.
 */
#include "diagram/pairs/pair_rule_interpreter.h"

#include "analysis/terminal_names.h"
#include "analysis/text_lists.h"

std::string EvaluateRuleTerm(const RuleTerm& term, const RuleScope& scope) {
    const PairDescriptors& pair = *scope.pair;
    switch (term.kind) {
        case RuleTerm::Kind::Pole:
            return pair.Pole(term.side, term.pole);
        case RuleTerm::Kind::Hanger:
            return pair.hanger[term.side][static_cast<size_t>(term.pole)];
        case RuleTerm::Kind::Far:
            // The operand is a term of its own, so Far(Hanger(A◎)) first looks up the hanger text
            // and then asks for the opposite terminal of that.
            return OppositeTerminal(EvaluateRuleTerm(term.operand.at(0), scope));
        case RuleTerm::Kind::Third:
            return pair.third[term.reachA][term.reachB][static_cast<size_t>(term.poleA)]
                             [static_cast<size_t>(term.poleB)];
        case RuleTerm::Kind::Empty:
            return {};
        // Slots count from 0 while List is indexed from 1, hence the + 1. A slot that is not bound
        // yet reads as empty text.
        case RuleTerm::Kind::Bound:
            return scope.bound.IsValidIndex(term.slot + 1) ? scope.bound[term.slot + 1] : std::string();
    }
    return {};
}

bool RuleConditionHolds(const RuleCondition& condition, const RuleScope& scope) {
    const PairDescriptors& pair = *scope.pair;
    // These indices serve the Shared, Paired and Meets lookups, whose tables take A's pole first
    // and B's second.
    const auto p = static_cast<size_t>(condition.poleA), q = static_cast<size_t>(condition.poleB);
    switch (condition.kind) {
        case RuleCondition::Kind::And:
            for (const RuleCondition& part : condition.parts)
                if (!RuleConditionHolds(part, scope)) return false;
            return true;
        case RuleCondition::Kind::Or:
            for (const RuleCondition& part : condition.parts)
                if (RuleConditionHolds(part, scope)) return true;
            return false;
        case RuleCondition::Kind::Not:
            return !RuleConditionHolds(condition.parts.at(0), scope);
        case RuleCondition::Kind::Shared:
            return pair.shared[p][q];
        case RuleCondition::Kind::Paired:
            return pair.paired[p][q];
        case RuleCondition::Kind::Meets:
            return pair.meets[condition.reachA][condition.reachB][p][q];
        // The comparison is on plain text, so two empty terms count as equal. A rule that needs
        // real terminals binds them first, since an empty binding rejects the case.
        case RuleCondition::Kind::Equal:
            return EvaluateRuleTerm(condition.terms.at(0), scope) ==
                   EvaluateRuleTerm(condition.terms.at(1), scope);
        case RuleCondition::Kind::NotEqual:
            return EvaluateRuleTerm(condition.terms.at(0), scope) !=
                   EvaluateRuleTerm(condition.terms.at(1), scope);
    }
    return false;
}

double EvaluateRuleSize(const RuleSize& size, const RuleScope& scope, const PseudoComponentTable& table) {
    // A size names its element either directly, as in w(A), or through a terminal, as in w(A◎),
    // where the component owning that terminal is measured.
    auto element = [&]() {
        if (size.byName) return size.element == kSideA ? scope.pair->a : scope.pair->b;
        return ComponentOfTerminal(EvaluateRuleTerm(size.term, scope));
    };
    switch (size.kind) {
        case RuleSize::Kind::Number:
            return size.number;
        case RuleSize::Kind::Width:
            return ElementWidth(element(), table);
        case RuleSize::Kind::Height:
            return ElementHeight(element(), table);
        case RuleSize::Kind::Sum: {
            double sum = 0;
            for (const RuleSize& part : size.parts) sum += EvaluateRuleSize(part, scope, table);
            return sum;
        }
        case RuleSize::Kind::Max:
            return MaxOfTwo(EvaluateRuleSize(size.parts.at(0), scope, table),
                            EvaluateRuleSize(size.parts.at(1), scope, table));
        case RuleSize::Kind::Max5: {
            // Slots beyond the given sizes stay 0, so max5 with three sizes compares those three
            // with two zeros.
            double v[5] = {};
            for (size_t k = 0; k < size.parts.size() && k < 5; ++k)
                v[k] = EvaluateRuleSize(size.parts[k], scope, table);
            return MaxOfFive(v[0], v[1], v[2], v[3], v[4]);
        }
    }
    return 0;
}

bool PairCaseHolds(const PairCase& rule, const PairDescriptors& pair, RuleScope& scope) {
    scope.pair = &pair;
    // The scope is reused from case to case, so the previous case's bindings must go before slot
    // numbers mean anything for this one.
    scope.bound.Clear();
    for (const RuleBinding& binding : rule.bindings) {
        // Evaluated before the append, so a binding can read the ones above it but not itself.
        std::string value = EvaluateRuleTerm(binding.term, scope);
        if (value.empty()) return false;
        scope.bound.Append(std::move(value));
    }
    return RuleConditionHolds(rule.condition, scope);
}

const PairCase* FirstHoldingPairCase(const List<PairCase>& chain, const PairDescriptors& pair,
                                     RuleScope& scope) {
    for (const PairCase& rule : chain)
        if (PairCaseHolds(rule, pair, scope)) return &rule;
    return nullptr;
}

std::array<std::string, 2> ChoosePairSides(const PairCase& rule, const RuleScope& scope) {
    // An unconditional choice ends the search at once, so it belongs last; the row parser builds
    // the list that way.
    for (const RuleSideChoice& choice : rule.sides)
        if (!choice.conditional || RuleConditionHolds(choice.when, scope)) return choice.sides;
    return rule.sides.back().sides;
}

std::string FirePairCase(const PairCase& rule, const RuleScope& scope, NodeList& nodes,
                         PseudoComponentTable& table, int32_t& counter) {
    PseudoComponent record;
    // Both sizes are taken before the append below, while the table still describes only the
    // elements being replaced.
    record.width = EvaluateRuleSize(rule.width, scope, table);
    record.height = EvaluateRuleSize(rule.height, scope, table);
    // Unused member places stay empty text; MakeTextList takes seven arguments whatever the rule's
    // count.
    std::string m[7];
    for (size_t k = 0; k < rule.members.size() && k < 7; ++k) m[k] = EvaluateRuleTerm(rule.members[k], scope);
    MakeTextList(record.members, m[0], m[1], m[2], m[3], m[4], m[5], m[6]);
    const std::array<std::string, 2> sides = ChoosePairSides(rule, scope);
    record.sides = TextList{sides[0], sides[1]};
    record.kindCode = rule.kind;
    const std::string name = AppendPseudoComponent(table, counter, record);

    // Every call's pairs are evaluated once; the descriptors do not change while nodes are rewritten.
    List<List<TerminalRewrite>> calls;
    for (const auto& call : rule.rewrite) {
        List<TerminalRewrite> pairs;
        for (const RuleRewrite& r : call) {
            std::string find = EvaluateRuleTerm(r.find, scope);
            // Owner(t)∧ finds a pole of the component that t belongs to, so the terminal name is
            // rebuilt from that component's name and the pole sign.
            if (!r.ownerPole.empty()) find = ComponentOfTerminal(find) + r.ownerPole;
            pairs.Append({std::move(find), r.replacement.empty() ? std::string() : name + r.replacement});
        }
        calls.Append(std::move(pairs));
    }
    // Each node goes through the calls in order, so a later call sees the terminals an earlier one
    // has already put in that node.
    for (Node& node : nodes)
        for (const List<TerminalRewrite>& pairs : calls) RewriteNodeTerminals(node, pairs);
    return name;
}
