#pragma once
// Connecting a board component to what lies at its terminals, and taking it out again. A component
// is connected by junctions alone, never by its position, so every move, flip, turn or removal
// detaches it first and attaches it again after the change.
#include "junctions/connection_lists.h"

// Connects each terminal of the component at `index` (which holds its final place and glyph):
// joins the first wire through the terminal's node, cutting it there when the node is inside it;
// deletes every wire that leads from a terminal into the symbol; joins terminals of other
// components on the same nodes. Attaching an attached component changes nothing.
void AttachBoardComponent(ConnectionLists& lists, int index);
// Takes every terminal name the component's kind can have out of the junctions.
void DetachBoardComponent(ConnectionLists& lists, int index);
