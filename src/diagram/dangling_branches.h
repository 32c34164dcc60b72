#pragma once
// Open branches: two-terminal elements that hang on a node by one pole, the other pole open.
#include <cstdint>
#include <string>

#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"

// How the far side of a terminal's element stands.
inline constexpr int kFarPoleOpen = 1;    // the other pole is alone in its node or in none
inline constexpr int kFarPoleJoined = 2;  // the other pole shares a node with something
inline constexpr int kThreeTerminal = 3;  // the terminal is a pole of a three-terminal element

// Reads the nodes in order; the first node that holds the opposite pole decides. A terminal
// without an opposite pole counts as open.
int ClassifyTerminalEnd(const NodeList& nodes, const std::string& terminal);

// Two or more open branches on one node of more than two entries become one "&" that hangs
// there by its "∧" end. 1 when at least one group was folded, else 0.
int ReduceDanglingBranches(NodeList& nodes, PseudoComponentTable& table, int32_t& counter);
