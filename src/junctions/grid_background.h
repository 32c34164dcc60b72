#pragma once
// A grid editor's background: white, with the grid's dotted lines, drawn once for the canvas's size
// and pixel ratio and the grid, and copied at each whole redraw after. The painter strokes a dotted
// line dot by dot: at a pixel ratio of 2 the lines of a large household's grid took most of its
// whole redraw (a quarter of a second), where a copy takes a few milliseconds. The copy keeps the
// lines' pixels alone, over white: a few megabytes where a raster of the canvas's size at a ratio of
// 2 on a large screen is 25.
#include <memory>

#include "junctions/connection_lists.h"
#include "platform/canvas/canvas.h"

class GridBackground {
  public:
    // Draws the lines of `grid` on the whole canvas, not clipped.
    using Lines = void (*)(platform::Canvas& canvas, const GridGeometry& grid);

    // Makes the canvas white with the grid's lines drawn by `lines` (none when it is null), from
    // the kept copy when it was kept of the same size, ratio, grid and lines.
    void Paint(platform::Canvas& canvas, const GridGeometry& grid, Lines lines);
    // Lets the kept copy go.
    void Release();
    bool Held() const { return kept_ != nullptr; }
    // Whether Paint would copy the kept background (or, without lines, only clear): what a
    // drawing clipped to part of the canvas may paint without drawing the lines anew.
    bool Ready(const platform::Canvas& canvas, const GridGeometry& grid, Lines lines) const;

  private:
    std::unique_ptr<platform::CopyOverColour> kept_;
    GridGeometry grid_;
    Lines lines_ = nullptr;
};
