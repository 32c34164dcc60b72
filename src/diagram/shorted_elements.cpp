#include "diagram/shorted_elements.h"

#include <string>
#include <string_view>
#include <unordered_set>

#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "diagram/net_queries.h"
#include "diagram/pass_records.h"

namespace {

// The owners (not the folded source) of which some node holds both poles, in the order in which
// CollectComponentNames lists them. Merging one shorted element rewrites only its own poles, so
// which others are shorted does not change while the pass runs.
TextList ShortedOwners(const NodeList& nodes) {
    std::unordered_set<std::string> shorted;
    std::unordered_set<std::string_view> entries;
    for (const Node& node : nodes) {
        if (node.terminals.Count() < 2) continue;
        entries.clear();
        entries.insert(node.terminals.begin(), node.terminals.end());
        for (const std::string& entry : node.terminals) {
            const PoleView view = ViewPole(entry);
            if (view.pole != 1 || view.owner.empty()) continue;
            std::string down(view.owner);
            down += kPoleDown;
            if (entries.contains(down)) shorted.insert(std::string(view.owner));
        }
    }
    shorted.erase(kDiagramSourceName);
    TextList ordered;
    if (shorted.empty()) return ordered;
    std::unordered_set<std::string> seen;
    for (const Node& node : nodes)
        for (const std::string& entry : node.terminals) {
            std::string owner = ComponentOfTerminal(entry);
            if (shorted.contains(owner) && seen.insert(owner).second) ordered.Append(std::move(owner));
        }
    return ordered;
}

}  // namespace

int ReduceShortedElements(NodeList& nodes, PseudoComponentTable& table, int32_t& counter) {
    int result = 0;
    for (const std::string& e : ShortedOwners(nodes)) {
        const std::string up = e + "∧", down = e + "∨";
        const PseudoComponent record = DiagramRecord("@", TextList{up}, "", ElementWidth(e, table) + 0.25,
                                                     ElementHeight(e, table) + 0.125);
        const std::string n = AppendPseudoComponent(table, counter, record);
        RewriteAllNodes(nodes, {{up, n + "∧"}, {down, ""}});
        result = 1;
    }
    return result;
}
