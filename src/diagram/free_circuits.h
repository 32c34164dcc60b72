#pragma once
// The circuits cut off during the reduction: their numbering and where each one attaches.
#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"
#include "diagram/render/diagram_globals.h"

// Appends copies of the source records to the destination, last first: the circuit detached
// last is number 1.
void ReverseFreeCircuits(const FreeCircuitList& source, FreeCircuitList& numbered);

// Appends one entry per numbered circuit: a copy of the first node of the prepared nets that
// holds the real terminal its attach terminal stands for. A circuit whose terminal resolves
// to nothing, or to a terminal in no node, gets an empty entry, so that every later entry
// stays on its own number.
void FindFreeCircuitAttachNodes(const FreeCircuitList& numbered, const NodeList& nodes,
                                const PseudoComponentTable& table, AttachList& attach);

// 1 when some node holds a pole of the folded source and nothing else: the circuit through
// the source is open.
int IsSourceOpen(const NodeList& nodes);
