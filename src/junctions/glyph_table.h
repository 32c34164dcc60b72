#pragma once
// The board's symbol codes 1..48: which kinds draw each one, which terminal suffix each side of the
// symbol carries, how the board draws it (picture, lead stubs, label place, letters, the "P"
// mark of a rheostat's slider), and how it changes (the state it stands for, the codes of its
// flips and quarter turns, what a double click and the start of a drag make of it). The rows are
// data; GlyphSuffix is the one reader of their terminal columns, the routines below the table the
// readers of its change columns, the board's drawing the one reader of the others. Codes outside
// 1..48 have no row, no terminals, no drawing and no change.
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

// What a double click on a symbol makes of its code: nothing; always `first`; `first` in the left
// half of the block and `second` in the right one (the middle line counts as left); `first` in the
// upper half and `second` in the lower one (the middle line counts as upper); `first` when a
// rheostat's "左∧" end is the free one and `second` when its "右∨" end is.
enum class ClickRule { None, To, Halves, Tiers, FreeEnd };
struct GlyphClick {
    ClickRule rule = ClickRule::None;
    int first = 0, second = 0;
};

// How a code changes.
struct GlyphMoves {
    int state = 0;  // the state word a component drawn with this code stores
    // The code after a left-right flip, an up-down flip, a clockwise and a counter-clockwise
    // quarter turn, each about the middle of the block.
    int leftRight = 0, upDown = 0, clockwise = 0, counterClockwise = 0;
    GlyphClick click;
    int dragTo = 0;  // the code a component takes when a drag picks it up; 0 keeps its own
};

struct GlyphRow {
    int code;
    std::array<BoardKind, 4> kinds;     // the kinds that draw this symbol; unused places are Other
    std::array<const char*, 4> suffix;  // by Side; "" where the side has no terminal
    const char* picture;                // resources/board/NAME.svg, 58 x 58
    const char* stubs;  // the sides whose lead stubs are drawn, in drawing order: "L", "R", "T", "B"
    GlyphLabel label;
    GlyphText mark;  // the "P" beside a rheostat's slider
    GlyphMoves moves;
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
// The letter that names a kind on the circle symbols; its text is nullptr for a kind without one.
GlyphText KindLetter(BoardKind kind);
// Where a circle symbol writes a one-letter label: at the place of the matching kind letter of the
// code's row (compared in upper case), else at kOtherLetterAt.
GlyphText LetterPlace(int code, const std::string& upperLetter);
inline constexpr GlyphText kOtherLetterAt{nullptr, 22, 17};

// The flips and quarter turns of a symbol, and the code each gives: the code of the row's column,
// 0 outside 1..48.
enum class GlyphMove { FlipLeftRight, FlipUpDown, TurnClockwise, TurnCounterClockwise };
int GlyphAfterMove(int code, GlyphMove move);
// The state word a code stands for: 1 a closed switch, a double-throw switch closed on its "左∧"
// side, the rheostat 37; 3 a double-throw switch closed on its "右∨" side; 0 every other code,
// also outside 1..48. The household's codes mean the same by these numbers.
int StateOfGlyph(int code);
// The code after a double click at a point of the block (`rightHalf`, `lowerHalf`: beyond the
// middle lines), with `freeEnd` saying which end post of a rheostat no junction names (1 "左∧",
// 2 "右∨", 0 neither or both); 0 when the double click changes nothing.
int GlyphAfterDoubleClick(int code, bool rightHalf, bool lowerHalf, int freeEnd);
// The code a component takes when a drag picks it up: a rheostat shows both its end posts again.
int GlyphAtDragStart(int code);

// The grid node in the middle of a side of the block whose top-left node is `corner`.
Point TerminalNode(Point corner, Side side);
