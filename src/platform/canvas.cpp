#include "platform/canvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPainterPath>
#include <QPolygon>
#include <QStringList>
#include <QTextLayout>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>
#include <unordered_map>

#include "platform/qt_bridge.h"

namespace platform {

QPainter& CanvasData::Painter() {
    if (!held.empty()) BlendHeld();
    if (!painter) {
        painter = std::make_unique<QPainter>(&Image());
        painter->setRenderHint(QPainter::Antialiasing, antialias);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, antialias);
        painter->setRenderHint(QPainter::TextAntialiasing, true);
        if (clipped) painter->setClipRegion(clipRegion);
    }
    return *painter;
}

void CanvasData::EndPainter() {
    painter.reset();
}

bool CanvasData::BeforeFits() const {
    return before.size() == DeviceSize(blankSize) && before.format() == QImage::Format_RGB32 &&
           before.isDetached();
}

void CanvasData::MakeRaster(bool white) const {
    const QSize size = DeviceSize(blankSize);
    // The raster from before a resize back to its size (a layout passing through another size
    // before the first drawing) is taken over, not made anew beside it: two rasters of a
    // scrolled lab were most of the start's memory.
    if (BeforeFits()) {
        image = std::move(before);
        before = QImage();
        image.setDevicePixelRatio(ratio);
        if (!white) return;
        const QSize kept = DeviceSize(beforeKept);
        const int w = std::min(kept.width(), size.width()), h = std::min(kept.height(), size.height());
        for (int y = 0; y < size.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::fill(row + (y < h ? w : 0), row + size.width(), qRgb(255, 255, 255));
        }
        return;
    }
    image = QImage(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    if (!white) {
        before = QImage();
        return;
    }
    image.fill(Qt::white);
    if (before.isNull()) return;
    const QSize kept = DeviceSize(beforeKept);
    const int w = std::min({kept.width(), image.width(), before.width()}),
              h = std::min({kept.height(), image.height(), before.height()});
    for (int y = 0; y < h; ++y)
        std::memcpy(image.scanLine(y), before.constScanLine(y), static_cast<size_t>(w) * 4);
    before = QImage();
}

void CanvasData::Mirror(CanvasData& source) {
    EndPainter();
    held.clear();  // its own pixels go
    StopMirroring(false);
    image = QImage();
    before = QImage();
    stamps.clear();
    stampPixels = 0;
    unshown = QRegion();
    mirror = &source;
    source.mirroredBy.push_back(this);
}

void CanvasData::StopMirroring(bool keep) const {
    if (!mirror) return;
    CanvasData* source = mirror;
    blankSize = source->Size();
    ratio = source->ratio;
    // A blank canvas stays blank: white needs no pixels.
    if (keep && !source->Blank()) image = source->Shown().copy();
    auto& list = source->mirroredBy;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    mirror = nullptr;
}

void CanvasData::KeepShownForResize() {
    // The shown pixels are taken as they are kept there (shared, not copied), since a resize
    // puts them aside until the next drawing, which is most often a whole redraw that needs none.
    CanvasData* source = mirror;
    while (source->mirror) source = source->mirror;
    if (!source->held.empty()) source->BlendHeld();
    source->EndPainter();  // a raster being painted on is copied whole when taken
    const bool drawn = !source->image.isNull();
    QImage pixels = drawn ? source->image : source->before;
    const QSize kept = drawn ? source->blankSize : source->beforeKept;
    StopMirroring(false);
    image = QImage();
    before = std::move(pixels);
    beforeKept = kept.boundedTo(blankSize);
}

void CanvasData::ReleaseMirrors() {
    // A canvas this one shows is shown by them instead; pixels of this one's own pass to them
    // as they are, since nothing draws on them any more.
    if (!mirroredBy.empty() && !held.empty()) BlendHeld();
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
        m->blankSize = blankSize;
        m->ratio = ratio;
    }
}

namespace {

// The smallest box holding every pixel of an ARGB32 image that is not fully transparent; empty
// when there is none.
QRect OpaqueBox(const QImage& image) {
    const int w = image.width(), h = image.height();
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < w && qAlpha(row[first]) == 0) ++first;
        if (first == w) continue;
        int last = w - 1;
        while (qAlpha(row[last]) == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Kept values by their hash within a budget of bytes: past it, the value used longest ago is
// dropped first. A redraw uses its values in the same order every time; dropping everything when
// full would make every value of a redraw that needs more than the budget again.
template <typename T>
class KeptByBytes {
  public:
    explicit KeptByBytes(size_t most) : most_(most) {}
    // The value kept under the hash, now the one used last; null when none.
    T* Find(uint64_t hash) {
        const auto it = index_.find(hash);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }
    void Erase(uint64_t hash) {
        const auto it = index_.find(hash);
        if (it == index_.end()) return;
        bytes_ -= it->second->bytes;
        order_.erase(it->second);
        index_.erase(it);
    }
    // Keeps the value (none under the hash yet), taking `bytes` of the budget.
    T& Keep(uint64_t hash, T value, size_t bytes) {
        while (!order_.empty() && bytes_ + bytes > most_) Erase(order_.back().hash);
        bytes_ += bytes;
        order_.push_front(Entry{hash, bytes, std::move(value)});
        index_.emplace(hash, order_.begin());
        return order_.front().value;
    }
    void Clear() {
        index_.clear();
        order_.clear();
        bytes_ = 0;
    }

  private:
    struct Entry {
        uint64_t hash = 0;
        size_t bytes = 0;
        T value;
    };
    std::list<Entry> order_;  // the one used last first
    std::unordered_map<uint64_t, typename std::list<Entry>::iterator> index_;
    size_t bytes_ = 0, most_;
};

// Glyphs larger than Qt keeps ready-made (64 device pixels) are filled from their outlines at
// every drawing: tens of microseconds a glyph, and a scene of large annotations holds hundreds of
// thousands of glyphs. Their coverage is kept here instead, found once per glyph and fraction of a
// pixel by the same fill (the glyph drawn alone on a transparent image), and blended as the fill
// blends. A run's glyphs blend one after the other where the fill blends their outlines as one:
// glyphs that share a pixel (rare: a tight pair, a combining mark) may differ there by a shade.
struct GlyphMasks {
    struct Mask {
        QRawFont font;
        quint32 glyph = 0;
        int fx = 0, fy = 0;  // where the glyph stands within its device pixel, in 64ths
        double ratio = 1;
        QRect box;  // device pixels relative to the glyph's pixel; empty: no ink
        std::vector<uchar> coverage;
    };
    KeptByBytes<Mask> masks{size_t{64} << 20};

    // Whether Qt fills the run's glyphs from their outlines at the ratio (its test, with its limit).
    static bool Large(const QRawFont& font, double ratio) {
        const double size = font.pixelSize() * ratio;
        return size * size > 64.0 * 64.0;
    }

    static uint64_t Key(const QRawFont& font, quint32 glyph, int fx, int fy, double ratio) {
        uint64_t h = qHash(font);
        for (uint64_t v : {uint64_t{glyph}, static_cast<uint64_t>(fx) << 8 | static_cast<uint64_t>(fy),
                           static_cast<uint64_t>(std::llround(ratio * 4096))})
            h = (h ^ v) * 0x100000001B3ull + (h >> 29);
        return h;
    }

    const Mask& Get(const QRawFont& font, quint32 glyph, int fx, int fy, double ratio) {
        const uint64_t h = Key(font, glyph, fx, fy, ratio);
        if (const Mask* m = masks.Find(h)) {
            if (m->glyph == glyph && m->fx == fx && m->fy == fy && m->ratio == ratio && m->font == font)
                return *m;
            masks.Erase(h);
        }
        Mask made = Make(font, glyph, fx, fy, ratio);
        Found(made);
        const size_t bytes = sizeof(Mask) + 64 + made.coverage.capacity();
        return masks.Keep(h, std::move(made), bytes);
    }

    // The device pixels around a glyph's pixel that its ink may reach wherever it stands within the
    // pixel. Until its coverage is first found, its outline's box three pixels wider each way (the
    // ink of every installed face, bold and slanted ones too, stays within a pixel of that box, and
    // a place within the pixel moves it by less than one more); from then on its ink, two pixels
    // wider each way. Kept apart from the masks and far smaller: a scene of more large glyphs than
    // the masks hold finds its lines' ink, and the glyphs that fall wholly on pixels later glyphs
    // cover, without filling them. A face whose outlines misstate its ink is known by its first
    // glyph found outside the box: the lines' ink is found again from then on.
    struct Reach {
        QRawFont font;
        quint32 glyph = 0;
        double ratio = 1;
        QRect box;
        bool found = false;
    };
    std::unordered_map<uint64_t, Reach> reaches;
    // Grows whenever a glyph's ink outgrew the box it was first taken to reach: the lines whose ink
    // was found before then find it again.
    uint64_t outgrown = 0;

    Reach* ReachEntry(const QRawFont& font, quint32 glyph, double ratio, uint64_t key) {
        const auto it = reaches.find(key);
        if (it == reaches.end() || it->second.glyph != glyph || it->second.ratio != ratio ||
            !(it->second.font == font))
            return nullptr;
        return &it->second;
    }

    const QRect& ReachOf(const QRawFont& font, quint32 glyph, double ratio) {
        const uint64_t key = Key(font, glyph, 0, 0, ratio);
        if (const Reach* r = ReachEntry(font, glyph, ratio, key)) return r->box;
        if (reaches.size() >= size_t{1} << 16) reaches.clear();
        const QRect outline = OutlineBox(font, glyph, ratio).adjusted(-3, -3, 3, 3);
        return reaches.insert_or_assign(key, Reach{font, glyph, ratio, outline, false}).first->second.box;
    }

    void Found(const Mask& m) {
        const uint64_t key = Key(m.font, m.glyph, 0, 0, m.ratio);
        const QRect ink = m.box.isEmpty() ? QRect() : m.box.adjusted(-2, -2, 2, 2);
        Reach* r = ReachEntry(m.font, m.glyph, m.ratio, key);
        if (!r) {
            if (reaches.size() >= size_t{1} << 16) reaches.clear();
            reaches.insert_or_assign(key, Reach{m.font, m.glyph, m.ratio, ink, true});
            return;
        }
        if (!r->found && !r->box.contains(ink)) ++outgrown;
        r->box = r->found ? r->box | ink : ink;
        r->found = true;
    }

    // The box of a glyph's outline in device pixels, relative to its device pixel.
    static QRect OutlineBox(const QRawFont& font, quint32 glyph, double ratio) {
        const QRectF outline = font.boundingRect(glyph);
        return QRectF(outline.left() * ratio, outline.top() * ratio, outline.width() * ratio,
                      outline.height() * ratio)
            .toAlignedRect();
    }

    static Mask Make(const QRawFont& font, quint32 glyph, int fx, int fy, double ratio) {
        Mask m;
        m.font = font;
        m.glyph = glyph;
        m.fx = fx;
        m.fy = fy;
        m.ratio = ratio;
        // The outline's box with a quarter of its size to spare (a synthetic bold or slant,
        // hinting), then, when the ink reaches that image's edge, twice its size more.
        const int size = static_cast<int>(std::ceil(font.pixelSize() * ratio));
        const QRect near =
            OutlineBox(font, glyph, ratio).adjusted(-size / 4 - 4, -size / 4 - 4, size / 4 + 4, size / 4 + 4);
        if (!Fill(m, near)) Fill(m, near.adjusted(-2 * size, -2 * size, 2 * size, 2 * size));
        return m;
    }

    // The glyph filled on a transparent image covering `area` (device pixels around the glyph's
    // pixel); false when its ink reaches the image's edge.
    static bool Fill(Mask& m, const QRect& area) {
        QImage scratch(area.size(), QImage::Format_ARGB32_Premultiplied);
        scratch.fill(Qt::transparent);
        {
            QPainter p(&scratch);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.setPen(Qt::black);
            p.scale(m.ratio, m.ratio);
            QGlyphRun run;
            run.setRawFont(m.font);
            run.setGlyphIndexes({m.glyph});
            run.setPositions({QPointF(0, 0)});
            const QPointF at(-area.left() + m.fx / 64.0, -area.top() + m.fy / 64.0);
            p.drawGlyphRun(QPointF(at.x() / m.ratio, at.y() / m.ratio), run);
        }
        const QRect drawn = OpaqueBox(scratch);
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
            const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
            for (int x = drawn.left(); x <= drawn.right(); ++x) *to++ = static_cast<uchar>(qAlpha(row[x]));
        }
        return true;
    }
};

GlyphMasks& Masks() {
    static GlyphMasks masks;
    return masks;
}

// The device pixel a glyph at (x, y) device pixels stands in, and where within it, in 64ths, to a
// quarter of a pixel: a line's advances are fractions of a pixel (a glyph of 96 pixels advances
// 95 63/64), and kept at every 64th each glyph would be kept 64 times. A quarter of a pixel is
// what Qt's own ready-made glyphs are kept to.
struct GlyphPlace {
    int64_t x = 0, y = 0;
    int fx = 0, fy = 0;
};
GlyphPlace PlaceOf(double x, double y) {
    GlyphPlace g;
    const int64_t sx = std::llround(x * 4), sy = std::llround(y * 4);
    g.x = sx >> 2;  // toward minus infinity
    g.y = sy >> 2;
    g.fx = static_cast<int>(sx & 3) * 16;
    g.fy = static_cast<int>(sy & 3) * 16;
    return g;
}

// Calls `f` with the run's font, each of its glyphs and the device pixel the glyph stands in, the
// run's origin at (x, y) canvas pixels.
template <typename F>
void ForEachGlyph(const QGlyphRun& run, double x, double y, double ratio, F&& f) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
        f(font, glyphs[i], PlaceOf((x + positions[i].x()) * ratio, (y + positions[i].y()) * ratio));
}

