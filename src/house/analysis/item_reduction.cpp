#include "house/analysis/item_reduction.h"

#include "house/analysis/pruning.h"
#include "model/scene.h"

NodeList DistinctNodesOfNets(const HouseNetList& nets) {
    NodeList nodes;
    for (const HouseNet& net : nets) {
        Node node;
        CopyDistinctTexts(net.terminals, node.terminals);
        nodes.Append(std::move(node));
    }
    return nodes;
}

void ReduceAroundItem(NodeList& nodes, ReductionMode mode, const std::string& item,
                      PseudoComponentTable& table, int32_t& counter) {
    ReductionOptions options;
    options.protectedName = item;
    if (mode == 7) options.components = &HouseScene.components;
    // The series, parallel, mains and shorted rules run in every sweep; the bridge, dangling and
    // lone-terminal rules only in a sweep in which everything before them changed nothing. Every
    // rule answers 1 only when it removed or merged something, so the sweeps end.
    for (;;) {
        bool changed = false;
        if (ReduceSeries(nodes, mode, table, counter, options)) changed = true;
        if (ReduceParallel(nodes, mode, table, counter, options)) changed = true;
        if (DropElementsAcrossMains(nodes, item)) changed = true;
        if (DropShortedHouseElements(nodes, item)) changed = true;
        if (!changed && ReduceBridge(nodes, mode, table, counter, options)) changed = true;
        if (!changed && DropDanglingElements(nodes, mode, table, counter, options)) changed = true;
        if (!changed && DropLoneItemTerminals(nodes, item)) changed = true;
        if (!changed) return;
    }
}
