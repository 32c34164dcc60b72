/*
 * Draws polylines, draft lines and arrows on a canvas, smooths hand-made paths, masks circuit
 * prompts and tests whether something lies off the canvas. Coordinates are summed in 64 bits, then
 * passed straight on when they lie within kFarCoordinate or cut at that square in doubles, so a
 * far-reaching line keeps its slope. The polyline functions meet in DrawWidePolyline, while arrows
 * go through WideLine and WidePolygon. The pen and brush set here stay on the canvas after the
 * call. Lists are indexed from 1 and std::vector from 0, which matters where the two meet.
 */
#include "labview/primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace {

// Halves away from zero, as the drawing rules mean them: a value like 15·sin 30° that lands a
// hair below .5 in binary still counts as the half it is. Arguments stay well inside ±2^62.
int64_t RoundHalfAway(double v) {
    return std::llround(v + std::copysign(1e-9, v));
}

// A curve through points near the integer limits overshoots them; its points stay at the limit.
int32_t Saturated(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// The bound itself counts as inside, so a point cut exactly to it needs no second cut.
bool Within(const WidePoint& p) {
    return p.x >= -kFarCoordinate && p.x <= kFarCoordinate && p.y >= -kFarCoordinate && p.y <= kFarCoordinate;
}

// Called once Within has passed, so the clamp changes nothing and just the type narrows.
platform::CanvasPoint Narrow(const WidePoint& p) {
    return {CanvasCoordinate(p.x), CanvasCoordinate(p.y)};
}

struct Real {
    double x, y;
};

// Cuts the segment to the square ±kFarCoordinate (Liang-Barsky); false when none of it is inside.
bool ClipSegment(Real& a, Real& b) {
    const double lim = kFarCoordinate;
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    // A negative p means the segment runs inward across that side and raises t0; a positive one
    // means it runs outward and lowers t1. From x = -2·lim to 2·lim at y = 0, t0 becomes 1/4 and
    // t1 3/4, leaving -lim to lim.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x + lim, lim - a.x, a.y + lim, lim - a.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: dividing would fail, and the segment is either wholly beyond the
        // side or not limited by it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // Both ends are measured from the old start, which the next line overwrites.
    const Real from = a;
    a = {from.x + t0 * dx, from.y + t0 * dy};
    b = {from.x + t1 * dx, from.y + t1 * dy};
    return true;
}

platform::CanvasPoint Rounded(const Real& p) {
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

// A polyline cut at the bound: the runs inside it, each drawn as one polyline.
void ClippedPolyline(platform::Canvas& canvas, const std::vector<WidePoint>& points) {
    std::vector<platform::CanvasPoint> run;
    // A run of fewer than two points has no line to draw and is dropped.
    auto flush = [&] {
        if (run.size() >= 2) canvas.Polyline(run);
        run.clear();
    };
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Real a{static_cast<double>(points[i].x), static_cast<double>(points[i].y)};
        Real b{static_cast<double>(points[i + 1].x), static_cast<double>(points[i + 1].y)};
        if (!ClipSegment(a, b)) {
            flush();
            continue;
        }
        const platform::CanvasPoint from = Rounded(a), to = Rounded(b);
        // A start that differs from the run's last point means the line came in elsewhere; going
        // on with the old run would draw a false join.
        if (run.empty() || run.back().x != from.x || run.back().y != from.y) {
            flush();
            run.push_back(from);
        }
        run.push_back(to);
        // The line left the square here, so the run ends at the edge even if the next segment
        // comes back at the same rounded point.
        if (!Within(points[i + 1])) flush();
    }
    flush();
}

void WideLine(platform::Canvas& canvas, WidePoint a, WidePoint b) {
    // With both ends inside, the integers go through unchanged and no rounding can shift them.
    if (Within(a) && Within(b)) {
        canvas.Line(static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
                    static_cast<int>(b.y));
        return;
    }
    Real p{static_cast<double>(a.x), static_cast<double>(a.y)},
        q{static_cast<double>(b.x), static_cast<double>(b.y)};
    if (!ClipSegment(p, q)) return;
    const platform::CanvasPoint from = Rounded(p), to = Rounded(q);
    canvas.Line(from.x, from.y, to.x, to.y);
}

// A polygon cut at the bound (Sutherland-Hodgman against each side of the square).
void WidePolygon(platform::Canvas& canvas, const std::vector<WidePoint>& corners) {
    bool inside = true;
    for (const WidePoint& p : corners) inside = inside && Within(p);
    if (inside) {
        std::vector<platform::CanvasPoint> pts;
        for (const WidePoint& p : corners) pts.push_back(Narrow(p));
        canvas.Polygon(pts);
        return;
    }
    std::vector<Real> poly;
    for (const WidePoint& p : corners) poly.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    const double lim = kFarCoordinate;
    // Each pass cuts what the pass before left, so the order of the sides does not matter but each
    // needs the finished outline of the last.
    for (int side = 0; side < 4 && !poly.empty(); ++side) {
        // Distance inside the side: positive inside.
        auto inner = [&](const Real& p) {
            switch (side) {
                case 0:
                    return p.x + lim;
                case 1:
                    return lim - p.x;
                case 2:
                    return p.y + lim;
                default:
                    return lim - p.y;
            }
        };
        std::vector<Real> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            const Real& cur = poly[i];
            const Real& next = poly[(i + 1) % poly.size()];
            const double dc = inner(cur), dn = inner(next);
            if (dc >= 0) out.push_back(cur);
            // One end is inside and the other outside, so dc - dn cannot be zero. With dc = 30 and
            // dn = -10, t = 0.75 puts the new corner three quarters of the way to next. It follows
            // cur in the list, which keeps the outline in order.
            if ((dc >= 0) != (dn >= 0)) {
                const double t = dc / (dc - dn);
                out.push_back({cur.x + t * (next.x - cur.x), cur.y + t * (next.y - cur.y)});
            }
        }
        poly = out;
    }
    if (poly.size() < 3) return;
    std::vector<platform::CanvasPoint> pts;
    for (const Real& p : poly) pts.push_back(Rounded(p));
    canvas.Polygon(pts);
}

}  // namespace

