#pragma once
// Which terminal of a lab component a canvas point is on, and where a wire end attaches to it.
#include <string>

// For the component at that 1-based index of LabScene.components: 1 when (X, Y) lies in one of its
// terminal boxes. On a hit `terminal` becomes the component's name plus the terminal's suffix
// ("∧", "∨", "左∧", "左∨", "右∧", "右∨"), (tx, ty) the terminal point, and for a dual-range
// meter `*post` the post hit (0 the "∨" post, 1 the low-range and 2 the high-range "∧" post).
// On a miss nothing is written. An index outside the list is the fatal report.
int LabTerminalAtPoint(int index, int X, int Y, std::string& terminal, int& tx, int& ty, int* post = nullptr);

// The first terminal under (X, Y), the components taken in list order.
struct LabTerminalUnder {
    int index = 0;  // the component's, 1-based; 0 when no terminal lies there
    std::string terminal;
    int x = 0, y = 0;  // the terminal point
    int post = 0;      // as LabTerminalAtPoint gives it
};
LabTerminalUnder FindLabTerminalUnder(int X, int Y);
