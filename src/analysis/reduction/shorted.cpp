// Elements whose two poles stand in one node carry nothing and leave that node.
#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"

int DropShortedElements(NodeList& nodes, ReductionMode mode, const ReductionOptions& options) {
    if (!IsReductionModeBuilt(mode)) return 0;
    int result = 0;
    for (Node& node : nodes) {
        if (node.terminals.Count() < 2) continue;
        const TextList entries = node.terminals;
        List<TerminalRewrite> deletions;
        for (int j = 1; j <= entries.Count(); ++j) {
            for (int k = j + 1; k <= entries.Count(); ++k) {
                const std::string& a = entries[j];
                const std::string& b = entries[k];
                if (a.empty() || b.empty() || OppositeTerminal(a) != b) continue;
                if (IsProtectedOwner(ComponentOfTerminal(a), mode, options)) continue;
                deletions.Append({a, ""});
                deletions.Append({b, ""});
            }
        }
        if (deletions.IsEmpty()) continue;
        RewriteNodeTerminals(node, deletions);
        result = 1;
    }
    return result;
}
