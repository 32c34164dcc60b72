#pragma once
// The household pruning rules and node links: what the leakage solve of a residual-current
// device and the meter load analysis run beside the shared reduction passes, and how they ask
// what hangs on the item's nodes. Every rule answers 1 only when it removed an entry, since
// the callers repeat their passes until nothing changes. No rule adds, drops or moves a node.
#include <string>

#include "analysis/nodes.h"
#include "platform/list.h"

// Removes the poles of every element lying directly across terminals of the mains (both poles
// in nodes that mention a mains terminal), except the mains and the item's two sides.
int DropElementsAcrossMains(NodeList& nodes, const std::string& item);
// Removes the two poles of an element from a node that holds both, except the mains' and the
// item's sides'.
int DropShortedHouseElements(NodeList& nodes, const std::string& item);
// Removes the item's terminals that stand alone in their node (or in no node at all).
int DropLoneItemTerminals(NodeList& nodes, const std::string& item);

// The node's entries less the item's four terminals and the mains' terminals; empty for node 0.
void CollectAttachedTerminals(const NodeList& nodes, int item, int node, TextList& out);
// -1 only A has attached terminals, -2 only B, -3 neither; 1 one element joins them directly;
// 2 elements from each meet in one node; 0 otherwise.
int ClassifyNodeLink(const NodeList& nodes, int item, int nodeA, TextList& listA, int nodeB, TextList& listB);
// The entries of every node that holds the other pole of a terminal, in the order reached;
// answers 1 when such a node mentions neither the item's name nor "电源1".
int StepAcrossElements(const NodeList& nodes, int item, const TextList& terminals, TextList& out);
