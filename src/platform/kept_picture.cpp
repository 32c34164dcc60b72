#include "platform/kept_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

// Boxes start and end on whole steps of this many canvas pixels: whole device pixels at every
// ratio a screen takes, so that a part of the canvas, or a layer, put at such a box lands on the
// device pixels a drawing of the whole gives.
constexpr int kStep = 4;
// How far past the canvas's edges a layer holds the thing, so that the steps of a drag that brings
// a thing larger than the canvas (or lying partly off it) into view find it drawn.
constexpr int kMargin = 32 * kStep;
// The layers kept side by side: at most this many, and within this many times the kept picture's
// bytes (or the most below, whichever is less), so that the four a ratio of 1.5 takes (each half
// device pixel across and down) fit for a thing larger than the canvas; the one in use always stays.
constexpr size_t kMostLayers = 4;
constexpr int64_t kLayerBudgetTimes = 8;
constexpr int64_t kMostLayerBytes = int64_t{256} << 20;

int StepUp(int v) {
    return (v + kStep - 1) / kStep * kStep;
}

int StepDown(int v) {
    return v >= 0 ? v / kStep * kStep : -StepUp(-v);
}

bool IsEmpty(const CanvasBox& b) {
    return b.right <= b.left || b.bottom <= b.top;
}

int64_t Area(const CanvasBox& b) {
    return IsEmpty(b) ? 0 : int64_t{b.right - b.left} * (b.bottom - b.top);
}

CanvasBox Union(const CanvasBox& a, const CanvasBox& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

CanvasBox Meet(const CanvasBox& a, const CanvasBox& b) {
    const CanvasBox m{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom)};
    return IsEmpty(m) ? CanvasBox{} : m;
}

bool Contains(const CanvasBox& outer, const CanvasBox& inner) {
    return IsEmpty(inner) || (outer.left <= inner.left && outer.top <= inner.top &&
                              outer.right >= inner.right && outer.bottom >= inner.bottom);
}

CanvasBox Shifted(const CanvasBox& b, CanvasPoint by) {
    return {b.left + by.x, b.top + by.y, b.right + by.x, b.bottom + by.y};
}

// The box held to `bounds` and widened to whole steps (`bounds` lies on steps).
CanvasBox WidenedWithin(const CanvasBox& bounds, const CanvasBox& box) {
    const CanvasBox b{StepDown(std::clamp(box.left, bounds.left, bounds.right)),
                      StepDown(std::clamp(box.top, bounds.top, bounds.bottom)),
                      StepUp(std::clamp(box.right, bounds.left, bounds.right)),
                      StepUp(std::clamp(box.bottom, bounds.top, bounds.bottom))};
    return IsEmpty(b) ? CanvasBox{} : b;
}

// The canvas's box, its right and bottom edges on the steps after them, so that at any ratio its
// last device pixels lie inside it.
CanvasBox StepsOver(const Canvas& canvas) {
    return {0, 0, StepUp(canvas.Width()), StepUp(canvas.Height())};
}

CanvasBox Widened(const Canvas& canvas, const CanvasBox& box) {
    return WidenedWithin(StepsOver(canvas), box);
}

// The fewest canvas pixels a layer may be shifted by to move whole device pixels: 1 at ratios 1
// and 2, 2 at 1.5, 4 at 1.25 and 1.75; 0 at a ratio where no such step is whole.
int WholeShift(double ratio) {
    for (const int q : {1, 2, 4}) {
        const double v = q * ratio;
        if (std::abs(v - std::round(v)) < 1e-9) return q;
    }
    return 0;
}

int64_t DeviceBytes(const CanvasBox& b, double ratio) {
    return static_cast<int64_t>(std::ceil((b.right - b.left) * ratio) *
                                std::ceil((b.bottom - b.top) * ratio)) *
           4;
}

}  // namespace

KeptPicture::KeptPicture() = default;
KeptPicture::~KeptPicture() = default;
KeptPicture::KeptPicture(KeptPicture&&) noexcept = default;
KeptPicture& KeptPicture::operator=(KeptPicture&&) noexcept = default;

void KeptPicture::KeepAndDraw(Canvas& canvas, const MovingThing& thing) {
    picture_ = std::make_unique<Canvas>(canvas.Width(), canvas.Height());
    picture_->SetPixelRatio(canvas.PixelRatio());
    picture_->CopyFrom(canvas);
    canvas_ = &canvas;
    shown_ = Widened(canvas, thing.box);
    kept_ = thing.box;
    layers_.clear();
    over_.reset();
    if (thing.over) {
        over_ = std::make_unique<Canvas>(canvas.Width(), canvas.Height());
        over_->SetPixelRatio(canvas.PixelRatio());
        over_->BecomeLayer();
        thing.over(*over_, 0, 0);
    }
    // A thing of shapes is drawn once, onto the layer the steps shift, and put from there.
    if (const Layer* layer = LayerFor(canvas, thing, {0, 0}))
        canvas.CopyFrom(*layer->pixels, layer->covers.left, layer->covers.top);
    else
        thing.draw(canvas, 0, 0);
    if (over_) canvas.CopyFrom(*over_);
    revision_ = canvas.Revision();
}

