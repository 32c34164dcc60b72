#pragma once
// The reduction around one four-terminal household item, shared by the leakage solve of a
// residual-current device (mode 6) and the load of an electricity meter (mode 7): nodes from
// nets, then sweeps of the shared passes and the household pruning rules until one changes
// nothing. The item's two sides and the mains are never merged or removed.
#include <cstdint>
#include <string>

#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"
#include "analysis/reduction/reduction.h"
#include "house/analysis/house_nets.h"

// One node per net, holding the net's distinct terminal names.
NodeList DistinctNodesOfNets(const HouseNetList& nets);

// Mode 7 values its merges from the resistances of HouseScene.components.
void ReduceAroundItem(NodeList& nodes, ReductionMode mode, const std::string& item,
                      PseudoComponentTable& table, int32_t& counter);
