// The canvas's pictures: their pixels as the canvas keeps them, and drawing them, the plain copies
// at a pixel ratio of 1 written run by run (the painter's set-up costs more than the copy for the
// many small pictures of a redraw).
#include <algorithm>
#include <cstring>

#include "platform/canvas_parts.h"

namespace platform {

const QRect& PictureData::Visible() const {
    if (visibleKnown) return visible;
    visibleKnown = true;
    visible = image.rect();
    if (!image.hasAlphaChannel() || image.format() != QImage::Format_ARGB32_Premultiplied) return visible;
    visible = OpaqueBox(image);
    return visible;
}

namespace {

// The pixels of each row of a picture that are not fully transparent and that `skip` does not
// leave out (given the pixel's colour, unpremultiplied), in runs of opaque ones and partly
// transparent ones.
template <typename Skip>
void RowRuns(const QImage& image, Skip skip, std::vector<std::vector<PictureData::KeyedRun>>& rows) {
    rows.assign(static_cast<size_t>(image.height()), {});
    const bool premul = image.format() == QImage::Format_ARGB32_Premultiplied;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::vector<PictureData::KeyedRun>& runs = rows[static_cast<size_t>(y)];
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x];
            const int a = qAlpha(c);  // 255 throughout a picture without alpha
            if (a == 0 || skip(a == 255 || !premul ? c : qUnpremultiply(c))) continue;
            const bool opaque = a == 255;
            if (!runs.empty() && runs.back().opaque == opaque && runs.back().start + runs.back().length == x)
                ++runs.back().length;
            else
                runs.push_back({x, 1, opaque});
        }
    }
}

}  // namespace

const std::vector<std::vector<PictureData::KeyedRun>>& PictureData::KeyedRows(QRgb key) const {
    if (keyedKnown && keyedKey == key) return keyedRows;
    keyedKnown = true;
    keyedKey = key;
    const auto isKey = [key](QRgb plain) { return (plain & 0x00FFFFFF) == key; };
    RowRuns(image, isKey, keyedRows);
    return keyedRows;
}

const std::vector<std::vector<PictureData::KeyedRun>>& PictureData::RunRows() const {
    if (runsKnown) return runRows;
    runsKnown = true;
    const auto none = [](QRgb) { return false; };
    RowRuns(Image(), none, runRows);
    return runRows;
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

// The painter's blend of a premultiplied source pixel over a destination pixel (the destination's
// share scaled by 255 - alpha, rounded as the painter rounds).
inline QRgb BlendOver(QRgb s, QRgb d) {
    const uint a = 255 - qAlpha(s);
    uint t = (d & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    uint u = ((d >> 8) & 0xff00ff) * a;
    u = u + ((u >> 8) & 0xff00ff) + 0x800080;
    u &= 0xff00ff00;
    return s + (u | t);
}

// Writes the picture's runs that fall within the drawable parts of `target`.
void WriteRuns(CanvasData& d, const PictureData& pic, int x, int y, const QRect& target) {
    thread_local std::vector<QRect> parts;
    DrawableParts(d, target, parts);
    if (parts.empty()) return;
    const QImage& source = pic.Image();
    const std::vector<std::vector<PictureData::KeyedRun>>& rows = pic.RunRows();
    QImage& image = d.Raster();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const QRect& part : parts)
        for (int py = part.top(); py <= part.bottom(); ++py) {
            const int sy = py - y;
            const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
            QRgb* to = reinterpret_cast<QRgb*>(bits + stride * py);
            for (const PictureData::KeyedRun& run : rows[static_cast<size_t>(sy)]) {
                const int left = std::max(run.start + x, part.left());
                const int right = std::min(run.start + run.length - 1 + x, part.right());
                if (left > right) continue;
                if (run.opaque) {
                    std::memcpy(to + left, from + (left - x), static_cast<size_t>(right - left + 1) * 4);
                    continue;
                }
                for (int px = left; px <= right; ++px) to[px] = BlendOver(from[px - x], to[px]);
            }
        }
}

// Whether WriteRuns gives the painter's own pixels: found once by drawing a probe of every alpha
// over every shade both ways.
bool RunsBlendAsThePainter() {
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
        PictureData picture;
        picture.image = probe;
        WriteRuns(written, picture, 2, 3, QRect(2, 3, 256, 64));
        return written.image == painted;
    }();
    return same;
}

