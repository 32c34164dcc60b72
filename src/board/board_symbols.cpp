#include "board/board_symbols.h"

#include "board/board_labels.h"
#include "board/board_pictures.h"
#include "board/board_view.h"
#include "junctions/glyph_table.h"
#include "model/board_kinds.h"
#include "model/scene.h"

namespace {

// The picture's white ground is left out, so the grid shows through it.
constexpr int32_t kPictureGround = 0x00FFFFFF;

void WriteText(platform::Canvas& canvas, int x, int y, const GlyphText& t) {
    if (t.text) canvas.Text(x + t.dx, y + t.dy, t.text);
}

}  // namespace

void SetBoardLetterFont(platform::Canvas& canvas) {
    platform::CanvasFont font = canvas.Font();
    font.bold = font.italic = font.strikeOut = font.underline = 0;
    font.face = "华文中宋";
    font.size = 17;
    canvas.SetFont(font);
    canvas.SetTextColour(0);
}

void DrawBoardComponent(platform::Canvas& canvas, int index, int x, int y) {
    const GridSwitches switches = BoardSceneLooks().switches();
    DrawBoardComponent(canvas, {BoardScene.components, switches}, index, x, y);
}

void DrawBoardComponent(platform::Canvas& canvas, const GridPartView& view, int index, int x, int y) {
    const Component& c = view.parts[index];
    const GlyphRow* row = FindGlyphRow(c.glyph);
    if (!row) return;  // only a file the board did not write holds such a code
    if (BoardPictures.IsValidIndex(c.glyph))
        canvas.DrawPictureTransparent(BoardPictures[c.glyph], x + 1, y + 1, kPictureGround);

    if (view.switches.values[DisplaySwitch::BoardNames] == 1) {
        DrawBoardComponentLabel(canvas, view, index, x, y);
    } else {
        SetBoardLetterFont(canvas);
        WriteText(canvas, x, y, KindLetter(BoardKindOf(c.kind)));
    }

    if (view.switches.values[DisplaySwitch::BoardMarks] == 1) {
        // The face stays the one the label or letter left: "宋体" or "华文中宋".
        platform::CanvasFont font = canvas.Font();
        font.size = 12;
        font.bold = 1;
        canvas.SetFont(font);
        WriteText(canvas, x, y, row->mark);
    }

    DrawBoardComponentLeads(canvas, view, index, x, y);
}

void DrawBoardComponentLeads(platform::Canvas& canvas, const GridPartView& view, int index, int x, int y) {
    canvas.SetPen(platform::PenSolid, 2, 0);
    // Each stub bridges the gap between the picture's lead, which ends a pixel inside the block,
    // and the terminal node on the block's edge.
    for (Side side : GlyphStubSides(view.parts[index].glyph)) {
        switch (side) {
            case Side::Left:
                canvas.Line(x - 1, y + 30, x + 1, y + 30);
                break;
            case Side::Right:
                canvas.Line(x + 58, y + 30, x + 60, y + 30);
                break;
            case Side::Top:
                canvas.Line(x + 30, y - 1, x + 30, y + 1);
                break;
            case Side::Bottom:
                canvas.Line(x + 30, y + 58, x + 30, y + 60);
                break;
        }
    }
}
