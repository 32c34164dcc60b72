#pragma once
// How the three poles of every rheostat and double-throw switch lie in the nodes. A part wired
// by fewer than three separate nodes becomes a two-terminal element ("∧"/"∨") in place.
#include "analysis/nodes.h"
#include "diagram/render/diagram_globals.h"
#include "platform/list.h"

// How a pole that stands alone in its node is counted: as wired (a pole in a node of its own),
// or as absent, the way an open pole of a two-terminal element is. Absent, it leaves its node
// (which stays, empty) and the part is classed as if that post were unused.
enum class LonePoles { Wired, Absent };

// Appends one entry per three-terminal part (in the order the nodes name them) and rewrites
// every node as the part's class says. Answers the number of parts left three-terminal.
int ClassifyThreeTerminals(NodeList& nodes, List<ThreeTerminalEntry>& entries,
                           LonePoles lone = LonePoles::Wired);

// Whether a pole of a three-terminal part stands alone in its node.
bool HasLoneThreeTerminalPole(const NodeList& nodes);
