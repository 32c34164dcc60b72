// Small shapes kept as the painter draws them. Above a pixel ratio of 1 the painter strokes a short
// line, a small box or a small ellipse through its general stroker (round caps and joins, and
// curves, flattened, then filled): a household item's terminal ticks, two pixels long, took some
// 170,000 instructions each at a ratio of 2, most of a redraw of stacked items, a meter's needle
// and its pivot as much, and each redraw stroked them again. A redraw draws its shapes where it drew them
// before: the pixels the painter writes for a shape of a solid opaque pen and brush, not smoothed, are kept
// per shape, pen, brush and place, and written as the pictures' copies are. Unlike a picture's, a stroke's
// pixels are not the same wherever within the raster it lies (the stroker flattens its caps from coordinates
// whose rounding follows their size, and a thin pen is cut at the raster's edges), so a shape is drawn where
// it lies, by a painter on a transparent raster of the canvas's own size and scale, and kept for that place.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/canvas/hash.h"
#include "platform/canvas/kept_by_bytes.h"
#include "platform/canvas/parts.h"

namespace platform {

namespace {

int64_t& Stamped() {
    static int64_t made = 0;
    return made;
}

// What a kept shape was drawn from: the shape where it lies, the pen and brush, and the raster.
struct StampMade {
    ShapeStamp shape = ShapeStamp::Line;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int penType = 0, penWidth = 0;
    int32_t penColour = 0;
    bool filled = false;
    int32_t brushColour = 0;
    double scale = 1;
    int width = 0, height = 0;  // the raster's device pixels
    bool operator==(const StampMade&) const = default;
};

struct Stamp {
    StampMade made;
    PictureRuns runs;
    std::vector<QRgb> pixels;
    QRect box;  // device pixels
};

// Tens of thousands of a scene's small shapes; past the canvas's budget a shape not kept is the
// painter's: a redraw that needs more would make each again before its next use.

KeptByBytes<Stamp>& Stamps() {
    static auto& kept = *new KeptByBytes<Stamp>;
    return kept;
}

// How far a shape is kept: lines and boxes this long take the painter's general path above a ratio
// of 1 while their copies stay small; a longer one is the stroke writers' or the painter's.
constexpr int kLongestSide = 64, kWidestPen = 16;

uint64_t HashOfStamp(const StampMade& m) {
    return HashOf({uint64_t{static_cast<uint8_t>(m.shape)}, uint64_t{static_cast<uint32_t>(m.x1)},
                   uint64_t{static_cast<uint32_t>(m.y1)}, uint64_t{static_cast<uint32_t>(m.x2)},
                   uint64_t{static_cast<uint32_t>(m.y2)}, uint64_t{static_cast<uint32_t>(m.penType)},
                   uint64_t{static_cast<uint32_t>(m.penWidth)}, uint64_t{static_cast<uint32_t>(m.penColour)},
                   uint64_t{m.filled}, uint64_t{static_cast<uint32_t>(m.brushColour)}, HashOf(m.scale),
                   uint64_t{static_cast<uint32_t>(m.width)}, uint64_t{static_cast<uint32_t>(m.height)}});
}

// The fewest canvas pixels that make a whole number of device pixels at `scale` (at most 16), 0
// when there is none: a shape painted onto a small raster moved by that many stands on the same
// fractions of device pixels as on the canvas's own, so the painter gives it the same pixels.
int WholeStep(double scale) {
    for (int step = 1; step <= 16; ++step)
        if (const double device = step * scale; device == std::floor(device)) return step;
    return 0;
}

// The shape as the painter draws it onto a transparent raster of the canvas's scale that covers
// `reach` (device pixels) within the canvas's raster, packed by runs. The small raster's edges lie
// where the canvas's raster cuts the shape, or past the shape: the painter cuts it alike.
Stamp MakeStamp(const CanvasData& d, const StampMade& made, const QRect& reach,
                const std::function<void(QPainter&)>& paint) {
    Stamp stamp;
    stamp.made = made;
    const QRect area = reach & d.image.rect();
    if (area.isEmpty()) return stamp;
    // Its corner at a whole number of canvas pixels that is a whole number of device pixels, at or
    // before the area's.
    const double scale = made.scale;
    const int step = WholeStep(scale);
    const auto corner = [&](int device) {
        return step * static_cast<int>(std::floor(device / (step * scale)));
    };
    const int cornerX = corner(area.left()), cornerY = corner(area.top());
    const int deviceX = static_cast<int>(cornerX * scale), deviceY = static_cast<int>(cornerY * scale);
    QImage scratch(area.right() + 1 - deviceX, area.bottom() + 1 - deviceY,
                   QImage::Format_ARGB32_Premultiplied);
    scratch.setDevicePixelRatio(d.image.devicePixelRatio());
    scratch.fill(Qt::transparent);
    {
        QPainter p(&scratch);
        p.translate(-cornerX, -cornerY);
        ApplyPenAndBrush(d, p, false);
        paint(p);
    }
    const QImage drawn = scratch.copy(area.translated(-deviceX, -deviceY));
    const QRect box = OpaqueBox(drawn);
    if (box.isEmpty()) return stamp;
    stamp.box = box.translated(area.topLeft());
    FindRuns(drawn.copy(box), stamp.runs);
    size_t count = 0;
    for (PictureRuns::Run& run : stamp.runs.runs) {
        run.pixel = static_cast<uint32_t>(count);
        count += static_cast<size_t>(run.length);
    }
    stamp.runs.runs.shrink_to_fit();
    stamp.pixels.resize(count);
    for (int y = 0; y < box.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(box.top() + y)) + box.left();
        for (uint32_t k = stamp.runs.rowStart[static_cast<size_t>(y)];
             k < stamp.runs.rowStart[static_cast<size_t>(y) + 1]; ++k) {
            const PictureRuns::Run& run = stamp.runs.runs[k];
            std::memcpy(stamp.pixels.data() + run.pixel, row + run.start,
                        static_cast<size_t>(run.length) * sizeof(QRgb));
        }
    }
    return stamp;
}

}  // namespace