int CanvasCoordinate(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, -kFarCoordinate, kFarCoordinate));
}

// The pen is set even when there are too few points to draw, and the result counts the points
// given, not those left after cutting.
int DrawWidePolyline(platform::Canvas& canvas, const std::vector<WidePoint>& points, int penWidth,
                     int32_t penColour) {
    canvas.SetPenWidth(penWidth);
    canvas.SetPenColour(penColour);
    const int n = static_cast<int>(points.size());
    if (n >= 2) {
        bool inside = true;
        for (const WidePoint& p : points) inside = inside && Within(p);
        if (inside) {
            // One polyline with round joins looks like the separate round-capped lines and leaves
            // no notch at the bends of thick wires.
            std::vector<platform::CanvasPoint> pts;
            pts.reserve(points.size());
            for (const WidePoint& p : points) pts.push_back(Narrow(p));
            canvas.Polyline(pts);
        } else {
            ClippedPolyline(canvas, points);
        }
    }
    return n;
}

int DrawPolyline(platform::Canvas& canvas, const List<Point>& points, int penWidth, int32_t penColour, int dx,
                 int dy, int dx2, int dy2) {
    std::vector<WidePoint> shifted;
    shifted.reserve(static_cast<size_t>(points.Count()));
    // Widened before adding, since the sum of two int shifts could overflow.
    const int64_t sx = int64_t{dx} + dx2, sy = int64_t{dy} + dy2;
    for (const Point& p : points) shifted.push_back({p.x + sx, p.y + sy});
    return DrawWidePolyline(canvas, shifted, penWidth, penColour);
}

void DrawDraftLineEnd(platform::Canvas& canvas, const List<Point>& points, int penWidth, int32_t penColour,
                      int dx, int dy) {
    const int n = points.Count();
    if (n < 2) return;
    // The last two points, as the list counts from 1.
    const Point &a = points[n - 1], &b = points[n];
    DrawWidePolyline(canvas, {{a.x + int64_t{dx}, a.y + int64_t{dy}}, {b.x + int64_t{dx}, b.y + int64_t{dy}}},
                     penWidth, penColour);
}

// Makes a separate two-point line of each piece, just as DrawDraftLineEnd does for the newest one,
// so a draft grown piece by piece and one drawn at once come from the same calls. Four points give
// three lines.
void DrawDraftLine(platform::Canvas& canvas, const List<Point>& points, int penWidth, int32_t penColour,
                   int dx, int dy) {
    for (int k = 2; k <= points.Count(); ++k) {
        const Point &a = points[k - 1], &b = points[k];
        DrawWidePolyline(canvas,
                         {{a.x + int64_t{dx}, a.y + int64_t{dy}}, {b.x + int64_t{dx}, b.y + int64_t{dy}}},
                         penWidth, penColour);
    }
}