// Calls `f` with each glyph's mask of a run drawn from masks, and the device pixel it stands in.
template <typename F>
void ForEachMask(const QGlyphRun& run, double x, double y, double ratio, F&& f) {
    ForEachGlyph(run, x, y, ratio, [&](const QRawFont& font, quint32 glyph, const GlyphPlace& at) {
        f(Masks().Get(font, glyph, at.fx, at.fy, ratio), at);
    });
}

// Fonts and shaped lines of text, shared by every canvas. A redraw writes the same few texts (the
// labels, the readings) in the same few fonts every time; making the font and shaping the text
// were most of its cost. Drawing a shaped line puts the same pixels as drawing the text. Both are
// found by a hash of the font and the text, checked against the entry found.
struct TextCache {
    struct Shaped {
        CanvasFont font;
        std::string text;
        uint64_t hash = 0;
        QList<QGlyphRun> runs;  // glyph positions relative to the start of the baseline
        int ascent = 0;         // where drawing the text puts the baseline below its top
        int width = 0;
        // Every pixel drawing may touch, relative to the text's top left; empty: none. Found when
        // the line is first drawn: a line that is only measured never needs it.
        mutable QRect ink;
        mutable bool inkKnown = false;
        mutable uint64_t inkOutgrown = 0;  // GlyphMasks::outgrown when the ink was found
        // A line far longer than any canvas is kept as the widths of its pieces and shaped piece
        // by piece where it is drawn: shaping it whole, and finding its ink on an image as wide as
        // the text, cost memory in proportion to its length.
        std::vector<int> pieceEnds;  // byte offsets, empty for an ordinary line
        std::vector<int> pieceWidths;
    };
    std::unordered_map<uint64_t, std::pair<CanvasFont, QFont>> fonts;
    // The lines by their hash: as many as those of a scene within its limits take.
    KeptByBytes<Shaped> lines{size_t{96} << 20};

    // Bytes of a line shaped whole; a longer one is shaped in pieces of this size.
    static constexpr size_t kPieceBytes = 1024;
    // The most pixels of a line's cell whose ink is found by drawing it on an image.
    static constexpr int64_t kMostInkPixels = int64_t{1} << 20;

    static uint64_t Mix(uint64_t h, uint64_t v) {
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        return h * 0xFF51AFD7ED558CCDull;
    }
    static uint64_t FontHash(const CanvasFont& f) {
        uint64_t size;
        std::memcpy(&size, &f.size, sizeof size);
        uint64_t h = Mix(std::hash<std::string_view>{}(f.face), size);
        const uint64_t flags = (f.bold != 0) | (f.italic != 0) << 1 | (f.strikeOut != 0) << 2 |
                               (f.underline != 0) << 3 |
                               static_cast<uint64_t>(static_cast<uint32_t>(f.angle)) << 4;
        return Mix(h, flags);
    }
    const QFont& Font(const CanvasFont& f) {
        const uint64_t h = FontHash(f);
        auto it = fonts.find(h);
        if (it != fonts.end() && it->second.first == f) return it->second.second;
        if (it != fonts.end()) fonts.erase(it);  // another font of the same hash: the newest stays
        return fonts.emplace(h, std::make_pair(f, QtFontFor(f))).first->second.second;
    }
    // The font's angle is not looked at: only unrotated text is kept.
    const Shaped& Line(const CanvasFont& f, const QFont& font, const std::string& text) {
        const uint64_t h = Mix(FontHash(f), std::hash<std::string_view>{}(text));
        if (const Shaped* kept = lines.Find(h)) {
            if (kept->text == text && kept->font == f) return *kept;
            lines.Erase(h);
        }
        Shaped shaped;
        shaped.font = f;
        shaped.text = text;
        shaped.hash = h;
        const QFontMetrics metrics(font);
        shaped.ascent = metrics.ascent();
        if (text.size() > kPieceBytes) {
            MeasurePieces(shaped, metrics);
        } else {
            shaped.runs = ShapedRuns(font, Q(text));
            shaped.width = metrics.horizontalAdvance(Q(text));
            // A line too wide or too tall to find its ink on an image in good time (a long line
            // in a large font: seconds, and a file may hold many) takes the spare box instead.
            if (int64_t{shaped.width} * metrics.height() > kMostInkPixels) SpareInk(shaped, metrics);
        }
        const size_t bytes = BytesOf(shaped);
        return lines.Keep(h, std::move(shaped), bytes);
    }

    // About what a kept line takes in memory: its record, texts, glyph runs and their glyphs.
    static size_t BytesOf(const Shaped& shaped) {
        size_t glyphs = 0;
        for (const QGlyphRun& run : shaped.runs) glyphs += static_cast<size_t>(run.glyphIndexes().size());
        return sizeof(Shaped) + 64 + shaped.text.capacity() + shaped.font.face.capacity() +
               384 * static_cast<size_t>(shaped.runs.size()) + 20 * glyphs +
               8 * (shaped.pieceEnds.capacity() + shaped.pieceWidths.capacity());
    }

    static QList<QGlyphRun> ShapedRuns(const QFont& font, const QString& q) {
        QTextLayout layout(q, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        QList<QGlyphRun> runs = layout.glyphRuns();
        for (QGlyphRun& run : runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& point : positions) point.setY(point.y() - line.ascent());
            run.setPositions(positions);
        }
        return runs;
    }

    // The pieces of a long line, cut between characters, and their widths; its ink is taken as the
    // whole cell with a glyph height to spare on every side.
    static void MeasurePieces(Shaped& shaped, const QFontMetrics& metrics) {
        const std::string& t = shaped.text;
        size_t from = 0;
        int64_t width = 0;
        while (from < t.size()) {
            size_t to = std::min(t.size(), from + kPieceBytes);
            while (to < t.size() && (static_cast<unsigned char>(t[to]) & 0xC0) == 0x80) ++to;
            const int w = metrics.horizontalAdvance(
                QString::fromUtf8(t.data() + from, static_cast<qsizetype>(to - from)));
            shaped.pieceEnds.push_back(static_cast<int>(to));
            shaped.pieceWidths.push_back(w);
            width += w;
            from = to;
        }
        shaped.width = static_cast<int>(std::min<int64_t>(width, INT32_MAX / 2));
        SpareInk(shaped, metrics);
    }

    // The whole cell with a glyph height to spare on every side, taken for the ink of a line whose
    // ink is not found on an image.
    static void SpareInk(Shaped& shaped, const QFontMetrics& metrics) {
        const int m = metrics.height() + 8;
        shaped.ink = QRect(-m, -m, shaped.width + 2 * m, metrics.height() + 2 * m);
        shaped.inkKnown = true;
    }

    const QRect& Ink(const Shaped& shaped) {
        if (!shaped.inkKnown || shaped.inkOutgrown != Masks().outgrown) {
            shaped.ink = InkOf(shaped, QFontMetrics(Font(shaped.font)));
            shaped.inkKnown = true;
            shaped.inkOutgrown = Masks().outgrown;
        }
        return shaped.ink;
    }

    // The box of the pixels the glyphs cover, found by drawing them once on a transparent image
    // with room to spare on every side, and widened by two pixels for the glyph forms of other
    // rasters (subpixel glyphs reach a pixel further). The image is first the box the font gives
    // the glyphs' outlines with a quarter of a line to spare (a synthetic bold or slant, hinting);
    // only when the ink reaches its edge is the line drawn again with twice its height to spare.
    // An image of the whole cell with that room cost far more than the glyphs (a line at 72 points
    // filled and searched 700,000 pixels), for every line that is first drawn.
    static QRect InkOf(const Shaped& shaped, const QFontMetrics& metrics) {
        // Large glyphs are drawn from their kept coverage, whose reach holds their ink.
        bool large = !shaped.runs.isEmpty();
        for (const QGlyphRun& run : shaped.runs) large = large && GlyphMasks::Large(run.rawFont(), 1);
        if (large) {
            QRect ink;
            for (const QGlyphRun& run : shaped.runs)
                ForEachGlyph(run, 0, shaped.ascent, 1,
                             [&ink](const QRawFont& font, quint32 glyph, const GlyphPlace& at) {
                                 const QRect& reach = Masks().ReachOf(font, glyph, 1);
                                 if (!reach.isEmpty())
                                     ink |= reach.translated(static_cast<int>(at.x), static_cast<int>(at.y));
                             });
            return ink;
        }
        QRectF outlines;
        for (const QGlyphRun& run : shaped.runs) outlines |= run.boundingRect();
        const int spare = metrics.height() / 4 + 8;
        const QRect near =
            outlines.toAlignedRect().translated(0, shaped.ascent).adjusted(-spare, -spare, spare, spare);
        if (std::optional<QRect> ink = InkWithin(shaped, near)) return *ink;
        const int margin = 2 * metrics.height() + 8;
        return InkWithin(shaped,
                         QRect(-margin, -margin, shaped.width + 2 * margin, metrics.height() + 2 * margin))
            .value_or(QRect());
    }

    // The ink drawn on an image that covers `area` (relative to the text's top left); nothing when
    // it reaches the image's edge, where it may go on beyond it.
    static std::optional<QRect> InkWithin(const Shaped& shaped, const QRect& area) {
        QImage scratch(area.size(), QImage::Format_ARGB32_Premultiplied);
        scratch.fill(Qt::transparent);
        {
            QPainter p(&scratch);
            p.setRenderHint(QPainter::TextAntialiasing, true);
            p.setPen(Qt::black);
            for (const QGlyphRun& run : shaped.runs)
                p.drawGlyphRun(QPointF(-area.left(), shaped.ascent - area.top()), run);
        }
        const QRect drawn = OpaqueBox(scratch);
        if (drawn.isEmpty()) return QRect();
        if (drawn.left() == 0 || drawn.top() == 0 || drawn.right() == scratch.width() - 1 ||
            drawn.bottom() == scratch.height() - 1)
            return std::nullopt;
        return drawn.translated(area.topLeft()).adjusted(-2, -2, 2, 2);
    }
};

TextCache& Texts() {
    static TextCache cache;
    return cache;
}

// One line of text without decorations or rotation: the cached form draws it.
bool CachedForm(const CanvasFont& f, const std::string& text) {
    return f.angle == 0 && f.underline == 0 && f.strikeOut == 0 &&
           text.find_first_of("\r\n") == std::string::npos;
}

}  // namespace

void ForgetKeptTexts() {
    Texts().lines.Clear();
    Texts().fonts.clear();
}

const QFont& CanvasData::Font() {
    if (!qfont) qfont = std::make_unique<QFont>(Texts().Font(font));
    return *qfont;
}

namespace {

// Asks the font database for the one family (as its family list would name it, in any case)
// rather than listing them all; the answers are kept, as the installed fonts do not change while
// the program runs.
bool HasFamily(const QString& family) {
    static QHash<QString, bool> known;
    const QString key = family.toCaseFolded();
    auto it = known.constFind(key);
    if (it == known.constEnd()) it = known.insert(key, !QFontDatabase::styles(family).isEmpty());
    return *it;
}

QString FirstInstalled(std::initializer_list<const char*> candidates, const QString& fallback) {
    for (const char* c : candidates)
        if (HasFamily(QString::fromUtf8(c))) return QString::fromUtf8(c);
    return fallback;
}

int PixelSizeOf(double points) {
    int px = static_cast<int>(std::lround(points * 96.0 / 72.0));
    return px < 1 ? 1 : px;
}

std::string Join(std::initializer_list<long long> v) {
    std::string out;
    for (long long x : v) {
        if (!out.empty()) out += ",";
        out += std::to_string(x);
    }
    return out;
}

std::string PointsText(const std::vector<CanvasPoint>& pts) {
    std::string out;
    for (const auto& p : pts) {
        if (!out.empty()) out += ";";
        out += std::to_string(p.x) + " " + std::to_string(p.y);
    }
    return out;
}

QPainter::CompositionMode CompositionFor(int mode) {
    switch (mode) {
        case CopyAnd:
            return QPainter::RasterOp_SourceAndDestination;
        case CopyOr:
            return QPainter::RasterOp_SourceOrDestination;
        case CopyXor:
            return QPainter::RasterOp_SourceXorDestination;
        case CopyInvert:
            return QPainter::RasterOp_NotSource;
        default:
            return QPainter::CompositionMode_SourceOver;
    }
}

Qt::PenStyle QtPenStyle(int type) {
    switch (type) {
        case PenDash:
            return Qt::DashLine;
        case PenDot:
            return Qt::DotLine;
        case PenDashDot:
            return Qt::DashDotLine;
        case PenDashDotDot:
            return Qt::DashDotDotLine;
        case PenNull:
            return Qt::NoPen;
        default:
            return Qt::SolidLine;
    }
}

}  // namespace

