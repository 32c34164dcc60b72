#pragma once
// The board's symbol codes 1..48: which kinds draw each one and which terminal suffix each side
// of the symbol carries. The rows are data; GlyphSuffix is the one reader of their terminal
// columns. Codes outside 1..48 have no row and no terminals.
#include <array>
#include <string>

#include "model/board_kinds.h"
#include "model/records.h"

// The sides of a component's 2 x 2-cell block, in the order every connection routine takes them.
enum class Side { Left, Right, Top, Bottom };
inline constexpr std::array<Side, 4> kSides = {Side::Left, Side::Right, Side::Top, Side::Bottom};

struct GlyphRow {
    int code;
    std::array<BoardKind, 4> kinds;     // the kinds that draw this symbol; unused places are Other
    std::array<const char*, 4> suffix;  // by Side; "" where the side has no terminal
};

inline constexpr int kGlyphCount = 48;

// Rows for codes 1..48, row n for code n.
const List<GlyphRow>& BoardGlyphTable();
// The row of a code, nullptr outside 1..48.
const GlyphRow* FindGlyphRow(int code);
// The terminal suffix the code puts on a side, "" for none.
const char* GlyphSuffix(int code, Side side);
bool GlyphServesKind(int code, BoardKind kind);

// The grid node in the middle of a side of the block whose top-left node is `corner`.
Point TerminalNode(Point corner, Side side);
