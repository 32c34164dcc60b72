#pragma once
// An element whose two poles share a node (shorted by a wire) becomes an "@" that hangs on
// that node by its "∧" end only.
#include <cstdint>

#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"

// 1 when at least one element was folded, else 0. The folded source is never folded.
int ReduceShortedElements(NodeList& nodes, PseudoComponentTable& table, int32_t& counter);
