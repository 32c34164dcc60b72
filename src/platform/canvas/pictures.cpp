// The canvas's pictures: their pixels as the canvas keeps them, and drawing them. The painter's
// set-up costs more than the copy for the many small pictures of a redraw, and scaling or keying a
// picture at every drawing costs far more: a plain copy at a pixel ratio of 1 is written run by run
// from the picture itself, every other drawing run by run from the picture's pixels as the painter
// gives them at the canvas's ratio, made once and kept (picture_device_copies.cpp).
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/canvas/parts.h"

namespace platform {

const QRect& PictureData::Visible() const {
    if (visibleKnown) return visible;
    visibleKnown = true;
    visible = image.rect();
    if (!image.hasAlphaChannel() || image.format() != QImage::Format_ARGB32_Premultiplied) return visible;
    visible = OpaqueBox(image);
    return visible;
}

void FindRuns(const QImage& image, PictureRuns& out) {
    // A run costs more to start than a few pixels cost to blend: short pieces of a row, and the
    // few fully transparent pixels between them (blending one leaves the pixel under it as it is,
    // and blending an opaque one writes it), go into one blended run. Long opaque pieces stay
    // runs of their own, copied.
    constexpr int kGap = 16, kLong = 64, kSolid = 4;
    out.runs.clear();
    out.rowStart.assign(static_cast<size_t>(image.height()) + 1, 0);
    out.solid.clear();
    out.solidRowStart.assign(static_cast<size_t>(image.height()) + 1, 0);
    // The width read once: QImage::width() is a call into the library, about a third of the search's
    // instructions when it was asked at every pixel.
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const uint32_t first = static_cast<uint32_t>(out.runs.size());
        out.rowStart[static_cast<size_t>(y)] = first;
        out.solidRowStart[static_cast<size_t>(y)] = static_cast<uint32_t>(out.solid.size());
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < width) {
            const int a = qAlpha(row[x]);  // 255 throughout a picture without alpha
            if (a == 0) {
                ++x;
                continue;
            }
            // The piece of pixels alike in being opaque or not.
            const bool opaque = a == 255;
            const int start = x;
            while (x < width && qAlpha(row[x]) != 0 && (qAlpha(row[x]) == 255) == opaque) ++x;
            const int length = x - start;
            if (opaque && length >= kSolid) out.solid.push_back({start, x - 1});
            PictureRuns::Run* last = out.runs.size() > first ? &out.runs.back() : nullptr;
            const bool joins = last && start - (last->start + last->length) <= kGap &&
                               !(last->opaque && opaque) && (!last->opaque || last->length < kLong) &&
                               (!opaque || length < kLong);
            if (joins) {
                last->length = x - last->start;
                last->opaque = false;
            } else {
                out.runs.push_back({start, length, opaque, static_cast<uint32_t>(start)});
            }
        }
    }
    out.rowStart.back() = static_cast<uint32_t>(out.runs.size());
    out.solidRowStart.back() = static_cast<uint32_t>(out.solid.size());
}

const PictureRuns& PictureData::Runs() const {
    if (runsKnown) return runs;
    runsKnown = true;
    FindRuns(Image(), runs);
    return runs;
}

Picture PictureFromImage(const QImage& img) {
    Picture p;
    if (img.isNull()) return p;
    auto d = std::make_shared<PictureData>();
    d->image = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    p.data_ = d;
    return p;
}

const QImage& PictureData::ImageAt(double ratio) const {
    const QImage& plain = Image();
    if (ratio == 1 || plain.isNull()) return plain;
    for (const QImage& s : sharper)
        if (s.devicePixelRatio() == ratio) return s;
    if (!render) return plain;
    QImage made = render(ratio);
    if (made.isNull()) return plain;
    if (made.format() != QImage::Format_ARGB32_Premultiplied && made.format() != QImage::Format_RGB32)
        made = made.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    made.setDevicePixelRatio(ratio);
    sharper.push_back(std::move(made));
    return sharper.back();
}

namespace {

// Writes the runs whose rows lie in `box` (device pixels) within `target` and the drawable parts,
// each run's pixels from its `pixel` in `rowPixels(row)`.
template <typename RowPixels>
void WriteRunsFrom(CanvasData& d, const PictureRuns& runs, const QRect& box, const QRect& target,
                   RowPixels rowPixels) {
    thread_local std::vector<QRect> parts;
    DrawableParts(d, target & box, parts);
    if (parts.empty()) return;
    QImage& image = d.Raster();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int x = box.left(), y = box.top();
    const RowBlend blend = FastestRowBlend();
    for (const QRect& part : parts)
        for (int py = part.top(); py <= part.bottom(); ++py) {
            const size_t sy = static_cast<size_t>(py - y);
            QRgb* to = reinterpret_cast<QRgb*>(bits + stride * py);
            const QRgb* const base = rowPixels(sy);
            const PictureRuns::Run* run = runs.runs.data() + runs.rowStart[sy];
            const PictureRuns::Run* const end = runs.runs.data() + runs.rowStart[sy + 1];
            for (; run != end; ++run) {
                const int start = run->start + x;
                const int left = std::max(start, part.left());
                const int right = std::min(start + run->length - 1, part.right());
                if (left > right) continue;
                const QRgb* from = base + run->pixel + (left - start);
                if (run->opaque) {
                    std::memcpy(to + left, from, static_cast<size_t>(right - left + 1) * 4);
                    continue;
                }
                blend(to + left, from, right - left + 1);
            }
        }
}

}  // namespace

