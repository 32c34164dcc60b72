#pragma once
// The wires, junction dots and side texts of the simplified diagram, drawn on 电路图画板
// (DiagramCanvas; nothing is drawn while it is unset). The routines never change the pen: the
// renderer sets the one-pixel black pen before wires and the 5-pixel pen before dots.
//
// With the one-pixel pen a wire sets its start pixel and every pixel up to its end, the end
// itself left out, whichever way round the two points are given; so a wire that must reach a
// pixel ends one beyond it. A wire of length zero drawn with a wider pen leaves a filled round
// dot of the pen's width centred on its point.
#include <string>

void DiagramLineH(int x1, int x2, int y);
void DiagramLineV(int x, int y1, int y2);
// A zero-length wire at (x, y): the junction dot when the pen is 5 pixels wide.
void DiagramDot(int x, int y);
// Any wire: horizontal and vertical ones as above; a slanting one covers both of its ends.
void DiagramLine(int x1, int y1, int x2, int y2);

// "右" for "左", "左" for "右", the empty text for anything else.
std::string SwapSideText(const std::string& side);
