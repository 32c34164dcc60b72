// Elements that lead nowhere leave the circuit; in the diagram each one becomes a numbered
// free circuit. One call is one sweep, decided on the nodes as they stand at its start: the
// callers repeat it, and the next call sees what this one uncovered.
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "analysis/text_lists.h"
#include "platform/text.h"

namespace {

const std::string kMainsPrefix = "电源1";

bool DeleteEverywhere(NodeList& nodes, const List<TerminalRewrite>& deletions) {
    bool changed = false;
    for (Node& node : nodes) {
        const int before = node.terminals.Count();
        RewriteNodeTerminals(node, deletions);
        if (node.terminals.Count() != before) changed = true;
    }
    return changed;
}

bool RemoveEmptyNodes(NodeList& nodes) {
    NodeList kept;
    for (Node& node : nodes)
        if (!node.terminals.IsEmpty()) kept.Append(std::move(node));
    const bool changed = kept.Count() != nodes.Count();
    nodes = std::move(kept);
    return changed;
}

// The diagram: an element is detached when one of its poles is not connected (alone in its
// node, or in none). A lone pole counts as open as well, or a lamp wired from the source to
// an otherwise unused post would stay and the diagram would refuse the circuit. Every element is
// judged on the nodes as they stand at the start, so the poles of the detached ones leave the
// nodes together afterwards.
bool DropDiagramDangling(NodeList& nodes, PseudoComponentTable& table, const ReductionOptions& options) {
    TextList names;
    CollectComponentNames(nodes, names);
    // The entry count of the first node holding each terminal: a pole is connected when that node
    // holds at least one other entry.
    std::unordered_map<std::string_view, int> firstHolder;
    for (const Node& node : nodes)
        for (const std::string& entry : node.terminals)
            firstHolder.try_emplace(entry, node.terminals.Count());
    auto present = [&](const std::string& t) { return firstHolder.contains(t); };
    auto connected = [&](const std::string& t) {
        const auto at = firstHolder.find(t);
        return at != firstHolder.end() && at->second >= 2;
    };
    std::unordered_set<std::string> detached;
    for (const std::string& e : names) {
        if (IsProtectedOwner(e, 4, options)) continue;
        const std::string up = e + kPoleUp, down = e + kPoleDown;
        const bool upPresent = present(up), downPresent = present(down);
        if (!upPresent && !downPresent) continue;
        const bool upConnected = connected(up), downConnected = connected(down);
        if (upConnected && downConnected) continue;
        const std::string& name = upConnected ? up : downConnected ? down : upPresent ? up : down;
        if (options.freeCircuits != nullptr)
            options.freeCircuits->Append({name, ElementWidth(e, table), ElementHeight(e, table)});
        detached.insert(up);
        detached.insert(down);
    }
    firstHolder.clear();
    bool changed = false;
    if (!detached.empty()) {
        for (Node& node : nodes) {
            const int before = node.terminals.Count();
            TextList kept;
            for (std::string& entry : node.terminals)
                if (!detached.contains(entry)) kept.Append(std::move(entry));
            node.terminals = std::move(kept);
            if (node.terminals.Count() != before) changed = true;
        }
    }
    if (RemoveEmptyNodes(nodes)) changed = true;
    return changed;
}

// The household: the mains entry and the protected item stay whatever hangs on them.
bool IsSpared(const std::string& owner, ReductionMode mode, const ReductionOptions& options) {
    return text::StartsWith(owner, kMainsPrefix) || IsProtectedOwner(owner, mode, options);
}

bool DropHouseDangling(NodeList& nodes, ReductionMode mode, const ReductionOptions& options) {
    bool changed = false;
    // Open ends, as the nodes stand before any of them is taken away.
    TextList openEnds;
    for (const Node& node : nodes) {
        if (node.terminals.Count() != 1) continue;
        const std::string& entry = node.terminals[1];
        if (text::StartsWith(entry, kMainsPrefix) || IsSpared(ComponentOfTerminal(entry), mode, options))
            continue;
        openEnds.Append(entry);
    }
    for (const std::string& entry : openEnds)
        if (DeleteEverywhere(nodes, {{entry, ""}, {OppositeTerminal(entry), ""}})) changed = true;

    // Elements of which only one pole is left in the nodes.
    TextList names;
    CollectComponentNames(nodes, names);
    for (const std::string& e : names) {
        if (IsSpared(e, mode, options)) continue;
        const std::string up = e + kPoleUp, down = e + kPoleDown;
        const bool upPresent = FindNodeHolding(nodes, up) != 0;
        const bool downPresent = FindNodeHolding(nodes, down) != 0;
        if (upPresent == downPresent) continue;
        if (DeleteEverywhere(nodes, {{upPresent ? up : down, ""}})) changed = true;
    }

    if (RemoveEmptyNodes(nodes)) changed = true;
    return changed;
}

}  // namespace

int DropDanglingElements(NodeList& nodes, ReductionMode mode, PseudoComponentTable& table, int32_t& counter,
                         const ReductionOptions& options) {
    (void)counter;  // the sweep makes no record
    if (!IsReductionModeBuilt(mode)) return 0;
    const bool changed =
        mode == 4 ? DropDiagramDangling(nodes, table, options) : DropHouseDangling(nodes, mode, options);
    return changed ? 1 : 0;
}