void DrawArrow(platform::Canvas& canvas, int kind, int32_t colour, int headLength, int shaftWidth, int startX,
               int startY, int dx, int dy) {
    canvas.SetPenColour(colour);
    canvas.SetBrush(platform::BrushSolid, colour);
    if (kind != 0 && kind != 1) return;

    const WidePoint s{startX, startY};
    const WidePoint t{int64_t{startX} + dx, int64_t{startY} + dy};
    // Squared as doubles, because dx * dx in int overflows from 46341 on.
    double len = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    double ux = -1, uy = 0;  // a zero-length arrow points right
    if (len > 0) {
        ux = -static_cast<double>(dx) / len;
        uy = -static_cast<double>(dy) / len;
    }
    const double alpha = (kind == 0 ? 20.0 : 30.0) * 3.14159265358979323846 / 180.0;
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    // Rotations of the back direction by +alpha and -alpha, scaled to the head length.
    const WidePoint c1{t.x + RoundHalfAway(headLength * (ux * ca - uy * sa)),
                       t.y + RoundHalfAway(headLength * (ux * sa + uy * ca))};
    const WidePoint c2{t.x + RoundHalfAway(headLength * (ux * ca + uy * sa)),
                       t.y + RoundHalfAway(headLength * (-ux * sa + uy * ca))};

    if (kind == 1) {
        canvas.SetPenWidth(shaftWidth);
        WideLine(canvas, s, t);
        WideLine(canvas, t, c1);
        WideLine(canvas, t, c2);
        return;
    }

    const WidePoint m{(c1.x + c2.x) / 2, (c1.y + c2.y) / 2};  // truncated toward zero
    auto strictlyBetween = [](int64_t v, int64_t a, int64_t b) {
        return (v > a && v < b) || (v > b && v < a);
    };
    // The shaft stops at the middle of the head's base and is left out when the head is as long as
    // the arrow: with dx = 10 and head length 20 in kind 0, m.x is 10 - 19 = -9, outside 0 to 10.
    // Passing this test also means m differs from s, so sl below is never zero.
    if (strictlyBetween(m.x, s.x, t.x) || strictlyBetween(m.y, s.y, t.y)) {
        if (shaftWidth < 4) {
            canvas.SetPenWidth(shaftWidth);
            WideLine(canvas, s, m);
        } else {
            canvas.SetPenWidth(1);
            double sx = static_cast<double>(m.x - s.x), sy = static_cast<double>(m.y - s.y);
            double sl = std::sqrt(sx * sx + sy * sy);
            // Unit vector across the shaft; the band lies half its width to either side.
            double nx = -sy / sl, ny = sx / sl;
            const double ox = shaftWidth / 2.0 * nx, oy = shaftWidth / 2.0 * ny;
            // Each corner is rounded where it lies, not offset by a rounded half width: a band of
            // odd width then keeps its width (16 ± 2.5 gives rows 14 to 19, not 13 to 19).
            auto corner = [](const WidePoint& p, double ddx, double ddy) {
                return WidePoint{RoundHalfAway(static_cast<double>(p.x) + ddx),
                                 RoundHalfAway(static_cast<double>(p.y) + ddy)};
            };
            WidePolygon(canvas,
                        {corner(s, ox, oy), corner(m, ox, oy), corner(m, -ox, -oy), corner(s, -ox, -oy)});
        }
    }
    // Reset after a line shaft, whose width would otherwise fatten the head's outline.
    canvas.SetPenWidth(1);
    WidePolygon(canvas, {t, c1, c2});
}

// Smooths first and counts afterwards; if the growth exceeds room, the unsmoothed points are
// copied instead and 0 is returned. 50 points that become 80 add 30, too many for a room of 20.
// The result may be negative when smoothing drops points, which gives room back to a caller that
// subtracts it.
int64_t ThinPointListWithin(const List<Point>& points, int64_t room, List<Point>& out) {
    ThinPointList(points, out);
    const int64_t added = int64_t{out.Count()} - points.Count();
    if (added <= room) return added;
    out = points;
    return 0;
}

