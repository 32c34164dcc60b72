#pragma once
// A picture of a canvas kept while one thing moves over it: the canvas as drawn without the moving
// thing, at its device pixels (one more raster of the canvas's size and pixel ratio). Each step
// puts the kept pixels back where the thing was and the thing over them where it is now, so only
// those two boxes of the canvas change, and a window repaints only them.
//
// A thing of shapes alone (a pen drawing, an arrow) is drawn once, onto a layer of its own, and
// each step shifts that layer: a step then costs as little for the largest pen drawing as for a
// short line. A layer is drawn again where the thing has come to show what the layer left out (it
// lay off the canvas), or where a shift by whole canvas pixels is not one by whole device pixels
// (every other pixel at a ratio of 1.5): such layers are kept side by side, within a budget of
// memory. Text is drawn anew at each step, on a canvas of the box alone: the painter blends the
// edges of glyphs over opaque pixels otherwise than onto a layer. What lies over the thing and
// stays where it is (the drawings made after a dragged one) is a layer over the whole canvas.
//
// Boxes are widened to whole steps of 4 canvas pixels, which are whole device pixels at every ratio
// a screen takes (1, 1.25, 1.5, 1.75, 2).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/canvas.h"

namespace platform {

// Draws a thing shifted by (dx, dy) canvas pixels.
using ShiftedDrawing = std::function<void(Canvas& canvas, int dx, int dy)>;

// The moving thing as a step sees it.
struct MovingThing {
    CanvasBox box;        // every pixel it may touch where it lies now
    ShiftedDrawing draw;  // the thing where it lies now
    ShiftedDrawing over;  // what lies over it and does not move, of shapes alone; none when empty
    // Drawn of shapes alone, each of one opaque colour without antialiasing: a layer of it gives
    // the pixels drawing it gives.
    bool shapesOnly = false;
};

class KeptPicture {
  public:
    KeptPicture();
    ~KeptPicture();
    KeptPicture(KeptPicture&&) noexcept;
    KeptPicture& operator=(KeptPicture&&) noexcept;

    // `canvas` holds the scene without the moving thing: keeps its pixels, then draws the thing
    // (and what lies over it) over the canvas where it lies now.
    void KeepAndDraw(Canvas& canvas, const MovingThing& thing);
    // The step of the moving thing to where it lies now: the kept pixels back in its last box, the
    // thing over them in the new one. False (nothing drawn) unless the kept picture is still what
    // the canvas was drawn from: nothing but this object has drawn on it since, at the same size
    // and pixel ratio. The thing must look as it did when kept, moved by whole canvas pixels (a
    // box of another size is taken for a thing drawn anew).
    bool Move(Canvas& canvas, const MovingThing& thing);
    // Lets the kept pixels go.
    void Release();
    bool Held() const { return picture_ != nullptr; }

  private:
    // The thing drawn on a layer with its box moved by `at` from where it was kept, covering
    // `covers` there (canvas pixels).
    struct Layer {
        std::unique_ptr<Canvas> pixels;
        CanvasPoint at;
        CanvasBox covers;
        uint64_t used = 0;
    };
    bool Fits(const Canvas& canvas) const;
    const Layer* LayerFor(const Canvas& canvas, const MovingThing& thing, CanvasPoint moved);
    std::unique_ptr<Canvas> picture_;
    std::unique_ptr<Canvas> over_;  // what lies over the thing, on a layer of the canvas's size
    const Canvas* canvas_ = nullptr;
    uint64_t revision_ = 0;  // of `canvas_` after this object last drew on it
    CanvasBox shown_;        // where the thing was drawn last, widened
    CanvasBox kept_;         // the thing's box when it was kept (or last drawn anew)
    std::vector<Layer> layers_;
    uint64_t steps_ = 0;
};

}  // namespace platform
