#pragma once
// A picture of a canvas kept while one thing moves over it: the canvas as drawn without the moving
// thing and without what lies over it, at its device pixels. Each step puts the kept pixels back
// where the thing was and where it is now, the thing over them, and over that again what lies over
// the thing, in the order they are drawn; so only those two boxes of the canvas change, and a window
// repaints only them. The steps compose straight onto the canvas, clipped to the boxes: a step makes
// no raster of its own.
//
// Only the part of the canvas its window may show is kept (all of it unless told): a canvas far
// larger than its view (a lab scrolled over) keeps a picture of the view's size. Outside that part
// the canvas is left as the first step drew it; a step that finds the view moved out of it is
// refused, and the caller draws the whole scene.
//
// A thing of shapes alone (a pen drawing, an arrow) is drawn once, onto a layer of its own, and
// each step shifts that layer: a step then costs as little for the largest pen drawing as for a
// short line. A layer is drawn again where the thing has come to show what the layer left out (it
// lay off the kept part), or where a shift by whole canvas pixels is not one by whole device pixels
// (every other pixel at a ratio of 1.5): such layers are kept side by side, on the canvas's account
// with its other kept values (within its one budget, the layer a step draws from kept for that
// step), for a thing that is cheap to draw; a thing that covers many pixels is drawn once and its
// layer put at the whole device pixel nearest to where it lies, within half a device pixel of it,
// until the release draws it exactly. Text is drawn anew at each step where a box needs it: the
// painter blends the edges of glyphs over opaque pixels otherwise than onto a layer. What lies over
// the thing and stays where it is goes, each run of shapes, onto a layer of the kept part, drawn
// once; text over it is drawn anew where a step's box meets it.
//
// Boxes are widened to whole steps of 4 canvas pixels, which are whole device pixels at every ratio
// a screen takes (1, 1.25, 1.5, 1.75, 2).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/canvas/canvas.h"

namespace platform {

// Draws a thing shifted by (dx, dy) canvas pixels.
using ShiftedDrawing = std::function<void(Canvas& canvas, int dx, int dy)>;

// The moving thing as a step sees it.
struct MovingThing {
    CanvasBox box;        // every pixel it may touch where it lies now
    ShiftedDrawing draw;  // the thing where it lies now
    // Drawn of shapes alone, each of one opaque colour without antialiasing: a layer of it gives
    // the pixels drawing it gives.
    bool shapesOnly = false;
    // About how many canvas pixels its drawing covers (0: few): a thing of many is drawn onto one
    // layer only, which is put at the nearest whole device pixel where its shift is not one.
    int64_t ink = 0;
};

// Something that lies over the moving thing and stays where it is, drawn where it lies (the shift
// its drawing is given is where the part of the canvas it is drawn on starts). The drawings must
// stay valid until the picture is let go.
struct LyingOver {
    CanvasBox reach;  // every pixel it may touch
    ShiftedDrawing draw;
    bool shapesOnly = false;
};

class KeptPicture {
  public:
    KeptPicture();
    ~KeptPicture();
    KeptPicture(KeptPicture&&) noexcept;
    KeptPicture& operator=(KeptPicture&&) noexcept;

    // `canvas` holds the scene without the moving thing and without `over`: keeps the pixels of the
    // part `shown` (the part of the canvas its window may show; all of it when empty), then draws
    // the thing where it lies now and `over`, in its order, over that part.
    void KeepAndDraw(Canvas& canvas, const MovingThing& thing, std::vector<LyingOver> over,
                     CanvasBox shown = {});
    // The step of the moving thing to where it lies now: the kept pixels back in its last box, the
    // thing and what lies over it in the new one. False (nothing drawn) unless the kept picture is
    // still what the canvas was drawn from (nothing but this object has drawn on it since, at the
    // same size and pixel ratio) and holds all of `shown`. The thing must look as it did when kept,
    // moved by whole canvas pixels (a box of another size is taken for a thing drawn anew).
    bool Move(Canvas& canvas, const MovingThing& thing, CanvasBox shown = {});
    // Lets the kept pixels and layers go.
    void Release();
    bool Held() const { return picture_ != nullptr; }
    // The device pixels of every raster it keeps, for the tests that bound them.
    int64_t KeptBytes() const;

  private:
    // The thing drawn on a layer (kept_picture.cpp), and the layers kept side by side.
    struct Layer;
    struct Layers;
    // What lies over the thing: a run of shapes on a layer of the kept part, or text drawn anew.
    struct Over {
        std::unique_ptr<Canvas> layer;
        LyingOver text;
    };
    bool Fits(const Canvas& canvas) const;
    std::shared_ptr<const Layer> LayerFor(const Canvas& canvas, const MovingThing& thing, CanvasPoint moved,
                                          bool& nearest);
    void Compose(Canvas& canvas, const CanvasBox& box, const MovingThing& thing, CanvasPoint moved,
                 const Layer* layer, bool nearest);
    std::unique_ptr<Canvas> picture_;  // the kept part, `region_`
    std::vector<Over> over_;
    const Canvas* canvas_ = nullptr;
    int width_ = 0, height_ = 0;
    double ratio_ = 1;
    uint64_t revision_ = 0;  // of `canvas_` after this object last drew on it
    CanvasBox region_;       // the part of the canvas kept
    CanvasBox shown_;        // where the thing was drawn last, widened
    CanvasBox kept_;         // the thing's box when it was kept (or last drawn anew)
    std::unique_ptr<Layers> layers_;
    uint64_t steps_ = 0;
};

// The pixels of a canvas under something small that is drawn over its scene and changes by itself
// (the lab's running clock): kept before it is drawn, so that it can be taken off again, leaving
// the scene's pixels, and drawn anew without drawing the scene under it. The box is widened to whole
// steps of 4 canvas pixels, so that what is put back is whole device pixels at every ratio.
class KeptUnder {
  public:
    // Keeps the pixels of `canvas` within `box` (widened, held to the canvas) as they are now.
    void Keep(const Canvas& canvas, const CanvasBox& box);
    // The box kept, widened: a drawing over the kept pixels keeps within it.
    const CanvasBox& Box() const { return box_; }
    // Puts the kept pixels back, clipped to their box, so that only it repaints. The caller answers
    // for the canvas holding there what it held when kept but for what was drawn over it since;
    // false (nothing drawn) when nothing is kept or the canvas has another size or ratio.
    bool PutBack(Canvas& canvas) const;
    void Release();
    bool Held() const { return pixels_ != nullptr; }

  private:
    std::unique_ptr<Canvas> pixels_;
    CanvasBox box_;
    int width_ = 0, height_ = 0;
    double ratio_ = 1;
};

}  // namespace platform
