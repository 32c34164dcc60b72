// A canvas's raster: its life (made on first use, kept over resizes, scaled with the pixel ratio),
// the canvases that show it instead of holding pixels of their own, and copies of it.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/canvas/clip_reach.h"
#include "platform/canvas/parts.h"

namespace platform {

QPainter& CanvasData::Painter() {
    if (!painter) {
        painter = std::make_unique<QPainter>(&Raster());
        painter->setRenderHint(QPainter::Antialiasing, antialias);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, antialias);
        painter->setRenderHint(QPainter::TextAntialiasing, true);
        if (clipped) ClipPainter();
    } else {
        WriteWhiteUnderReach();  // the clip may have moved since the painter was made
    }
    return *painter;
}

void CanvasData::ClipPainter() {
    if (ratio == 1) {
        painter->setClipRegion(clipRegion);
        return;
    }
    // The device pixels themselves: given in canvas pixels, the painter would round each edge
    // that falls inside a device pixel, not take that pixel whole.
    const QTransform world = painter->worldTransform();
    painter->setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter->setClipRegion(deviceClip);
    painter->setWorldTransform(world);
}

void CanvasData::EndPainter() {
    painter.reset();
}

namespace {

// The device pixel edge at or before (or, `up`, at or after) a canvas pixel edge, and the canvas
// pixel edge at or before (after) a device pixel edge: off by a rounding error of the product or
// quotient, not a share of a pixel.
int DeviceEdge(int v, double ratio, bool up) {
    const double at = v * ratio;
    return static_cast<int>(up ? std::ceil(at - 1e-7) : std::floor(at + 1e-7));
}
int CanvasEdge(int device, double ratio, bool up) {
    const double at = device / ratio;
    return static_cast<int>(up ? std::ceil(at - 1e-7) : std::floor(at + 1e-7));
}

int64_t& PixelsWhitened() {
    static int64_t whitened = 0;
    return whitened;
}

// Copies the pixels of `written` from one raster to another of the same size and format.
void CopyWritten(QImage& to, const QImage& from, const QRegion& written) {
    const int bytes = from.depth() / 8;
    for (const QRect& r : written)
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(to.scanLine(y) + r.left() * bytes, from.constScanLine(y) + r.left() * bytes,
                        static_cast<size_t>(r.width()) * static_cast<size_t>(bytes));
}

}  // namespace

QRect CanvasData::DeviceArea(const QRect& area) const {
    if (area.isEmpty()) return QRect();
    const QRect device(
        QPoint(DeviceEdge(area.left(), ratio, false) - 1, DeviceEdge(area.top(), ratio, false) - 1),
        QPoint(DeviceEdge(area.right() + 1, ratio, true), DeviceEdge(area.bottom() + 1, ratio, true)));
    return device.intersected(QRect(QPoint(0, 0), DeviceSize(Size())));
}

void CanvasData::WriteWhiteUnder(const QRect& area) const {
    if (unwritten.isEmpty() || !unwritten.intersects(area)) return;
    const QRegion white = unwritten.intersected(area);
    for (const QRect& r : white) {
        PixelsWhitened() += int64_t{r.width()} * r.height();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            FillPixels(row + r.left(), r.width(), qRgb(255, 255, 255));
        }
    }
    unwritten = unwritten.subtracted(white);
}

void CanvasData::MapClip() {
    if (ratio == 1) {
        deviceClip = clipRegion;
    } else {
        // Each box takes every device pixel it touches, whole: at a ratio such as 1.5 an edge of a
        // box may fall inside a device pixel, which a redraw of the box must write too, or part of
        // the box keeps what it showed before. Such a pixel holds part of a canvas pixel beside the
        // box as well (Canvas::SetClip, ClipReach).
        const auto device = [this](int v, bool up) { return DeviceEdge(v, ratio, up); };
        QRegion widened;
        for (const QRect& box : clipRegion)
            widened += QRect(QPoint(device(box.left(), false), device(box.top(), false)),
                             QPoint(device(box.right() + 1, true) - 1, device(box.bottom() + 1, true) - 1));
        deviceClip = widened;
    }
    deviceClipBox = deviceClip.boundingRect();
    clipBanded = std::is_sorted(deviceClip.begin(), deviceClip.end(), [](const QRect& a, const QRect& b) {
        return a.top() < b.top() || a.bottom() < b.bottom();
    });
}