void WriteRuns(CanvasData& d, const QImage& pixels, const PictureRuns& runs, QPoint at, const QRect& target) {
    const uchar* const bits = pixels.constBits();
    const qsizetype stride = pixels.bytesPerLine();
    WriteRunsFrom(d, runs, QRect(at, pixels.size()), target, [=](size_t row) {
        return reinterpret_cast<const QRgb*>(bits + stride * static_cast<qsizetype>(row));
    });
}

void WritePackedRuns(CanvasData& d, const QRgb* pixels, const PictureRuns& runs, const QRect& box,
                     const QRect& target) {
    WriteRunsFrom(d, runs, box, target, [pixels](size_t) { return pixels; });
}

bool RunsBlendAsThePainter() {
    // Found by drawing a probe of every alpha over every shade both ways.
    static const bool same = [] {
        QImage probe(256, 64, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 256; ++x)
                probe.setPixel(
                    x, y, qPremultiply(qRgba((x * 7 + y) & 255, (y * 37) & 255, (x * 3 + y * 11) & 255, x)));
        QImage painted(260, 70, QImage::Format_RGB32);
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                painted.setPixel(x, y, qRgb((x + y * 5) & 255, (x * 13) & 255, (y * 29 + x) & 255));
        CanvasData written;
        written.image = painted.copy();
        written.blankSize = painted.size();
        {
            QPainter p(&painted);
            p.drawImage(QPoint(2, 3), probe);
        }
        PictureRuns runs;
        FindRuns(probe, runs);
        WriteRuns(written, probe, runs, QPoint(2, 3), QRect(2, 3, 256, 64));
        return written.image == painted;
    }();
    return same;
}

bool PlainRunsOf(CanvasData& d, const PictureData& pic, int x, int y, PictureRunSource& out) {
    if (!d.Writes() || d.ratio != 1 || d.Raster().format() != QImage::Format_RGB32) return false;
    const QImage& source = pic.Image();
    if (source.format() != QImage::Format_ARGB32_Premultiplied && source.format() != QImage::Format_RGB32)
        return false;
    if (source.devicePixelRatio() != 1 || !RunsBlendAsThePainter()) return false;
    out.runs = &pic.Runs();
    out.box = QRect(QPoint(x, y), source.size());
    out.target = pic.Visible().translated(x, y);
    out.packed = nullptr;
    out.bits = source.constBits();
    out.stride = source.bytesPerLine();
    return true;
}

bool BlitPicture(CanvasData& d, const PictureData& pic, int x, int y, const QRect& target) {
    PictureRunSource source;
    if (!PlainRunsOf(d, pic, x, y, source)) return false;
    WriteRuns(d, pic.Image(), *source.runs, QPoint(x, y), target);
    return true;
}

