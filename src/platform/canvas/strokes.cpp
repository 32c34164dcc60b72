// The canvas's stroke writers: solid lines of horizontal and vertical runs (the lab's wires, the
// grid's lines) written straight into the raster as the painter's stroker covers them, which costs
// tens of thousands of instructions per wire. Each is found exact for a pen width by stroking probes
// on a scratch raster with the painter, once, and writes only where it is: at a pixel ratio of 1,
// without antialiasing, away from the raster's edges.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>

#include "platform/canvas/parts.h"

namespace platform {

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
}  // namespace

bool WroteWidePolyline(CanvasData& d, const std::vector<CanvasPoint>& points) {
    if (!d.Writes() || d.penType != PenSolid || d.penWidth < 2 || d.antialias || d.ratio != 1 ||
        points.size() < 2)
        return false;
    const int margin = d.penWidth + 2;
    const int w = d.Raster().width(), h = d.Raster().height();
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
    if (!d.Writes() || d.penType != PenSolid || d.antialias || d.ratio != 1) return false;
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
    QImage& image = d.Raster();
    if (left < 0 || top < 0 || right >= image.width() || bottom >= image.height()) return false;
    const QRgb colour = ToQRgb(d.penColour) | 0xFF000000;
    const QRect box(QPoint(static_cast<int>(left), static_cast<int>(top)),
                    QPoint(static_cast<int>(right), static_cast<int>(bottom)));
    thread_local std::vector<QRect> parts;
    DrawableParts(d, box, parts);
    FillParts(Rows(d), parts, box, colour);
    return true;
}

// A one-pixel solid polyline of horizontal and vertical runs inside the canvas, as the lab's wires
// mostly are, written straight into the raster: the painter's line stroker costs far more per
// wire. Where each run turns a right angle into the next and is at least two pixels long (a point
// repeated between runs aside), the stroker covers every point of every run from end to end in the
// opaque pen colour, and so does this; other shapes, a point repeated at either end, and lines
// near the edges, where the stroker cuts them, are left to the painter.
bool WroteSquarePolyline(CanvasData& d, const std::vector<CanvasPoint>& points) {
    const size_t n = points.size();
    if (!d.Writes() || d.penType != PenSolid || d.penWidth > 1 || d.antialias || d.ratio != 1 || n < 2)
        return false;
    auto same = [](const CanvasPoint& a, const CanvasPoint& b) { return a.x == b.x && a.y == b.y; };
    if (same(points[0], points[1]) || same(points[n - 2], points[n - 1])) return false;
    constexpr int kMargin = 2;
    const int w = d.Raster().width(), h = d.Raster().height();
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

}  // namespace platform
