#include "junctions/glyph_table.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/fatal.h"

namespace {
constexpr const char *U = "∧", *D = "∨", *LU = "左∧", *RU = "右∧", *RD = "右∨", *X = "";
using K = BoardKind;
constexpr std::array<BoardKind, 4> kMeters = {K::Motor, K::Galvanometer, K::DualAmmeter, K::DualVoltmeter};
// The letters of the four circle kinds, in the order of kMeters, each where it sits in the circle.
constexpr std::array<GlyphText, 4> kMeterLetters = {
    {{"M", 20, 17}, {"G", 21, 16}, {"A", 23, 17}, {"V", 22, 18}}};

constexpr GlyphLabel At(int dx, int dy) {
    return {LabelPlace::At, dx, dy};
}
constexpr GlyphLabel kNoLabel{}, Circle{LabelPlace::ByLength};
constexpr GlyphText P(int dx, int dy) {
    return {"P", dx, dy};
}
constexpr GlyphText kNoMark{};

constexpr GlyphClick To(int code) {
    return {ClickRule::To, code, code};
}
constexpr GlyphClick Halves(int left, int right) {
    return {ClickRule::Halves, left, right};
}
constexpr GlyphClick Tiers(int upper, int lower) {
    return {ClickRule::Tiers, upper, lower};
}
constexpr GlyphClick FreeEnd(int leftFree, int rightFree) {
    return {ClickRule::FreeEnd, leftFree, rightFree};
}
// state, then the codes after a left-right flip, an up-down flip, a clockwise and a
// counter-clockwise turn; the double click; the code a drag starts from.
constexpr GlyphMoves Mv(int state, int lr, int ud, int cw, int ccw, GlyphClick click = {}, int dragTo = 0) {
    return {state, lr, ud, cw, ccw, click, dragTo};
}
// A new component is drawn with its kind's `glyph`: a kind whose code does not draw it would be
// placed as a symbol of another kind, so the table is refused as it is built, with the kind named.
List<GlyphRow> WithEveryKindsSymbol(List<GlyphRow> table) {
    for (const BoardKindRow& kind : BoardKindTable()) {
        bool drawn = false;
        if (table.IsValidIndex(kind.glyph))
            for (BoardKind k : table[kind.glyph].kinds) drawn = drawn || k == kind.kind;
        if (!drawn)
            platform::FatalError(std::string("电路图手绘板的元件种类“") + kind.text +
                                 "”在符号表中没有它的符号。");
    }
    return table;
}

}  // namespace

