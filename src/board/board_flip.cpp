// Flipping and turning the selected component by its glyph code.
#include "board/board_editor.h"
#include "board/board_tools.h"
#include "junctions/component_attachment.h"
#include "junctions/glyph_table.h"
#include "model/scene.h"

namespace {

// The component keeps its block; its posts leave their junctions and join what lies at the
// places the new code puts them.
void MoveSelectedSymbol(GlyphMove move) {
    EditorContext& editor = BoardEditor();
    // A press on a label leaves the canvas its focus: a wire being drawn ends here, before the
    // connections change under it.
    if (BoardGestureOf(editor).wiringInProgress == 1) EndBoardWire();
    ResetBoardTool();
    const int index = BoardSelectedComponent;
    if (!BoardComponents.IsValidIndex(index)) return;
    Component& c = BoardComponents[index];
    const int code = GlyphAfterMove(c.glyph, move);
    // A code the table does not know has no picture to turn; the component stays as it is.
    if (code == 0) return;
    ConnectionLists lists = BoardConnectionLists();
    DetachBoardComponent(lists, index);
    c.glyph = code;
    c.setting = StateOfGlyph(code);
    AttachBoardComponent(lists, index);
    editor.redraw();
    editor.PushUndoSnapshot();
}

}  // namespace

void OnBoardFlipLeftRightPressed() {
    MoveSelectedSymbol(GlyphMove::FlipLeftRight);
}

void OnBoardFlipUpDownPressed() {
    MoveSelectedSymbol(GlyphMove::FlipUpDown);
}

void OnBoardRotateClockwisePressed() {
    MoveSelectedSymbol(GlyphMove::TurnClockwise);
}

void OnBoardRotateCounterClockwisePressed() {
    MoveSelectedSymbol(GlyphMove::TurnCounterClockwise);
}

int FlipBoardGlyphLeftRight(int code) {
    return GlyphAfterMove(code, GlyphMove::FlipLeftRight);
}

int FlipBoardGlyphUpDown(int code) {
    return GlyphAfterMove(code, GlyphMove::FlipUpDown);
}

int RotateBoardGlyphClockwise(int code) {
    return GlyphAfterMove(code, GlyphMove::TurnClockwise);
}

int RotateBoardGlyphCounterClockwise(int code) {
    return GlyphAfterMove(code, GlyphMove::TurnCounterClockwise);
}
