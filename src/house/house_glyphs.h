#pragma once
// The household's glyph codes 1..37: the kind that draws each one, its picture, where its name
// label goes and the terminal ticks that join the picture to the grid nodes. The rows are data;
// the item drawing is the one reader of these columns. Codes outside 1..37 have no row and draw
// nothing.
#include <array>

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

struct HouseGlyphRow {
    int code;
    HouseKind kind;
    const char* picture;  // resources/house/NAME.svg
    int width, height;    // the picture's size: 2 less than the footprint each way
    bool labelled;        // false: the item never shows its name
    int labelDx, labelDy;
    List<HouseTick> ticks;  // in drawing order
};

inline constexpr int kHouseGlyphCount = 37;

// Rows for codes 1..37, row n for code n.
const List<HouseGlyphRow>& HouseGlyphTable();
// The row of a code, nullptr outside 1..37.
const HouseGlyphRow* FindHouseGlyphRow(int code);
