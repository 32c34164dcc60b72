#pragma once
// The nodes of a diagram before any reduction: built from the board's junctions or the lab's
// wires, rheostat posts named as three poles, and only what the power supply reaches kept.
#include "analysis/nodes.h"
#include "model/records.h"
#include "platform/list.h"

// Appends one node per junction left after every wire has joined the junctions it touches
// into the lowest-numbered of them (names in junction order). A junction without names still
// gives a node, an empty one. The caller's junctions are not changed.
void BuildBoardNodes(const List<Wire>& wires, const List<Junction>& junctions, NodeList& nodes);

// Renames the four rheostat posts in every entry: "左∧" to "○", "左∨" and "右∧" to the slider
// "◎", "右∨" to "●".
void MapRheostatPosts(Node& node);

// The lab's binding posts join wires and are no part of the circuit: their entries leave
// every node, and a node left empty is dropped.
void RemoveBindingPosts(NodeList& nodes);

// Keeps the nodes that "电源1" reaches through chains of parts, in the order they were reached.
void KeepSourceNodes(NodeList& nodes);
