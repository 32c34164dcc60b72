#pragma once
// The power supply and the switches wired straight to its poles become the one element
// "拟电源1", entry 1 of the diagram's table.
#include <cstdint>

#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"

// Appends "拟电源1" (kind "*", members: the switch terminal on its "∧" side or "", "电源1∧",
// the switch terminal on its "∨" side or "") and puts its poles in place of the source's and
// the folded switches' terminals. The node between a pole and its folded switch is left empty.
void MakePseudoSource(NodeList& nodes, PseudoComponentTable& table, int32_t& counter);
