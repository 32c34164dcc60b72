// Parallel groups: elements that run between the same two nodes become one "|" record.
#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "analysis/text_lists.h"

namespace {

// The mergeable entries of node i, in its order, whose other pole stands in node j. An owner
// is taken once, so a doubled entry can never make a merge that removes nothing.
TextList Candidates(const Node& i, const Node& j, ReductionMode mode, const ReductionOptions& options) {
    TextList members, owners;
    for (const std::string& t : i.terminals) {
        if (!IsMergeableTerminal(t, mode, options) || !j.terminals.Contains(OppositeTerminal(t))) continue;
        std::string owner = ComponentOfTerminal(t);
        if (TextListContains(owners, owner)) continue;
        owners.Append(std::move(owner));
        members.Append(t);
    }
    return members;
}

PseudoComponent ParallelRecord(const TextList& members, ReductionMode mode, const PseudoComponentTable& table,
                               const ReductionOptions& options) {
    PseudoComponent record;
    record.kindCode = kParallelKind;
    record.members = members;
    record.sides.Append("");
    if (mode == 7) {
        // A branch of no resistance is left out of the sum rather than shorting the group.
        double conductance = 0;
        for (const std::string& member : members) {
            const double value = MemberValue(member, table, options.components);
            if (value > 1e-7) conductance += 1.0 / value;
        }
        record.value = conductance > 0 ? 1.0 / conductance : 0.0;
    }
    if (mode == 4) {
        double width = ElementWidth(ComponentOfTerminal(members[1]), table);
        for (int k = 1; k <= members.Count(); ++k) {
            const std::string owner = ComponentOfTerminal(members[k]);
            if (k > 1) width = MaxOfTwo(width, ElementWidth(owner, table));
            record.height += ElementHeight(owner, table);
        }
        record.width = width + 0.5;
    }
    return record;
}

// Merges the first group found, scanning node pairs in list order; false when there is none.
bool MergeFirstGroup(NodeList& nodes, ReductionMode mode, PseudoComponentTable& table, int32_t& counter,
                     const ReductionOptions& options) {
    for (int i = 1; i < nodes.Count(); ++i) {
        if (nodes[i].terminals.Count() <= 2) continue;
        for (int j = i + 1; j <= nodes.Count(); ++j) {
            if (nodes[j].terminals.Count() <= 2) continue;
            const TextList members = Candidates(nodes[i], nodes[j], mode, options);
            if (members.Count() < 2) continue;
            const std::string name =
                AppendPseudoComponent(table, counter, ParallelRecord(members, mode, table, options));
            List<TerminalRewrite> atI{{members[1], name + kPoleUp}};
            List<TerminalRewrite> atJ{{OppositeTerminal(members[1]), name + kPoleDown}};
            for (int k = 2; k <= members.Count(); ++k) {
                atI.Append({members[k], ""});
                atJ.Append({OppositeTerminal(members[k]), ""});
            }
            RewriteNodeTerminals(nodes[i], atI);
            RewriteNodeTerminals(nodes[j], atJ);
            return true;
        }
    }
    return false;
}

}  // namespace

int ReduceParallel(NodeList& nodes, ReductionMode mode, PseudoComponentTable& table, int32_t& counter,
                   const ReductionOptions& options) {
    if (!IsReductionModeBuilt(mode)) return 0;
    int result = 0;
    while (MergeFirstGroup(nodes, mode, table, counter, options)) result = 1;
    return result;
}