// Draws the image scaled into `target` (canvas pixels) as a whole drawing draws it, clipped or not.
// The painter scales a premultiplied or opaque picture by stepping through its source pixels from
// where the clip lets the drawing start: a clip that cuts into the picture from the left or the
// top, or a clip of several boxes (which it fills pixel by pixel instead), takes other source
// pixels at a few columns and rows (at 1.25, 1.5, 1.75) than a drawing of the whole picture. So a
// picture the clip cuts is scaled whole into a layer of its own, as the raster's edges alone would
// cut it, and the layer is laid on the raster device pixel for device pixel, clipped. A picture of
// another format the painter fills pixel by pixel clipped or not.
void DrawScaledImage(CanvasData& d, const QRectF& target, const QImage& image,
                     QPainter::CompositionMode mode) {
    const QRectF source(image.rect());
    const QRectF device(target.x() * d.ratio, target.y() * d.ratio, target.width() * d.ratio,
                        target.height() * d.ratio);
    const QRect reach = device.toAlignedRect();
    const bool stepped =
        image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_RGB32;
    const bool uncut = !d.clipped || (d.deviceClip.rectCount() == 1 && d.deviceClipBox.contains(reach));
    if (uncut || !stepped || mode != QPainter::CompositionMode_SourceOver) {
        QPainter& p = d.Painter();
        p.setCompositionMode(mode);
        p.drawImage(target, image, source);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    QImage& raster = d.Raster();
    const QRect part = reach & raster.rect();
    if (part.isEmpty() || !d.deviceClipBox.intersects(part)) return;
    QImage layer(part.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing, d.antialias);
        p.setRenderHint(QPainter::SmoothPixmapTransform, d.antialias);
        p.drawImage(device.translated(-part.topLeft()), image, source);
    }
    QPainter& p = d.Painter();
    const QTransform world = p.worldTransform();
    p.setWorldTransform(QTransform::fromScale(1 / d.ratio, 1 / d.ratio));
    p.drawImage(part.topLeft(), layer);
    p.setWorldTransform(world);
}

}  // namespace

bool BlitPicture(CanvasData& d, const PictureData& pic, int x, int y, const QRect& target) {
    if (!d.Writes() || d.ratio != 1 || d.Raster().format() != QImage::Format_RGB32) return false;
    const QImage& source = pic.Image();
    if (source.format() != QImage::Format_ARGB32_Premultiplied && source.format() != QImage::Format_RGB32)
        return false;
    if (source.devicePixelRatio() != 1 || !RunsBlendAsThePainter()) return false;
    WriteRuns(d, pic, x, y, target);
    return true;
}

void Canvas::DrawPicture(const Picture& pic, int x, int y, int mode) {
    if (d_->recorder) Record("DrawPicture(" + Join({x, y, mode}) + ")");
    if (pic.IsEmpty()) return;
    if (d_->ratio != 1) {
        // The picture at the raster's ratio, where it has one, is drawn pixel for pixel.
        const QImage& image = pic.data_->ImageAt(d_->ratio);
        if (!QRect(x, y, pic.Width(), pic.Height()).intersects(QRect(QPoint(0, 0), d_->Size()))) return;
        DrawScaledImage(*d_, QRectF(x, y, pic.Width(), pic.Height()), image, CompositionFor(mode));
        d_->Changed();
        return;
    }
    if (mode == CopySource) {
        // Blending leaves the canvas as it is under fully transparent pixels: only the box of the
        // others is drawn, and nothing when that box lies outside the canvas.
        const QRect& box = pic.data_->Visible();
        const QRect target = box.translated(x, y);
        if (box.isEmpty() || !target.intersects(d_->Raster().rect())) return;
        if (BlitPicture(*d_, *pic.data_, x, y, target)) {
            d_->Changed();
            return;
        }
        QPainter& p = d_->Painter();
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawImage(target.topLeft(), pic.data_->Image(), box);
        d_->Changed();
        return;
    }
    QPainter& p = d_->Painter();
    p.setCompositionMode(CompositionFor(mode));
    p.drawImage(x, y, pic.data_->Image());
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    d_->Changed();
}

