#include "diagram/parallel_groups.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "diagram/net_queries.h"

namespace {

constexpr ReductionMode kDiagramMode = 4;

bool IsMergeable(const std::string& terminal) {
    return IsMergeableTerminal(terminal, kDiagramMode, {});
}

// The mergeable entries of node i, in its order, whose other pole stands in node j. An owner is
// taken once, so a doubled entry can never make a merge that removes nothing.
TextList Candidates(const Node& i, const Node& j) {
    const std::unordered_set<std::string> atJ(j.terminals.begin(), j.terminals.end());
    std::unordered_set<std::string> owners;
    TextList members;
    for (const std::string& t : i.terminals) {
        if (!IsMergeable(t) || !atJ.contains(OppositeTerminal(t))) continue;
        if (!owners.insert(ComponentOfTerminal(t)).second) continue;
        members.Append(t);
    }
    return members;
}

PseudoComponent ParallelRecord(const TextList& members, const PseudoComponentTable& table) {
    PseudoComponent record;
    record.kindCode = kParallelKind;
    record.members = members;
    record.sides.Append("");
    double width = ElementWidth(ComponentOfTerminal(members[1]), table);
    for (int k = 1; k <= members.Count(); ++k) {
        const std::string owner = ComponentOfTerminal(members[k]);
        if (k > 1) width = MaxOfTwo(width, ElementWidth(owner, table));
        record.height += ElementHeight(owner, table);
    }
    record.width = width + 0.5;
    return record;
}

// The node pairs (i < j, both of more than two entries) with at least two mergeable entries of i
// whose other pole stands in j, in scanning order. A merge only takes entries out of its two
// nodes and puts in the new record's poles, which face each other across the same pair: no
// other pair gains a candidate, so every merge of the pass is at one of these pairs, in order.
std::vector<std::pair<int, int>> PairsWithGroups(const NodeList& nodes) {
    // Where each mergeable element's poles stand, among the nodes of more than two entries.
    struct Poles {
        std::vector<int> at[2];  // ∧, ∨: the nodes, ascending, each once
    };
    std::unordered_map<std::string_view, Poles> elements;
    for (int i = 1; i <= nodes.Count(); ++i) {
        if (nodes[i].terminals.Count() <= 2) continue;
        for (const std::string& t : nodes[i].terminals) {
            const PoleView view = ViewPole(t);
            if (!IsDiagramMergeable(view, t)) continue;
            std::vector<int>& at = elements[view.owner].at[view.pole - 1];
            if (at.empty() || at.back() != i) at.push_back(i);
        }
    }
    std::vector<std::pair<int, int>> found;
    std::vector<int> partners;
    for (int i = 1; i <= nodes.Count(); ++i) {
        if (nodes[i].terminals.Count() <= 2) continue;
        partners.clear();
        for (const std::string& t : nodes[i].terminals) {
            const PoleView view = ViewPole(t);
            if (!IsDiagramMergeable(view, t)) continue;
            for (int j : elements[view.owner].at[2 - view.pole])
                if (j > i) partners.push_back(j);
        }
        std::sort(partners.begin(), partners.end());
        for (size_t k = 1; k < partners.size(); ++k)
            if (partners[k] == partners[k - 1] &&
                (found.empty() || found.back() != std::pair{i, partners[k]}))
                found.emplace_back(i, partners[k]);
    }
    return found;
}

}  // namespace

int MergeParallelGroups(NodeList& nodes, PseudoComponentTable& table, int32_t& counter) {
    int result = 0;
    for (const auto& [i, j] : PairsWithGroups(nodes)) {
        // A merge may leave a second group across the same pair (an element with both poles in
        // both nodes), so the pair is tried again until it has none.
        for (;;) {
            if (nodes[i].terminals.Count() <= 2 || nodes[j].terminals.Count() <= 2) break;
            const TextList members = Candidates(nodes[i], nodes[j]);
            if (members.Count() < 2) break;
            const std::string name = AppendPseudoComponent(table, counter, ParallelRecord(members, table));
            List<TerminalRewrite> atI{{members[1], name + kPoleUp}};
            List<TerminalRewrite> atJ{{OppositeTerminal(members[1]), name + kPoleDown}};
            for (int k = 2; k <= members.Count(); ++k) {
                atI.Append({members[k], ""});
                atJ.Append({OppositeTerminal(members[k]), ""});
            }
            RewriteNodeTerminals(nodes[i], atI);
            RewriteNodeTerminals(nodes[j], atJ);
            result = 1;
        }
    }
    return result;
}