namespace {

// Whether a box of canvas pixels meets the canvas, worked out in 64 bits: a picture may be placed
// anywhere an int reaches.
bool MeetsCanvas(const CanvasData& d, int x, int y, int width, int height) {
    const QSize size = d.Size();
    return int64_t{x} + width > 0 && int64_t{y} + height > 0 && x < size.width() && y < size.height();
}

// Draws the picture from its kept copy at the raster's ratio where there is one to draw from: true
// when that leaves nothing for the painter (written, or nothing of it meets the raster).
bool DrawnFromKeptCopy(CanvasData& d, const PicturePlacing& at) {
    switch (WriteKeptPicture(d, at)) {
        case KeptDrawing::Written:
            d.Changed();
            return true;
        case KeptDrawing::Outside:
            return true;
        case KeptDrawing::ToThePainter:
            return false;
    }
    return false;
}

// A layer of at most this many device pixels holds a picture whole where the raster's edges cut it
// (a picture stretched far past the raster is cut to it, as the painter would cut it).
constexpr int64_t kLargestWholeLayer = int64_t{4} << 20;

// Draws the image scaled into `target` (canvas pixels) as a whole drawing draws it, clipped or not.
// The painter scales a premultiplied or opaque picture by stepping through its source pixels from
// where the clip lets the drawing start: a clip that cuts into the picture from the left or the
// top, or a clip of several boxes (which it fills pixel by pixel instead), takes other source
// pixels at a few columns and rows (at 1.25, 1.5, 1.75) than a drawing of the whole picture; so
// does the raster's own left or top edge (a part standing across the canvas's left edge showed
// another column at its right edge when drawn by the painter than from its kept copy, which holds
// the picture whole). So a picture the clip or the raster's edges cut is scaled whole into a layer
// of its own, as its kept copy is made, with the raster's own scale (so that the painter takes the
// same path to the same device pixels), and the layer is laid on the raster device pixel for
// device pixel, clipped. A picture of another format, or one smoothed (the canvas's antialiasing),
// the painter fills pixel by pixel clipped or not.
void DrawScaledImage(CanvasData& d, const QRectF& target, const QImage& image,
                     QPainter::CompositionMode mode) {
    const QRectF source(image.rect());
    // The painter's own scale, which steps of 1/65536 give (at a ratio such as 1.1 not the ratio).
    const double scale = PainterScale(d.Raster());
    const QRectF device(target.x() * scale, target.y() * scale, target.width() * scale,
                        target.height() * scale);
    const QRect reach = device.toAlignedRect();
    const bool stepped = !d.antialias && (image.format() == QImage::Format_ARGB32_Premultiplied ||
                                          image.format() == QImage::Format_RGB32);
    QImage& raster = d.Raster();
    const bool uncut = raster.rect().contains(reach) &&
                       (!d.clipped || (d.deviceClip.rectCount() == 1 && d.deviceClipBox.contains(reach)));
    if (uncut || !stepped || mode != QPainter::CompositionMode_SourceOver) {
        QPainter& p = d.Painter();
        p.setCompositionMode(mode);
        p.drawImage(target, image, source);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    const QRect part = reach & raster.rect();
    if (part.isEmpty() || (d.clipped && !d.deviceClipBox.intersects(part))) return;
    // From the picture's own corner: what lies past the raster's right and bottom edges is not
    // stepped through before what shows.
    QRect held(reach.topLeft(), part.bottomRight());
    if (int64_t{held.width()} * held.height() > kLargestWholeLayer) held = part;
    QImage layer(held.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing, d.antialias);
        p.setRenderHint(QPainter::SmoothPixmapTransform, d.antialias);
        p.setTransform(QTransform(scale, 0, 0, scale, -held.left(), -held.top()));
        p.drawImage(target, image, source);
    }
    QPainter& p = d.Painter();
    const QTransform world = p.worldTransform();
    p.setWorldTransform(QTransform::fromScale(1 / scale, 1 / scale));
    p.drawImage(held.topLeft(), layer);
    p.setWorldTransform(world);
}

}  // namespace

void Canvas::DrawPicture(const Picture& pic, int x, int y, int mode) {
    if (d_->recorder) Record("DrawPicture(" + Join({x, y, mode}) + ")");
    if (pic.IsEmpty()) return;
    const PictureData& data = *pic.data_;
    if (!MeetsCanvas(*d_, x, y, pic.Width(), pic.Height())) return;
    if (mode == CopySource && d_->foresight && WroteForeseenPicture(*d_, data, x, y)) {
        d_->Changed();
        return;
    }
    if (mode == CopySource && d_->ratio == 1) {
        // Blending leaves the canvas as it is under fully transparent pixels: only the box of the
        // others is drawn, and nothing when that box lies outside the canvas.
        const QRect& box = data.Visible();
        const QRect target = box.translated(x, y);
        if (box.isEmpty() || !target.intersects(d_->Raster().rect())) return;
        if (BlitPicture(*d_, data, x, y, target)) {
            d_->Changed();
            return;
        }
    } else if (mode == CopySource) {
        if (DrawnFromKeptCopy(*d_, {data, false, 0, x, y, pic.Width(), pic.Height()})) return;
    }
    // The picture at the raster's ratio, where it has one, is drawn pixel for pixel.
    DrawScaledImage(*d_, QRectF(x, y, pic.Width(), pic.Height()), data.ImageAt(d_->ratio),
                    CompositionFor(mode));
    d_->Changed();
}

void Canvas::DrawPictureStretched(const Picture& pic, int x, int y, int w, int h) {
    if (d_->recorder) Record("DrawPictureStretched(" + Join({x, y, w, h}) + ")");
    if (pic.IsEmpty() || w <= 0 || h <= 0 || !MeetsCanvas(*d_, x, y, w, h)) return;
    if (DrawnFromKeptCopy(*d_, {*pic.data_, false, 0, x, y, w, h})) return;
    DrawScaledImage(*d_, QRectF(x, y, w, h), pic.data_->ImageAt(d_->ratio),
                    QPainter::CompositionMode_SourceOver);
    d_->Changed();
}

void Canvas::DrawPictureTransparent(const Picture& pic, int x, int y, int32_t transparentColour) {
    if (d_->recorder) Record("DrawPictureTransparent(" + Join({x, y, transparentColour}) + ")");
    if (pic.IsEmpty() || !MeetsCanvas(*d_, x, y, pic.Width(), pic.Height())) return;
    // The picture at the raster's ratio with the colour made transparent, blended.
    const QRgb key = ToQRgb(transparentColour) & 0x00FFFFFF;
    if (DrawnFromKeptCopy(*d_, {*pic.data_, true, key, x, y, pic.Width(), pic.Height()})) return;
    DrawScaledImage(*d_, QRectF(x, y, pic.Width(), pic.Height()), KeyedImage(*pic.data_, key, d_->ratio),
                    QPainter::CompositionMode_SourceOver);
    d_->Changed();
}

}  // namespace platform
