// Flipping and turning the selected component by its glyph code.

#include "board/board_tools.h"

void OnBoardFlipLeftRightPressed() {}
void OnBoardFlipUpDownPressed() {}
void OnBoardRotateClockwisePressed() {}
void OnBoardRotateCounterClockwisePressed() {}

int FlipBoardGlyphLeftRight(int) {
    return 0;
}

int FlipBoardGlyphUpDown(int) {
    return 0;
}

int RotateBoardGlyphClockwise(int) {
    return 0;
}

int RotateBoardGlyphCounterClockwise(int) {
    return 0;
}
