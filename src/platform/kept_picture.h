#pragma once
// A picture of a canvas kept while one thing moves over it: the canvas as drawn without the moving
// thing, at its device pixels (one more raster of the canvas's size and pixel ratio). Each step
// puts the kept pixels back where the thing was and draws it over them where it is now, so only
// those two boxes of the canvas change, and a window repaints only them.
//
// The thing is drawn where it is now on a canvas of its box alone that holds the kept pixels
// there, then copied in: drawn unclipped, at the same device pixels as on the whole canvas, it
// gives there the pixels a whole drawing gives. Boxes are widened to whole steps of 4 canvas
// pixels, which are whole device pixels at every ratio a screen takes (1, 1.25, 1.5, 1.75, 2).
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/canvas.h"

namespace platform {

// Draws the moving thing shifted by (dx, dy) canvas pixels.
using ShiftedDrawing = std::function<void(Canvas& canvas, int dx, int dy)>;

class KeptPicture {
  public:
    KeptPicture();
    ~KeptPicture();
    KeptPicture(KeptPicture&&) noexcept;
    KeptPicture& operator=(KeptPicture&&) noexcept;

    // `canvas` holds the scene without the moving thing: keeps its pixels, then draws the thing
    // over the canvas where it lies now, in `box` (every pixel it may touch).
    void KeepAndDraw(Canvas& canvas, const CanvasBox& box, const ShiftedDrawing& draw);
    // The step of the moving thing to `box`: the kept pixels back in its last box, the thing drawn
    // over them in the new one. False (nothing drawn) unless the kept picture is still what the
    // canvas was drawn from: nothing but this object has drawn on it since, at the same size and
    // pixel ratio.
    bool Move(Canvas& canvas, const CanvasBox& box, const ShiftedDrawing& draw);
    // Lets the kept pixels go.
    void Release();
    bool Held() const { return picture_ != nullptr; }

  private:
    bool Fits(const Canvas& canvas) const;
    std::unique_ptr<Canvas> picture_;
    const Canvas* canvas_ = nullptr;
    uint64_t revision_ = 0;  // of `canvas_` after this object last drew on it
    CanvasBox shown_;        // where the thing was drawn last, widened
};

}  // namespace platform
