#pragma once
// Parallel groups of the diagram: elements that run between the same two nodes become one "|"
// record. The same merges, in the same order and with the same records, as the shared engine's
// ReduceParallel in mode 4, found through an index of the node pairs instead of rescanning every
// pair after each merge.
#include <cstdint>

#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"

// 1 when at least one group was merged, else 0.
int MergeParallelGroups(NodeList& nodes, PseudoComponentTable& table, int32_t& counter);
