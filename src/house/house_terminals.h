#pragma once
// Where a household item's terminals lie and where the test pen finds them, by glyph code: four
// terminal places (a pole suffix, the node's offset in cells from the item's corner node, the way
// into the item) and the probe stubs, short segments near each terminal that the pen answers on.
// The glyph code alone decides both; codes outside 1..37 have neither.
#include <array>
#include <span>

#include "junctions/component_attachment.h"

// One terminal place; an empty suffix marks an empty place.
struct TerminalSpot {
    const char* suffix = "";
    int dx = 0, dy = 0;  // cells right of and below the corner node
    Inward inward = Inward::Left;
};
using TerminalSpots = std::array<TerminalSpot, 4>;

// A segment from (x1, y1) to (x2, y2), pixels from the item's corner pixel, that probes the
// terminal of the suffix.
struct ProbeStub {
    const char* suffix;
    int x1, y1, x2, y2;
};

struct HouseTerminalRow {
    int code;
    const TerminalSpots* places;
    std::span<const ProbeStub> stubs;  // in the order the pen tests them
};

inline constexpr int kHouseGlyphCount = 37;

// Rows for codes 1..37, row n for code n.
const List<HouseTerminalRow>& HouseTerminalTable();
// The row of a code, nullptr outside 1..37.
const HouseTerminalRow* FindHouseTerminalRow(int code);

// The four places of the item at `index` (1-based, must exist): its name followed by each used
// place's suffix, at its corner node plus the offset. An empty place has an empty name.
TerminalPlaces HouseComponentTerminals(const List<Component>& items, int index);