QString MapFaceName(const std::string& face) {
    static const QString serifCjk =
        FirstInstalled({"Noto Serif CJK SC", "AR PL UMing CN", "Noto Sans CJK SC"}, QStringLiteral("serif"));
    static const QString sansCjk = FirstInstalled(
        {"Noto Sans CJK SC", "WenQuanYi Micro Hei", "Noto Serif CJK SC"}, QStringLiteral("sans"));
    static const QString sans =
        FirstInstalled({"Liberation Sans", "DejaVu Sans", "Noto Sans"}, QStringLiteral("sans-serif"));
    static const QString serif =
        FirstInstalled({"Liberation Serif", "DejaVu Serif", "Noto Serif"}, QStringLiteral("serif"));
    if (face.empty()) return serifCjk;
    if (face == "黑体" || face == "微软雅黑" || face == "幼圆") return sansCjk;
    if (face == "Arial" || face == "Tahoma" || face == "Verdana" || face == "MS Sans Serif") return sans;
    if (face == "Times New Roman") return serif;
    QString q = Q(face);
    if (HasFamily(q)) return q;
    // Any other face with Chinese characters in its name (宋体, 新宋体, 华文中宋, 楷体...) is a
    // Chinese book face; the serif CJK face is the nearest installed kind.
    for (QChar ch : q)
        if (ch.unicode() >= 0x2E80) return serifCjk;
    return sans;
}

QFont QtFontFor(const CanvasFont& f) {
    QFont font;
    QString family = MapFaceName(f.face);
    // The CJK face stands behind every Latin face so that Chinese text never shows boxes. Behind
    // itself it adds nothing but a search for fallback faces whenever Qt loads the font, which Qt
    // otherwise makes only on the first character the face lacks.
    const QString cjk = MapFaceName("宋体");
    if (family == cjk)
        font.setFamily(family);
    else
        font.setFamilies({family, cjk});
    font.setPixelSize(PixelSizeOf(f.size));
    font.setBold(f.bold != 0);
    font.setItalic(f.italic != 0);
    font.setStrikeOut(f.strikeOut != 0);
    font.setUnderline(f.underline != 0);
    return font;
}

CanvasFont CanvasFontOf(const QFont& q) {
    CanvasFont f;
    f.face = S(q.family());
    if (q.pixelSize() > 0)
        f.size = std::round(q.pixelSize() * 72.0 / 96.0);
    else
        f.size = q.pointSizeF();
    f.bold = q.bold() ? 1 : 0;
    f.italic = q.italic() ? 1 : 0;
    f.strikeOut = q.strikeOut() ? 1 : 0;
    f.underline = q.underline() ? 1 : 0;
    return f;
}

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

namespace {
bool painterOnly = false;
}  // namespace

void SetPainterOnly(bool on) {
    painterOnly = on;
}

bool PainterOnly() {
    return painterOnly;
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

void Canvas::Resize(int width, int height) {
    const QSize bounded = BoundedSize(width, height);
    width = bounded.width();
    height = bounded.height();
    if (width == Width() && height == Height()) return;
    if (d_->recorder) Record("Resize(" + Join({width, height}) + ")");
    if (!d_->held.empty()) d_->BlendHeld();
    d_->EndPainter();
    // A canvas that shows another at another size keeps what it shows, as its own.
    if (d_->mirror) d_->KeepShownForResize();
    // The pixels move into the new raster when it is first used.
    if (!d_->image.isNull()) {
        d_->before = std::move(d_->image);
        d_->beforeKept = d_->blankSize;
        d_->image = QImage();
    }
    d_->beforeKept = d_->beforeKept.boundedTo(QSize(width, height));
    d_->blankSize = QSize(width, height);
    ++d_->clipSerial;
    d_->Changed();
}

void Canvas::SetPixelRatio(double ratio) {
    if (!(ratio > 0) || ratio == d_->ratio) return;
    if (!d_->held.empty()) d_->BlendHeld();
    d_->EndPainter();
    if (d_->mirror) d_->StopMirroring(true);
    // The canvases that show this one keep what they show, at their own ratio.
    d_->ReleaseMirrors();
    const bool drawn = !d_->image.isNull() || !d_->before.isNull();
    QImage old = drawn ? d_->Image() : QImage();
    d_->ratio = ratio;
    d_->stamps.clear();
    d_->stampPixels = 0;
    d_->image = QImage();
    if (drawn) {
        d_->image =
            old.scaled(d_->DeviceSize(d_->blankSize), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        d_->image.setDevicePixelRatio(ratio);
    }
    ++d_->clipSerial;
    d_->Changed();
}

double Canvas::PixelRatio() const {
    return d_->ratio;
}

void Canvas::SetPen(int type, int width, int32_t colour) {
    if (d_->recorder) Record("SetPen(" + Join({type, width, colour}) + ")");
    d_->penType = type;
    d_->penWidth = width;
    d_->penColour = colour;
}
void Canvas::SetPenType(int type) {
    if (d_->recorder) Record("SetPenType(" + Join({type}) + ")");
    d_->penType = type;
}
void Canvas::SetPenWidth(int width) {
    if (d_->recorder) Record("SetPenWidth(" + Join({width}) + ")");
    d_->penWidth = width;
}
void Canvas::SetPenColour(int32_t colour) {
    if (d_->recorder) Record("SetPenColour(" + Join({colour}) + ")");
    d_->penColour = colour;
}
int Canvas::PenType() const {
    return d_->penType;
}
int Canvas::PenWidth() const {
    return d_->penWidth;
}
int32_t Canvas::PenColour() const {
    return d_->penColour;
}
void Canvas::SetBrush(int style, int32_t colour) {
    if (d_->recorder) Record("SetBrush(" + Join({style, colour}) + ")");
    d_->brushStyle = style;
    d_->brushColour = colour;
}
int Canvas::BrushStyle() const {
    return d_->brushStyle;
}
int32_t Canvas::BrushColour() const {
    return d_->brushColour;
}
void Canvas::SetTextColour(int32_t colour) {
    if (d_->recorder) Record("SetTextColour(" + Join({colour}) + ")");
    d_->textColour = colour;
}
int32_t Canvas::TextColour() const {
    return d_->textColour;
}
void Canvas::SetFont(const CanvasFont& font) {
    if (d_->recorder) Record("SetFont(" + font.face + "," + std::to_string(font.size) + ")");
    if (font == d_->font) return;
    d_->font = font;
    d_->qfont.reset();
}
const CanvasFont& Canvas::Font() const {
    return d_->font;
}

void Canvas::SetAntialias(bool on) {
    d_->antialias = on;
    if (d_->painter) {
        d_->painter->setRenderHint(QPainter::Antialiasing, on);
        d_->painter->setRenderHint(QPainter::SmoothPixmapTransform, on);
    }
}

void Canvas::SetClip(int x1, int y1, int x2, int y2) {
    if (d_->recorder) Record("SetClip(" + Join({x1, y1, x2, y2}) + ")");
    if (!d_->held.empty()) d_->BlendHeld();  // within the clip they were written in
    const QRect box(QPoint(std::min(x1, x2), std::min(y1, y2)),
                    QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    // The painter's clip goes from one box to another in place; a painter clipped to several
    // boxes is made anew instead (the painter mishandles a change from a clip of several boxes,
    // or to one after clipping was turned off).
    if (d_->clipRegion.rectCount() > 1) d_->EndPainter();
    d_->clipped = true;
    d_->clip = box;
    d_->clipRegion = QRegion(box);
    d_->clipBanded = true;
    ++d_->clipSerial;
    if (d_->painter) d_->painter->setClipRect(box);
}

void Canvas::SetClipBoxes(const std::vector<CanvasBox>& boxes) {
    if (d_->recorder) {
        std::string text;
        for (const CanvasBox& b : boxes)
            text += (text.empty() ? "" : ";") + Join({b.left, b.top, b.right, b.bottom});
        Record("SetClipBoxes(" + text + ")");
    }
    if (!d_->held.empty()) d_->BlendHeld();
    QRegion region;
    for (const CanvasBox& b : boxes)
        if (b.right > b.left && b.bottom > b.top)
            region += QRect(b.left, b.top, b.right - b.left, b.bottom - b.top);
    d_->EndPainter();  // the next operation's painter starts with the clip
    d_->clipped = true;
    d_->clipRegion = region;
    d_->clip = region.boundingRect();
    d_->clipBanded = std::is_sorted(region.begin(), region.end(), [](const QRect& a, const QRect& b) {
        return a.top() < b.top() || a.bottom() < b.bottom();
    });
    ++d_->clipSerial;
}

void Canvas::ClearClip() {
    if (d_->recorder) Record("ClearClip");
    if (!d_->held.empty()) d_->BlendHeld();
    if (d_->clipRegion.rectCount() > 1) d_->EndPainter();
    d_->clipped = false;
    d_->clipRegion = QRegion();
    ++d_->clipSerial;
    if (d_->painter) d_->painter->setClipping(false);
}

uint64_t NextCanvasRevision() {
    static uint64_t last = 0;
    return ++last;
}

uint64_t Canvas::Revision() const {
    return d_->revision;
}

namespace {

// Applies the canvas's pen and brush to its painter for a shape.
QPainter& ShapePainter(CanvasData& d, bool fill) {
    QPainter& p = d.Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (d.penType == PenNull) {
        p.setPen(Qt::NoPen);
    } else {
        QPen pen(ToQColor(d.penColour));
        // Width 0 and 1: one canvas pixel (one device pixel is thinner on a finer raster).
        pen.setWidth(d.penWidth > 1 ? d.penWidth : d.ratio == 1 ? 0 : 1);
        pen.setStyle(QtPenStyle(d.penType));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
    }
    if (fill && d.brushStyle == BrushSolid)
        p.setBrush(ToQColor(d.brushColour));
    else
        p.setBrush(Qt::NoBrush);
    return p;
}

// A one-pixel pen on a finer raster strokes the middle of the canvas pixels it covers, as it
// covers them at a ratio of 1: the painter is moved by half a canvas pixel while it strokes.
class ThinPenOffset {
  public:
    ThinPenOffset(CanvasData& d, QPainter& p) : p_(p), on_(d.ratio != 1 && d.penWidth <= 1) {
        if (on_) p_.translate(0.5, 0.5);
    }
    ~ThinPenOffset() {
        if (on_) p_.translate(-0.5, -0.5);
    }
    ThinPenOffset(const ThinPenOffset&) = delete;
    ThinPenOffset& operator=(const ThinPenOffset&) = delete;

  private:
    QPainter& p_;
    bool on_;
};

// Box arithmetic inline: the raster writers below cut every run of pixels to the clip's boxes.
inline QRect Meet(const QRect& a, const QRect& b) {
    return QRect(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
                 QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())));
}

// The parts of the raster a drawing within `area` may touch: within the raster and, while clipped,
// within each box of the clip that meets the area.
void DrawableParts(CanvasData& d, const QRect& area, std::vector<QRect>& parts) {
    parts.clear();
    const QRect inside = Meet(area, d.Image().rect());
    if (inside.isEmpty()) return;
    if (!d.clipped) {
        parts.push_back(inside);
        return;
    }
    if (!inside.intersects(d.clip)) return;
    const QRect* box = d.clipRegion.begin();
    const QRect* const end = d.clipRegion.end();
    // The parts keep the clip's order, so they run in bands as well.
    if (d.clipBanded)
        box = std::partition_point(box, end, [&](const QRect& b) { return b.bottom() < inside.top(); });
    for (; box != end; ++box) {
        if (d.clipBanded && box->top() > inside.bottom()) break;
        if (const QRect part = Meet(inside, *box); !part.isEmpty()) parts.push_back(part);
    }
}

// The raster's rows, for the writers that fill many small boxes, and whether the parts of the
// canvas found by DrawableParts run in bands.
struct Rows {
    uchar* bits;
    qsizetype stride;
    bool banded;
    explicit Rows(CanvasData& d)
        : bits(d.Image().bits()), stride(d.Image().bytesPerLine()), banded(!d.clipped || d.clipBanded) {}
};

// Writes `colour` over a box of the raster, within each of the parts (as DrawableParts found them).
void FillParts(const Rows& rows, const std::vector<QRect>& parts, const QRect& box, QRgb colour) {
    uchar* const bits = rows.bits;
    const qsizetype stride = rows.stride;
    auto part = parts.begin();
    if (rows.banded)
        part =
            std::partition_point(part, parts.end(), [&](const QRect& p) { return p.bottom() < box.top(); });
    for (; part != parts.end(); ++part) {
        if (rows.banded && part->top() > box.bottom()) break;
        const QRect r = Meet(box, *part);
        if (r.isEmpty()) continue;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(bits + stride * y);
            std::fill(row + r.left(), row + r.right() + 1, colour);
        }
    }
}

// Calls `f` with each part of `area` (raster pixels) the canvas may be drawn in.
template <typename F>
void ForEachDrawable(CanvasData& d, const QRect& area, F&& f) {
    thread_local std::vector<QRect> parts;
    DrawableParts(d, area, parts);
    for (const QRect& part : parts) f(part);
}

// True while the canvas is clipped and a shape within the box (corners included), widened by the
// pen's half width, its round caps and joins and an antialiased edge, lies wholly outside the clip:
// drawing it changes no pixel, and a part of a redraw need not stroke it.
bool MissesClip(const CanvasData& d, int64_t left, int64_t top, int64_t right, int64_t bottom) {
    if (!d.clipped) return false;
    const int64_t reach = int64_t{std::max(d.penWidth, 1)} + 2;
    return right + reach < d.clip.left() || left - reach > d.clip.right() || bottom + reach < d.clip.top() ||
           top - reach > d.clip.bottom();
}

// The smallest box holding every point (of a list that is not empty): left, top, right, bottom.
std::array<int, 4> BoundsOf(const std::vector<CanvasPoint>& points) {
    int left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (const CanvasPoint& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right, bottom};
}

// The same for a line through points, segment by segment (a long wire that passes the clip by
// keeps clear of it), or for a filled shape with those corners, which may cover the clip whole.
bool PointsMissClip(const CanvasData& d, const std::vector<CanvasPoint>& points, bool filled) {
    if (!d.clipped || points.empty()) return false;
    if (filled) {
        const auto [left, top, right, bottom] = BoundsOf(points);
        return MissesClip(d, left, top, right, bottom);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        const CanvasPoint& a = points[i];
        const CanvasPoint& b = points[std::min(i + 1, points.size() - 1)];
        if (!MissesClip(d, std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)))
            return false;
    }
    return true;
}

