#include "house/analysis/item_reduction.h"

#include "house/analysis/house_analysis.h"
#include "house/analysis/indexed_reduction.h"
#include "house/analysis/pruning.h"
#include "model/scene.h"

namespace {

constexpr ReductionMode kHouseCircuitMode = 5;

// The series, parallel, mains and shorted rules run in every sweep; the bridge, dangling and
// lone-terminal rules only in a sweep in which everything before them changed nothing. Every
// rule answers 1 only when it removed or merged something, so the sweeps end.
template <class Passes>
void SweepAroundItem(Passes& p) {
    for (;;) {
        bool changed = false;
        if (p.Series()) changed = true;
        if (p.Parallel()) changed = true;
        if (p.DropAcrossMains()) changed = true;
        if (p.DropShorted()) changed = true;
        if (!changed && p.Bridge()) changed = true;
        if (!changed && p.DropDangling()) changed = true;
        if (!changed && p.DropLoneItemTerminals()) changed = true;
        if (!changed) return;
    }
}

// The shorted, series and parallel passes run in every sweep; the bridge and dangling passes
// only when those changed nothing. Every change removes entries, so the sweeps end.
template <class Passes>
int SweepBetweenMains(Passes& p) {
    for (;;) {
        bool changed = false;
        if (p.DropShorted()) changed = true;
        if (p.Series()) changed = true;
        if (p.Parallel()) changed = true;
        if (!changed && p.Bridge()) changed = true;
        if (!changed && p.DropDangling()) changed = true;
        if (p.MainsEndIsOpen()) return 0;
        if (!changed) return 1;
    }
}

bool IsMainsTerminal(const std::string& t) {
    return t == kHouseLive || t == kHouseNeutral;
}

// The shared passes and the pruning rules on the node list itself.
struct PlainPasses {
    NodeList& nodes;
    ReductionMode mode;
    PseudoComponentTable& table;
    int32_t& counter;
    ReductionOptions options;

    int Series() { return ReduceSeries(nodes, mode, table, counter, options); }
    int Parallel() { return ReduceParallel(nodes, mode, table, counter, options); }
    int Bridge() { return ReduceBridge(nodes, mode, table, counter, options); }
    int DropDangling() { return DropDanglingElements(nodes, mode, table, counter, options); }
    int DropShorted() {
        return mode == kHouseCircuitMode ? DropShortedElements(nodes, mode, options)
                                         : DropShortedHouseElements(nodes, options.protectedName);
    }
    int DropAcrossMains() { return DropElementsAcrossMains(nodes, options.protectedName); }
    int DropLoneItemTerminals() { return ::DropLoneItemTerminals(nodes, options.protectedName); }
    // A node that holds nothing but the live or the neutral terminal: the mains is open there.
    bool MainsEndIsOpen() const {
        for (const Node& node : nodes)
            if (node.terminals.Count() == 1 && IsMainsTerminal(node.terminals.At(1))) return true;
        return false;
    }
};

ReductionOptions AroundItem(ReductionMode mode, const std::string& item) {
    ReductionOptions options;
    options.protectedName = item;
    if (mode == 7) options.components = &HouseScene.components;
    return options;
}

}  // namespace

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
    const ReductionOptions options = AroundItem(mode, item);
    {
        IndexedReduction index(nodes, mode, options, table, counter);
        if (index.Reproduces()) {
            SweepAroundItem(index);
            nodes = index.Nodes();
            return;
        }
    }
    ReduceAroundItemPlainly(nodes, mode, item, table, counter);
}

void ReduceAroundItemPlainly(NodeList& nodes, ReductionMode mode, const std::string& item,
                             PseudoComponentTable& table, int32_t& counter) {
    PlainPasses plain{nodes, mode, table, counter, AroundItem(mode, item)};
    SweepAroundItem(plain);
}

int ReduceBetweenMains(NodeList& nodes, PseudoComponentTable& table, int32_t& counter) {
    {
        IndexedReduction index(nodes, kHouseCircuitMode, {}, table, counter);
        if (index.Reproduces()) {
            const int settled = SweepBetweenMains(index);
            nodes = index.Nodes();
            return settled;
        }
    }
    return ReduceBetweenMainsPlainly(nodes, table, counter);
}

int ReduceBetweenMainsPlainly(NodeList& nodes, PseudoComponentTable& table, int32_t& counter) {
    PlainPasses plain{nodes, kHouseCircuitMode, table, counter, {}};
    return SweepBetweenMains(plain);
}
