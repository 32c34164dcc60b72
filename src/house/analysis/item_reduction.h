#pragma once
// The household's two reduction loops over the shared passes and its own pruning rules: between
// the mains' live and neutral terminals (mode 5, the lamps' trace), and around one four-terminal
// item, shared by the leakage solve of a residual-current device (mode 6) and the load of an
// electricity meter (mode 7). Each repeats sweeps of its passes until one changes nothing; the
// mains and, around an item, its two sides are never merged or removed. Both run over an index of
// the nodes (indexed_reduction.h) wherever it reaches the plain passes' results, else over the
// plain passes.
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

// Mode 5 between the mains' terminals: answers 0 when a sweep leaves the live or the neutral
// terminal alone in its node (the mains is open there), else 1 with the nodes as the last sweep,
// which changed nothing, left them.
int ReduceBetweenMains(NodeList& nodes, PseudoComponentTable& table, int32_t& counter);

// The same loops over the plain passes whatever the texts: what the index is held to.
void ReduceAroundItemPlainly(NodeList& nodes, ReductionMode mode, const std::string& item,
                             PseudoComponentTable& table, int32_t& counter);
int ReduceBetweenMainsPlainly(NodeList& nodes, PseudoComponentTable& table, int32_t& counter);