// What a drawing that changes no pixel still does: the canvas is its own (not another's shown)
// and counts as changed, as after any drawing.
void Untouched(CanvasData& d) {
    d.Image();
    d.Changed();
}

}  // namespace

void Canvas::Clear(int32_t colour) {
    if (d_->recorder) Record("Clear(" + Join({colour}) + ")");
    if (d_->clipped) {  // a part of a redraw: the kept texts stay
        const QRgb c = ToQRgb(colour);
        std::vector<QRect> parts;
        DrawableParts(*d_, d_->Image().rect(), parts);
        FillParts(Rows(*d_), parts, d_->image.rect(), c);
        d_->Changed();
        return;
    }
    // A clear starts a redraw: the lines of text not written since the one before go, and the
    // glyphs held would be cleared away.
    d_->held.clear();
    ++d_->frame;
    for (auto it = d_->stamps.begin(); it != d_->stamps.end();) {
        if (d_->frame - it->second.frame <= 1) {
            ++it;
            continue;
        }
        d_->stampPixels -= 2 * it->second.before.size();
        it = d_->stamps.erase(it);
    }
    if (d_->mirror) d_->StopMirroring(false);
    if (d_->image.isNull()) {
        // White over a canvas without a raster of its own leaves it blank: a raster is made when
        // something is drawn. Fresh memory is the costly part of a raster (every page of it is
        // faulted in), and an empty lab, board or household draws nothing on its white.
        if (ToQRgb(colour) == qRgb(255, 255, 255) && !d_->BeforeFits()) {
            d_->before = QImage();
            d_->Changed();
            return;
        }
        d_->MakeRaster(false);  // filled once, below
    }
    d_->image.fill(ToQColor(colour));
    d_->Changed();
}

void Canvas::SetPixel(int x, int y, int32_t colour) {
    if (d_->recorder) Record("SetPixel(" + Join({x, y, colour}) + ")");
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    if (d_->clipped && !d_->clipRegion.contains(QPoint(x, y))) return;
    if (d_->ratio != 1) {
        QPainter& p = d_->Painter();
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(QRect(x, y, 1, 1), ToQColor(colour));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        reinterpret_cast<QRgb*>(d_->Image().scanLine(y))[x] = ToQRgb(colour);
    }
    d_->Changed();
}

int32_t Canvas::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return -1;
    const QImage& shown = d_->Shown();
    const double r = shown.devicePixelRatio();
    // At another ratio: the device pixel at the canvas pixel's centre.
    if (r != 1) {
        x = std::min(static_cast<int>((x + 0.5) * r), shown.width() - 1);
        y = std::min(static_cast<int>((y + 0.5) * r), shown.height() - 1);
    }
    return FromQRgb(reinterpret_cast<const QRgb*>(shown.constScanLine(y))[x]);
}

namespace {

// What the painter's stroker covers of a solid, not antialiased, horizontal or vertical line of a
// pen width (0: one pixel) at a ratio of 1: the line's box from (x1, y1) to (x2, y2) widened by these amounts
// on each side, when the stroke is exactly that solid rectangle.
struct StrokeBox {
    bool solid = false;
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The box of the opaque pixels of a probe stroke, when every pixel of it is opaque and nothing
// outside it is.
std::optional<QRect> SolidBoxOf(const QImage& image) {
    QRect box;
    int count = 0;
    const int width = image.width(), height = image.height();
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) == 0) continue;
            if (qAlpha(row[x]) != 255) return std::nullopt;
            box |= QRect(x, y, 1, 1);
            ++count;
        }
    }
    if (count == 0 || count != box.width() * box.height()) return std::nullopt;
    return box;
}

// Found once per width and direction by stroking two probes of different lengths on a scratch
// raster with the pen the shapes use: the rectangle is trusted only when both probes give the
// same widening, so the fast path writes exactly the pixels the stroker writes.
const StrokeBox& StrokeBoxOf(int width, bool vertical, bool reversed) {
    static std::map<std::tuple<int, bool, bool>, StrokeBox> known;
    const auto key = std::make_tuple(width, vertical, reversed);
    if (const auto it = known.find(key); it != known.end()) return it->second;
    std::optional<StrokeBox> found;
    bool agree = true;
    for (int length : {7, 12}) {
        QImage scratch(128, 128, QImage::Format_ARGB32_Premultiplied);
        scratch.fill(Qt::transparent);
        {
            QPainter p(&scratch);
            QPen pen(Qt::black);
            pen.setWidth(width);
            pen.setStyle(Qt::SolidLine);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            p.setPen(pen);
            const int a = 50, b = 50 + (reversed ? -length : length);
            if (vertical)
                p.drawLine(64, a, 64, b);
            else
                p.drawLine(a, 64, b, 64);
        }
        const std::optional<QRect> box = SolidBoxOf(scratch);
        if (!box) {
            agree = false;
            break;
        }
        const int lo = std::min(50, 50 + (reversed ? -length : length));
        const int hi = std::max(50, 50 + (reversed ? -length : length));
        StrokeBox widening{true, 0, 0, 0, 0};
        widening.left = (vertical ? 64 : lo) - box->left();
        widening.right = box->right() - (vertical ? 64 : hi);
        widening.top = (vertical ? lo : 64) - box->top();
        widening.bottom = box->bottom() - (vertical ? hi : 64);
        if (found && (found->left != widening.left || found->right != widening.right ||
                      found->top != widening.top || found->bottom != widening.bottom))
            agree = false;
        found = widening;
    }
    return known.emplace(key, agree && found ? *found : StrokeBox{}).first->second;
}

// The pen of the shapes, on a scratch raster for the probes below.
QPen ProbePen(int width) {
    QPen pen(Qt::black);
    pen.setWidth(width);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// What the stroker covers of a solid, not antialiased, horizontal or vertical line of a pen width
// of 2 or more at a ratio of 1, from its end points: the line lies along one axis from `lo` to
// `hi` at `at` across it; the pixels at `at + across` (across = first .. first + size - 1) run
// from lo - before[k] to hi + after[k]. A wide line's round caps cut its rectangle's corners.
struct SegmentSpans {
    bool known = false;
    int first = 0;
    std::vector<int> before, after;
};

// The spans of the opaque pixels of a probe stroke along a line from lo to hi at 64 across, when
// every covered pixel is opaque, every row (or column) across is one run and nothing lies apart.
std::optional<SegmentSpans> SpansOfProbe(const QImage& image, bool vertical, int lo, int hi) {
    SegmentSpans spans;
    spans.known = true;
    // Read straight from the rows: the probes are read for every new pen width, during a redraw.
    const int width = image.width(), height = image.height();
    std::vector<const QRgb*> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<size_t>(y)] = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const auto at = [&](int x, int y) { return rows[static_cast<size_t>(y)][x]; };
    for (int across = 0; across < (vertical ? width : height); ++across) {
        int from = -1, to = -1, count = 0;
        for (int along = 0; along < (vertical ? height : width); ++along) {
            const QRgb c = vertical ? at(across, along) : at(along, across);
            if (qAlpha(c) == 0) continue;
            if (qAlpha(c) != 255) return std::nullopt;
            if (from < 0) from = along;
            to = along;
            ++count;
        }
        if (count == 0) continue;
        if (count != to - from + 1) return std::nullopt;
        if (spans.before.empty()) spans.first = across - 64;
        if (across - 64 != spans.first + static_cast<int>(spans.before.size())) return std::nullopt;
        spans.before.push_back(lo - from);
        spans.after.push_back(to - hi);
    }
    if (spans.before.empty()) return std::nullopt;
    return spans;
}

// Whether two 32-bit images of one size and format hold the same pixels. Identical bytes are the
// common answer and cheap to see; otherwise the image comparison decides (an RGB32 image ignores
// its unused byte).
bool SamePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format() || a.depth() != 32) return a == b;
    const size_t rowBytes = static_cast<size_t>(a.width()) * 4;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0) return a == b;
    return true;
}

// The direction of a segment: 0 right, 1 left, 2 down, 3 up.
int DirectionOf(const CanvasPoint& a, const CanvasPoint& b) {
    if (a.y == b.y) return b.x >= a.x ? 0 : 1;
    return b.y >= a.y ? 2 : 3;
}

// The spans of the four directions, and how far any of them reaches from a segment's points.
struct SpanTable {
    std::array<SegmentSpans, 4> directions;
    int reach = 0;
    const SegmentSpans& operator[](size_t dir) const { return directions[dir]; }
    SegmentSpans& operator[](size_t dir) { return directions[dir]; }
};

// Writes the pixels of the axis-aligned segments of a polyline by the table, within the drawable
// parts of the raster; zero-length segments write nothing.
void WriteSegments(CanvasData& d, const SpanTable& table, const std::vector<CanvasPoint>& points,
                   QRgb colour) {
    const auto [left, top, right, bottom] = BoundsOf(points);
    const int reach = table.reach;
    thread_local std::vector<QRect> parts;
    DrawableParts(d, QRect(QPoint(left - reach, top - reach), QPoint(right + reach, bottom + reach)), parts);
    if (parts.empty()) return;
    const Rows image(d);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const CanvasPoint &a = points[i], &b = points[i + 1];
        if (a.x == b.x && a.y == b.y) continue;
        const int dir = DirectionOf(a, b);
        const SegmentSpans& s = table[static_cast<size_t>(dir)];
        const bool vertical = dir >= 2;
        const int lo = vertical ? std::min(a.y, b.y) : std::min(a.x, b.x);
        const int hi = vertical ? std::max(a.y, b.y) : std::max(a.x, b.x);
        const int at = vertical ? a.x : a.y;
        if (!vertical) {
            for (size_t k = 0; k < s.before.size(); ++k) {
                const int from = lo - s.before[k], to = hi + s.after[k];
                if (from <= to)
                    FillParts(image, parts, QRect(from, at + s.first + static_cast<int>(k), to - from + 1, 1),
                              colour);
            }
            continue;
        }
        // Down the middle every column is covered: one block, written row by row; then what each
        // column reaches beyond it at either end.
        const int columns = static_cast<int>(s.before.size());
        const int top = lo - *std::min_element(s.before.begin(), s.before.end());
        const int bottom = hi + *std::min_element(s.after.begin(), s.after.end());
        if (top <= bottom)
            FillParts(image, parts, QRect(at + s.first, top, columns, bottom - top + 1), colour);
        for (int k = 0; k < columns; ++k) {
            const int x = at + s.first + k;
            const int from = lo - s.before[static_cast<size_t>(k)], to = hi + s.after[static_cast<size_t>(k)];
            if (from > to) continue;
            if (from < top)
                FillParts(image, parts, QRect(x, from, 1, std::min(top - 1, to) - from + 1), colour);
            if (to > bottom) {
                const int start = std::max(bottom + 1, from);
                FillParts(image, parts, QRect(x, start, 1, to - start + 1), colour);
            }
        }
    }
}

