#include "analysis/reduction/reduction.h"
#include "analysis/terminal_names.h"
#include "house/analysis/house_analysis.h"
#include "house/analysis/mains_trace.h"
#include "model/scene.h"

namespace {

constexpr ReductionMode kHouseCircuitMode = 5;

bool IsMainsTerminal(const std::string& t) {
    return t == kHouseLive || t == kHouseNeutral;
}

// 1 when a node holds nothing but the live or the neutral terminal: the mains is open there.
bool MainsEndIsOpen(const NodeList& nodes) {
    for (const Node& node : nodes)
        if (node.terminals.Count() == 1 && IsMainsTerminal(node.terminals.At(1))) return true;
    return false;
}

}  // namespace

int ReduceHouseCircuit(const HouseNetList& nets, const IntList& lamps) {
    NodeList nodes;
    for (const HouseNet& net : nets) nodes.Append(Node{net.terminals});
    PseudoComponentTable table;
    int32_t counter = 0;
    // The shorted, series and parallel passes run in every sweep; the bridge and dangling passes
    // only when those changed nothing. Every change removes entries, so the sweeps end.
    for (;;) {
        bool changed = false;
        if (DropShortedElements(nodes, kHouseCircuitMode)) changed = true;
        if (ReduceSeries(nodes, kHouseCircuitMode, table, counter)) changed = true;
        if (ReduceParallel(nodes, kHouseCircuitMode, table, counter)) changed = true;
        if (!changed && ReduceBridge(nodes, kHouseCircuitMode, table, counter)) changed = true;
        if (!changed && DropDanglingElements(nodes, kHouseCircuitMode, table, counter)) changed = true;
        if (MainsEndIsOpen(nodes)) return 0;
        if (!changed) break;
    }
    if (nodes.Count() > 2) return 1;
    if (nodes.Count() < 2) return 0;
    // The open-end test and the dangling pass leave no empty node and no mains terminal alone.
    const TextList& first = nodes.At(1).terminals;
    const int at = !first.IsEmpty() && IsMainsTerminal(first.At(1)) ? 2 : 1;
    if (!first.IsValidIndex(at)) return 0;
    const std::string& entry = first.At(at);
    DimLampsInElement(ComponentOfTerminal(entry), table, counter, lamps);
    return 0;
}

void DimLampsInElement(const std::string& element, const PseudoComponentTable& table, int count,
                       const IntList& lamps) {
    for (int k = 1; k <= count && k <= table.Count(); ++k) {
        if (table.At(k).name != element) continue;
        const TextList members = table.At(k).members;
        for (const std::string& member : members)
            DimLampsInElement(ComponentOfTerminal(member), table, count, lamps);
        return;
    }
    for (int32_t i : lamps) {
        Component& lamp = HouseScene.components.At(i);
        if (lamp.name == element) TurnLampDim(lamp.glyph);
    }
}
