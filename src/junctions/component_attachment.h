#pragma once
// Connecting a component to what lies at its terminals, and taking it out again. A component is
// connected by junctions alone, never by its position, so every move, flip, turn or removal
// detaches it first and attaches it again after the change. The board and the household lab differ
// only in where a component's terminals lie, so each passes its own terminal table.
#include <array>
#include <cstdint>
#include <string>

#include "junctions/connection_lists.h"
#include "junctions/wire_joining.h"

// The way from a terminal's node into its component's body.
enum class Inward { Left, Right, Up, Down };

// One of a component's four terminal places: its name ("" for an empty place), its grid node and
// the way into the body. A wire whose segment at the terminal runs that way runs into the body.
struct TerminalPlace {
    std::string name;
    Point node;
    Inward inward = Inward::Left;
    bool operator==(const TerminalPlace&) const = default;
};
using TerminalPlaces = std::array<TerminalPlace, 4>;
// An editor's terminal table: the places of the component at a 1-based index, in the order the
// connection routines take them.
using TerminalTable = TerminalPlaces (*)(const List<Component>& components, int index);

// Connects each terminal of the component at `index` (which holds its final place and glyph):
// joins the first wire through the terminal's node, cutting it there when the node is inside it;
// deletes every wire that leads from a terminal into the body; joins terminals of other
// components on the same nodes. Attaching an attached component changes nothing.
void AttachComponent(ConnectionLists& lists, int index, TerminalTable terminals);
// Takes the component's name followed by each suffix out of every junction.
void DetachComponent(ConnectionLists& lists, int index, const TextList& suffixes);

// The board's: its terminals on the four sides of the symbol, the suffixes by kind.
void AttachBoardComponent(ConnectionLists& lists, int index);
void DetachBoardComponent(ConnectionLists& lists, int index);
