#include "diagram/free_circuits.h"

#include "analysis/reduction/reduction.h"
#include "diagram/pass_records.h"
#include "diagram/pseudo_terminals.h"

void ReverseFreeCircuits(const FreeCircuitList& source, FreeCircuitList& numbered) {
    for (int i = source.Count(); i >= 1; --i) numbered.Append(source[i]);
}

void FindFreeCircuitAttachNodes(const FreeCircuitList& numbered, const NodeList& nodes,
                                const PseudoComponentTable& table, AttachList& attach) {
    for (const FreeCircuit& circuit : numbered) {
        const std::string terminal = ResolvePseudoTerminal(circuit.name, table);
        const int at = terminal.empty() ? 0 : FindNodeHolding(nodes, terminal);
        attach.Append(at == 0 ? Node{} : nodes[at]);
    }
}

int IsSourceOpen(const NodeList& nodes) {
    const std::string up = kDiagramSourceName + "∧", down = kDiagramSourceName + "∨";
    for (const Node& node : nodes)
        if (node.terminals.Count() == 1 && (node.terminals[1] == up || node.terminals[1] == down)) return 1;
    return 0;
}