const List<GlyphRow>& BoardGlyphTable() {
    // clang-format off
    static const List<GlyphRow> table = WithEveryKindsSymbol({
        // code, kinds, terminal suffixes {left, right, top, bottom}, picture, lead stubs, label, "P" mark,
        //   moves: Mv(state, left-right, up-down, clockwise, counter-clockwise, double click, drag)
        //   (the circle symbols' letters last)
        { 1, {K::Source},        {U,  D,  X,  X }, "g01-cell-long-left",           "LR",  kNoLabel,   kNoMark, Mv(0,  2,  1,  3,  4)},
        { 2, {K::Source},        {D,  U,  X,  X }, "g02-cell-long-right",          "LR",  kNoLabel,   kNoMark, Mv(0,  1,  2,  4,  3)},
        { 3, {K::Source},        {X,  X,  U,  D }, "g03-cell-long-top",            "TB",  kNoLabel,   kNoMark, Mv(0,  3,  4,  2,  1)},
        { 4, {K::Source},        {X,  X,  D,  U }, "g04-cell-long-bottom",         "TB",  kNoLabel,   kNoMark, Mv(0,  4,  3,  1,  2)},
        { 5, {K::Switch},        {U,  D,  X,  X }, "g05-switch-open",              "LR",  At(41, 1),  kNoMark, Mv(0,  5,  5,  7,  7, To(6))},
        { 6, {K::Switch},        {U,  D,  X,  X }, "g06-switch-closed",            "LR",  At(41, 1),  kNoMark, Mv(1,  6,  6,  8,  8, To(5))},
        { 7, {K::Switch},        {X,  X,  U,  D }, "g07-switch-open-upright",      "TB",  At(41, 1),  kNoMark, Mv(0,  7,  7,  5,  5, To(8))},
        { 8, {K::Switch},        {X,  X,  U,  D }, "g08-switch-closed-upright",    "TB",  At(41, 1),  kNoMark, Mv(1,  8,  8,  6,  6, To(7))},
        { 9, {K::DoubleThrow},   {LU, RD, RU, X }, "g09-dt-top-middle",            "RLT", At(20, 40), kNoMark, Mv(0,  9, 12, 18, 15, Halves(10, 11))},
        {10, {K::DoubleThrow},   {LU, RD, RU, X }, "g10-dt-top-left",              "RLT", At(20, 40), kNoMark, Mv(1, 11, 13, 19, 17, Halves(9, 11))},
        {11, {K::DoubleThrow},   {LU, RD, RU, X }, "g11-dt-top-right",             "RLT", At(20, 40), kNoMark, Mv(3, 10, 14, 20, 16, Halves(10, 9))},
        {12, {K::DoubleThrow},   {LU, RD, X,  RU}, "g12-dt-bottom-middle",         "LRB", At(20, 1),  kNoMark, Mv(0, 12,  9, 15, 18, Halves(13, 14))},
        {13, {K::DoubleThrow},   {LU, RD, X,  RU}, "g13-dt-bottom-left",           "LRB", At(20, 1),  kNoMark, Mv(1, 14, 10, 16, 20, Halves(12, 14))},
        {14, {K::DoubleThrow},   {LU, RD, X,  RU}, "g14-dt-bottom-right",          "LRB", At(20, 1),  kNoMark, Mv(3, 13, 11, 17, 19, Halves(13, 12))},
        {15, {K::DoubleThrow},   {RU, X,  LU, RD}, "g15-dt-left-middle",           "TBL", At(40, 20), kNoMark, Mv(0, 18, 15,  9, 12, Tiers(16, 17))},
        {16, {K::DoubleThrow},   {RU, X,  LU, RD}, "g16-dt-left-top",              "TBL", At(40, 20), kNoMark, Mv(1, 19, 17, 11, 13, Tiers(15, 17))},
        {17, {K::DoubleThrow},   {RU, X,  LU, RD}, "g17-dt-left-bottom",           "TBL", At(40, 20), kNoMark, Mv(3, 20, 16, 10, 14, Tiers(16, 15))},
        {18, {K::DoubleThrow},   {X,  RU, LU, RD}, "g18-dt-right-middle",          "TBR", At(0, 20),  kNoMark, Mv(0, 15, 18, 12,  9, Tiers(19, 20))},
        {19, {K::DoubleThrow},   {X,  RU, LU, RD}, "g19-dt-right-top",             "TBR", At(0, 20),  kNoMark, Mv(1, 16, 20, 14, 10, Tiers(18, 20))},
        {20, {K::DoubleThrow},   {X,  RU, LU, RD}, "g20-dt-right-bottom",          "TBR", At(0, 20),  kNoMark, Mv(3, 17, 19, 13, 11, Tiers(19, 18))},
        {21, {K::Lamp},          {U,  D,  X,  X }, "g21-lamp",                     "LR",  At(41, 1),  kNoMark, Mv(0, 21, 21, 22, 22)},
        {22, {K::Lamp},          {X,  X,  U,  D }, "g22-lamp-upright",             "TB",  At(41, 1),  kNoMark, Mv(0, 22, 22, 21, 21)},
        {23, {K::Bell},          {U,  D,  X,  X }, "g23-bell",                     "LR",  At(20, 40), kNoMark, Mv(0, 23, 23, 24, 24)},
        {24, {K::Bell},          {X,  X,  U,  D }, "g24-bell-facing-right",        "TB",  At(0, 20),  kNoMark, Mv(0, 24, 24, 23, 23)},
        {25, {K::Resistor},      {U,  D,  X,  X }, "g25-resistor",                 "LR",  At(20, 1),  kNoMark, Mv(0, 25, 25, 26, 26)},
        {26, {K::Resistor},      {X,  X,  U,  D }, "g26-resistor-upright",         "TB",  At(40, 20), kNoMark, Mv(0, 26, 26, 25, 25)},
        {27, {K::ResistanceBox}, {U,  D,  X,  X }, "g27-resistance-box",           "LR",  At(20, 1),  kNoMark, Mv(0, 27, 27, 28, 28)},
        {28, {K::ResistanceBox}, {X,  X,  U,  D }, "g28-resistance-box-upright",   "TB",  At(40, 20), kNoMark, Mv(0, 28, 28, 27, 27)},
        {29, {K::Rheostat},      {LU, RD, RU, X }, "g29-rheostat-slider-top",      "RLT", At(20, 40), P(38, 0), Mv(0, 29, 30, 32, 31, FreeEnd(38, 37))},
        {30, {K::Rheostat},      {LU, RD, X,  RU}, "g30-rheostat-slider-bottom",   "LRB", At(20, 1),  P(38, 44), Mv(0, 30, 29, 31, 32, FreeEnd(40, 39))},
        {31, {K::Rheostat},      {RU, X,  LU, RD}, "g31-rheostat-slider-left",     "TBL", At(40, 20), P(5, 10), Mv(0, 32, 31, 29, 30, FreeEnd(42, 41))},
        {32, {K::Rheostat},      {X,  RU, LU, RD}, "g32-rheostat-slider-right",    "TBR", At(0, 20),  P(49, 10), Mv(0, 31, 32, 30, 29, FreeEnd(44, 43))},
        {33, {K::Diode},         {U,  D,  X,  X }, "g33-diode-right",              "LR",  At(41, 1),  kNoMark, Mv(0, 34, 33, 35, 36)},
        {34, {K::Diode},         {D,  U,  X,  X }, "g34-diode-left",               "LR",  At(41, 1),  kNoMark, Mv(0, 33, 34, 36, 35)},
        {35, {K::Diode},         {X,  X,  U,  D }, "g35-diode-down",               "TB",  At(41, 1),  kNoMark, Mv(0, 35, 36, 34, 33)},
        {36, {K::Diode},         {X,  X,  D,  U }, "g36-diode-up",                 "TB",  At(41, 1),  kNoMark, Mv(0, 36, 35, 33, 34)},
        {37, {K::Rheostat},      {LU, X,  RU, X }, "g37-rheostat-top-no-right",    "LT",  At(20, 40), P(38, 0), Mv(1, 29, 30, 32, 31, To(29), 29)},
        {38, {K::Rheostat},      {X,  RD, RU, X }, "g38-rheostat-top-no-left",     "RT",  At(20, 40), P(38, 0), Mv(0, 29, 30, 32, 31, To(29), 29)},
        {39, {K::Rheostat},      {LU, X,  X,  RU}, "g39-rheostat-bottom-no-right", "LB",  At(20, 1),  P(38, 44), Mv(0, 30, 29, 31, 32, To(30), 30)},
        {40, {K::Rheostat},      {X,  RD, X,  RU}, "g40-rheostat-bottom-no-left",  "RB",  At(20, 1),  P(38, 44), Mv(0, 30, 29, 31, 32, To(30), 30)},
        {41, {K::Rheostat},      {RU, X,  LU, X }, "g41-rheostat-left-no-bottom",  "TL",  At(40, 20), P(5, 10), Mv(0, 32, 31, 29, 30, To(31), 31)},
        {42, {K::Rheostat},      {RU, X,  X,  RD}, "g42-rheostat-left-no-top",     "BL",  At(40, 20), P(5, 10), Mv(0, 32, 31, 29, 30, To(31), 31)},
        {43, {K::Rheostat},      {X,  RU, LU, X }, "g43-rheostat-right-no-bottom", "TR",  At(0, 20),  P(49, 10), Mv(0, 31, 32, 30, 29, To(32), 32)},
        {44, {K::Rheostat},      {X,  RU, X,  RD}, "g44-rheostat-right-no-top",    "BR",  At(0, 20),  P(49, 10), Mv(0, 31, 32, 30, 29, To(32), 32)},
        {45, kMeters,            {U,  D,  X,  X }, "g45-circle",                   "LR",  Circle,     kNoMark, Mv(0, 45, 45, 46, 46), kMeterLetters},
        {46, kMeters,            {X,  X,  U,  D }, "g46-circle-upright",           "TB",  Circle,     kNoMark, Mv(0, 46, 46, 45, 45), kMeterLetters},
        {47, {K::AcSource},      {U,  D,  X,  X }, "g47-ac-source",                "LR",  kNoLabel,   kNoMark, Mv(0, 47, 47, 48, 48)},
        {48, {K::AcSource},      {X,  X,  U,  D }, "g48-ac-source-upright",        "TB",  kNoLabel,   kNoMark, Mv(0, 48, 48, 47, 47)},
    });
    // clang-format on
    return table;
}

