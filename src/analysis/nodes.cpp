#include "analysis/nodes.h"

#include "analysis/terminal_names.h"
#include "analysis/text_lists.h"

void BuildWireNodes(const List<Wire>& wires, NodeList& nodes) {
    for (const Wire& wire : wires) {
        if (wire.endA.empty() || wire.endB.empty()) continue;
        Node node;
        node.terminals.Append(wire.endA);
        node.terminals.Append(wire.endB);
        nodes.Append(std::move(node));
    }
}

namespace {

// Two wires between the same two terminals must not make that joint count three entries:
// a doubled entry would stop the series rule and the two-entry layout checks.
void DropRepeatedEntries(Node& node) {
    TextList kept;
    for (const std::string& entry : node.terminals)
        if (!TextListContains(kept, entry)) kept.Append(entry);
    node.terminals = std::move(kept);
}

bool SharesTerminal(const Node& a, const Node& b) {
    for (const std::string& entry : b.terminals)
        if (TextListContains(a.terminals, entry)) return true;
    return false;
}

}  // namespace

void MergeNodes(NodeList& nodes) {
    for (Node& node : nodes) DropRepeatedEntries(node);
    for (int i = 1; i <= nodes.Count(); ++i) {
        int j = i + 1;
        while (j <= nodes.Count()) {
            if (!SharesTerminal(nodes[i], nodes[j])) {
                ++j;
                continue;
            }
            for (const std::string& entry : nodes[j].terminals)
                if (!TextListContains(nodes[i].terminals, entry)) nodes[i].terminals.Append(entry);
            nodes.RemoveAt(j);
            // Node i has grown, so nodes it skipped earlier may touch it now.
            j = i + 1;
        }
    }
}

void RewriteNodeTerminals(Node& node, const List<TerminalRewrite>& pairs) {
    TextList rebuilt;
    for (const std::string& entry : node.terminals) {
        const TerminalRewrite* match = nullptr;
        for (const TerminalRewrite& pair : pairs) {
            if (!pair.find.empty() && pair.find == entry) {
                match = &pair;
                break;
            }
        }
        if (match == nullptr)
            rebuilt.Append(entry);
        else if (!match->replacement.empty())
            rebuilt.Append(match->replacement);
    }
    node.terminals = std::move(rebuilt);
}

void CollectComponentNames(const NodeList& nodes, TextList& names) {
    names.Clear();
    for (const Node& node : nodes) {
        for (const std::string& entry : node.terminals) {
            std::string owner = ComponentOfTerminal(entry);
            if (!owner.empty() && !TextListContains(names, owner)) names.Append(std::move(owner));
        }
    }
}
