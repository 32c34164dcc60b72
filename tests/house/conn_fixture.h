#pragma once
// The household's connection tests: lists of their own (the connection model's test lists) and
// the grid the household redraw lays on its canvas.
#include "junctions/connection_lists.h"
#include "junctions/junctions_fixture.h"

// The grid on a canvas of w x h pixels: an even number of cells each way, centred, with a margin
// of 20 pixels or more; an odd spare pixel goes to the right or bottom margin.
inline GridGeometry HouseGridOn(int w, int h) {
    GridGeometry g;
    g.rows = (h - 40) / kGridCell;
    g.rows -= g.rows % 2;
    g.top = (h - 40 - kGridCell * g.rows) / 2 + 20;
    g.columns = (w - 40) / kGridCell;
    g.columns -= g.columns % 2;
    g.left = (w - 40 - kGridCell * g.columns) / 2 + 20;
    return g;
}

// The canvas at the window's first size: origin (40, 41), 18 x 14 cells.
inline const GridGeometry kHouseGrid = HouseGridOn(621, 502);
inline const int L = kHouseGrid.left, T = kHouseGrid.top;

// The kind that carries each glyph code 1..37.
inline const char* KindOfCode(int code) {
    if (code == 1) return "进户二线";
    if (code == 2) return "进户三线";
    if (code == 3 || code == 37) return "电能表";
    if (code == 4) return "接地";
    if (code <= 8) return "开关";
    if (code <= 20) return "双掷";
    if (code <= 24 || code == 35 || code == 36) return "电灯";
    if (code <= 28) return "空气开关";
    if (code <= 32) return "漏保开关";
    return code == 33 ? "二孔插座" : "三孔插座";
}