const GlyphRow* FindGlyphRow(int code) {
    const List<GlyphRow>& table = BoardGlyphTable();
    return table.IsValidIndex(code) ? &table[code] : nullptr;
}

const char* GlyphSuffix(int code, Side side) {
    const GlyphRow* row = FindGlyphRow(code);
    return row ? row->suffix[static_cast<size_t>(side)] : "";
}

bool GlyphServesKind(int code, BoardKind kind) {
    const GlyphRow* row = FindGlyphRow(code);
    if (!row || kind == BoardKind::Other) return false;
    for (BoardKind k : row->kinds)
        if (k == kind) return true;
    return false;
}

List<Side> GlyphStubSides(int code) {
    List<Side> sides;
    const GlyphRow* row = FindGlyphRow(code);
    if (!row) return sides;
    for (const char* c = row->stubs; *c; ++c) {
        const size_t at = std::string_view("LRTB").find(*c);  // the order of kSides
        if (at != std::string_view::npos) sides.Append(kSides[at]);
    }
    return sides;
}

int GlyphAfterMove(int code, GlyphMove move) {
    const GlyphRow* row = FindGlyphRow(code);
    if (!row) return 0;
    switch (move) {
        case GlyphMove::FlipLeftRight:
            return row->moves.leftRight;
        case GlyphMove::FlipUpDown:
            return row->moves.upDown;
        case GlyphMove::TurnClockwise:
            return row->moves.clockwise;
        case GlyphMove::TurnCounterClockwise:
            return row->moves.counterClockwise;
    }
    return 0;
}

