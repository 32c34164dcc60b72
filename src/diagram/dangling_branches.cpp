#include "diagram/dangling_branches.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "diagram/net_queries.h"
#include "diagram/pass_records.h"

int ClassifyTerminalEnd(const NodeList& nodes, const std::string& terminal) {
    if (HasThreeTerminalMarker(terminal)) return kThreeTerminal;
    const std::string opposite = OppositeTerminal(terminal);
    for (const Node& node : nodes) {
        if (node.terminals.Count() == 1 && node.terminals[1] == opposite) return kFarPoleOpen;
        if (node.terminals.Count() >= 2 && node.terminals.Contains(opposite)) return kFarPoleJoined;
    }
    return kFarPoleOpen;
}

namespace {

// Where each entry first stands: its node's entry count. A far pole is joined exactly when the
// first node that holds it holds something else too.
using FirstHolders = std::unordered_map<std::string_view, int>;

FirstHolders CountsOfFirstHolders(const NodeList& nodes) {
    FirstHolders first;
    for (const Node& node : nodes)
        for (const std::string& entry : node.terminals) first.try_emplace(entry, node.terminals.Count());
    return first;
}

bool IsOpenBranch(const FirstHolders& first, const std::string& entry) {
    if (entry.empty() || HasThreeTerminalMarkerIn(entry)) return false;
    const PoleView view = ViewPole(entry);
    std::string far;
    if (view.pole == 0) {
        if (ComponentOfTerminal(entry) == kDiagramSourceName) return false;
        far = kNoTerminal;  // what OppositeTerminal names for a text without a pole
    } else {
        if (view.owner == kDiagramSourceName) return false;
        far = view.owner;
        far += view.pole == 1 ? kPoleDown : kPoleUp;
    }
    const auto at = first.find(far);
    return at == first.end() || at->second < 2;
}

// The open branches of the first node of more than two entries that has at least two.
TextList FirstBranchGroup(const NodeList& nodes) {
    const FirstHolders first = CountsOfFirstHolders(nodes);
    for (const Node& node : nodes) {
        if (node.terminals.Count() <= 2) continue;
        TextList group;
        for (const std::string& entry : node.terminals)
            if (IsOpenBranch(first, entry)) group.Append(entry);
        if (group.Count() >= 2) return group;
    }
    return {};
}

}  // namespace

int ReduceDanglingBranches(NodeList& nodes, PseudoComponentTable& table, int32_t& counter) {
    int result = 0;
    for (TextList group = FirstBranchGroup(nodes); !group.IsEmpty(); group = FirstBranchGroup(nodes)) {
        double width = 0, height = 0;
        for (const std::string& member : group) {
            const std::string owner = ComponentOfTerminal(member);
            const double w = ElementWidth(owner, table);
            if (w - width > 1e-7) width = w;
            height += ElementHeight(owner, table);
        }
        const std::string n =
            AppendPseudoComponent(table, counter, DiagramRecord("&", group, "", width + 0.25, height));
        // The group's far poles stood alone, so their nodes are left empty.
        List<TerminalRewrite> pairs;
        for (int i = 1; i <= group.Count(); ++i) {
            pairs.Append({group[i], i == 1 ? n + "∧" : std::string()});
            pairs.Append({OppositeTerminal(group[i]), ""});
        }
        RewriteAllNodes(nodes, pairs);
        result = 1;
    }
    return result;
}