// The shapes a table is checked on: every turn between the four directions, runs going on in the
// same direction and back over themselves, short runs and repeated points.
std::vector<std::vector<CanvasPoint>> ProbePolylines() {
    std::vector<std::vector<CanvasPoint>> shapes;
    const CanvasPoint step[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int first = 0; first < 4; ++first)
        for (int second = 0; second < 4; ++second)
            for (int length : {1, 2, 9}) {
                const CanvasPoint a{64, 64};
                const CanvasPoint b{a.x + 9 * step[first].x, a.y + 9 * step[first].y};
                const CanvasPoint c{b.x + length * step[second].x, b.y + length * step[second].y};
                shapes.push_back({a, b, c});
                shapes.push_back({a, b, b, c, {c.x + 5 * step[first].x, c.y + 5 * step[first].y}});
            }
    return shapes;
}

// Found once per width by stroking probes on a scratch raster with the pen the shapes use: each
// direction at two lengths must give the same spans, and a polyline must cover exactly the union
// of its segments' spans (its round joins are its segments' round caps), so that the table writes
// exactly the pixels the stroker writes. Unknown for a width where any probe disagrees.
const SpanTable& SpanTableOf(int width) {
    static std::map<int, SpanTable> known;
    if (const auto it = known.find(width); it != known.end()) return it->second;
    SpanTable table;
    bool agree = true;
    for (int dir = 0; dir < 4 && agree; ++dir) {
        std::optional<SegmentSpans> found;
        for (int length : {7, 12}) {
            QImage scratch(128, 128, QImage::Format_ARGB32_Premultiplied);
            scratch.fill(Qt::transparent);
            const int a = 50, b = 50 + (dir % 2 ? -length : length);
            {
                QPainter p(&scratch);
                p.setPen(ProbePen(width));
                if (dir >= 2)
                    p.drawLine(64, a, 64, b);
                else
                    p.drawLine(a, 64, b, 64);
            }
            const std::optional<SegmentSpans> spans =
                SpansOfProbe(scratch, dir >= 2, std::min(a, b), std::max(a, b));
            if (!spans || (found && (found->first != spans->first || found->before != spans->before ||
                                     found->after != spans->after))) {
                agree = false;
                break;
            }
            found = spans;
        }
        if (agree) table[static_cast<size_t>(dir)] = *found;
    }
    // The polylines below are written within the reach of their points, so it is known first.
    for (const SegmentSpans& s : table.directions)
        for (size_t k = 0; k < s.before.size(); ++k)
            table.reach = std::max({table.reach, std::abs(s.first), std::abs(s.first + static_cast<int>(k)),
                                    s.before[k], s.after[k]});
    // Each shape on a pair of rasters just large enough that no stroke of this width reaches their
    // edges (its points lie within 23 pixels of its first), filled afresh for every shape.
    const int side = 2 * (23 + width + 4) + 1, shift = side / 2 - 64;
    QImage stroked(side, side, QImage::Format_RGB32), written(side, side, QImage::Format_RGB32);
    for (std::vector<CanvasPoint> shape :
         agree ? ProbePolylines() : std::vector<std::vector<CanvasPoint>>()) {
        for (CanvasPoint& pt : shape) pt = {pt.x + shift, pt.y + shift};
        stroked.fill(Qt::white);
        written.fill(Qt::white);
        {
            QPainter p(&stroked);
            p.setPen(ProbePen(width));
            QPolygon poly;
            for (const CanvasPoint& pt : shape) poly << QPoint(pt.x, pt.y);
            p.drawPolyline(poly);
        }
        CanvasData scratch;
        scratch.blankSize = written.size();
        scratch.image = std::move(written);  // shared, writing would copy it first
        WriteSegments(scratch, table, shape, qRgb(0, 0, 0));
        const bool same = SamePixels(scratch.image, stroked);
        written = std::move(scratch.image);
        if (!same) {
            agree = false;
            break;
        }
    }
    if (!agree) table = SpanTable();
    return known.emplace(width, table).first->second;
}

// A solid polyline of horizontal and vertical runs of a pen width of 2 or more, lying inside the
// canvas, as the lab's wires are, written straight into the raster by the span table of its width;
// the stroker costs tens of thousands of instructions per wire. Other shapes, lines near the edges
// (where the stroker cuts them) and widths whose table is unknown are left to the painter.
bool WroteWidePolyline(CanvasData& d, const std::vector<CanvasPoint>& points) {
    if (PainterOnly() || d.penType != PenSolid || d.penWidth < 2 || d.antialias || d.ratio != 1 ||
        points.size() < 2)
        return false;
    const int margin = d.penWidth + 2;
    const int w = d.Image().width(), h = d.Image().height();
    bool drawn = false;
    for (size_t i = 0; i < points.size(); ++i) {
        const CanvasPoint& a = points[i];
        if (a.x < margin || a.y < margin || a.x >= w - margin || a.y >= h - margin) return false;
        if (i + 1 == points.size()) continue;
        const CanvasPoint& b = points[i + 1];
        if (a.x != b.x && a.y != b.y) return false;  // slanting
        drawn = drawn || a.x != b.x || a.y != b.y;
    }
    if (!drawn) return false;  // a dot
    const SpanTable& table = SpanTableOf(d.penWidth);
    if (!table[0].known) return false;
    WriteSegments(d, table, points, ToQRgb(d.penColour));
    return true;
}

// A solid horizontal or vertical line lying wholly inside the canvas, written straight into the
// raster as the stroker would fill it; the stroker costs tens of thousands of instructions per
// line. Other lines are left to the painter.
bool WroteStraightLine(CanvasData& d, int x1, int y1, int x2, int y2) {
    if (PainterOnly() || d.penType != PenSolid || d.antialias || d.ratio != 1) return false;
    if ((x1 != x2) == (y1 != y2)) return false;  // a point, or a slanted line
    if (d.penWidth >= 2) return WroteWidePolyline(d, {{x1, y1}, {x2, y2}});
    const bool vertical = x1 == x2;
    // Widths 0 and 1 are the painter's one-pixel pen (width 0).
    const StrokeBox& widen = StrokeBoxOf(0, vertical, vertical ? y2 < y1 : x2 < x1);
    if (!widen.solid) return false;
    const int64_t left = int64_t{std::min(x1, x2)} - widen.left,
                  right = int64_t{std::max(x1, x2)} + widen.right;
    const int64_t top = int64_t{std::min(y1, y2)} - widen.top,
                  bottom = int64_t{std::max(y1, y2)} + widen.bottom;
    QImage& image = d.Image();
    if (left < 0 || top < 0 || right >= image.width() || bottom >= image.height()) return false;
    const QRgb colour = ToQRgb(d.penColour) | 0xFF000000;
    const QRect box(QPoint(static_cast<int>(left), static_cast<int>(top)),
                    QPoint(static_cast<int>(right), static_cast<int>(bottom)));
    thread_local std::vector<QRect> parts;
    DrawableParts(d, box, parts);
    FillParts(Rows(d), parts, box, colour);
    return true;
}

}  // namespace

void Canvas::Line(int x1, int y1, int x2, int y2) {
    if (d_->recorder) Record("Line(" + Join({x1, y1, x2, y2}) + ")");
    if (d_->penType == PenNull) return;
    if (MissesClip(*d_, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)))
        return Untouched(*d_);
    if (WroteStraightLine(*d_, x1, y1, x2, y2)) {
        d_->Changed();
        return;
    }
    QPainter& p = ShapePainter(*d_, false);
    ThinPenOffset offset(*d_, p);
    if (x1 == x2 && y1 == y2)
        p.drawPoint(x1, y1);
    else
        p.drawLine(x1, y1, x2, y2);
    d_->Changed();
}

namespace {

// A one-pixel solid polyline of horizontal and vertical runs inside the canvas, as the lab's wires
// mostly are, written straight into the raster: the painter's line stroker costs far more per
// wire. Where each run turns a right angle into the next and is at least two pixels long (a point
// repeated between runs aside), the stroker covers every point of every run from end to end in the
// opaque pen colour, and so does this; other shapes, a point repeated at either end, and lines
// near the edges, where the stroker cuts them, are left to the painter.
bool WroteSquarePolyline(CanvasData& d, const std::vector<CanvasPoint>& points) {
    const size_t n = points.size();
    if (PainterOnly() || d.penType != PenSolid || d.penWidth > 1 || d.antialias || d.ratio != 1 || n < 2)
        return false;
    auto same = [](const CanvasPoint& a, const CanvasPoint& b) { return a.x == b.x && a.y == b.y; };
    if (same(points[0], points[1]) || same(points[n - 2], points[n - 1])) return false;
    constexpr int kMargin = 2;
    const int w = d.Image().width(), h = d.Image().height();
    int lastAcross = -1;  // the direction of the run before: 1 across, 0 down, -1 none yet
    for (size_t i = 0; i < n; ++i) {
        const CanvasPoint& a = points[i];
        if (a.x < kMargin || a.y < kMargin || a.x >= w - kMargin || a.y >= h - kMargin) return false;
        if (i + 1 == n || same(a, points[i + 1])) continue;
        const CanvasPoint& b = points[i + 1];
        if (a.x != b.x && a.y != b.y) return false;  // slanting
        const int across = a.y == b.y ? 1 : 0;
        if (across == lastAcross || std::abs(a.x - b.x) + std::abs(a.y - b.y) < 2) return false;
        lastAcross = across;
    }
    const QRgb colour = ToQRgb(d.penColour);
    const auto [left, top, right, bottom] = BoundsOf(points);
    thread_local std::vector<QRect> parts;
    DrawableParts(d, QRect(QPoint(left, top), QPoint(right, bottom)), parts);
    const Rows image(d);
    for (size_t i = 0; i + 1 < n && !parts.empty(); ++i) {
        const CanvasPoint &a = points[i], &b = points[i + 1];
        FillParts(image, parts,
                  QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                        QPoint(std::max(a.x, b.x), std::max(a.y, b.y))),
                  colour);
    }
    return true;
}

}  // namespace

namespace {

// The widest pen the editors draw with (their lists offer 1 to 10); a file may hold strokes up to
// 100 wide, which are stroked below.
constexpr int kWidestPainterPen = 10;

// A segment of a wide line and the pen's half width: the pixels whose centres lie within the half
// width of the segment (a round cap at either end), in device pixels.
struct Capsule {
    double ax = 0, ay = 0, bx = 0, by = 0;
    double ux = 0, uy = 0, length = 0;  // the unit direction from a to b, and the length
    Capsule(double x1, double y1, double x2, double y2) : ax(x1), ay(y1), bx(x2), by(y2) {
        length = std::hypot(bx - ax, by - ay);
        if (length > 0) ux = (bx - ax) / length, uy = (by - ay) / length;
    }
    // The columns whose centres it covers on the row whose centres lie at yc: false when none.
    bool Span(double r, double yc, int& left, int& right) const {
        double l = HUGE_VAL, h = -HUGE_VAL;
        const auto disc = [&](double cx, double cy) {
            const double dy = yc - cy;
            if (std::abs(dy) > r) return;
            const double w = std::sqrt(r * r - dy * dy);
            l = std::min(l, cx - w);
            h = std::max(h, cx + w);
        };
        disc(ax, ay);
        disc(bx, by);
        if (length > 0) {
            // Along the segment within 0..length and across it within -r..r, for x - ax as e.
            const double ey = yc - ay;
            double lo = -HUGE_VAL, hi = HUGE_VAL;
            bool inside = true;
            const auto within = [&](double k, double c, double from, double to) {
                if (k == 0) {
                    inside = inside && c >= from && c <= to;
                    return;
                }
                double e1 = (from - c) / k, e2 = (to - c) / k;
                if (e1 > e2) std::swap(e1, e2);
                lo = std::max(lo, e1);
                hi = std::min(hi, e2);
            };
            within(ux, ey * uy, 0, length);
            within(uy, -ey * ux, -r, r);
            if (inside && lo <= hi) {
                l = std::min(l, ax + lo);
                h = std::max(h, ax + hi);
            }
        }
        if (!(l <= h)) return false;
        const double from = std::ceil(l - 0.5), to = std::floor(h - 0.5);
        if (from > to) return false;
        left = static_cast<int>(std::max(from, -1e9));
        right = static_cast<int>(std::min(to, 1e9));
        return true;
    }
};

// What a wide stroke covers, in tiles of 32 x 32 pixels of the box it is drawn in: none, some (a
// mask of 32 bits for each row) or all. A tile covered whole is passed over by every segment after:
// a stroke of 100,000 points scribbled over the canvas covers each pixel thousands of times, and
// its cost then grows with its length, not with the area of its segments.
class StrokeTiles {
  public:
    void Reset(const QRect& box) {
        box_ = box;
        across_ = (box.width() + 31) / 32;
        down_ = (box.height() + 31) / 32;
        state_.assign(static_cast<size_t>(across_) * static_cast<size_t>(down_), -1);
        rows_.clear();
    }

