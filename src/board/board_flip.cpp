// The four flip and turn labels of the component page.
#include "board/board_editor.h"
#include "board/board_tools.h"
#include "junctions/grid_editor.h"

// Each handler hands one fixed move to the shared grid-part turner together with the board's
// editor context, so the four differ only in the GlyphMove they pass.
void OnBoardFlipLeftRightPressed() {
    TurnSelectedGridPart(BoardEditor(), GlyphMove::FlipLeftRight);
}

void OnBoardFlipUpDownPressed() {
    TurnSelectedGridPart(BoardEditor(), GlyphMove::FlipUpDown);
}

void OnBoardRotateClockwisePressed() {
    TurnSelectedGridPart(BoardEditor(), GlyphMove::TurnClockwise);
}

void OnBoardRotateCounterClockwisePressed() {
    TurnSelectedGridPart(BoardEditor(), GlyphMove::TurnCounterClockwise);
}
