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
#include "model/display_switches.h"

// The display switches' values (every other switch 0) and the grids of the board's and the
// household's views (the grid box's, no menu's).
struct DrawingSwitches {
    // The board's names and "P" marks and the household's names shown; the lab's labels small and
    // its wires one pixel wide.
    DisplaySwitchValues values = [] {
        DisplaySwitchValues v;
        v[DisplaySwitch::BoardNames] = v[DisplaySwitch::BoardMarks] = v[DisplaySwitch::HouseNames] = 1;
        return v;
    }();
    bool boardGrid = true, houseGrid = true;
};

// One pixel (what the lab draws before its preferences are read), then three of the wire
// thickness switch's values.
inline constexpr int kSwitchedWireThicknesses[] = {0, 3, 4, 6};

inline DrawingSwitches SwitchesOf(uint8_t byte) {
    DrawingSwitches s;
    s.values[DisplaySwitch::BoardNames] = byte & 1;
    s.values[DisplaySwitch::BoardMarks] = (byte >> 1) & 1;
    s.boardGrid = (byte >> 2) & 1;
    s.values[DisplaySwitch::HouseNames] = (byte >> 3) & 1;
    s.houseGrid = (byte >> 4) & 1;
    s.values[DisplaySwitch::LabelTextSize] = (byte >> 5) & 1;
    s.values[DisplaySwitch::WireThickness] = kSwitchedWireThicknesses[(byte >> 6) & 3];
    return s;
}

// The byte that chooses `s`; a thickness between those offered takes the next thinner one.
inline uint8_t ByteOf(const DrawingSwitches& s) {
    int thickness = 0;
    for (int k = 0; k < 4; ++k)
        if (kSwitchedWireThicknesses[k] <= s.values[DisplaySwitch::WireThickness]) thickness = k;
    const auto bit = [&s](DisplaySwitch which, int at) { return (s.values[which] == 1 ? 1 : 0) << at; };
    return static_cast<uint8_t>(bit(DisplaySwitch::BoardNames, 0) | bit(DisplaySwitch::BoardMarks, 1) |
                                s.boardGrid << 2 | bit(DisplaySwitch::HouseNames, 3) | s.houseGrid << 4 |
                                bit(DisplaySwitch::LabelTextSize, 5) | thickness << 6);
}

// Holds the display switches where the drawings read them, and the grids of the board's and the
// household's views.
inline void ApplySwitches(const DrawingSwitches& s) {
    SwitchValues = s.values;
    BoardView().gridShown = s.boardGrid;
    HouseView().gridShown = s.houseGrid;
}
