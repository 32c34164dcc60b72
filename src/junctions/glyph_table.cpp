#include "junctions/glyph_table.h"

#include <cstdint>

namespace {
constexpr const char *U = "∧", *D = "∨", *LU = "左∧", *RU = "右∧", *RD = "右∨", *X = "";
using K = BoardKind;
constexpr std::array<BoardKind, 4> kMeters = {K::Motor, K::Galvanometer, K::DualAmmeter, K::DualVoltmeter};
}  // namespace

const List<GlyphRow>& BoardGlyphTable() {
    // clang-format off
    static const List<GlyphRow> table = {
        // code, kinds, {left, right, top, bottom}
        { 1, {K::Source},        {U,  D,  X,  X }},  // cell, long plate on the left
        { 2, {K::Source},        {D,  U,  X,  X }},  // long plate on the right
        { 3, {K::Source},        {X,  X,  U,  D }},  // vertical, long plate at the top
        { 4, {K::Source},        {X,  X,  D,  U }},  // long plate at the bottom
        { 5, {K::Switch},        {U,  D,  X,  X }},  // open
        { 6, {K::Switch},        {U,  D,  X,  X }},  // closed
        { 7, {K::Switch},        {X,  X,  U,  D }},
        { 8, {K::Switch},        {X,  X,  U,  D }},
        { 9, {K::DoubleThrow},   {LU, RD, RU, X }},  // pivot at the top: blade between
        {10, {K::DoubleThrow},   {LU, RD, RU, X }},  //   on the left throw
        {11, {K::DoubleThrow},   {LU, RD, RU, X }},  //   on the right throw
        {12, {K::DoubleThrow},   {LU, RD, X,  RU}},  // pivot at the bottom
        {13, {K::DoubleThrow},   {LU, RD, X,  RU}},
        {14, {K::DoubleThrow},   {LU, RD, X,  RU}},
        {15, {K::DoubleThrow},   {RU, X,  LU, RD}},  // pivot on the left
        {16, {K::DoubleThrow},   {RU, X,  LU, RD}},
        {17, {K::DoubleThrow},   {RU, X,  LU, RD}},
        {18, {K::DoubleThrow},   {X,  RU, LU, RD}},  // pivot on the right
        {19, {K::DoubleThrow},   {X,  RU, LU, RD}},
        {20, {K::DoubleThrow},   {X,  RU, LU, RD}},
        {21, {K::Lamp},          {U,  D,  X,  X }},
        {22, {K::Lamp},          {X,  X,  U,  D }},
        {23, {K::Bell},          {U,  D,  X,  X }},
        {24, {K::Bell},          {X,  X,  U,  D }},
        {25, {K::Resistor},      {U,  D,  X,  X }},
        {26, {K::Resistor},      {X,  X,  U,  D }},
        {27, {K::ResistanceBox}, {U,  D,  X,  X }},
        {28, {K::ResistanceBox}, {X,  X,  U,  D }},
        {29, {K::Rheostat},      {LU, RD, RU, X }},  // slider from the top
        {30, {K::Rheostat},      {LU, RD, X,  RU}},  // slider from below
        {31, {K::Rheostat},      {RU, X,  LU, RD}},  // vertical, slider from the left
        {32, {K::Rheostat},      {X,  RU, LU, RD}},  // slider from the right
        {33, {K::Diode},         {U,  D,  X,  X }},  // pointing right
        {34, {K::Diode},         {D,  U,  X,  X }},  // pointing left
        {35, {K::Diode},         {X,  X,  U,  D }},  // pointing down
        {36, {K::Diode},         {X,  X,  D,  U }},  // pointing up
        {37, {K::Rheostat},      {LU, X,  RU, X }},  // 29 without its right lead
        {38, {K::Rheostat},      {X,  RD, RU, X }},  // 29 without its left lead
        {39, {K::Rheostat},      {LU, X,  X,  RU}},  // 30 without its right lead
        {40, {K::Rheostat},      {X,  RD, X,  RU}},  // 30 without its left lead
        {41, {K::Rheostat},      {RU, X,  LU, X }},  // 31 without its bottom lead
        {42, {K::Rheostat},      {RU, X,  X,  RD}},  // 31 without its top lead
        {43, {K::Rheostat},      {X,  RU, LU, X }},  // 32 without its bottom lead
        {44, {K::Rheostat},      {X,  RU, X,  RD}},  // 32 without its top lead
        {45, kMeters,            {U,  D,  X,  X }},  // circle
        {46, kMeters,            {X,  X,  U,  D }},
        {47, {K::AcSource},      {U,  D,  X,  X }},  // two ring terminals, 220V
        {48, {K::AcSource},      {X,  X,  U,  D }},
    };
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

Point TerminalNode(Point corner, Side side) {
    switch (side) {
        case Side::Left:
            return {corner.x, corner.y + 1};
        case Side::Right:
            return {corner.x + 2, corner.y + 1};
        case Side::Top:
            return {corner.x + 1, corner.y};
        case Side::Bottom:
            return {corner.x + 1, corner.y + 2};
    }
    return corner;
}
