#include "platform/canvas/kept_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/canvas/kept_by_bytes.h"

namespace platform {

namespace {

// Boxes start and end on whole steps of this many canvas pixels: whole device pixels at every
// ratio a screen takes, so that a part of the canvas, or a layer, put at such a box lands on the
// device pixels a drawing of the whole gives.
constexpr int kStep = 4;
// How far past the kept part a layer holds the thing, so that the steps of a drag that brings a
// thing larger than that part (or lying partly off it) into view find it drawn.
constexpr int kMargin = 32 * kStep;
// The layers of one thing kept side by side, one for each part of a device pixel it may lie at
// (the four a ratio of 1.5 takes, each half device pixel across and down): at most this many, and
// within the canvas's budget; the one in use always stays.
constexpr size_t kMostLayers = 4;
// A thing whose drawing covers more device pixels than this is drawn onto one layer only: drawn
// again for each part of a device pixel it comes to lie at, a drag step could cost as much as a
// whole redraw.
constexpr int64_t kCheapInk = int64_t{1} << 20;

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

CanvasBox Grown(const CanvasBox& b, int by) {
    return {b.left - by, b.top - by, b.right + by, b.bottom + by};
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

// The part of the canvas a window may show, on steps; all of it when none is said.
CanvasBox ShownPart(const Canvas& canvas, const CanvasBox& shown) {
    return IsEmpty(shown) ? StepsOver(canvas) : WidenedWithin(StepsOver(canvas), shown);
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
    if (IsEmpty(b)) return 0;
    return static_cast<int64_t>(std::ceil((b.right - b.left) * ratio) *
                                std::ceil((b.bottom - b.top) * ratio)) *
           4;
}

std::unique_ptr<Canvas> LayerOf(const CanvasBox& box, double ratio) {
    auto layer = std::make_unique<Canvas>(box.right - box.left, box.bottom - box.top);
    layer->SetPixelRatio(ratio);
    layer->BecomeLayer();
    return layer;
}

}  // namespace

// The thing drawn on a layer with its box moved by `at` from where it was kept, covering `covers`
// there (canvas pixels).
struct KeptPicture::Layer : KeptEntry {
    std::unique_ptr<Canvas> pixels;
    CanvasPoint at;
    CanvasBox covers;
    bool cut = false;  // it leaves out part of the thing
    uint64_t used = 0;
};

// The layers on the canvas's account, which may let any of them go to make room for another value;
// a step holds the layer it draws from until it is done. Apart from the picture, so that the
// account's record of them stays where it is when the picture moves.
struct KeptPicture::Layers : KeptHolder {
    std::vector<std::shared_ptr<Layer>> all;
    ~Layers() override { Clear(); }
    void Clear() {
        for (const auto& l : all) KeptAccount::Canvas().Leave(*l);
        all.clear();
    }
    void Erase(const Layer* layer) {
        KeptAccount::Canvas().Leave(const_cast<Layer&>(*layer));
        std::erase_if(all, [layer](const std::shared_ptr<Layer>& l) { return l.get() == layer; });
    }
    void Drop(KeptEntry& e) override {
        std::erase_if(all, [&e](const std::shared_ptr<Layer>& l) { return l.get() == &e; });
    }
    // A layer is used while its thing moves, and let go with it.
    bool Stale(const KeptEntry&) const override { return false; }
};

KeptPicture::KeptPicture() : layers_(std::make_unique<Layers>()) {}
KeptPicture::~KeptPicture() = default;
KeptPicture::KeptPicture(KeptPicture&&) noexcept = default;
KeptPicture& KeptPicture::operator=(KeptPicture&&) noexcept = default;

void KeptPicture::KeepAndDraw(Canvas& canvas, const MovingThing& thing, std::vector<LyingOver> over,
                              CanvasBox shown) {
    Release();
    ratio_ = canvas.PixelRatio();
    width_ = canvas.Width();
    height_ = canvas.Height();
    region_ = ShownPart(canvas, shown);
    picture_ = std::make_unique<Canvas>(std::max(region_.right - region_.left, 1),
                                        std::max(region_.bottom - region_.top, 1));
    picture_->SetPixelRatio(ratio_);
    picture_->CopyFrom(canvas, -region_.left, -region_.top);
    canvas_ = &canvas;
    // Each run of shapes over the thing is drawn once, onto one layer of the kept part.
    for (LyingOver& o : over) {
        if (!o.shapesOnly) {
            over_.push_back({nullptr, std::move(o)});
            continue;
        }
        if (over_.empty() || !over_.back().layer) over_.push_back({LayerOf(region_, ratio_), {}});
        o.draw(*over_.back().layer, -region_.left, -region_.top);
    }
    kept_ = thing.box;
    shown_ = region_;
    bool nearest = false;
    const std::shared_ptr<const Layer> layer = LayerFor(canvas, thing, {0, 0}, nearest);
    Compose(canvas, region_, thing, {0, 0}, layer.get(), nearest);
    shown_ = WidenedWithin(region_, thing.box);
    revision_ = canvas.Revision();
}

bool KeptPicture::Fits(const Canvas& canvas) const {
    return picture_ && canvas_ == &canvas && revision_ == canvas.Revision() && width_ == canvas.Width() &&
           height_ == canvas.Height() && ratio_ == canvas.PixelRatio();
}

std::shared_ptr<const KeptPicture::Layer> KeptPicture::LayerFor(const Canvas& canvas,
                                                                const MovingThing& thing, CanvasPoint moved,
                                                                bool& nearest) {
    nearest = false;
    if (!thing.shapesOnly) return nullptr;
    const double ratio = canvas.PixelRatio();
    const int whole = WholeShift(ratio);
    // Where a shift of a canvas pixel is not a whole device pixel, a thing that covers many pixels
    // keeps one layer, put at the nearest whole device pixel.
    nearest = whole != 1 && (whole == 0 || static_cast<double>(thing.ink) * ratio * ratio > kCheapInk);
    const CanvasBox need = Meet(thing.box, region_);
    for (const std::shared_ptr<Layer>& l : layers_->all) {
        const CanvasPoint by{moved.x - l->at.x, moved.y - l->at.y};
        const bool lands = nearest || (by.x % whole == 0 && by.y % whole == 0);
        // At the nearest device pixel a layer that leaves out part of the thing may show up to a
        // canvas pixel short of where it was cut.
        const CanvasBox covered = Shifted(l->covers, by);
        const CanvasBox shrunk = nearest && l->cut ? Grown(covered, -1) : covered;
        if (lands && Contains(shrunk, need)) {
            l->used = ++steps_;
            KeptAccount::Canvas().Use(*l);
            return l;
        }
    }
    const CanvasBox covers = WidenedWithin(Grown(region_, kMargin), thing.box);
    if (IsEmpty(covers)) return nullptr;
    // Room for the new layer: the least used go first (a thing put at the nearest pixel keeps one).
    while (!layers_->all.empty() && (nearest || layers_->all.size() >= kMostLayers)) {
        auto oldest = std::min_element(layers_->all.begin(), layers_->all.end(),
                                       [](const auto& a, const auto& b) { return a->used < b->used; });
        layers_->Erase(oldest->get());
    }
    auto l = std::make_shared<Layer>();
    l->pixels = LayerOf(covers, ratio);
    thing.draw(*l->pixels, -covers.left, -covers.top);
    l->at = moved;
    l->covers = covers;
    l->cut = !Contains(covers, thing.box);
    l->used = ++steps_;
    KeptAccount::Canvas().Enter(*l, layers_.get(), static_cast<size_t>(DeviceBytes(covers, ratio)));
    layers_->all.push_back(l);
    return l;
}

void KeptPicture::Compose(Canvas& canvas, const CanvasBox& box, const MovingThing& thing, CanvasPoint moved,
                          const Layer* layer, bool nearest) {
    if (IsEmpty(box)) return;
    canvas.SetClip(box.left, box.top, box.right, box.bottom);
    canvas.CopyFrom(*picture_, region_.left, region_.top);
    if (layer && nearest) {
        const double x = (layer->covers.left + moved.x - layer->at.x) * ratio_;
        const double y = (layer->covers.top + moved.y - layer->at.y) * ratio_;
        canvas.CopyFromDevicePixel(*layer->pixels, static_cast<int>(std::lround(x)),
                                   static_cast<int>(std::lround(y)));
    } else if (layer) {
        canvas.CopyFrom(*layer->pixels, layer->covers.left + moved.x - layer->at.x,
                        layer->covers.top + moved.y - layer->at.y);
    } else if (!IsEmpty(Meet(thing.box, box))) {
        thing.draw(canvas, 0, 0);
    }
    for (const Over& o : over_) {
        if (o.layer)
            canvas.CopyFrom(*o.layer, region_.left, region_.top);
        else if (!IsEmpty(Meet(o.text.reach, box)))
            o.text.draw(canvas, 0, 0);
    }
    canvas.ClearClip();
}

bool KeptPicture::Move(Canvas& canvas, const MovingThing& thing, CanvasBox shown) {
    if (!Fits(canvas) || !Contains(region_, ShownPart(canvas, shown))) return false;
    const CanvasBox& b = thing.box;
    if (b.right - b.left != kept_.right - kept_.left || b.bottom - b.top != kept_.bottom - kept_.top) {
        layers_->Clear();  // not the thing kept, moved: drawn anew from here
        kept_ = b;
    }
    const CanvasPoint moved{b.left - kept_.left, b.top - kept_.top};
    bool nearest = false;
    // Held for the step: drawing may have the account let the layers go.
    const std::shared_ptr<const Layer> held = LayerFor(canvas, thing, moved, nearest);
    const Layer* layer = held.get();
    const CanvasBox now = WidenedWithin(region_, b);
    // Both boxes take the kept pixels, the thing where it is now and what lies over it: where it
    // was, it may have covered something drawn over it. Boxes that overlap so much that their union
    // costs no more are done as one.
    const CanvasBox both = Union(shown_, now);
    if (Area(both) <= Area(shown_) + Area(now)) {
        Compose(canvas, both, thing, moved, layer, nearest);
    } else {
        Compose(canvas, shown_, thing, moved, layer, nearest);
        Compose(canvas, now, thing, moved, layer, nearest);
    }
    shown_ = now;
    revision_ = canvas.Revision();
    return true;
}

void KeptPicture::Release() {
    picture_.reset();
    over_.clear();
    layers_->Clear();
    canvas_ = nullptr;
    revision_ = 0;
    region_ = shown_ = kept_ = {};
}

int64_t KeptPicture::KeptBytes() const {
    int64_t bytes = picture_ ? DeviceBytes(region_, ratio_) : 0;
    for (const Over& o : over_)
        if (o.layer) bytes += DeviceBytes(region_, ratio_);
    for (const auto& l : layers_->all) bytes += DeviceBytes(l->covers, ratio_);
    return bytes;
}

void KeptUnder::Keep(const Canvas& canvas, const CanvasBox& box) {
    Release();
    box_ = WidenedWithin(StepsOver(canvas), box);
    if (IsEmpty(box_)) return;
    ratio_ = canvas.PixelRatio();
    width_ = canvas.Width();
    height_ = canvas.Height();
    pixels_ = std::make_unique<Canvas>(box_.right - box_.left, box_.bottom - box_.top);
    pixels_->SetPixelRatio(ratio_);
    pixels_->CopyFrom(canvas, -box_.left, -box_.top);
}

bool KeptUnder::PutBack(Canvas& canvas) const {
    if (!pixels_ || canvas.Width() != width_ || canvas.Height() != height_ || canvas.PixelRatio() != ratio_)
        return false;
    canvas.SetClip(box_.left, box_.top, box_.right, box_.bottom);
    canvas.CopyFrom(*pixels_, box_.left, box_.top);
    canvas.ClearClip();
    return true;
}

void KeptUnder::Release() {
    pixels_.reset();
    box_ = {};
    width_ = height_ = 0;
    ratio_ = 1;
}

}  // namespace platform