    void Add(const Capsule& c, double r) {
        const double top = std::min(c.ay, c.by) - r, bottom = std::max(c.ay, c.by) + r;
        const double left = std::min(c.ax, c.bx) - r, right = std::max(c.ax, c.bx) + r;
        if (right < box_.left() || left > box_.right() + 1 || bottom < box_.top() || top > box_.bottom() + 1)
            return;
        const int firstRow = std::max(box_.top(), static_cast<int>(std::max(std::ceil(top - 0.5), -1e9)));
        const int lastRow =
            std::min(box_.bottom(), static_cast<int>(std::min(std::floor(bottom - 0.5), 1e9)));
        for (int band = (firstRow - box_.top()) / 32;
             firstRow <= lastRow && band <= (lastRow - box_.top()) / 32; ++band) {
            const int y0 = std::max(firstRow, box_.top() + 32 * band);
            const int y1 = std::min(lastRow, box_.top() + 32 * band + 31);
            // The capsule is convex: within the band it reaches no further left or right than on
            // the band's first and last rows or at its ends' widest points.
            int from = INT_MAX, to = INT_MIN, l = 0, h = 0;
            for (int y : {y0, y1})
                if (c.Span(r, y + 0.5, l, h)) from = std::min(from, l), to = std::max(to, h);
            for (const auto& [cx, cy] : {std::pair{c.ax, c.ay}, std::pair{c.bx, c.by}})
                if (cy >= y0 + 0.5 && cy <= y1 + 0.5) {
                    from = std::min(from, static_cast<int>(std::max(std::ceil(cx - r - 0.5), -1e9)));
                    to = std::max(to, static_cast<int>(std::min(std::floor(cx + r - 0.5), 1e9)));
                }
            from = std::max(from, box_.left());
            to = std::min(to, box_.right());
            if (from > to) continue;
            const int firstTile = (from - box_.left()) / 32, lastTile = (to - box_.left()) / 32;
            bool open = false;
            for (int t = firstTile; t <= lastTile && !open; ++t) open = State(t, band) != kFull;
            if (!open) continue;
            for (int y = y0; y <= y1; ++y) {
                if (!c.Span(r, y + 0.5, l, h)) continue;
                l = std::max(l, box_.left());
                h = std::min(h, box_.right());
                for (int t = (l - box_.left()) / 32; l <= h && t <= (h - box_.left()) / 32; ++t) {
                    if (State(t, band) == kFull) continue;
                    const int tileLeft = box_.left() + 32 * t;
                    const int a = std::max(l, tileLeft) - tileLeft, b = std::min(h, tileLeft + 31) - tileLeft;
                    const uint32_t bits =
                        (b == 31 ? ~uint32_t{0} : (uint32_t{1} << (b + 1)) - 1) & ~((uint32_t{1} << a) - 1);
                    Cover(t, band, y - (box_.top() + 32 * band), bits);
                }
            }
        }
    }

    // Writes what is covered within the parts.
    void Write(const Rows& rows, const std::vector<QRect>& parts, QRgb colour) const {
        for (int band = 0; band < down_; ++band)
            for (int t = 0; t < across_; ++t) {
                const int32_t s = state_[Index(t, band)];
                if (s == kNone) continue;
                const QRect tile = QRect(box_.left() + 32 * t, box_.top() + 32 * band, 32, 32) & box_;
                if (s == kFull) {
                    FillParts(rows, parts, tile, colour);
                    continue;
                }
                for (int y = 0; y < tile.height(); ++y) {
                    uint32_t bits = rows_[static_cast<size_t>(s) + static_cast<size_t>(y)];
                    while (bits != 0) {
                        const int a = std::countr_zero(bits);
                        const int n = std::countr_one(bits >> a);
                        FillParts(rows, parts, QRect(tile.left() + a, tile.top() + y, n, 1), colour);
                        bits = n + a >= 32 ? 0 : bits & ~(((uint32_t{1} << n) - 1) << a);
                    }
                }
            }
    }

  private:
    static constexpr int32_t kNone = -1, kFull = -2;  // else the first of the tile's rows
    size_t Index(int t, int band) const {
        return static_cast<size_t>(band) * static_cast<size_t>(across_) + static_cast<size_t>(t);
    }
    int32_t State(int t, int band) const { return state_[Index(t, band)]; }
    void Cover(int t, int band, int row, uint32_t bits) {
        int32_t& s = state_[Index(t, band)];
        if (s == kNone) {
            s = static_cast<int32_t>(rows_.size());
            rows_.resize(rows_.size() + 32, 0);
        }
        uint32_t* tile = rows_.data() + s;
        tile[row] |= bits;
        if (tile[row] != ~uint32_t{0}) return;
        // Full when every row of the tile within the box is.
        const int height = std::min(32, box_.bottom() + 1 - (box_.top() + 32 * band));
        const int width = std::min(32, box_.right() + 1 - (box_.left() + 32 * t));
        const uint32_t all = width == 32 ? ~uint32_t{0} : (uint32_t{1} << width) - 1;
        for (int y = 0; y < height; ++y)
            if ((tile[y] & all) != all) return;
        s = kFull;
    }

    QRect box_;
    int across_ = 0, down_ = 0;
    std::vector<int32_t> state_;
    std::vector<uint32_t> rows_;
};

// A solid polyline of a pen wider than the editors offer, without antialiasing, stroked as the
// union of its segments with round caps (which is what round joins and caps make of a polyline):
// the pixels whose centres lie within half the pen's width of it, as the painter's stroker covers
// them but for a pixel here and there on the round edges, where the stroker draws polygons. The
// stroker's cost grows with the area of every segment, seconds for a stroke of 100,000 points of
// width 100 drawn over the canvas.
bool StrokedWidePolyline(CanvasData& d, const std::vector<CanvasPoint>& points) {
    if (PainterOnly() || d.penType != PenSolid || d.penWidth <= kWidestPainterPen || d.antialias ||
        points.empty())
        return false;
    if (d.clipped && d.ratio != 1) return false;  // the clip is in canvas pixels
    const double ratio = d.ratio, r = d.penWidth * ratio / 2;
    const auto [left, top, right, bottom] = BoundsOf(points);
    const int reach = static_cast<int>(std::ceil(r)) + 1;
    const QRect whole(QPoint(static_cast<int>(std::floor(left * ratio)) - reach,
                             static_cast<int>(std::floor(top * ratio)) - reach),
                      QPoint(static_cast<int>(std::ceil(right * ratio)) + reach,
                             static_cast<int>(std::ceil(bottom * ratio)) + reach));
    // One point, or one point repeated: the painter's own (a dot, or nothing at this width).
    bool moves = false;
    for (size_t i = 0; i + 1 < points.size() && !moves; ++i)
        moves = points[i].x != points[i + 1].x || points[i].y != points[i + 1].y;
    if (!moves) return false;
    thread_local std::vector<QRect> parts;
    DrawableParts(d, whole, parts);
    if (parts.empty()) return true;
    QRect box;
    for (const QRect& part : parts) box |= part;
    thread_local StrokeTiles tiles;
    tiles.Reset(box);
    const auto at = [ratio](const CanvasPoint& p) { return std::pair{p.x * ratio, p.y * ratio}; };
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        if (points[i].x == points[i + 1].x && points[i].y == points[i + 1].y) continue;
        const auto [ax, ay] = at(points[i]);
        const auto [bx, by] = at(points[i + 1]);
        tiles.Add(Capsule(ax, ay, bx, by), r);
    }
    tiles.Write(Rows(d), parts, ToQRgb(d.penColour) | 0xFF000000);
    return true;
}

}  // namespace

void Canvas::Polyline(const std::vector<CanvasPoint>& points) {
    if (d_->recorder) Record("Polyline(" + PointsText(points) + ")");
    if (points.empty() || d_->penType == PenNull) return;
    if (PointsMissClip(*d_, points, false)) return Untouched(*d_);
    if (WroteSquarePolyline(*d_, points) || WroteWidePolyline(*d_, points) ||
        StrokedWidePolyline(*d_, points)) {
        d_->Changed();
        return;
    }
    QPainter& p = ShapePainter(*d_, false);
    ThinPenOffset offset(*d_, p);
    if (points.size() == 1) {
        p.drawPoint(points[0].x, points[0].y);
    } else {
        QPolygon poly;
        poly.reserve(static_cast<qsizetype>(points.size()));
        for (const auto& pt : points) poly << QPoint(pt.x, pt.y);
        p.drawPolyline(poly);
    }
    d_->Changed();
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (d_->recorder) Record("Ellipse(" + Join({x1, y1, x2, y2}) + ")");
    QRect r = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    // The box's right and bottom edges lie outside the shape, as the program's drawings expect.
    r.adjust(0, 0, -1, -1);
    if (r.width() < 1 || r.height() < 1) return;
    if (MissesClip(*d_, r.left(), r.top(), r.right() + 1, r.bottom() + 1)) return Untouched(*d_);
    ShapePainter(*d_, true).drawEllipse(r);
    d_->Changed();
}

void Canvas::Arc(int x1, int y1, int x2, int y2, double startDeg, double sweepDeg) {
    if (d_->recorder)
        Record("Arc(" + Join({x1, y1, x2, y2}) + "," + std::to_string(startDeg) + "," +
               std::to_string(sweepDeg) + ")");
    if (d_->penType == PenNull) return;
    QRect r = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    r.adjust(0, 0, -1, -1);
    if (r.width() < 1 || r.height() < 1) return;
    if (MissesClip(*d_, r.left(), r.top(), r.right() + 1, r.bottom() + 1)) return Untouched(*d_);
    // Qt counts angles counter-clockwise in sixteenths of a degree.
    QPainter& p = ShapePainter(*d_, false);
    ThinPenOffset offset(*d_, p);
    p.drawArc(r, static_cast<int>(std::lround(-startDeg * 16)),
              static_cast<int>(std::lround(-sweepDeg * 16)));
    d_->Changed();
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (d_->recorder) Record("Rectangle(" + Join({x1, y1, x2, y2}) + ")");
    int l = std::min(x1, x2), t = std::min(y1, y2), r = std::max(x1, x2), b = std::max(y1, y2);
    if (r - l < 1 || b - t < 1) return;
    QPainter& p = d_->Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (d_->brushStyle == BrushSolid) p.fillRect(QRect(l, t, r - l, b - t), ToQColor(d_->brushColour));
    if (d_->penType != PenNull) {
        ShapePainter(*d_, false);
        if (d_->penWidth <= 1) {
            ThinPenOffset offset(*d_, p);
            p.drawRect(QRect(l, t, r - l - 1, b - t - 1));
        } else {
            // A wide pen straddles the outline, as a wide line does.
            p.drawRect(QRectF(l + 0.5, t + 0.5, r - l - 1, b - t - 1));
        }
    }
    d_->Changed();
}

void Canvas::FillRect(int x1, int y1, int x2, int y2, int32_t colour) {
    if (d_->recorder) Record("FillRect(" + Join({x1, y1, x2, y2, colour}) + ")");
    int l = std::min(x1, x2), t = std::min(y1, y2), r = std::max(x1, x2), b = std::max(y1, y2);
    if (r - l < 1 || b - t < 1) return;
    QPainter& p = d_->Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.fillRect(QRect(l, t, r - l, b - t), ToQColor(colour));
    d_->Changed();
}

void Canvas::RoundRect(int x1, int y1, int x2, int y2, int rx, int ry) {
    if (d_->recorder) Record("RoundRect(" + Join({x1, y1, x2, y2, rx, ry}) + ")");
    QRect r = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    r.adjust(0, 0, -1, -1);
    if (r.width() < 1 || r.height() < 1) return;
    // rx and ry are the corner ellipse's width and height.
    ShapePainter(*d_, true).drawRoundedRect(r, rx / 2.0, ry / 2.0);
    d_->Changed();
}

void Canvas::Polygon(const std::vector<CanvasPoint>& points) {
    if (d_->recorder) Record("Polygon(" + PointsText(points) + ")");
    if (points.size() < 2) return;
    if (PointsMissClip(*d_, points, true)) return Untouched(*d_);
    QPolygon poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& pt : points) poly << QPoint(pt.x, pt.y);
    ShapePainter(*d_, true).drawPolygon(poly, Qt::OddEvenFill);
    d_->Changed();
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
    QImage& image = d.Image();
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

// A plain copy of a premultiplied picture at a ratio of 1, written run by run: the painter's
// set-up costs more than the copy for the many small pictures of a redraw.
bool BlitPicture(CanvasData& d, const PictureData& pic, int x, int y, const QRect& target) {
    if (PainterOnly() || d.ratio != 1 || d.Image().format() != QImage::Format_RGB32) return false;
    const QImage& source = pic.Image();
    if (source.format() != QImage::Format_ARGB32_Premultiplied && source.format() != QImage::Format_RGB32)
        return false;
    if (source.devicePixelRatio() != 1 || !RunsBlendAsThePainter()) return false;
    WriteRuns(d, pic, x, y, target);
    return true;
}

}  // namespace

