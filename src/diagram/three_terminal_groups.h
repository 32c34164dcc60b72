#pragma once
// The reduction pass for one three-terminal element together with the two-terminal elements
// that hang alone on its terminals.
#include <cstdint>

#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"

// 1 when it replaced a group by a pseudo-component (possibly several, one after the other), else 0.
int ReduceThreeTerminalGroups(NodeList& nodes, PseudoComponentTable& table, int32_t& counter);