void Canvas::DrawPictureStretched(const Picture& pic, int x, int y, int w, int h) {
    if (d_->recorder) Record("DrawPictureStretched(" + Join({x, y, w, h}) + ")");
    if (pic.IsEmpty() || w <= 0 || h <= 0) return;
    DrawScaledImage(*d_, QRectF(x, y, w, h), pic.data_->ImageAt(d_->ratio),
                    QPainter::CompositionMode_SourceOver);
    d_->Changed();
}

void Canvas::DrawPictureTransparent(const Picture& pic, int x, int y, int32_t transparentColour) {
    if (d_->recorder) Record("DrawPictureTransparent(" + Join({x, y, transparentColour}) + ")");
    if (pic.IsEmpty()) return;
    if (d_->ratio != 1) {
        // The picture at the raster's ratio with the colour made transparent, then blended.
        QImage keyed = pic.data_->ImageAt(d_->ratio).convertToFormat(QImage::Format_ARGB32);
        const QRgb key = ToQRgb(transparentColour) & 0x00FFFFFF;
        for (int sy = 0; sy < keyed.height(); ++sy) {
            QRgb* row = reinterpret_cast<QRgb*>(keyed.scanLine(sy));
            for (int sx = 0; sx < keyed.width(); ++sx)
                if ((row[sx] & 0x00FFFFFF) == key) row[sx] = 0;
        }
        DrawScaledImage(*d_, QRectF(x, y, pic.Width(), pic.Height()), keyed,
                        QPainter::CompositionMode_SourceOver);
        d_->Changed();
        return;
    }
    const QImage& src = pic.data_->Image();
    QImage& dst = d_->Raster();
    const QRgb key = ToQRgb(transparentColour) & 0x00FFFFFF;
    const bool premul = src.format() == QImage::Format_ARGB32_Premultiplied;
    // Only the runs of pixels the key leaves that land inside each drawable box are visited; the
    // bounds are worked out in 64 bits, so a picture placed far off the canvas cannot wrap them.
    const std::vector<std::vector<PictureData::KeyedRun>>& rows = pic.data_->KeyedRows(key);
    const int64_t px = x, py = y;
    ForEachDrawable(*d_, dst.rect(), [&](const QRect& box) {
        const int64_t x0 = std::max<int64_t>(0, box.left() - px),
                      x1 = std::min<int64_t>(src.width() - 1, box.right() - px);
        const int y0 = static_cast<int>(std::max<int64_t>(0, box.top() - py));
        const int y1 = static_cast<int>(std::min<int64_t>(src.height() - 1, box.bottom() - py));
        for (int sy = y0; sy <= y1 && x0 <= x1; ++sy) {
            const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
            QRgb* o = reinterpret_cast<QRgb*>(dst.scanLine(y + sy));
            for (const PictureData::KeyedRun& run : rows[static_cast<size_t>(sy)]) {
                const int from = static_cast<int>(std::max<int64_t>(run.start, x0));
                const int to = static_cast<int>(std::min<int64_t>(run.start + run.length - 1, x1));
                if (from > to) continue;
                if (run.opaque) {
                    // An opaque pixel is the same premultiplied or not.
                    std::copy(s + from, s + to + 1, o + (x + from));
                    continue;
                }
                for (int sx = from; sx <= to; ++sx) {
                    const QRgb c = s[sx];
                    const int a = qAlpha(c);
                    const QRgb plain = premul ? qUnpremultiply(c) : c;
                    QRgb& out = o[x + sx];
                    const QRgb b = out;
                    const int r = (qRed(plain) * a + qRed(b) * (255 - a)) / 255;
                    const int g = (qGreen(plain) * a + qGreen(b) * (255 - a)) / 255;
                    const int bl = (qBlue(plain) * a + qBlue(b) * (255 - a)) / 255;
                    out = qRgb(r, g, bl);
                }
            }
        }
    });
    d_->Changed();
}

}  // namespace platform
