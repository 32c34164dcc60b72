#include "platform/kept_picture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

namespace {

// Boxes start and end on whole steps of this many canvas pixels: whole device pixels at every
// ratio a screen takes, so that the moving thing drawn on a canvas of its box alone lands on the
// same device pixels as on the whole canvas.
constexpr int kStep = 4;

int StepUp(int v) {
    return (v + kStep - 1) / kStep * kStep;
}

bool IsEmpty(const CanvasBox& b) {
    return b.right <= b.left || b.bottom <= b.top;
}

int64_t Area(const CanvasBox& b) {
    return IsEmpty(b) ? 0 : int64_t{b.right - b.left} * (b.bottom - b.top);
}

// The box held to the canvas and widened to whole steps; its right and bottom edges may pass the
// canvas's by less than a step, so that at any ratio its last device pixels lie inside it.
CanvasBox Widened(const Canvas& canvas, const CanvasBox& box) {
    const int right = StepUp(canvas.Width()), bottom = StepUp(canvas.Height());
    CanvasBox b{std::clamp(box.left, 0, right) / kStep * kStep,
                std::clamp(box.top, 0, bottom) / kStep * kStep, StepUp(std::clamp(box.right, 0, right)),
                StepUp(std::clamp(box.bottom, 0, bottom))};
    return IsEmpty(b) ? CanvasBox{} : b;
}

CanvasBox Union(const CanvasBox& a, const CanvasBox& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// The box of `canvas` made what the kept picture and the thing drawn over it give there.
void ComposeIn(const Canvas& kept, Canvas& canvas, const CanvasBox& b, const ShiftedDrawing& draw) {
    Canvas part(b.right - b.left, b.bottom - b.top);
    part.SetPixelRatio(kept.PixelRatio());
    part.CopyFrom(kept, -b.left, -b.top);
    draw(part, -b.left, -b.top);
    canvas.SetClip(b.left, b.top, b.right, b.bottom);
    canvas.CopyFrom(part, b.left, b.top);
    canvas.ClearClip();
}

}  // namespace

KeptPicture::KeptPicture() = default;
KeptPicture::~KeptPicture() = default;
KeptPicture::KeptPicture(KeptPicture&&) noexcept = default;
KeptPicture& KeptPicture::operator=(KeptPicture&&) noexcept = default;

void KeptPicture::KeepAndDraw(Canvas& canvas, const CanvasBox& box, const ShiftedDrawing& draw) {
    picture_ = std::make_unique<Canvas>(canvas.Width(), canvas.Height());
    picture_->SetPixelRatio(canvas.PixelRatio());
    picture_->CopyFrom(canvas);
    canvas_ = &canvas;
    shown_ = Widened(canvas, box);
    draw(canvas, 0, 0);
    revision_ = canvas.Revision();
}

bool KeptPicture::Fits(const Canvas& canvas) const {
    return picture_ && canvas_ == &canvas && revision_ == canvas.Revision() &&
           picture_->Width() == canvas.Width() && picture_->Height() == canvas.Height() &&
           picture_->PixelRatio() == canvas.PixelRatio();
}

bool KeptPicture::Move(Canvas& canvas, const CanvasBox& box, const ShiftedDrawing& draw) {
    if (!Fits(canvas)) return false;
    const CanvasBox now = Widened(canvas, box);
    // Both boxes take the kept pixels and what the thing draws there now: where it was, it may
    // have covered something drawn with it (the drawings over a dragged one). Boxes that overlap
    // so much that their union costs no more are done as one.
    std::vector<CanvasBox> boxes;
    const CanvasBox both = Union(shown_, now);
    if (Area(both) <= Area(shown_) + Area(now))
        boxes.push_back(both);
    else
        boxes = {shown_, now};
    for (const CanvasBox& b : boxes)
        if (!IsEmpty(b)) ComposeIn(*picture_, canvas, b, draw);
    shown_ = now;
    revision_ = canvas.Revision();
    return true;
}

void KeptPicture::Release() {
    picture_.reset();
    canvas_ = nullptr;
    revision_ = 0;
    shown_ = {};
}

}  // namespace platform
