#pragma once
// The display switches the drawing target (scene_drawing.cpp) draws an input with, read from its
// last byte: bits 0 to 2 the board's names, "P" marks and grid; bits 3 and 4 the household's names
// and grid; bit 5 the lab's large labels; bits 6 and 7 the lab's wire thickness (one pixel, 3, 4
// or 6). A scene text ends in a line break, which the reader passes over; a byte after it is a
// record without its mark, where the reader stops and keeps what it read, so a generated seed
// chooses its switches by the byte it ends in (ByteOf).
#include <cstdint>

#include "board/board_view.h"
#include "house/house_view.h"
#include "shell/display_menus.h"

struct DrawingSwitches {
    bool boardNames = true, boardMarks = true, boardGrid = true;
    bool houseNames = true, houseGrid = true;
    bool largeLabels = false;
    int wireThickness = 0;  // 0 (one pixel), 3, 4 or 6
};

// One pixel (what the lab draws before its preferences are read), then three of the wire
// thickness switch's values.
inline constexpr int kSwitchedWireThicknesses[] = {0, 3, 4, 6};

inline DrawingSwitches SwitchesOf(uint8_t byte) {
    DrawingSwitches s;
    s.boardNames = byte & 1;
    s.boardMarks = (byte >> 1) & 1;
    s.boardGrid = (byte >> 2) & 1;
    s.houseNames = (byte >> 3) & 1;
    s.houseGrid = (byte >> 4) & 1;
    s.largeLabels = (byte >> 5) & 1;
    s.wireThickness = kSwitchedWireThicknesses[(byte >> 6) & 3];
    return s;
}

// The byte that chooses `s`; a thickness between those offered takes the next thinner one.
inline uint8_t ByteOf(const DrawingSwitches& s) {
    int thickness = 0;
    for (int k = 0; k < 4; ++k)
        if (kSwitchedWireThicknesses[k] <= s.wireThickness) thickness = k;
    return static_cast<uint8_t>(s.boardNames | s.boardMarks << 1 | s.boardGrid << 2 | s.houseNames << 3 |
                                s.houseGrid << 4 | s.largeLabels << 5 | thickness << 6);
}

// Holds the display switches where the drawings read them, and the grids of the board's and the
// household's views (the grid box's, no menu's).
inline void ApplySwitches(const DrawingSwitches& s) {
    HoldSwitchValue(DisplaySwitch::BoardNames, s.boardNames);
    HoldSwitchValue(DisplaySwitch::BoardMarks, s.boardMarks);
    BoardView().gridShown = s.boardGrid;
    HoldSwitchValue(DisplaySwitch::HouseNames, s.houseNames);
    HouseView().gridShown = s.houseGrid;
    HoldSwitchValue(DisplaySwitch::LabelTextSize, s.largeLabels);
    HoldSwitchValue(DisplaySwitch::WireThickness, s.wireThickness);
}
