#pragma once
// The reduction pass for two three-terminal elements wired to each other.
#include <cstdint>

#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"

// 1 when it replaced a pair by a pseudo-component (possibly several, one after the other), else 0.
int ReduceThreeTerminalPairs(NodeList& nodes, PseudoComponentTable& table, int32_t& counter);
