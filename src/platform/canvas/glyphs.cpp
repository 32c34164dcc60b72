// Glyph masks. Glyphs larger than the painter keeps ready-made (64 device pixels, its own limit) are
// filled from their outlines at every drawing: from half a million to two million instructions a
// glyph, where a scene of large annotations holds tens of thousands. Their coverage is kept here
// instead, found once per glyph, pixel ratio and place within the device pixel by the painter's own
// fill (the glyph drawn alone on a transparent image with the canvas's scale, at the same place
// within its pixel), and blended as the fill blends, eight pixels at a time. The pixels are the
// painter's. The place within the pixel is kept exactly: at the ratios screens use a glyph stands at
// a whole or a half device pixel, so a glyph has one to four masks. Where the fill adds an outline's
// points to their place in floating point, a point's last bit may round apart from the canvas's:
// an edge pixel then differs by a level, a handful in a line of large text.
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "platform/canvas/parts.h"
#include "platform/canvas/kept_by_bytes.h"

namespace platform {

namespace {

struct Mask {
    QRawFont font;
    quint32 glyph = 0;
    double ratio = 1, fx = 0, fy = 0;  // fx, fy: the place within the device pixel
    bool antialias = false;
    QRect box;  // device pixels relative to the glyph's device pixel; empty: no ink
    std::vector<uchar> coverage;
};

// The masks of every canvas: as many as a scene within its limits needs at the usual ratios (2,000
// different glyphs of 72 points at up to four places, some 140 MB at a ratio of 1.5), past which the
// one used longest ago is made again when next drawn.
KeptByBytes<Mask>& Masks() {
    static auto& masks = *new KeptByBytes<Mask>;
    return masks;
}

uint64_t KeyOf(const QRawFont& font, quint32 glyph, double ratio, double fx, double fy, bool antialias) {
    uint64_t h = qHash(font);
    for (uint64_t v : {uint64_t{glyph}, std::bit_cast<uint64_t>(ratio), std::bit_cast<uint64_t>(fx),
                       std::bit_cast<uint64_t>(fy), uint64_t{antialias}})
        h = (h ^ v) * 0x100000001B3ull + (h >> 29);
    return h;
}

// The box of the pixels of a coverage image that any ink covers; empty when none.
QRect InkedBox(const QImage& coverage) {
    const int w = coverage.width(), h = coverage.height();
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const uchar* row = coverage.constScanLine(y);
        int first = 0;
        while (first < w && row[first] == 0) ++first;
        if (first == w) continue;
        int last = w - 1;
        while (row[last] == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The glyph drawn alone on a transparent image covering `area` (device pixels around the glyph's
// device pixel (ix, iy)), its coverage kept; false when its ink reaches the image's edge.
bool Fill(Mask& m, QPointF at, int ix, int iy, const QRect& area) {
    // Coverage alone, a byte a pixel: the painter fills a quarter of the bytes it fills on a
    // raster of colours, to the same coverage.
    QImage scratch(area.size(), QImage::Format_Alpha8);
    scratch.fill(0);
    {
        QPainter p(&scratch);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setRenderHint(QPainter::Antialiasing, m.antialias);
        p.setPen(Qt::black);
        // The canvas's scale, moved by whole device pixels: the glyph lands where it lands there.
        p.setTransform(QTransform(m.ratio, 0, 0, m.ratio, -ix - area.left(), -iy - area.top()));
        QGlyphRun run;
        run.setRawFont(m.font);
        run.setGlyphIndexes({m.glyph});
        run.setPositions({QPointF(0, 0)});
        p.drawGlyphRun(at, run);
    }
    const QRect drawn = InkedBox(scratch);
    m.coverage.clear();
    m.box = QRect();
    if (drawn.isEmpty()) return true;
    if (drawn.left() == 0 || drawn.top() == 0 || drawn.right() == scratch.width() - 1 ||
        drawn.bottom() == scratch.height() - 1)
        return false;
    m.box = drawn.translated(area.topLeft());
    m.coverage.resize(static_cast<size_t>(drawn.width()) * static_cast<size_t>(drawn.height()));
    uchar* to = m.coverage.data();
    for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
        const uchar* row = scratch.constScanLine(y) + drawn.left();
        to = std::copy(row, row + drawn.width(), to);
    }
    return true;
}

// The mask of the glyph at `at` canvas pixels, standing in device pixel (ix, iy); null when it is
// not kept and the masks kept, taking their whole budget, are left as they are (the painter draws
// the glyph instead).
const Mask* MaskOf(const QRawFont& font, quint32 glyph, double ratio, QPointF at, int ix, int iy,
                   bool antialias) {
    const double fx = at.x() * ratio - ix, fy = at.y() * ratio - iy;
    const uint64_t key = KeyOf(font, glyph, ratio, fx, fy, antialias);
    if (const Mask* m = Masks().Find(key, [&](const Mask& m) {
            return m.glyph == glyph && m.ratio == ratio && m.fx == fx && m.fy == fy &&
                   m.antialias == antialias && m.font == font;
        }))
        return m;
    if (Masks().Full()) return nullptr;
    Mask made{font, glyph, ratio, fx, fy, antialias, QRect(), {}};
    // The outline's box with a quarter of its size to spare (a synthetic bold or slant, hinting),
    // then, when the ink reaches that image's edge, twice its size more.
    const QRectF outline = font.boundingRect(glyph);
    const QRect box = QRectF(outline.left() * ratio, outline.top() * ratio, outline.width() * ratio,
                             outline.height() * ratio)
                          .toAlignedRect();
    const int size = static_cast<int>(std::ceil(font.pixelSize() * ratio));
    const QRect near = box.adjusted(-size / 4 - 4, -size / 4 - 4, size / 4 + 4, size / 4 + 4);
    if (!Fill(made, at, ix, iy, near))
        Fill(made, at, ix, iy, near.adjusted(-2 * size, -2 * size, 2 * size, 2 * size));
    const size_t bytes = sizeof(Mask) + 64 + made.coverage.capacity();
    return &Masks().Keep(key, std::move(made), bytes);
}

}  // namespace

bool FilledFromOutlines(const QRawFont& font, double ratio) {
    // The painter's own limit (which its environment may change); a glyph of exactly that size it
    // still keeps ready-made.
    static const double most = [] {
        const int set = std::atoi(qgetenv("QT_MAX_CACHED_GLYPH_SIZE").constData());
        return set > 0 ? set : 64.0;
    }();
    const double size = font.pixelSize() * ratio;
    return size * size > most * most;
}

void BlendRunFromMasks(CanvasData& d, const QGlyphRun& run, QPointF origin, QRgb colour) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const double ratio = d.ratio;
    const QRect raster = d.Raster().rect(), drawable = DrawableBox(d);
    // A mask reaches no further from its glyph's origin than its outline, itself within the size,
    // with twice and a quarter its size and four pixels to spare: a glyph that far outside the
    // drawable box is not filled.
    const double reach = 3.5 * font.pixelSize() * ratio + 8;
    const Rows rows(d);
    QList<quint32> painted;  // the glyphs without a kept mask, for the painter
    QList<QPointF> paintedAt;
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
        const QPointF at = origin + positions[i];
        const double x = std::floor(at.x() * ratio), y = std::floor(at.y() * ratio);
        if (x + reach < drawable.left() || x - reach > drawable.right() || y + reach < drawable.top() ||
            y - reach > drawable.bottom())
            continue;
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        const Mask* kept = MaskOf(font, glyphs[i], ratio, at, ix, iy, d.antialias);
        if (!kept) {
            painted.push_back(glyphs[i]);
            paintedAt.push_back(positions[i]);
            continue;
        }
        const Mask& m = *kept;
        const QRect placed = Meet(m.box.translated(ix, iy), raster);
        if (m.box.isEmpty() || placed.isEmpty()) continue;
        ForEachDrawable(d, placed, [&](const QRect& part) {
            for (int row = part.top(); row <= part.bottom(); ++row)
                BlendRow(reinterpret_cast<QRgb*>(rows.bits + rows.stride * row) + part.left(),
                         m.coverage.data() + static_cast<size_t>(row - iy - m.box.top()) * m.box.width() +
                             static_cast<size_t>(part.left() - ix - m.box.left()),
                         part.width(), colour);
        });
    }
    if (painted.isEmpty()) return;
    QGlyphRun rest;
    rest.setRawFont(font);
    rest.setGlyphIndexes(painted);
    rest.setPositions(paintedAt);
    QPainter& p = d.Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(QColor::fromRgb(colour));
    p.drawGlyphRun(origin, rest);
}

void ForgetGlyphMasks() {
    Masks().Clear();
}

}  // namespace platform
