#pragma once
// The household's connection tests: lists of their own (the connection model's test lists) and
// the grid the household redraw lays on its canvas.
#include "house/house_glyphs.h"
#include "junctions/connection_lists.h"
#include "junctions/junctions_fixture.h"
#include "model/house_kinds.h"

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

// The kind that carries a glyph code, as the glyph table says; "" outside it.
inline const char* KindOfCode(int code) {
    const HouseGlyphRow* row = FindHouseGlyphRow(code);
    return row ? HouseKindRowOf(row->kind).text : "";
}
