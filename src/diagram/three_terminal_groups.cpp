#include "diagram/three_terminal_groups.h"

#include <array>

#include "analysis/terminal_names.h"
#include "analysis/text_lists.h"
#include "diagram/group_rules.h"
#include "diagram/net_queries.h"

namespace {

const std::string kFoldedSource = "拟电源1";

// Node rewrites go five pairs to a call, the way the rules lay out their calls; a rule that lists
// more pairs in one call is applied in slices, which leaves the same nodes because no
// replacement is also a find.
constexpr int kPairsPerCall = 5;

// The texts that the symbols of a rule stand for while one element is examined.
struct Bindings {
    std::array<std::string, kGroupSymbolCount> texts;

    std::string& operator[](GroupSymbol s) { return texts[static_cast<size_t>(s)]; }
    const std::string& operator[](GroupSymbol s) const { return texts[static_cast<size_t>(s)]; }

    std::string Text(const GroupTerm& term) const {
        const std::string& base = (*this)[term.symbol];
        return term.opposite ? OppositeTerminal(base) : base;
    }
};

// A text that can stand in a node: empty texts and the no-terminal marker never match.
bool NodeHolds(const Node& node, const std::string& text) {
    return !text.empty() && text != kNoTerminal && TextListContains(node.terminals, text) == 1;
}

double Size(const GroupTerm& term, bool width, const Bindings& bound, const PseudoComponentTable& table) {
    const std::string owner = term.symbol == GroupSymbol::kElement ? bound[GroupSymbol::kElement]
                                                                   : ComponentOfTerminal(bound.Text(term));
    return width ? ElementWidth(owner, table) : ElementHeight(owner, table);
}

double Evaluate(const GroupFormula& formula, int step, const Bindings& bound,
                const PseudoComponentTable& table) {
    using Op = GroupFormula::Step::Op;
    const GroupFormula::Step& s = formula.steps[step];
    switch (s.op) {
        case Op::kNumber:
            return s.number;
        case Op::kWidth:
            return Size(s.term, true, bound, table);
        case Op::kHeight:
            return Size(s.term, false, bound, table);
        case Op::kSum:
            return Evaluate(formula, s.left, bound, table) + Evaluate(formula, s.right, bound, table);
        case Op::kMax:
            return MaxOfTwo(Evaluate(formula, s.left, bound, table),
                            Evaluate(formula, s.right, bound, table));
    }
    return 0;
}

bool TestHolds(const GroupRule& rule, const NodeList& nodes, int j, const Bindings& bound) {
    for (const GroupCondition& condition : rule.test) {
        const std::string first = bound.Text(condition.first);
        bool holds = false;
        switch (condition.kind) {
            case GroupCondition::Kind::kSet:
                holds = !first.empty();
                break;
            case GroupCondition::Kind::kNodeHolds:
                holds = NodeHolds(nodes[j], first);
                break;
            case GroupCondition::Kind::kShareNode:
                holds = SomeNodeHoldsBoth(nodes, first, bound.Text(condition.second));
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// The start of every family after the first: node j must hold the family's anchor and exactly
// two more entries, A and B, both poles of ordinary two-terminal elements.
bool TakeBranches(GroupFamily family, const Node& node, Bindings& bound) {
    bound[GroupSymbol::kBranchA].clear();
    bound[GroupSymbol::kBranchB].clear();
    if (family == GroupFamily::kClosingLoop) return true;
    const std::string anchor = bound.Text(FamilyAnchor(family));
    if (!NodeHolds(node, anchor) || node.terminals.Count() != 3) return false;
    TextList rest = node.terminals;
    rest.RemoveAt(rest.IndexOf(anchor));
    const std::string& a = rest[1];
    const std::string& b = rest[2];
    if (a.empty() || b.empty()) return false;
    if (ComponentOfTerminal(a) == kFoldedSource || ComponentOfTerminal(b) == kFoldedSource) return false;
    if (HasThreeTerminalMarker(a) == 1 || HasThreeTerminalMarker(b) == 1) return false;
    bound[GroupSymbol::kBranchA] = a;
    bound[GroupSymbol::kBranchB] = b;
    return true;
}

void Fire(const GroupRule& rule, Bindings& bound, NodeList& nodes, PseudoComponentTable& table,
          int32_t& counter) {
    PseudoComponent record;
    record.kindCode = rule.kind;
    std::array<std::string, 6> members;
    for (int m = 1; m <= rule.members.Count() && m <= 6; ++m)
        members[static_cast<size_t>(m - 1)] = bound.Text(rule.members[m]);
    MakeTextList(record.members, members[0], members[1], members[2], members[3], members[4], members[5]);
    record.sides.Append(rule.side);
    record.value = 0.0;
    record.width = Evaluate(rule.width, rule.width.root, bound, table);
    record.height = Evaluate(rule.height, rule.height.root, bound, table);
    const std::string name = AppendPseudoComponent(table, counter, record);
    bound[GroupSymbol::kNewUp] = name + kPoleUp;
    bound[GroupSymbol::kNewDown] = name + kPoleDown;

    List<List<TerminalRewrite>> calls;
    for (const List<GroupRewritePair>& call : rule.rewrite) {
        for (int p = 1; p <= call.Count(); ++p) {
            if ((p - 1) % kPairsPerCall == 0) calls.Append({});
            const GroupRewritePair& pair = call[p];
            calls.Last().Append(
                {bound.Text(pair.find), pair.deleted ? std::string() : bound.Text(pair.replacement)});
        }
    }
    const int nodeCount = nodes.Count();
    for (int k = 1; k <= nodeCount; ++k)
        for (const List<TerminalRewrite>& pairs : calls) RewriteNodeTerminals(nodes[k], pairs);
}

// Tries the families in order at node j; the first rule whose test holds fires.
bool TryNode(int j, Bindings& bound, NodeList& nodes, PseudoComponentTable& table, int32_t& counter) {
    // The rows' families decide which rules are tried, so a rule is read only when tried.
    const std::span<const GroupArrangement> rows = GroupArrangements();
    const int count = static_cast<int>(rows.size());
    int first = 1;
    while (first <= count) {
        const GroupFamily family = rows[static_cast<size_t>(first - 1)].family;
        int end = first;
        while (end <= count && rows[static_cast<size_t>(end - 1)].family == family) ++end;
        if (TakeBranches(family, nodes[j], bound)) {
            for (int r = first; r < end; ++r) {
                const GroupRule& rule = GroupRuleAt(r);
                if (!TestHolds(rule, nodes, j, bound)) continue;
                Fire(rule, bound, nodes, table, counter);
                return true;
            }
        }
        first = end;
    }
    return false;
}

// The other entry of a two-entry node holding `terminal`, when it may hang there.
void TakeHanging(const Node& node, const std::string& terminal, std::string& hanging) {
    if (!NodeHolds(node, terminal) || node.terminals.Count() != 2) return;
    const std::string other = OtherMemberOfPair(terminal, node.terminals);
    if (ComponentOfTerminal(other) != kFoldedSource && HasThreeTerminalMarker(other) == 0) hanging = other;
}

}  // namespace

HangingTerminals FindHangingTerminals(const NodeList& nodes, const std::string& element) {
    HangingTerminals found;
    const int nodeCount = nodes.Count();
    for (int j = 1; j <= nodeCount; ++j) {
        TakeHanging(nodes[j], element + "◎", found.middle);
        TakeHanging(nodes[j], element + "○", found.round);
        TakeHanging(nodes[j], element + "●", found.dot);
    }
    return found;
}

int ReduceThreeTerminalGroups(NodeList& nodes, PseudoComponentTable& table, int32_t& counter) {
    int result = 0;
    for (;;) {
        TextList names;
        CollectThreeTerminalNames(nodes, names);
        if (names.IsEmpty()) return result;
        bool changed = false;
        const int nameCount = names.Count();
        for (int i = 1; i <= nameCount && !changed; ++i) {
            const std::string& element = names[i];
            const HangingTerminals hanging = FindHangingTerminals(nodes, element);
            Bindings bound;
            bound[GroupSymbol::kElement] = element;
            bound[GroupSymbol::kRoundEnd] = element + "○";
            bound[GroupSymbol::kMiddle] = element + "◎";
            bound[GroupSymbol::kDotEnd] = element + "●";
            bound[GroupSymbol::kHangingRound] = hanging.round;
            bound[GroupSymbol::kHangingMiddle] = hanging.middle;
            bound[GroupSymbol::kHangingDot] = hanging.dot;
            const int nodeCount = nodes.Count();
            for (int j = 1; j <= nodeCount && !changed; ++j)
                changed = TryNode(j, bound, nodes, table, counter);
        }
        if (!changed) return result;
        result = 1;
    }
}