// The output is cleared before the input is read, so the two must be different lists.
void ThinPointList(const List<Point>& points, List<Point>& out) {
    out.Clear();
    const int n = points.Count();
    if (n == 0) return;
    if (n == 1) {
        out.Append(points[1]);
        return;
    }
    std::vector<Point> kept;
    kept.push_back(points[1]);
    for (int i = 2; i <= n - 1; ++i) {
        double ddx = static_cast<double>(points[i].x) - kept.back().x;
        double ddy = static_cast<double>(points[i].y) - kept.back().y;
        // 1600 is 40 squared, and a distance of exactly 40 is not kept. From x = 0, a point at 30
        // is skipped and one at 45 kept, and the next is measured from 45.
        if (ddx * ddx + ddy * ddy > 1600 + 1e-7) kept.push_back(points[i]);
    }
    // Added however near it lies to the last kept point. With at least two input points, m is thus
    // at least 2 and q[2] below exists.
    kept.push_back(points[n]);
    const int m = static_cast<int>(kept.size());

    // Reflected phantom ends make a stretch between two kept points alone a straight line.
    struct D {
        double x, y;
    };
    std::vector<D> q(static_cast<size_t>(m) + 2);
    for (int i = 0; i < m; ++i)
        q[static_cast<size_t>(i) + 1] = {double(kept[size_t(i)].x), double(kept[size_t(i)].y)};
    q[0] = {2 * q[1].x - q[2].x, 2 * q[1].y - q[2].y};
    q[static_cast<size_t>(m) + 1] = {2 * q[size_t(m)].x - q[size_t(m) - 1].x,
                                     2 * q[size_t(m)].y - q[size_t(m) - 1].y};

    // A sample about every 5 pixels, unless the path is so long that this would make more than
    // kMaxSmoothedPoints points (a wire stretched across a far-flung scene, or coordinates from a
    // file): then the samples spread out evenly, so one wire can never take gigabytes.
    auto stretch = [&](int j) {
        const D p1 = q[size_t(j)], p2 = q[size_t(j) + 1];
        return std::sqrt((p2.x - p1.x) * (p2.x - p1.x) + (p2.y - p1.y) * (p2.y - p1.y));
    };
    double total = 0;
    for (int j = 1; j <= m - 1; ++j) total += stretch(j);
    const double spacing = std::max(5.0, total / kMaxSmoothedPoints);

    bool any = false;
    Point last;
    for (int j = 1; j <= m - 1; ++j) {
        const D p0 = q[size_t(j) - 1], p1 = q[size_t(j)], p2 = q[size_t(j) + 1], p3 = q[size_t(j) + 2];
        const double seg = stretch(j);
        // Rounded up, so a 42-pixel stretch at spacing 5 takes 9 samples; a stretch of length zero
        // still takes one.
        int s = static_cast<int>(std::ceil(seg / spacing));
        if (s < 1) s = 1;
        // Stops short of t = 1, which is the next stretch's t = 0. At t = 0 the curve gives p1
        // itself, so it passes through the kept points.
        for (int r = 0; r < s; ++r) {
            double t = static_cast<double>(r) / s, t2 = t * t, t3 = t2 * t;
            auto curve = [&](double a0, double a1, double a2, double a3) {
                return 0.5 * (2 * a1 + (a2 - a0) * t + (2 * a0 - 5 * a1 + 4 * a2 - a3) * t2 +
                              (3 * a1 - a0 - 3 * a2 + a3) * t3);
            };
            Point c{Saturated(RoundHalfAway(curve(p0.x, p1.x, p2.x, p3.x))),
                    Saturated(RoundHalfAway(curve(p0.y, p1.y, p2.y, p3.y)))};
            if (!any || !(c == last)) {
                out.Append(c);
                last = c;
                any = true;
            }
        }
    }
    // Appended without the duplicate test, so even two equal input points give two output points.
    out.Append(kept.back());
}

// One of the three words is enough; any flag other than 1 leaves the text as it is.
std::string MaskCircuitPrompt(int flag, const std::string& text) {
    if (flag == 1 &&
        (text::Contains(text, "回路") || text::Contains(text, "畅通") || text::Contains(text, "短接")))
        return MaskedPromptText;
    return text;
}

// Just the start is held to the bound; the offsets stay whole, so a far arrow keeps its shape and
// direction.
void DrawStoredArrow(platform::Canvas& canvas, const Arrow& a, int64_t x, int64_t y) {
    DrawArrow(canvas, a.kind, a.colour, a.headLength, a.shaftWidth, CanvasCoordinate(x), CanvasCoordinate(y),
              a.dx, a.dy);
}

// Subtracts in 64 bits: 2000000000 less -2000000000 gives 2147483647 rather than wrapping round.
int ClampedDifference(int32_t to, int32_t from) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{to} - from, INT32_MIN, INT32_MAX));
}

// The ends may come in either order. Touching the edge still counts as on the canvas: at width 800
// and margin 5, a span starting at x = 805 is on and one at 806 is off.
bool SpanOffCanvas(const platform::Canvas& canvas, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                   int64_t margin) {
    return std::max(x1, x2) + margin < 0 || std::max(y1, y2) + margin < 0 ||
           std::min(x1, x2) - margin > canvas.Width() || std::min(y1, y2) - margin > canvas.Height();
}

bool PlacedOffCanvas(const platform::Canvas& canvas, const WidePoint& at, int64_t before, int64_t after,
                     const std::string& label, int64_t pixelsPerByte) {
    if (at.x - before > canvas.Width() || at.y - before > canvas.Height()) return true;
    if (at.y + after < 0) return true;
    // The label extends the reach to the right alone and is measured only when the rest is already
    // left of the canvas. At x = -100 with after = 20, a label 96 pixels wide reaches 16, so the
    // item is not off.
    return at.x + after < 0 && at.x + after + pixelsPerByte * text::GbkWidth(label) < 0;
}
