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
    if (kept_ && kept_->Width() == canvas.Width() && kept_->Height() == canvas.Height() &&
        kept_->PixelRatio() == canvas.PixelRatio() && grid_ == grid && lines_ == lines) {
        canvas.CopyFrom(*kept_);
        return;
    }
    canvas.Clear(kWhite);
    lines(canvas, grid);
    kept_ = std::make_unique<platform::Canvas>(canvas.Width(), canvas.Height());
    kept_->SetPixelRatio(canvas.PixelRatio());
    kept_->CopyFrom(canvas);
    grid_ = grid;
    lines_ = lines;
}

bool GridBackground::Ready(const platform::Canvas& canvas, const GridGeometry& grid, Lines lines) const {
    return !lines || (kept_ && kept_->Width() == canvas.Width() && kept_->Height() == canvas.Height() &&
                      kept_->PixelRatio() == canvas.PixelRatio() && grid_ == grid && lines_ == lines);
}

void GridBackground::Release() {
    kept_.reset();
    lines_ = nullptr;
}
