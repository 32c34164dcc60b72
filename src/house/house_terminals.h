#pragma once
// A household item's terminals, named and placed on the grid, from its glyph row's terminal
// places (a pole suffix, the node's offset in cells from the item's corner node, the way into the
// item).
#include "house/house_glyphs.h"

// The four places of the item at `index` (1-based, must exist): its name followed by each used
// place's suffix, at its corner node plus the offset. An empty place has an empty name.
TerminalPlaces HouseComponentTerminals(const List<Component>& items, int index);

// Where an item's terminal stands, for the reader's post port (PostPort::house): 1 and the place
// its glyph row gives the suffix, 0 when its glyph has no such terminal.
int HousePostAt(const Component& c, const std::string& suffix, Point& node);
