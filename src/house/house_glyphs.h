#pragma once
// The household's glyph codes 1..37: the kind that draws each one, its picture, where its name
// label goes, the terminal ticks that join the picture to the grid nodes, where its terminals lie
// and where the test pen finds them. The rows are data: the item drawing reads the picture,
// label and tick columns, attaching and the test pen the terminal and stub columns. Codes outside
// 1..37 have no row, draw nothing and have no terminals.
#include <array>
#include <span>

#include "junctions/component_attachment.h"
#include "model/house_kinds.h"
#include "platform/list.h"

// A terminal tick: a 2-pixel line from (dx, dy), offsets from the item's corner, to 2 pixels
// right of it (Across) or below it (Down). On the left or top edge of the footprint it runs from
// 1 pixel outside to 1 pixel inside; on the right or bottom edge from 2 pixels inside to the edge.
enum class TickShape { Across, Down };
struct HouseTick {
    TickShape shape = TickShape::Across;
    int dx = 0, dy = 0;
    bool flameOnShort = false;  // the mains entry's live and neutral: a flame after a short
};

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

struct HouseGlyphRow {
    int code;
    HouseKind kind;
    const char* picture;  // resources/house/NAME.svg
    int width, height;    // the picture's size: 2 less than the footprint each way
    bool labelled;        // false: the item never shows its name
    int labelDx, labelDy;
    List<HouseTick> ticks;  // in drawing order
    // Where its terminals lie (by pole suffix, in cells from the corner node, with the way into
    // the body) and the probe stubs the test pen answers on, in the order the pen tests them.
    const TerminalSpots* places;
    std::span<const ProbeStub> stubs;
};

inline constexpr int kHouseGlyphCount = 37;

// Rows for codes 1..37, row n for code n.
const List<HouseGlyphRow>& HouseGlyphTable();
// The row of a code, nullptr outside 1..37.
const HouseGlyphRow* FindHouseGlyphRow(int code);
