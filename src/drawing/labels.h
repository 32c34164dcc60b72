#pragma once
// Component labels on the four canvases that show them: 1 the lab, 2 the board, 3 the
// household, 4 the diagram window. A label's trailing number (or a final "x") is written as a
// smaller subscript after its main part.
#include <string>
#include <utility>

#include "model/records.h"
#include "platform/canvas/canvas.h"

// The font of the component labels of the three editors and the instrument windows: the face the
// start-up takes from the main window's prompt box, plain, size 9.
inline FontRecord LabelFont;

// (main, subscript): a final "x"/"X" is the subscript "x"; otherwise the subscript runs from the
// first digit to the end; otherwise there is none.
std::pair<std::string, std::string> SplitLabelSubscript(const std::string& label);

// The width of a label as DrawComponentLabel writes it (its subscript included), the height of
// its main part's line, and how far below its top it reaches (its subscript's line included);
// zero where it writes nothing. Leaves the canvas's font changed.
struct LabelExtent {
    int width = 0, height = 0, bottom = 0;
};
// What a label's writing takes from the display: the lab canvas's label face, and whether a main
// part "R" leans where its canvas's rule lets it. The lab's as its menus have set them now is
// LabelLooksNow (labview/lab_view_record.h).
struct LabelLooks {
    const std::string& face;
    int italicR = 0;
};
LabelExtent MeasureComponentLabel(platform::Canvas& canvas, int canvasNumber, const std::string& label,
                                  int isAscii, int sizeFlag, const LabelLooks& looks);

// Writes a label with the top-left of its main part at (x, y). isAscii other than 0 or 1 writes
// nothing. sizeFlag (1 large) is read on the lab canvas only. The text colour, strike-out and
// underline stay as the caller set them.
void DrawComponentLabel(platform::Canvas& canvas, int canvasNumber, const std::string& label, int isAscii,
                        int x, int y, int sizeFlag, const LabelLooks& looks);