void Canvas::DrawPicture(const Picture& pic, int x, int y, int mode) {
    if (d_->recorder) Record("DrawPicture(" + Join({x, y, mode}) + ")");
    if (pic.IsEmpty()) return;
    if (d_->ratio != 1) {
        // The picture at the raster's ratio, where it has one, is drawn pixel for pixel.
        const QImage& image = pic.data_->ImageAt(d_->ratio);
        if (!QRect(x, y, pic.Width(), pic.Height()).intersects(QRect(QPoint(0, 0), d_->Size()))) return;
        QPainter& p = d_->Painter();
        p.setCompositionMode(CompositionFor(mode));
        p.drawImage(QRectF(x, y, pic.Width(), pic.Height()), image, QRectF(image.rect()));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        d_->Changed();
        return;
    }
    if (mode == CopySource) {
        // Blending leaves the canvas as it is under fully transparent pixels: only the box of the
        // others is drawn, and nothing when that box lies outside the canvas.
        const QRect& box = pic.data_->Visible();
        const QRect target = box.translated(x, y);
        if (box.isEmpty() || !target.intersects(d_->Image().rect())) return;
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
    QPainter& p = d_->Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(QRect(x, y, w, h), pic.data_->ImageAt(d_->ratio));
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
        QPainter& p = d_->Painter();
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.drawImage(QRectF(x, y, pic.Width(), pic.Height()), keyed, QRectF(keyed.rect()));
        d_->Changed();
        return;
    }
    const QImage& src = pic.data_->Image();
    QImage& dst = d_->Image();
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

void Canvas::DrawPicturePart(const Picture& pic, int x, int y, int sx, int sy, int w, int h) {
    if (d_->recorder) Record("DrawPicturePart(" + Join({x, y, sx, sy, w, h}) + ")");
    if (pic.IsEmpty() || w <= 0 || h <= 0) return;
    QPainter& p = d_->Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (d_->ratio != 1) {
        const QImage& image = pic.data_->ImageAt(d_->ratio);
        const double r = static_cast<double>(image.width()) / pic.Width();
        p.drawImage(QRectF(x, y, w, h), image, QRectF(sx * r, sy * r, w * r, h * r));
    } else {
        p.drawImage(QPoint(x, y), pic.data_->Image(), QRect(sx, sy, w, h));
    }
    d_->Changed();
}

namespace {

QStringList LinesOf(const std::string& text) {
    QString q = Q(text);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QChar('\r'), QChar('\n'));
    return q.split(QChar('\n'));
}

}  // namespace

namespace {

// A canvas that is never cleared, or writes very many texts, keeps a bounded number of pixels
// (some 1,000 labels of the lab take half of it).
constexpr size_t kMostStamps = 16384;
constexpr size_t kMostStampPixels = 2 << 20;

void CopyBox(const QImage& image, const QRect& box, std::vector<QRgb>& out) {
    out.resize(static_cast<size_t>(box.width()) * static_cast<size_t>(box.height()));
    QRgb* to = out.data();
    for (int y = box.top(); y <= box.bottom(); ++y, to += box.width())
        std::memcpy(to, image.constScanLine(y) + box.left() * 4, static_cast<size_t>(box.width()) * 4);
}

// Whether the image holds within `part` what `pixels` (the box `kept`, row by row) hold there.
bool BoxHolds(const QImage& image, const QRect& part, const QRect& kept, const std::vector<QRgb>& pixels) {
    const QRgb* from = pixels.data() + (part.top() - kept.top()) * kept.width() + (part.left() - kept.left());
    for (int y = part.top(); y <= part.bottom(); ++y, from += kept.width())
        if (std::memcmp(from, image.constScanLine(y) + part.left() * 4,
                        static_cast<size_t>(part.width()) * 4) != 0)
            return false;
    return true;
}

void PasteBox(QImage& image, const QRect& part, const QRect& kept, const std::vector<QRgb>& pixels) {
    const QRgb* from = pixels.data() + (part.top() - kept.top()) * kept.width() + (part.left() - kept.left());
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = part.top(); y <= part.bottom(); ++y, from += kept.width())
        std::memcpy(bits + stride * y + part.left() * 4, from, static_cast<size_t>(part.width()) * 4);
}

// The box the canvas may be drawn in: the raster, within the clip while there is one.
QRect DrawableBox(CanvasData& d) {
    const QRect raster = d.Raster().rect();
    return d.clipped ? raster & d.clip : raster;
}

// The outline fill's blend of an opaque colour over a pixel where it covers `a` of 1 to 254 parts of
// 255: each channel c * a + d * (255 - a), each product divided by 255 as the painter rounds.
inline QRgb BlendCoverage(QRgb colour, QRgb under, uint a) {
    const auto times = [](uint x, uint by) {
        uint t = (x & 0xff00ff) * by;
        t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
        uint u = ((x >> 8) & 0xff00ff) * by;
        u = (u + ((u >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
        return u | t;
    };
    return times(colour, a) + times(under, 255 - a);
}

// BlendCoverage over eight pixels, each with its own coverage (0 and 255 included, which leave the
// pixel and write the colour).
inline void BlendEight(QRgb* out, const uchar* a, QRgb colour) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(0x80);
    const __m128i c = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
    // x * by / 255 in each 16-bit lane, rounded as BlendCoverage rounds.
    const auto times = [&](__m128i x, __m128i by) {
        __m128i t = _mm_mullo_epi16(x, by);
        t = _mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half);
        return _mm_srli_epi16(t, 8);
    };
    for (int k = 0; k < 8; k += 4) {
        uint32_t four;
        std::memcpy(&four, a + k, 4);
        __m128i cover = _mm_cvtsi32_si128(static_cast<int>(four));
        cover = _mm_unpacklo_epi8(cover, cover);
        cover = _mm_unpacklo_epi16(cover, cover);  // each coverage in its pixel's four bytes
        const __m128i lowCover = _mm_unpacklo_epi8(cover, zero), highCover = _mm_unpackhi_epi8(cover, zero);
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + k));
        const __m128i low = _mm_add_epi16(
            times(c, lowCover), times(_mm_unpacklo_epi8(under, zero), _mm_sub_epi16(full, lowCover)));
        const __m128i high = _mm_add_epi16(
            times(c, highCover), times(_mm_unpackhi_epi8(under, zero), _mm_sub_epi16(full, highCover)));
        // Each channel's two products add up to 255 at most: nothing saturates.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), _mm_packus_epi16(low, high));
    }
#else
    for (int k = 0; k < 8; ++k)
        if (a[k] != 0) out[k] = a[k] == 255 ? colour : BlendCoverage(colour, out[k], a[k]);
#endif
}

// Blends a row of coverage over a row of pixels.
inline void BlendRow(QRgb* out, const uchar* a, int width, QRgb colour) {
    int x = 0;
    // Eight pixels at a time where they are all uncovered or all covered: most of a large glyph's
    // box is one or the other.
    for (; x + 8 <= width; x += 8) {
        uint64_t eight;
        std::memcpy(&eight, a + x, 8);
        if (eight == 0) continue;
        if (eight == ~uint64_t{0}) {
            std::fill(out + x, out + x + 8, colour);
            continue;
        }
        BlendEight(out + x, a + x, colour);
    }
    for (; x < width; ++x)
        if (a[x] != 0) out[x] = a[x] == 255 ? colour : BlendCoverage(colour, out[x], a[x]);
}

// The device pixels of a box relative to a glyph's pixel `at` that lie within `area`.
QRect PlacedWithin(const QRect& box, const GlyphPlace& at, const QRect& area) {
    if (box.isEmpty() || area.isEmpty()) return {};
    const int64_t left = std::max<int64_t>(at.x + box.left(), area.left()),
                  top = std::max<int64_t>(at.y + box.top(), area.top()),
                  right = std::min<int64_t>(at.x + box.right(), area.right()),
                  bottom = std::min<int64_t>(at.y + box.bottom(), area.bottom());
    if (left > right || top > bottom) return {};
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                 QPoint(static_cast<int>(right), static_cast<int>(bottom)));
}

// The coverage of a glyph's mask at device pixel (x, y), the glyph standing in pixel `at`.
inline const uchar* CoverageAt(const GlyphMasks::Mask& m, const GlyphPlace& at, int x, int y) {
    return m.coverage.data() + static_cast<size_t>(y - (at.y + m.box.top())) * m.box.width() +
           static_cast<size_t>(x - (at.x + m.box.left()));
}

// Blends a glyph's kept coverage at its device pixel `at` within the drawable parts of the raster.
void BlendMask(CanvasData& d, const GlyphMasks::Mask& m, const GlyphPlace& at, QRgb colour) {
    const QRect placed = PlacedWithin(m.box, at, d.Image().rect());
    if (placed.isEmpty()) return;
    const Rows rows(d);
    ForEachDrawable(d, placed, [&](const QRect& part) {
        for (int y = part.top(); y <= part.bottom(); ++y)
            BlendRow(reinterpret_cast<QRgb*>(rows.bits + rows.stride * y) + part.left(),
                     CoverageAt(m, at, part.left(), y), part.width(), colour);
    });
}