int64_t ShapesStamped() {
    return Stamped();
}

void ForgetKeptShapes() {
    Stamps().Clear();
}

bool WroteStampedShape(CanvasData& d, const ShapeToStamp& shape,
                       const std::function<void(QPainter&)>& paint) {
    // Opaque pixels only: a solid pen (or none) and brush of the canvas's opaque colours, not
    // smoothed, onto the canvas's own opaque raster.
    if (!d.Writes() || d.antialias || (d.penType != PenSolid && d.penType != PenNull) ||
        d.penWidth > kWidestPen || d.Raster().format() != QImage::Format_RGB32 || !RunsBlendAsThePainter())
        return false;
    const int64_t left = std::min(shape.x1, shape.x2), right = std::max(shape.x1, shape.x2);
    const int64_t top = std::min(shape.y1, shape.y2), bottom = std::max(shape.y1, shape.y2);
    if (right - left > kLongestSide || bottom - top > kLongestSide) return false;
    const double scale = PainterScale(d.image);
    if (!(scale >= 1) || WholeStep(scale) == 0) return false;
    // Every device pixel the pen, its caps and joins may touch (a miter reaches at most the pen's
    // width past a corner), with room to spare; in 64 bits, so that a shape anywhere an int
    // reaches cannot wrap them. Only this much is searched for the shape's pixels and cleared again.
    const int64_t pen = (d.penType == PenNull ? 1 : std::max(d.penWidth, 1)) + 4;
    const auto device = [scale](int64_t v) {
        return static_cast<int64_t>(std::floor(static_cast<double>(v) * scale));
    };
    const int64_t l = device(left - pen), t = device(top - pen), r = device(right + pen) + 1,
                  b = device(bottom + pen) + 1;
    const QRect drawable = DrawableBox(d);
    if (drawable.isEmpty() || r < drawable.left() || l > drawable.right() || b < drawable.top() ||
        t > drawable.bottom())
        return true;  // nothing of it meets what may be drawn
    // Only near the raster: one far past it is cut there by the painter.
    const QRect raster = d.image.rect();
    if (l < raster.left() - 1024 || r > raster.right() + 1024 || t < raster.top() - 1024 ||
        b > raster.bottom() + 1024)
        return false;
    const StampMade made{shape.shape,
                         shape.x1,
                         shape.y1,
                         shape.x2,
                         shape.y2,
                         d.penType,
                         d.penType == PenNull ? 0 : d.penWidth,
                         d.penType == PenNull ? 0 : d.penColour,
                         shape.filled,
                         shape.filled ? d.brushColour : 0,
                         scale,
                         raster.width(),
                         raster.height()};
    const uint64_t hash = HashOfStamp(made);
    const Stamp* stamp = Stamps().Find(hash, [&made](const Stamp& s) { return s.made == made; });
    if (!stamp) {
        if (Stamps().Full()) return false;
        ++Stamped();
        const QRect reach(QPoint(static_cast<int>(l), static_cast<int>(t)),
                          QPoint(static_cast<int>(r), static_cast<int>(b)));
        Stamp fresh = MakeStamp(d, made, reach, paint);
        const size_t bytes = sizeof(Stamp) + 64 + fresh.runs.runs.capacity() * sizeof(PictureRuns::Run) +
                             fresh.runs.rowStart.capacity() * sizeof(uint32_t) +
                             fresh.runs.solid.capacity() * sizeof(std::pair<int, int>) +
                             fresh.runs.solidRowStart.capacity() * sizeof(uint32_t) +
                             fresh.pixels.capacity() * sizeof(QRgb);
        stamp = &Stamps().Keep(hash, std::move(fresh), bytes);
    }
    if (stamp->box.isEmpty()) return true;
    WritePackedRuns(d, stamp->pixels.data(), stamp->runs, stamp->box, drawable);
    return true;
}

}  // namespace platform
