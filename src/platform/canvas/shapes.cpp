// The canvas's shapes: what the painter draws with the canvas's pen and brush, and where the
// canvas's stroke writers (strokes.cpp) stand in for it.
#include <algorithm>

#include "platform/canvas/parts.h"

namespace platform {

namespace {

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

void ApplyPenAndBrush(const CanvasData& d, QPainter& p, bool fill) {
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
}

namespace {

// Applies the canvas's pen and brush to its painter for a shape.
QPainter& ShapePainter(CanvasData& d, bool fill) {
    QPainter& p = d.Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    ApplyPenAndBrush(d, p, fill);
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

// How far a shape's pixels may reach beyond its points: the pen's half width, its round caps and
// joins and an antialiased edge, with room to spare.
int64_t ReachOf(const CanvasData& d) {
    return int64_t{std::max(d.penWidth, 1)} + 2;
}

// The canvas pixels a drawing may change, grown by the pen's reach: the canvas, or the clip's box
// within it.
struct Reachable {
    int64_t left, top, right, bottom;  // inclusive
    explicit Reachable(const CanvasData& d) {
        const QSize size = d.Size();
        QRect box(0, 0, size.width(), size.height());
        if (d.clipped) box &= d.clip;
        const int64_t reach = ReachOf(d);
        left = int64_t{box.left()} - reach;
        top = int64_t{box.top()} - reach;
        right = int64_t{box.right()} + reach;
        bottom = int64_t{box.bottom()} + reach;
        if (box.isEmpty()) right = left - 1;  // nothing meets it
    }
    // Whether a shape within the box (corners included) lies wholly outside: drawing it changes no
    // pixel.
    bool Misses(int64_t l, int64_t t, int64_t r, int64_t b) const {
        return right < left || r < left || l > right || b < top || t > bottom;
    }
    bool Misses(const CanvasPoint& a, const CanvasPoint& b) const {
        return Misses(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    }
    bool Misses(const CanvasPoint& p) const { return Misses(p.x, p.y, p.x, p.y); }
};

// True when a shape within the box lies wholly outside the canvas, or the clip: a part of a redraw
// need not stroke it, nor a drawing that lies off the canvas.
bool MissesCanvas(const CanvasData& d, int64_t left, int64_t top, int64_t right, int64_t bottom) {
    return !PainterOnly() && Reachable(d).Misses(left, top, right, bottom);
}

// The same for a line through points, segment by segment (a long wire that passes the clip by
// keeps clear of it), or for a filled shape with those corners, which may cover the clip whole.
bool PointsMissCanvas(const CanvasData& d, const CanvasPoint* points, size_t count, bool filled) {
    if (count == 0 || PainterOnly()) return false;
    const Reachable reachable(d);
    if (filled) {
        const auto [left, top, right, bottom] = BoundsOf(std::vector<CanvasPoint>(points, points + count));
        return reachable.Misses(left, top, right, bottom);
    }
    for (size_t i = 0; i < count; ++i)
        if (!reachable.Misses(points[i], points[std::min(i + 1, count - 1)])) return false;
    return true;
}

// What a drawing that changes no pixel still does: the canvas is its own (not another's shown)
// and counts as changed, as after any drawing.
void Untouched(CanvasData& d) {
    d.Raster();
    d.Changed();
}

// Segments of a polyline stroked at a time. The painter's stroker and filler take time growing faster than
// the points when a stroke's outline crosses itself thousands of times: a pen drawing of 100,000 points at
// width 10 took 1.4 to 2.6 s whole and takes a fifth of that in pieces. A thin pen (width 0 or 1) is such a
// stroke too on a finer raster, where it covers a canvas pixel's width of device pixels; at a ratio of 1 the
// painter draws it as a one-pixel line, in time growing with its length alone, and whole. A thin pen's pieces
// are shorter, since the filler's time for a piece grows with the rows it spans times its segments: a stroke
// of 100,000 points back and forth across the lab's view took 8.3 billion instructions at a ratio of 1.5 in
// pieces of sixteen, 5.4 billion in pieces of four, and a walk of short steps 7% more in pieces of four. A
// wide pen keeps pieces of sixteen: across the view it gains less from shorter ones (a tenth at widths 3 to
// 10), and every meeting may differ from the whole stroke by a few pixels. A solid, not antialiased pen
// writes the union of the pieces' strokes, which is the whole stroke's (round joins are the pieces' round
// caps) but for a few pixels on the round edges where two pieces meet, since the stroker flattens a cap and a
// join apart: the one drawing of the canvas that is not the painter's own pixels (SetPainterOnly strokes such
// a line whole). A pen of dashes or dots is stroked whole (no editor draws a polyline with one).
constexpr size_t kPieceSegments = 16, kThinPieceSegments = 4;

void StrokePoints(QPainter& p, const CanvasPoint* points, size_t count) {
    QPolygon poly;
    poly.reserve(static_cast<qsizetype>(count));
    for (size_t i = 0; i < count; ++i) poly << QPoint(points[i].x, points[i].y);
    if (count == 1)
        p.drawPoint(poly[0]);
    else
        p.drawPolyline(poly);
}

// Strokes the points as one line, the points from the `first` of a whole line on: by a stroke
// writer, else by the painter, in pieces where that costs far less.
void StrokePolyline(CanvasData& d, const std::vector<CanvasPoint>& points, size_t first) {
    if (WroteSquarePolyline(d, points) || WroteWidePolyline(d, points)) return;
    QPainter& p = ShapePainter(d, false);
    ThinPenOffset offset(d, p);
    const bool inPieces =
        !PainterOnly() && d.penType == PenSolid && (d.penWidth > 1 || d.ratio != 1) && !d.antialias;
    if (!inPieces) {
        StrokePoints(p, points.data(), points.size());
        return;
    }
    // Each piece ends on the point the next begins at, every so many points of the whole line, so
    // that a part of a redraw (whose parts of the line are cut where it leaves the clip) meets its
    // pieces where the whole redraw does; a piece that misses the clip is passed over.
    const size_t n = points.size(), segments = d.penWidth > 1 ? kPieceSegments : kThinPieceSegments;
    for (size_t from = 0; from + 1 < n;) {
        const size_t to = std::min(n - 1, from + segments - (first + from) % segments);
        if (!PointsMissCanvas(d, points.data() + from, to - from + 1, false))
            StrokePoints(p, points.data() + from, to - from + 1);
        from = to;
    }
}

// Whether a polyline may be stroked as parts that meet at points lying so far outside the canvas
// (or the clip) that nothing drawn around them shows: a solid pen without antialiasing, whose parts
// then give exactly the pixels the whole line gives, since everything they draw apart (their round
// caps there, where the whole line has a round join) lies outside. The painter's cost grows with
// the rows and the outline a stroke has within the canvas, not with what lies outside: a line that
// leaves the canvas and comes back many times (a pen drawn across the view and back) costs far less
// in parts, and parts wholly outside are not stroked at all.
bool DrawnInParts(const CanvasData& d) {
    return !PainterOnly() && d.penType == PenSolid && !d.antialias;
}

}  // namespace

void Canvas::Line(int x1, int y1, int x2, int y2) {
    if (d_->recorder) Record("Line(" + Join({x1, y1, x2, y2}) + ")");
    if (d_->penType == PenNull) return;
    if (MissesCanvas(*d_, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)))
        return Untouched(*d_);
    if (WroteStraightLine(*d_, x1, y1, x2, y2)) {
        d_->Changed();
        return;
    }
    const auto paint = [&](QPainter& p) {
        ThinPenOffset offset(*d_, p);
        if (x1 == x2 && y1 == y2)
            p.drawPoint(x1, y1);
        else
            p.drawLine(x1, y1, x2, y2);
    };
    if (!WroteStampedShape(*d_, {ShapeStamp::Line, x1, y1, x2, y2, false}, paint))
        paint(ShapePainter(*d_, false));
    d_->Changed();
}

void Canvas::Polyline(const std::vector<CanvasPoint>& points) {
    if (d_->recorder) Record("Polyline(" + PointsText(points) + ")");
    if (points.empty() || d_->penType == PenNull) return;
    if (PointsMissCanvas(*d_, points.data(), points.size(), false)) return Untouched(*d_);
    const size_t n = points.size();
    const Reachable reachable(*d_);
    size_t from = 0;
    std::vector<CanvasPoint> part;
    const auto strokePart = [&](size_t to) {
        if (PointsMissCanvas(*d_, points.data() + from, to - from + 1, false)) return;
        part.assign(points.begin() + static_cast<std::ptrdiff_t>(from),
                    points.begin() + static_cast<std::ptrdiff_t>(to) + 1);
        StrokePolyline(*d_, part, from);
    };
    if (DrawnInParts(*d_))
        for (size_t i = 1; i + 1 < n; ++i)
            if (reachable.Misses(points[i])) {
                strokePart(i);
                from = i;
            }
    if (from == 0)
        StrokePolyline(*d_, points, 0);
    else
        strokePart(n - 1);
    d_->Changed();
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (d_->recorder) Record("Ellipse(" + Join({x1, y1, x2, y2}) + ")");
    QRect r = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    // The box's right and bottom edges lie outside the shape, as the program's drawings expect.
    r.adjust(0, 0, -1, -1);
    if (r.width() < 1 || r.height() < 1) return;
    if (MissesCanvas(*d_, r.left(), r.top(), r.right() + 1, r.bottom() + 1)) return Untouched(*d_);
    // `p` has the canvas's pen; the brush is set here.
    const auto paint = [&](QPainter& p) {
        ApplyPenAndBrush(*d_, p, true);
        p.drawEllipse(r);
    };
    if (!WroteStampedShape(*d_,
                           {ShapeStamp::Ellipse, r.left(), r.top(), r.right() + 1, r.bottom() + 1,
                            d_->brushStyle == BrushSolid},
                           paint))
        paint(ShapePainter(*d_, false));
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
    if (MissesCanvas(*d_, r.left(), r.top(), r.right() + 1, r.bottom() + 1)) return Untouched(*d_);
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
    const bool filled = d_->brushStyle == BrushSolid;
    // `p` has the canvas's pen.
    const auto paint = [&](QPainter& p) {
        if (filled) p.fillRect(QRect(l, t, r - l, b - t), ToQColor(d_->brushColour));
        if (d_->penType == PenNull) return;
        if (d_->penWidth <= 1) {
            ThinPenOffset offset(*d_, p);
            p.drawRect(QRect(l, t, r - l - 1, b - t - 1));
        } else {
            // A wide pen straddles the outline, as a wide line does.
            p.drawRect(QRectF(l + 0.5, t + 0.5, r - l - 1, b - t - 1));
        }
    };
    if (!WroteStampedShape(*d_, {ShapeStamp::Rectangle, l, t, r, b, filled}, paint))
        paint(ShapePainter(*d_, false));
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

void Canvas::Polygon(const std::vector<CanvasPoint>& points) {
    if (d_->recorder) Record("Polygon(" + PointsText(points) + ")");
    if (points.size() < 2) return;
    if (PointsMissCanvas(*d_, points.data(), points.size(), true)) return Untouched(*d_);
    QPolygon poly;
    poly.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& pt : points) poly << QPoint(pt.x, pt.y);
    ShapePainter(*d_, true).drawPolygon(poly, Qt::OddEvenFill);
    d_->Changed();
}

}  // namespace platform
