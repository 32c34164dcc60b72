#pragma once
// How the three poles of every rheostat and double-throw switch lie in the nodes. A part wired
// by fewer than three separate nodes becomes a two-terminal element ("∧"/"∨") in place.
#include "analysis/nodes.h"
#include "diagram/render/diagram_globals.h"
#include "platform/list.h"

// Appends one entry per three-terminal part (in the order the nodes name them) and rewrites
// every node as the part's class says. Answers the number of parts left three-terminal.
int ClassifyThreeTerminals(NodeList& nodes, List<ThreeTerminalEntry>& entries);
