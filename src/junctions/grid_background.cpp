/*
 * Replays a kept copy of the grid lines while canvas, grid and line function still match,
 * otherwise draws and captures them anew.
 */
#include "junctions/grid_background.h"

namespace {

constexpr int32_t kWhite = 0x00FFFFFF;

}  // namespace

void GridBackground::Paint(platform::Canvas& canvas, const GridGeometry& grid, Lines lines) {
    if (!lines) {
        Release();
        canvas.Clear(kWhite);
        return;
    }
    if (Ready(canvas, grid, lines)) {
        kept_->PutOn(canvas);
        return;
    }
    canvas.Clear(kWhite);
    lines(canvas, grid);
    // Captured before the caller draws anything else, so the copy holds background pixels alone.
    kept_ = std::make_unique<platform::CopyOverColour>(canvas, kWhite);
    grid_ = grid;
    lines_ = lines;
}

bool GridBackground::Ready(const platform::Canvas& canvas, const GridGeometry& grid, Lines lines) const {
    // The function pointers are compared, so another line routine forces a redraw.
    return !lines || (kept_ && kept_->Fits(canvas) && grid_ == grid && lines_ == lines);
}

void GridBackground::Release() {
    kept_.reset();
    lines_ = nullptr;
}
