/*
 * Numbers the detached circuits, finds the node where each one rejoins the diagram, and tests
 * whether the folded source stands alone. ReverseFreeCircuits goes first, since its output list is
 * what FindFreeCircuitAttachNodes walks. The two lists stay parallel: entry k appended to attach
 * belongs to circuit k of numbered. Lists and nodes count from 1, and output goes only to the
 * reference parameters, which are appended to and not cleared.
 */
#include "diagram/free_circuits.h"

#include <string_view>
#include <unordered_map>

#include "analysis/reduction/reduction.h"
#include "diagram/pass_records.h"
#include "diagram/pseudo_terminals.h"

void ReverseFreeCircuits(const FreeCircuitList& source, FreeCircuitList& numbered) {
    // With three source records the copies go in as 3, 2, 1. An empty source appends nothing,
    // because the count starts at 0.
    for (int i = source.Count(); i >= 1; --i) numbered.Append(source[i]);
}

void FindFreeCircuitAttachNodes(const FreeCircuitList& numbered, const NodeList& nodes,
                                const PseudoComponentTable& table, AttachList& attach) {
    // The first node holding each terminal.
    std::unordered_map<std::string_view, int> firstHolder;
    // The index is built just once, and only when there are circuits to look up. Its keys are
    // views into the strings held by nodes, so nodes must stay unchanged while it is in use.
    // try_emplace ignores a key already present, which keeps the lowest node number when a
    // terminal occurs twice.
    if (!numbered.IsEmpty())
        for (int i = 1; i <= nodes.Count(); ++i)
            for (const std::string& entry : nodes[i].terminals) firstHolder.try_emplace(entry, i);
    for (const FreeCircuit& circuit : numbered) {
        const std::string terminal = ResolvePseudoTerminal(circuit.name, table);
        // An empty name goes straight to the not-found case, so it cannot match an empty entry
        // stored in a node.
        const auto at = terminal.empty() ? firstHolder.end() : firstHolder.find(terminal);
        attach.Append(at == firstHolder.end() ? Node{} : nodes[at->second]);
    }
}

int IsSourceOpen(const NodeList& nodes) {
    // The two pole names are the source name followed by the up or the down mark, the same
    // spelling that node entries are compared with below.
    const std::string up = kDiagramSourceName + "∧", down = kDiagramSourceName + "∨";
    // The count is tested first, so terminals[1] is read only when it exists. A node holding the
    // pole together with another terminal does not count.
    for (const Node& node : nodes)
        if (node.terminals.Count() == 1 && (node.terminals[1] == up || node.terminals[1] == down)) return 1;
    return 0;
}
