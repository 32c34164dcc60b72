#include "diagram/render/first_diagram.h"

#include <string>

#include "diagram/group_arrangements.h"
#include "diagram/group_rules.h"
#include "diagram/render/arrangement.h"
#include "diagram/render/symbols.h"
#include "drawing/labels.h"
#include "labview/lab_view_record.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/picture.h"

void PrepareFirstDiagram() {
    // The labels' face at the sizes and slants DrawComponentLabel uses on the diagram, with the
    // Chinese, Latin and digit glyphs a label holds (each may come from a fallback face), the
    // parts' own names among them.
    platform::Canvas scratch(64, 32);
    platform::CanvasFont font = scratch.Font();
    font.face = "Arial";
    for (int isAscii : {0, 1}) {
        font.size = isAscii != 0 ? 11 : 9;
        scratch.SetFont(font);
        DrawComponentLabel(scratch, 4, isAscii != 0 ? "R1" : "电源开关变阻器电阻电灯电铃电流表电压表1",
                           isAscii, 0, 0, 0, LabelLooksNow());
    }
    font.size = 11;
    font.italic = 1;
    scratch.SetFont(font);
    scratch.Text(0, 0, "R");
    // Every digit of a label's number, at the sizes of both kinds of label. A glyph is rasterised
    // anew for each fraction of a pixel it starts at, and a digit's fraction follows from the
    // digits before it in the number: a run of one digit meets every fraction a number of up to
    // that many digits puts it at.
    for (int isAscii : {0, 1})
        for (char digit = '0'; digit <= '9'; ++digit)
            DrawComponentLabel(scratch, 4, "R" + std::string(6, digit), isAscii, 0, 0, 0, LabelLooksNow());
    // Wires and stubs, at the diagram's two pen widths in the four directions (the canvas learns
    // once per width and direction how the stroker covers a straight line).
    for (int width : {0, 5}) {
        scratch.SetPen(platform::PenSolid, width, 0);
        scratch.Line(24, 16, 40, 16);
        scratch.Line(40, 16, 24, 16);
        scratch.Line(32, 8, 32, 24);
        scratch.Line(32, 24, 32, 8);
    }
    // The symbols of the commonest parts (cells, switches, lamps, resistors, rheostats), decoded
    // into the pictures' cache, which the diagram window's own loading then finds, and drawn once
    // as the diagram draws them, over white.
    for (const char* file :
         {"diagram/s02-cell-long-left.svg", "diagram/s03-cell-long-right.svg", "diagram/s04-switch-open.svg",
          "diagram/s05-switch-closed.svg", "diagram/s33-lamp.svg", "diagram/s35-resistor.svg",
          "diagram/s37-rheostat-above.svg", "diagram/s38-rheostat-below.svg"}) {
        const platform::Picture symbol =
            platform::LoadCarriedPicture(file, kDiagramSymbolWidth, kDiagramSymbolHeight);
        if (!symbol.IsEmpty()) scratch.DrawPictureTransparent(symbol, 0, 0, 0x00FFFFFF);
    }
    for (int n = 1; n <= static_cast<int>(GroupArrangements().size()); ++n) GroupRuleAt(n);
    for (const char* code : {"*", "-", "|", "ε"}) FindArrangement(code);
}
