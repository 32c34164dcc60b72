#pragma once
// A lab scene wired as a node list of the pair tests says: every node becomes wires between its
// entries, the rheostat's and the double-throw switch's poles become their posts, and the
// pair's outer nodes go on the source's two poles.
#include <string>

#include "analysis/nodes.h"
#include "diagram_test_util.h"

// Entries of "拟电源1" stand for the source's poles; the outer terminals of a built wiring
// ("外1◎", ...) put their nodes on the source: the first such node on "∧" (on "∨" when
// `upFirst` is false), the second on the other pole, and each further one through a lamp of
// its own onto that second pole, so that three outer nodes stay apart. Parts are named by their
// entries: 变阻器N, 双掷N, 电阻N, 电灯N, 开关N.
SceneBuilder SceneOfNodes(const NodeList& nodes, bool upFirst = true);
