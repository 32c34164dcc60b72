#include "board/board_labels.h"

#include "board/board_symbols.h"
#include "board/board_view.h"
#include "drawing/labels.h"
#include "junctions/glyph_table.h"
#include "model/board_kinds.h"
#include "model/scene.h"
#include "platform/text.h"

namespace {

constexpr int kBoardCanvas = 2;    // the label rules of the board's canvas
constexpr int kCircleCentre = 30;  // of a circle symbol, from its block's top-left corner

void WriteText(platform::Canvas& canvas, int x, int y, const GlyphText& t) {
    if (t.text) canvas.Text(x + t.dx, y + t.dy, t.text);
}

}  // namespace

void DrawBoardComponentLabel(platform::Canvas& canvas, int index, int x, int y) {
    const GridSwitches switches = BoardSceneLooks().switches();
    DrawBoardComponentLabel(canvas, {BoardScene.components, switches}, index, x, y);
}

void DrawBoardComponentLabel(platform::Canvas& canvas, const GridPartView& view, int index, int x, int y) {
    const Component& c = view.parts[index];
    // The board's labels are written in their own face: only the leaning "R" is the display's.
    static const std::string ownFace;
    const LabelLooks looks{ownFace, view.switches.values[DisplaySwitch::LetterR]};
    platform::CanvasFont font = canvas.Font();
    font.italic = font.strikeOut = font.underline = 0;
    font.face = "宋体";
    canvas.SetFont(font);
    canvas.SetTextColour(0);

    const GlyphRow* row = FindGlyphRow(c.glyph);
    const GlyphLabel place = row ? row->label : GlyphLabel{};
    switch (place.place) {
        case LabelPlace::None:
            return;
        case LabelPlace::At:
            DrawComponentLabel(canvas, kBoardCanvas, c.label, c.labelIsAscii, x + place.dx, y + place.dy, 0,
                               looks);
            return;
        case LabelPlace::ByLength: {
            const int bytes = text::GbkWidth(c.label);
            if (bytes == 0) return;
            if (bytes == 1) {  // a letter of its own, written as typed where its capital would sit
                SetBoardLetterFont(canvas);
                const GlyphText at = LetterPlace(c.glyph, text::ToUpper(c.label));
                canvas.Text(x + at.dx, y + at.dy, c.label);
            } else if (bytes == 2) {  // short enough to sit inside the circle
                // Centred on the circle's centre as measured in the face it is drawn in, so that
                // it keeps clear of the outline whatever the face's letters measure.
                const LabelExtent e =
                    MeasureComponentLabel(canvas, kBoardCanvas, c.label, c.labelIsAscii, 0, looks);
                DrawComponentLabel(canvas, kBoardCanvas, c.label, c.labelIsAscii,
                                   x + kCircleCentre - e.width / 2, y + kCircleCentre - e.height / 2, 0,
                                   looks);
            } else {
                SetBoardLetterFont(canvas);
                WriteText(canvas, x, y, KindLetter(BoardKindOf(c.kind)));
                DrawComponentLabel(canvas, kBoardCanvas, c.label, c.labelIsAscii, x + 41, y + 1, 0, looks);
            }
            return;
        }
    }
}