int StateOfGlyph(int code) {
    const GlyphRow* row = FindGlyphRow(code);
    return row ? row->moves.state : 0;
}

int GlyphAfterDoubleClick(int code, bool rightHalf, bool lowerHalf, int freeEnd) {
    const GlyphRow* row = FindGlyphRow(code);
    if (!row) return 0;
    const GlyphClick& click = row->moves.click;
    switch (click.rule) {
        case ClickRule::None:
            return 0;
        case ClickRule::To:
            return click.first;
        case ClickRule::Halves:
            return rightHalf ? click.second : click.first;
        case ClickRule::Tiers:
            return lowerHalf ? click.second : click.first;
        case ClickRule::FreeEnd:
            return freeEnd == 1 ? click.first : freeEnd == 2 ? click.second : 0;
    }
    return 0;
}

int GlyphAtDragStart(int code) {
    const GlyphRow* row = FindGlyphRow(code);
    return row && row->moves.dragTo != 0 ? row->moves.dragTo : code;
}

GlyphText KindLetter(BoardKind kind) {
    if (kind == BoardKind::Other) return {};
    for (const GlyphRow& row : BoardGlyphTable())
        for (size_t i = 0; i < row.kinds.size(); ++i)
            if (row.kinds[i] == kind && row.letters[i].text) return row.letters[i];
    return {};
}

GlyphText LetterPlace(int code, const std::string& upperLetter) {
    if (const GlyphRow* row = FindGlyphRow(code))
        for (const GlyphText& letter : row->letters)
            if (letter.text && upperLetter == letter.text) return letter;
    return kOtherLetterAt;
}

namespace {

// A scene file may place a component anywhere in the 32-bit range; its nodes beyond the range
// wrap as the stored numbers would, instead of overflowing.
int Offset(int v, int d) {
    return static_cast<int>(static_cast<uint32_t>(v) + static_cast<uint32_t>(d));
}

}  // namespace

Point TerminalNode(Point corner, Side side) {
    switch (side) {
        case Side::Left:
            return {corner.x, Offset(corner.y, 1)};
        case Side::Right:
            return {Offset(corner.x, 2), Offset(corner.y, 1)};
        case Side::Top:
            return {Offset(corner.x, 1), corner.y};
        case Side::Bottom:
            return {Offset(corner.x, 1), Offset(corner.y, 2)};
    }
    return corner;
}
