#pragma once
// Joining household items and wires at their terminals, with the board's connection routines on
// the household's lists: only the terminal table differs.
#include "junctions/component_attachment.h"
#include "junctions/wire_joining.h"

// Joins the item at `index` to the wires through its terminal nodes (cutting them there), deletes
// the wires that run from a terminal into the item, and joins the terminals of other items on the
// same nodes. Run after the item is placed, dropped, flipped or turned.
void AttachHouseComponent(ConnectionLists& lists, int index);
// Takes every terminal name the item's kind can have out of the junctions, before it moves, turns
// or goes. A kind outside the table is taken for a two-pole item.
void DetachHouseComponent(ConnectionLists& lists, int index);

// The first wire whose path passes through the node, and where (see FindBoardWireAtPoint).
WireAtPoint FindHouseWireAtPoint(const List<Wire>& wires, Point node);
// Joins a terminal or a wire's end at the node where FindHouseWireAtPoint found `hit`, cutting
// the wire there when the node is neither of its ends (see JoinBoardWireAt).
void JoinHouseWireAt(ConnectionLists& lists, const JoiningEnd& joining, const WireAtPoint& hit, Point node);
