// Mirroring and turning the selected household item by its glyph code.
#include <array>

#include "house/house_editor.h"
#include "house/house_glyphs.h"
#include "house/house_tools.h"
#include "junctions/grid_editor.h"
#include "platform/window.h"

namespace {

// The code a glyph takes: mirrored left-right, mirrored up-down, turned a quarter clockwise,
// turned a quarter counter-clockwise. Items of one orientation keep their code; a lamp always
// turns to its unlit code, which the analysis that follows lights as the circuit decides.
struct GlyphRemap {
    int leftRight, upDown, clockwise, counterClockwise;
};
// clang-format off
constexpr std::array<GlyphRemap, kHouseGlyphCount> kRemaps = {{
    {1, 1, 1, 1},     {2, 2, 2, 2},     {3, 3, 3, 3},     {4, 4, 4, 4},
    {5, 5, 7, 7},     {6, 6, 8, 8},     {7, 7, 5, 5},     {8, 8, 6, 6},
    {9, 12, 18, 15},  {11, 13, 19, 17}, {10, 14, 20, 16}, {12, 9, 15, 18},
    {14, 10, 16, 20}, {13, 11, 17, 19}, {18, 15, 9, 12},  {19, 17, 11, 13},
    {20, 16, 10, 14}, {15, 18, 12, 9},  {16, 20, 14, 10}, {17, 19, 13, 11},
    {21, 21, 23, 23}, {22, 22, 23, 23}, {23, 23, 21, 21}, {24, 24, 21, 21},
    {25, 25, 27, 27}, {26, 26, 28, 28}, {27, 27, 25, 25}, {28, 28, 26, 26},
    {29, 29, 31, 31}, {30, 30, 32, 32}, {31, 31, 29, 29}, {32, 32, 30, 30},
    {33, 33, 33, 33}, {34, 34, 34, 34}, {35, 35, 23, 23}, {36, 36, 21, 21},
    {37, 37, 37, 37},
}};
// clang-format on

// A code without its row would be left all zeros, and an item drawn with it could neither flip
// nor turn: every row must lead to codes of the glyph table.
constexpr bool EveryCodeHasItsRemap() {
    for (const GlyphRemap& r : kRemaps)
        for (int code : {r.leftRight, r.upDown, r.clockwise, r.counterClockwise})
            if (code < 1 || code > kHouseGlyphCount) return false;
    return true;
}
static_assert(EveryCodeHasItsRemap(), "each household glyph code needs its row in kRemaps");

// A code outside the table comes only from a damaged file; it has no picture to turn.
const GlyphRemap* RemapOf(int code) {
    return code >= 1 && code <= static_cast<int>(kRemaps.size()) ? &kRemaps[static_cast<size_t>(code - 1)]
                                                                 : nullptr;
}

void OnLeftPress(platform::Window& window, const char* label, void (*handler)()) {
    if (platform::Control* c = window.Find(label))
        c->handlers.mouseDown = [handler](const platform::MouseEvent& e) {
            if (e.button == platform::MouseLeft) handler();
        };
}

}  // namespace

int HouseGlyphAfterMove(int code, GlyphMove move) {
    const GlyphRemap* r = RemapOf(code);
    if (!r) return 0;
    switch (move) {
        case GlyphMove::FlipLeftRight:
            return r->leftRight;
        case GlyphMove::FlipUpDown:
            return r->upDown;
        case GlyphMove::TurnClockwise:
            return r->clockwise;
        case GlyphMove::TurnCounterClockwise:
            return r->counterClockwise;
    }
    return 0;
}

void OnHouseFlipLeftRightPressed() {
    TurnSelectedGridPart(HouseEditor(), GlyphMove::FlipLeftRight);
}

void OnHouseFlipUpDownPressed() {
    TurnSelectedGridPart(HouseEditor(), GlyphMove::FlipUpDown);
}

void OnHouseRotateClockwisePressed() {
    TurnSelectedGridPart(HouseEditor(), GlyphMove::TurnClockwise);
}

void OnHouseRotateCounterclockwisePressed() {
    TurnSelectedGridPart(HouseEditor(), GlyphMove::TurnCounterClockwise);
}

void BindHouseFlipLabels(platform::Window& window) {
    OnLeftPress(window, "家电左右翻标签", OnHouseFlipLeftRightPressed);
    OnLeftPress(window, "家电上下翻标签", OnHouseFlipUpDownPressed);
    OnLeftPress(window, "家电顺时针标签", OnHouseRotateClockwisePressed);
    OnLeftPress(window, "家电逆时针标签", OnHouseRotateCounterclockwisePressed);
}