bool CanvasData::BeforeFits() const {
    return before.size() == DeviceSize(blankSize) && before.format() == QImage::Format_RGB32 &&
           before.isDetached();
}

namespace {

int64_t& PixelsMade() {
    static int64_t made = 0;
    return made;
}

}  // namespace

int64_t RasterPixelsMade() {
    return PixelsMade();
}

int64_t RasterPixelsWhitened() {
    return PixelsWhitened();
}

void CanvasData::MakeRaster(bool white) const {
    const QSize size = DeviceSize(blankSize);
    if (!BeforeFits() || layer) PixelsMade() += int64_t{size.width()} * size.height();
    if (layer) {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        before = QImage();
        SetUnwritten(QRegion());
        return;
    }
    // What a resize kept of the raster from before it, and what of that was written.
    const QSize kept = DeviceSize(beforeKept);
    const QRect keptBox(0, 0, std::min({kept.width(), size.width(), before.width()}),
                        std::min({kept.height(), size.height(), before.height()}));
    // The raster from before a resize back to its size (a layout passing through another size
    // before the first drawing) is taken over, not made anew beside it: two rasters of a
    // scrolled lab were most of the start's memory.
    if (BeforeFits()) {
        image = std::move(before);
        before = QImage();
        image.setDevicePixelRatio(ratio);
        SetUnwritten(white ? beforeUnwritten.intersected(keptBox) + QRegion(image.rect()).subtracted(keptBox)
                           : QRegion());
        beforeUnwritten = QRegion();
        return;
    }
    image = QImage(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QRegion written;
    if (white && !before.isNull()) {
        written = QRegion(keptBox).subtracted(beforeUnwritten);
        CopyWritten(image, before, written);
    }
    SetUnwritten(white ? QRegion(image.rect()).subtracted(written) : QRegion());
    before = QImage();
    beforeUnwritten = QRegion();
}

void CanvasData::Mirror(CanvasData& source) {
    EndPainter();
    StopMirroring(false);
    image = QImage();
    before = QImage();
    unshown = QRegion();
    mirror = &source;
    source.mirroredBy.push_back(this);
}

void CanvasData::StopMirroring(bool keep) {
    if (!mirror) return;
    CanvasData* source = mirror;
    blankSize = source->Size();
    ratio = source->ratio;
    if (clipped) MapClip();
    // A blank canvas stays blank: white needs no pixels. What is unwritten there stays so here.
    if (keep && !source->Blank()) {
        const CanvasData* holder = source;
        while (holder->mirror) holder = holder->mirror;
        const QImage& from = holder->ShownWithin(QRect());
        image = QImage(from.size(), from.format());
        image.setDevicePixelRatio(from.devicePixelRatio());
        CopyWritten(image, from, QRegion(from.rect()).subtracted(holder->unwritten));
        SetUnwritten(holder->unwritten);
    }
    auto& list = source->mirroredBy;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    mirror = nullptr;
}

void CanvasData::KeepShownForResize() {
    // The shown pixels are taken as they are kept there (shared, not copied), since a resize
    // puts them aside until the next drawing, which is most often a whole redraw that needs none.
    CanvasData* source = mirror;
    while (source->mirror) source = source->mirror;
    source->EndPainter();  // a raster being painted on is copied whole when taken
    const bool drawn = !source->image.isNull();
    QImage pixels = drawn ? source->image : source->before;
    QRegion pixelsUnwritten = drawn ? source->unwritten : source->beforeUnwritten;
    const QSize kept = drawn ? source->blankSize : source->beforeKept;
    StopMirroring(false);
    image = QImage();
    SetUnwritten(QRegion());
    before = std::move(pixels);
    beforeUnwritten = std::move(pixelsUnwritten);
    beforeKept = kept.boundedTo(blankSize);
}

void CanvasData::ReleaseMirrors() {
    // A canvas this one shows is shown by them instead; pixels of this one's own pass to them
    // as they are, since nothing draws on them any more.
    while (!mirroredBy.empty()) {
        CanvasData* m = mirroredBy.back();
        mirroredBy.pop_back();
        m->mirror = nullptr;
        if (mirror) {
            m->Mirror(*mirror);
            continue;
        }
        if (!Blank() && image.isNull()) MakeRaster(true);
        m->image = image;
        m->SetUnwritten(unwritten);
        m->blankSize = blankSize;
        m->ratio = ratio;
        if (m->clipped) m->MapClip();
    }
}

const QImage& CanvasImage(const Canvas& c) {
    const CanvasData& d = *c.data();
    const QImage& shown = d.Shown();
    if (shown.devicePixelRatio() == 1) return shown;
    d.ownSize = shown.scaled(d.Size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    d.ownSize.setDevicePixelRatio(1);
    return d.ownSize;
}

const QImage& CanvasRaster(const Canvas& c) {
    return c.data()->Shown();
}

const QImage& CanvasRasterWithin(const Canvas& c, const QRect& area) {
    return c.data()->ShownWithin(c.data()->DeviceArea(area));
}

bool CanvasSizeFits(int64_t width, int64_t height) {
    return width <= kLargestCanvasSide && height <= kLargestCanvasSide &&
           std::max<int64_t>(width, 1) * std::max<int64_t>(height, 1) <= kLargestCanvasPixels;
}

namespace {

// The size a canvas takes when asked for (width, height): at least one pixel, at most the largest.
QSize BoundedSize(int width, int height) {
    int64_t w = std::clamp(width, 1, kLargestCanvasSide), h = std::clamp(height, 1, kLargestCanvasSide);
    if (w * h > kLargestCanvasPixels) h = std::max<int64_t>(1, kLargestCanvasPixels / w);
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

}  // namespace

uint64_t NextCanvasRevision() {
    static uint64_t last = 0;
    return ++last;
}

Canvas::Canvas(int width, int height) : d_(std::make_unique<CanvasData>()) {
    d_->blankSize = BoundedSize(width, height);
}

Canvas::~Canvas() {
    d_->EndPainter();
    d_->ReleaseMirrors();
    d_->StopMirroring(false);
}

int Canvas::Width() const {
    return d_->Size().width();
}
int Canvas::Height() const {
    return d_->Size().height();
}

uint64_t Canvas::Revision() const {
    return d_->revision;
}

void Canvas::Resize(int width, int height) {
    const QSize bounded = BoundedSize(width, height);
    width = bounded.width();
    height = bounded.height();
    if (width == Width() && height == Height()) return;
    if (d_->recorder) Record("Resize(" + Join({width, height}) + ")");
    d_->EndPainter();
    // A canvas that shows another at another size keeps what it shows, as its own.
    if (d_->mirror) d_->KeepShownForResize();
    // The pixels move into the new raster when it is first used.
    if (!d_->image.isNull()) {
        d_->before = std::move(d_->image);
        d_->beforeUnwritten = d_->unwritten;
        d_->beforeKept = d_->blankSize;
        d_->image = QImage();
        d_->SetUnwritten(QRegion());
    }
    d_->beforeKept = d_->beforeKept.boundedTo(QSize(width, height));
    d_->blankSize = QSize(width, height);
    ++d_->clipSerial;
    d_->Changed();
}

void Canvas::ResizeBlank(int width, int height) {
    Resize(width, height);
    if (d_->mirror || !d_->image.isNull()) return;  // the same size, or a canvas that shows another
    d_->before = QImage();
    d_->beforeUnwritten = QRegion();
    d_->beforeKept = QSize();
}

void Canvas::SetPixelRatio(double ratio) {
    if (!(ratio > 0) || ratio == d_->ratio) return;
    d_->EndPainter();
    if (d_->mirror) d_->StopMirroring(true);
    // The canvases that show this one keep what they show, at their own ratio.
    d_->ReleaseMirrors();
    const bool drawn = !d_->image.isNull() || !d_->before.isNull();
    QImage old = drawn ? d_->Shown() : QImage();  // all of it scaled: nothing left unwritten
    d_->ratio = ratio;
    d_->image = QImage();
    if (drawn) {
        d_->image =
            old.scaled(d_->DeviceSize(d_->blankSize), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        d_->image.setDevicePixelRatio(ratio);
    }
    d_->SetUnwritten(QRegion());
    if (d_->clipped) d_->MapClip();
    ++d_->clipSerial;
    d_->Changed();
}

double Canvas::PixelRatio() const {
    return d_->ratio;
}

CanvasBox ClipReach(const Canvas& canvas, const CanvasBox& box) {
    const double ratio = canvas.PixelRatio();
    if (ratio == 1 || box.right <= box.left || box.bottom <= box.top) return box;
    // The device pixels the clip takes for the box (MapClip), and the canvas pixels they cover.
    return {CanvasEdge(DeviceEdge(box.left, ratio, false), ratio, false),
            CanvasEdge(DeviceEdge(box.top, ratio, false), ratio, false),
            CanvasEdge(DeviceEdge(box.right, ratio, true), ratio, true),
            CanvasEdge(DeviceEdge(box.bottom, ratio, true), ratio, true)};
}

void Canvas::CopyFrom(const Canvas& src, int x, int y, int mode) {
    if (d_->recorder) Record("CopyFrom(" + Join({x, y, mode}) + ")");
    if (&src == this) return;
    const bool blend = src.d_->layer;  // what a layer leaves transparent shows what lies under it
    if (mode == CopySource && !blend && x == 0 && y == 0 && src.Width() == Width() &&
        src.Height() == Height() && !d_->clipped && src.d_->ratio == d_->ratio && !d_->layer) {
        const QImage& from = src.d_->Shown();
        QImage& to = d_->Raster();
        if (to.constBits() != from.constBits())  // a canvas that shows this one holds the same pixels
            std::memcpy(to.bits(), from.constBits(), static_cast<size_t>(from.sizeInBytes()));
        d_->Changed();
        return;
    }
    QPainter& p = d_->Painter();
    p.setCompositionMode(mode != CopySource ? CompositionFor(mode)
                         : blend            ? QPainter::CompositionMode_SourceOver
                                            : QPainter::CompositionMode_Source);
    // Only what the clip lets through is read there.
    const QRect reach = d_->clipped ? d_->clip : QRect(0, 0, Width(), Height());
    p.drawImage(x, y, src.d_->ShownWithin(src.d_->DeviceArea(reach.translated(-x, -y))));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    d_->Changed();
}

void Canvas::CopyFromDevicePixel(const Canvas& src, int x, int y) {
    if (d_->recorder) Record("CopyFromDevicePixel(" + Join({x, y}) + ")");
    if (&src == this) return;
    QPainter& p = d_->Painter();
    p.setCompositionMode(src.d_->layer ? QPainter::CompositionMode_SourceOver
                                       : QPainter::CompositionMode_Source);
    // The painter scales canvas pixels by the ratio: the corner lands on the device pixel itself.
    p.drawImage(QPointF(x / d_->ratio, y / d_->ratio), src.d_->Shown());
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    d_->Changed();
}

void Canvas::BecomeLayer() {
    if (d_->recorder) Record("BecomeLayer");
    d_->EndPainter();
    if (d_->mirror) d_->StopMirroring(false);
    d_->ReleaseMirrors();
    d_->layer = true;
    d_->before = QImage();
    d_->MakeRaster(false);
    d_->Changed();
}

void Canvas::Show(const Canvas& source) {
    if (d_->recorder) Record("Show");
    if (source.Width() != Width() || source.Height() != Height() || source.d_->ratio != d_->ratio) {
        CopyFrom(source, 0, 0, CopySource);
        return;
    }
    // Already shown, directly or through canvases that show this one: nothing changes.
    for (const CanvasData* s = source.d_.get(); s; s = s->mirror)
        if (s == d_.get()) return;
    d_->revision = NextCanvasRevision();
    // Either way the source's next changes are passed on anew: what it changed before was passed
    // on (or not) while this canvas did not show it.
    source.d_->passedOn = 0;
    if (d_->mirror != source.d_.get()) {
        d_->Mirror(*source.d_);
        d_->PassOn(d_->Whole());
        return;
    }
    // What changed there since it was last shown.
    QRegion damage;
    std::swap(damage, d_->unshown);
    if (!damage.isEmpty()) d_->PassOn(damage);
}

Picture Canvas::ToPicture() const {
    Picture p;
    auto d = std::make_shared<PictureData>();
    const QImage& shown = d_->Shown();
    if (shown.devicePixelRatio() == 1) {
        d->image = shown.copy();  // a deep copy: the painter keeps writing into the raster
    } else {
        // The picture's own pixels at the canvas's size, made here and not kept beside the canvas
        // as CanvasImage keeps them (a raster of a diagram's size); drawn on a canvas of the same
        // ratio, the raster itself.
        d->image = shown.scaled(d_->Size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        d->image.setDevicePixelRatio(1);
        d->sharper.push_back(shown.copy());
    }
    p.data_ = d;
    return p;
}

}  // namespace platform
