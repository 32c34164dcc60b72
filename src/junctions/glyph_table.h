#pragma once
// The board's symbol codes 1..48: which kinds draw each one, which terminal suffix each side of the
// symbol carries, and how the board draws it (picture, lead stubs, label place, letters, the "P"
// mark of a rheostat's slider). The rows are data; GlyphSuffix is the one reader of their terminal
// columns, the board's drawing the one reader of the others. Codes outside 1..48 have no row, no
// terminals and no drawing.
#include <array>
#include <string>

#include "model/board_kinds.h"
#include "model/records.h"

// The sides of a component's 2 x 2-cell block, in the order every connection routine takes them.
enum class Side { Left, Right, Top, Bottom };
inline constexpr std::array<Side, 4> kSides = {Side::Left, Side::Right, Side::Top, Side::Bottom};

// Where a component's label goes, relative to the top-left corner of its block.
enum class LabelPlace {
    None,      // the symbol shows no label
    At,        // the label at (dx, dy)
    ByLength,  // a circle symbol: a letter, the label inside, or a letter and the label beside it
};
struct GlyphLabel {
    LabelPlace place = LabelPlace::None;
    int dx = 0, dy = 0;
};

// A text at an offset from the top-left corner of a component's block.
struct GlyphText {
    const char* text = nullptr;  // nullptr: none
    int dx = 0, dy = 0;
};

struct GlyphRow {
    int code;
    std::array<BoardKind, 4> kinds;     // the kinds that draw this symbol; unused places are Other
    std::array<const char*, 4> suffix;  // by Side; "" where the side has no terminal
    const char* picture;                // resources/board/NAME.svg, 58 x 58
    const char* stubs;  // the sides whose lead stubs are drawn, in drawing order: "L", "R", "T", "B"
    GlyphLabel label;
    GlyphText mark;                         // the "P" beside a rheostat's slider
    std::array<GlyphText, 4> letters = {};  // by kind, in the order of `kinds`: the circle symbols' letters
};

inline constexpr int kGlyphCount = 48;

// Rows for codes 1..48, row n for code n.
const List<GlyphRow>& BoardGlyphTable();
// The row of a code, nullptr outside 1..48.
const GlyphRow* FindGlyphRow(int code);
// The terminal suffix the code puts on a side, "" for none.
const char* GlyphSuffix(int code, Side side);
bool GlyphServesKind(int code, BoardKind kind);
// The sides of the code's lead stubs in drawing order; none outside 1..48.
List<Side> GlyphStubSides(int code);
// The state word a code stands for: 1 a closed switch, a double-throw switch closed on its "左∧"
// side, the rheostat 37; 3 a double-throw switch closed on its "右∨" side; 0 every other code,
// also outside 1..48. The household's codes mean the same by these numbers.
int StateOfGlyph(int code);
// The letter that names a kind on the circle symbols; its text is nullptr for a kind without one.
GlyphText KindLetter(BoardKind kind);
// Where a circle symbol writes a one-letter label: at the place of the matching kind letter of the
// code's row (compared in upper case), else at kOtherLetterAt.
GlyphText LetterPlace(int code, const std::string& upperLetter);
inline constexpr GlyphText kOtherLetterAt{nullptr, 22, 17};

// The grid node in the middle of a side of the block whose top-left node is `corner`.
Point TerminalNode(Point corner, Side side);