// Blends the glyphs a text group held, in the order they were written. Where they cover the area
// many times over, a first pass from the last glyph back finds for each pixel the last glyph that
// covers it fully: every glyph before that one is left out there, since that glyph writes its own
// colour over whatever they blended. The pixels come out as blending every glyph would give them.
// The area is cut into tiles that keep the first glyph to blend anywhere in them, so that a glyph
// falling on covered tiles only is passed over without finding its coverage.
void BlendHeldGlyphs(CanvasData& d) {
    std::vector<CanvasData::HeldRun> runs;
    runs.swap(d.held);
    const QRect area = DrawableBox(d);
    if (area.isEmpty()) return;
    struct Held {
        uint32_t run = 0;
        quint32 glyph = 0;
        GlyphPlace at;
        QRect reach;  // within the area
    };
    std::vector<Held> glyphs;
    std::vector<QRawFont> fonts(runs.size());
    int64_t reached = 0;
    for (size_t r = 0; r < runs.size(); ++r) {
        fonts[r] = runs[r].run.rawFont();
        ForEachGlyph(runs[r].run, runs[r].x, runs[r].y, d.ratio,
                     [&](const QRawFont& font, quint32 glyph, const GlyphPlace& at) {
                         const QRect reach = PlacedWithin(Masks().ReachOf(font, glyph, d.ratio), at, area);
                         if (reach.isEmpty()) return;
                         reached += int64_t{reach.width()} * reach.height();
                         glyphs.push_back(Held{static_cast<uint32_t>(r), glyph, at, reach});
                     });
    }
    const auto maskOf = [&](const Held& g) -> const GlyphMasks::Mask& {
        return Masks().Get(fonts[g.run], g.glyph, g.at.fx, g.at.fy, d.ratio);
    };
    // Glyphs that reach the area less than twice over gain nothing from the first pass.
    if (reached <= 2 * int64_t{area.width()} * area.height()) {
        for (const Held& g : glyphs) BlendMask(d, maskOf(g), g.at, runs[g.run].colour);
        return;
    }

    constexpr int kTile = 32;
    const int columns = (area.width() + kTile - 1) / kTile, tileRows = (area.height() + kTile - 1) / kTile;
    const auto tileBox = [&](int tx, int ty) {
        return QRect(area.left() + tx * kTile, area.top() + ty * kTile, kTile, kTile) & area;
    };
    // Calls f(tile, column, row) for the tiles the box meets while it answers true; whether it did
    // for all.
    const auto forTiles = [&](const QRect& box, auto&& f) {
        const int tx0 = (box.left() - area.left()) / kTile, tx1 = (box.right() - area.left()) / kTile;
        const int ty0 = (box.top() - area.top()) / kTile, ty1 = (box.bottom() - area.top()) / kTile;
        for (int ty = ty0; ty <= ty1; ++ty)
            for (int tx = tx0; tx <= tx1; ++tx)
                if (!f(static_cast<size_t>(ty) * static_cast<size_t>(columns) + static_cast<size_t>(tx), tx,
                       ty))
                    return false;
        return true;
    };
    const size_t width = static_cast<size_t>(area.width());
    // For each pixel the last glyph that covers it fully, -1 for none; for each tile, how many of
    // its pixels none covers yet.
    thread_local std::vector<int32_t> last;
    last.assign(width * static_cast<size_t>(area.height()), -1);
    std::vector<int32_t> open(static_cast<size_t>(columns) * static_cast<size_t>(tileRows));
    for (int ty = 0; ty < tileRows; ++ty)
        for (int tx = 0; tx < columns; ++tx) {
            const QRect t = tileBox(tx, ty);
            open[static_cast<size_t>(ty) * static_cast<size_t>(columns) + static_cast<size_t>(tx)] =
                t.width() * t.height();
        }
    const auto lastAt = [&](int x, int y) {
        return last.data() + static_cast<size_t>(y - area.top()) * width +
               static_cast<size_t>(x - area.left());
    };
    // Whether every pixel of a box meets `covered`, looked at in the tiles `decided` leaves open:
    // a glyph passed over this way is not filled, and its reach is seldom more than a few tiles.
    const auto allPixels = [&](const QRect& box, auto&& decided, auto&& covered) {
        return forTiles(box, [&](size_t t, int tx, int ty) {
            if (const std::optional<bool> answer = decided(t)) return *answer;
            const QRect part = tileBox(tx, ty) & box;
            for (int y = part.top(); y <= part.bottom(); ++y) {
                const int32_t* l = lastAt(part.left(), y);
                for (int x = 0; x < part.width(); ++x)
                    if (!covered(l[x])) return false;
            }
            return true;
        });
    };
    for (size_t i = glyphs.size(); i-- > 0;) {
        const Held& g = glyphs[i];
        if (allPixels(
                g.reach, [&](size_t t) { return open[t] == 0 ? std::optional<bool>(true) : std::nullopt; },
                [](int32_t l) { return l >= 0; }))
            continue;
        const GlyphMasks::Mask& m = maskOf(g);
        const QRect placed = PlacedWithin(m.box, g.at, area);
        if (placed.isEmpty()) continue;
        forTiles(placed, [&](size_t t, int tx, int ty) {
            if (open[t] == 0) return true;
            const QRect part = tileBox(tx, ty) & placed;
            for (int y = part.top(); y <= part.bottom(); ++y) {
                const uchar* a = CoverageAt(m, g.at, part.left(), y);
                int32_t* l = lastAt(part.left(), y);
                for (int x = 0; x < part.width(); ++x)
                    if (a[x] == 255 && l[x] < 0) {
                        l[x] = static_cast<int32_t>(i);
                        --open[t];
                    }
            }
            return true;
        });
    }
    // For each tile, the first glyph that blends anywhere in it and the first from which every
    // glyph blends all over it.
    std::vector<int32_t> first(open.size()), whole(open.size());
    for (int ty = 0; ty < tileRows; ++ty)
        for (int tx = 0; tx < columns; ++tx) {
            const QRect t = tileBox(tx, ty);
            int32_t lo = INT32_MAX, hi = -1;
            for (int y = t.top(); y <= t.bottom(); ++y) {
                const int32_t* l = lastAt(t.left(), y);
                for (int x = 0; x < t.width(); ++x) {
                    lo = std::min(lo, l[x]);
                    hi = std::max(hi, l[x]);
                }
            }
            const size_t at =
                static_cast<size_t>(ty) * static_cast<size_t>(columns) + static_cast<size_t>(tx);
            first[at] = lo;
            whole[at] = hi;
        }
    const Rows rows(d);
    uchar kept[kTile];
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Held& g = glyphs[i];
        const int32_t me = static_cast<int32_t>(i);
        const auto decided = [&](size_t t) {
            if (first[t] > me) return std::optional<bool>(true);
            if (whole[t] <= me) return std::optional<bool>(false);
            return std::optional<bool>();
        };
        if (allPixels(g.reach, decided, [me](int32_t l) { return l > me; })) continue;
        const GlyphMasks::Mask& m = maskOf(g);
        const QRgb colour = runs[g.run].colour;
        const QRect placed = PlacedWithin(m.box, g.at, area);
        if (placed.isEmpty()) continue;
        ForEachDrawable(d, placed, [&](const QRect& part) {
            forTiles(part, [&](size_t t, int tx, int ty) {
                if (first[t] > me) return true;
                const QRect piece = tileBox(tx, ty) & part;
                for (int y = piece.top(); y <= piece.bottom(); ++y) {
                    QRgb* out = reinterpret_cast<QRgb*>(rows.bits + rows.stride * y) + piece.left();
                    const uchar* a = CoverageAt(m, g.at, piece.left(), y);
                    if (whole[t] <= me) {
                        BlendRow(out, a, piece.width(), colour);
                        continue;
                    }
                    const int32_t* l = lastAt(piece.left(), y);
                    for (int x = 0; x < piece.width(); ++x) kept[x] = l[x] <= me ? a[x] : 0;
                    BlendRow(out, kept, piece.width(), colour);
                }
                return true;
            });
        });
    }
}

// Draws glyph runs with their origin at (x, baseline) canvas pixels in the text colour: large
// glyphs from their kept coverage (held within a text group), the others by the painter.
void DrawRuns(CanvasData& d, double x, double baseline, const QList<QGlyphRun>& runs) {
    QPainter* painter = nullptr;
    for (const QGlyphRun& run : runs) {
        if (GlyphMasks::Large(run.rawFont(), d.ratio)) {
            const QRgb colour = ToQRgb(d.textColour) | 0xFF000000;
            if (d.textGroups > 0) {
                d.Raster();  // a canvas that shows another reads that one's pixels, not what it holds
                d.held.push_back(CanvasData::HeldRun{run, x, baseline, colour});
                continue;
            }
            ForEachMask(run, x, baseline, d.ratio, [&](const GlyphMasks::Mask& m, const GlyphPlace& at) {
                BlendMask(d, m, at, colour);
            });
            continue;
        }
        if (!painter) {
            painter = &d.Painter();
            painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter->setPen(ToQColor(d.textColour));
        }
        painter->drawGlyphRun(QPointF(x, baseline), run);
    }
}

// Draws a long line's pieces that can fall on the drawable box, each shaped on its own.
void WritePieces(CanvasData& d, int x, int y, const TextCache::Shaped& shaped, const QRect& drawable) {
    const int reach = shaped.ascent * 2 + 16;  // a glyph's overhang past its advance, at most
    int64_t left = x;
    size_t from = 0;
    for (size_t i = 0; i < shaped.pieceEnds.size(); ++i) {
        const size_t to = static_cast<size_t>(shaped.pieceEnds[i]);
        const int64_t right = left + shaped.pieceWidths[i];
        if (right + reach >= drawable.left() && left - reach <= drawable.right()) {
            const QString piece =
                QString::fromUtf8(shaped.text.data() + from, static_cast<qsizetype>(to - from));
            DrawRuns(d, static_cast<double>(left), y + shaped.ascent, TextCache::ShapedRuns(d.Font(), piece));
        }
        if (left - reach > drawable.right()) break;
        left = right;
        from = to;
    }
}

// Writes a shaped line with its top left at (x, y), or copies what the same line wrote last time
// onto the same pixels.
void WriteShapedLine(CanvasData& d, int x, int y, const TextCache::Shaped& shaped) {
    const QRect box = Texts().Ink(shaped).translated(x, y) & DrawableBox(d);
    if (box.isEmpty()) return;  // nothing of it falls on the canvas
    if (!shaped.pieceEnds.empty()) {
        WritePieces(d, x, y, shaped, box);
        return;
    }
    // Blending the kept coverage of large glyphs costs about what copying their box would, and
    // their boxes would take the stamps' room from the small texts that gain from it.
    for (const QGlyphRun& run : shaped.runs)
        if (GlyphMasks::Large(run.rawFont(), d.ratio)) {
            DrawRuns(d, x, y + shaped.ascent, shaped.runs);
            return;
        }
    // Within a clip, what the same line wrote last time is copied where the pixels under it are
    // those it was written over (each pixel of a line's box depends on nothing but the pixel under
    // it); else the glyphs are drawn as they are. What a part of a redraw writes is not kept.
    if (d.clipped) {
        const auto it =
            d.stamps.find(CanvasData::StampKey{shaped.hash, d.textColour, x, y, d.antialias ? 1 : 0});
        if (it != d.stamps.end() && it->second.box.contains(box)) {
            const CanvasData::TextStamp& stamp = it->second;
            thread_local std::vector<QRect> parts;
            DrawableParts(d, box, parts);
            bool holds = true;
            for (size_t i = 0; i < parts.size() && holds; ++i)
                holds = BoxHolds(d.Image(), parts[i], stamp.box, stamp.before);
            if (holds) {
                for (const QRect& part : parts) PasteBox(d.Image(), part, stamp.box, stamp.after);
                it->second.frame = d.frame;
                return;
            }
        }
        DrawRuns(d, x, y + shaped.ascent, shaped.runs);
        return;
    }
    const CanvasData::StampKey key{shaped.hash, d.textColour, x, y, d.antialias ? 1 : 0};
    const size_t area = static_cast<size_t>(box.width()) * static_cast<size_t>(box.height());
    auto it = d.stamps.find(key);
    if (it != d.stamps.end() && it->second.box == box && BoxHolds(d.Image(), box, box, it->second.before)) {
        it->second.frame = d.frame;
        PasteBox(d.Image(), box, box, it->second.after);
        return;
    }
    // Past the stamps' room the line is drawn without keeping it: the stamps of this redraw stay for
    // the next one (dropping them all when full would copy every line twice in a redraw of more
    // lines than the room holds, and keep none of them for the next).
    const size_t before = it == d.stamps.end() ? 0 : 2 * it->second.before.size();
    if ((it == d.stamps.end() && d.stamps.size() >= kMostStamps) ||
        d.stampPixels - before + 2 * area > kMostStampPixels) {
        if (it != d.stamps.end()) {
            d.stampPixels -= before;
            d.stamps.erase(it);
        }
        DrawRuns(d, x, y + shaped.ascent, shaped.runs);
        return;
    }
    if (it == d.stamps.end()) it = d.stamps.emplace(key, CanvasData::TextStamp()).first;
    CanvasData::TextStamp& stamp = it->second;
    stamp.frame = d.frame;
    d.stampPixels += 2 * area - 2 * stamp.before.size();
    stamp.box = box;
    CopyBox(d.Image(), box, stamp.before);
    DrawRuns(d, x, y + shaped.ascent, shaped.runs);
    CopyBox(d.Image(), box, stamp.after);
}

}  // namespace

void Canvas::Text(int x, int y, const std::string& text) {
    if (d_->recorder) Record("Text(" + Join({x, y}) + "," + text + ")");
    if (text.empty()) return;
    if (CachedForm(d_->font, text) && d_->ratio == 1 && !PainterOnly()) {
        WriteShapedLine(*d_, x, y, Texts().Line(d_->font, d_->Font(), text));
        d_->Changed();
        return;
    }
    QPainter& p = d_->Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setFont(d_->Font());
    p.setPen(ToQColor(d_->textColour));
    QFontMetrics fm(d_->Font());
    const QStringList lines = LinesOf(text);
    p.save();
    p.translate(x, y);
    if (d_->font.angle != 0) p.rotate(-d_->font.angle / 10.0);
    int top = 0;
    for (const QString& line : lines) {
        p.drawText(0, top + fm.ascent(), line);
        top += fm.height();
    }
    p.restore();
    d_->Changed();
}

void Canvas::BeginTextGroup() {
    ++d_->textGroups;
}

void Canvas::EndTextGroup() {
    if (d_->textGroups > 0 && --d_->textGroups == 0 && !d_->held.empty()) d_->BlendHeld();
}

void CanvasData::BlendHeld() const {
    // The held glyphs belong to the raster, whose pixels are mutable through a const canvas too.
    BlendHeldGlyphs(const_cast<CanvasData&>(*this));
}

int Canvas::TextWidth(const std::string& text) const {
    if (CachedForm(d_->font, text)) return text.empty() ? 0 : Texts().Line(d_->font, d_->Font(), text).width;
    QFontMetrics fm(d_->Font());
    int w = 0;
    for (const QString& line : LinesOf(text)) w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

int Canvas::TextHeight(const std::string& text) const {
    QFontMetrics fm(d_->Font());
    return fm.height() * static_cast<int>(LinesOf(text).size());
}

void Canvas::CopyFrom(const Canvas& src, int x, int y, int mode) {
    if (d_->recorder) Record("CopyFrom(" + Join({x, y, mode}) + ")");
    if (&src == this) return;
    if (mode == CopySource && x == 0 && y == 0 && src.Width() == Width() && src.Height() == Height() &&
        !d_->clipped && src.d_->ratio == d_->ratio) {
        const QImage& from = src.d_->Shown();
        QImage& to = d_->Image();
        if (to.constBits() != from.constBits())  // a canvas that shows this one holds the same pixels
            std::memcpy(to.bits(), from.constBits(), static_cast<size_t>(from.sizeInBytes()));
        d_->Changed();
        return;
    }
    QPainter& p = d_->Painter();
    p.setCompositionMode(mode == CopySource ? QPainter::CompositionMode_Source : CompositionFor(mode));
    p.drawImage(x, y, src.d_->Shown());
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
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
        // The picture's own pixels at the canvas's size; drawn on a canvas of the same ratio, the
        // raster itself.
        d->image = CanvasImage(*this).copy();
        d->sharper.push_back(shown.copy());
    }
    p.data_ = d;
    return p;
}

void Canvas::SetRecorder(std::vector<std::string>* log) {
    d_->recorder = log;
}

void Canvas::Record(const std::string& op) const {
    if (d_->recorder) d_->recorder->push_back(op);
}

}  // namespace platform