bool KeptPicture::Fits(const Canvas& canvas) const {
    return picture_ && canvas_ == &canvas && revision_ == canvas.Revision() &&
           picture_->Width() == canvas.Width() && picture_->Height() == canvas.Height() &&
           picture_->PixelRatio() == canvas.PixelRatio();
}

const KeptPicture::Layer* KeptPicture::LayerFor(const Canvas& canvas, const MovingThing& thing,
                                                CanvasPoint moved) {
    const double ratio = canvas.PixelRatio();
    const int whole = WholeShift(ratio);
    if (!thing.shapesOnly || whole == 0) return nullptr;
    const CanvasBox need = Meet(thing.box, StepsOver(canvas));
    for (Layer& l : layers_) {
        const CanvasPoint by{moved.x - l.at.x, moved.y - l.at.y};
        if (by.x % whole == 0 && by.y % whole == 0 && Contains(Shifted(l.covers, by), need)) {
            l.used = ++steps_;
            return &l;
        }
    }
    const CanvasBox all = StepsOver(canvas);
    const CanvasBox covers = WidenedWithin(
        {all.left - kMargin, all.top - kMargin, all.right + kMargin, all.bottom + kMargin}, thing.box);
    if (IsEmpty(covers)) return nullptr;
    // Room for the new layer: the least used go first.
    const int64_t budget =
        std::min(kMostLayerBytes, kLayerBudgetTimes * DeviceBytes(StepsOver(canvas), ratio));
    int64_t bytes = DeviceBytes(covers, ratio);
    for (const Layer& l : layers_) bytes += DeviceBytes(l.covers, ratio);
    while (!layers_.empty() && (layers_.size() >= kMostLayers || bytes > budget)) {
        auto oldest = std::min_element(layers_.begin(), layers_.end(),
                                       [](const Layer& a, const Layer& b) { return a.used < b.used; });
        bytes -= DeviceBytes(oldest->covers, ratio);
        layers_.erase(oldest);
    }
    Layer l;
    l.pixels = std::make_unique<Canvas>(covers.right - covers.left, covers.bottom - covers.top);
    l.pixels->SetPixelRatio(ratio);
    l.pixels->BecomeLayer();
    thing.draw(*l.pixels, -covers.left, -covers.top);
    l.at = moved;
    l.covers = covers;
    l.used = ++steps_;
    layers_.push_back(std::move(l));
    return &layers_.back();
}

bool KeptPicture::Move(Canvas& canvas, const MovingThing& thing) {
    if (!Fits(canvas)) return false;
    const CanvasBox& b = thing.box;
    if (b.right - b.left != kept_.right - kept_.left || b.bottom - b.top != kept_.bottom - kept_.top) {
        layers_.clear();  // not the thing kept, moved: drawn anew from here
        kept_ = b;
    }
    const CanvasPoint moved{b.left - kept_.left, b.top - kept_.top};
    const Layer* layer = LayerFor(canvas, thing, moved);
    const bool drawn = layer == nullptr && !IsEmpty(Meet(b, StepsOver(canvas)));
    const CanvasBox now = Widened(canvas, b);
    // Both boxes take the kept pixels and the thing where it is now: where it was, it may have
    // covered something drawn over it (the drawings over a dragged one). Boxes that overlap so much
    // that their union costs no more are done as one.
    std::vector<CanvasBox> boxes;
    const CanvasBox both = Union(shown_, now);
    if (Area(both) <= Area(shown_) + Area(now))
        boxes.push_back(both);
    else
        boxes = {shown_, now};
    for (const CanvasBox& box : boxes) {
        if (IsEmpty(box)) continue;
        Canvas part(box.right - box.left, box.bottom - box.top);
        part.SetPixelRatio(canvas.PixelRatio());
        part.CopyFrom(*picture_, -box.left, -box.top);
        if (layer)
            part.CopyFrom(*layer->pixels, layer->covers.left + moved.x - layer->at.x - box.left,
                          layer->covers.top + moved.y - layer->at.y - box.top);
        else if (drawn)
            thing.draw(part, -box.left, -box.top);
        if (over_) part.CopyFrom(*over_, -box.left, -box.top);
        canvas.SetClip(box.left, box.top, box.right, box.bottom);
        canvas.CopyFrom(part, box.left, box.top);
        canvas.ClearClip();
    }
    shown_ = now;
    revision_ = canvas.Revision();
    return true;
}

void KeptPicture::Release() {
    picture_.reset();
    over_.reset();
    layers_.clear();
    canvas_ = nullptr;
    revision_ = 0;
    shown_ = kept_ = {};
}

}  // namespace platform
