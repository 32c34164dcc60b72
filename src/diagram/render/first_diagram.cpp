#include "diagram/render/first_diagram.h"

#include <string>

#include "diagram/group_arrangements.h"
#include "diagram/group_rules.h"
#include "diagram/render/arrangement.h"
#include "diagram/render/symbols.h"
#include "labview/labels.h"
#include "platform/canvas.h"
#include "platform/picture.h"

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
                           isAscii, 0, 0);
    }
    font.size = 11;
    font.italic = 1;
    scratch.SetFont(font);
    scratch.Text(0, 0, "R");
    // Every digit of a label's number, at the sizes of both kinds of label.
    for (int isAscii : {0, 1}) DrawComponentLabel(scratch, 4, "R0123456789", isAscii, 0, 0);
    // The symbols of the commonest parts (cells, switches, lamps, resistors, rheostats), decoded
    // into the pictures' cache, which the diagram window's own loading then finds.
    for (const char* file :
         {"diagram/s02-cell-long-left.svg", "diagram/s03-cell-long-right.svg", "diagram/s04-switch-open.svg",
          "diagram/s05-switch-closed.svg", "diagram/s33-lamp.svg", "diagram/s35-resistor.svg",
          "diagram/s37-rheostat-above.svg", "diagram/s38-rheostat-below.svg"})
        platform::LoadCarriedPicture(file, kDiagramSymbolWidth, kDiagramSymbolHeight).IsEmpty();
    for (int n = 1; n <= static_cast<int>(GroupArrangements().size()); ++n) GroupRuleAt(n);
    for (const char* code : {"*", "-", "|", "ε"}) FindArrangement(code);
}
