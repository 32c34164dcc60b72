#include "drawing/primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace {

bool Within(const WidePoint& p) {
    return p.x >= -kFarCoordinate && p.x <= kFarCoordinate && p.y >= -kFarCoordinate && p.y <= kFarCoordinate;
}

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
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x + lim, lim - a.x, a.y + lim, lim - a.y};
    for (int i = 0; i < 4; ++i) {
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
        if (run.empty() || run.back().x != from.x || run.back().y != from.y) {
            flush();
            run.push_back(from);
        }
        run.push_back(to);
        if (!Within(points[i + 1])) flush();
    }
    flush();
}

void WideLine(platform::Canvas& canvas, WidePoint a, WidePoint b) {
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

int64_t RoundHalfAway(double v) {
    return std::llround(v + std::copysign(1e-9, v));
}

int CanvasCoordinate(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, -kFarCoordinate, kFarCoordinate));
}

platform::CanvasBox HeldCanvasBox(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    const auto hold = [](int64_t v) {
        return static_cast<int>(
            std::clamp<int64_t>(v, -2 * int64_t{kFarCoordinate}, 2 * int64_t{kFarCoordinate}));
    };
    return {hold(left), hold(top), hold(right), hold(bottom)};
}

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
    return DrawShiftedPolyline(canvas, points, penWidth, penColour, {int64_t{dx} + dx2, int64_t{dy} + dy2});
}

int DrawShiftedPolyline(platform::Canvas& canvas, const List<Point>& points, int penWidth, int32_t penColour,
                        const WidePoint& shift) {
    std::vector<WidePoint> shifted;
    shifted.reserve(static_cast<size_t>(points.Count()));
    for (const Point& p : points) shifted.push_back({p.x + shift.x, p.y + shift.y});
    return DrawWidePolyline(canvas, shifted, penWidth, penColour);
}

void DrawDraftLineEnd(platform::Canvas& canvas, const List<Point>& points, int penWidth, int32_t penColour,
                      int dx, int dy) {
    const int n = points.Count();
    if (n < 2) return;
    const Point &a = points[n - 1], &b = points[n];
    DrawWidePolyline(canvas, {{a.x + int64_t{dx}, a.y + int64_t{dy}}, {b.x + int64_t{dx}, b.y + int64_t{dy}}},
                     penWidth, penColour);
}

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
    if (strictlyBetween(m.x, s.x, t.x) || strictlyBetween(m.y, s.y, t.y)) {
        if (shaftWidth < 4) {
            canvas.SetPenWidth(shaftWidth);
            WideLine(canvas, s, m);
        } else {
            canvas.SetPenWidth(1);
            double sx = static_cast<double>(m.x - s.x), sy = static_cast<double>(m.y - s.y);
            double sl = std::sqrt(sx * sx + sy * sy);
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
    canvas.SetPenWidth(1);
    WidePolygon(canvas, {t, c1, c2});
}

void DrawStoredArrow(platform::Canvas& canvas, const Arrow& a, int64_t x, int64_t y) {
    // A start in the integer range is drawn where it lies (the arrow's course is computed wide); one
    // beyond it is held at the far bound.
    const auto start = [](int64_t v) {
        return v >= INT32_MIN && v <= INT32_MAX ? static_cast<int>(v) : CanvasCoordinate(v);
    };
    DrawArrow(canvas, a.kind, a.colour, a.headLength, a.shaftWidth, start(x), start(y), a.dx, a.dy);
}

int ClampedDifference(int32_t to, int32_t from) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{to} - from, INT32_MIN, INT32_MAX));
}

bool SpanOffCanvas(const platform::Canvas& canvas, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                   int64_t margin) {
    return std::max(x1, x2) + margin < 0 || std::max(y1, y2) + margin < 0 ||
           std::min(x1, x2) - margin > canvas.Width() || std::min(y1, y2) - margin > canvas.Height();
}

bool PlacedOffCanvas(const platform::Canvas& canvas, const WidePoint& at, int64_t before, int64_t after,
                     const std::string& label, int64_t pixelsPerByte) {
    if (at.x - before > canvas.Width() || at.y - before > canvas.Height()) return true;
    if (at.y + after < 0) return true;
    return at.x + after < 0 && at.x + after + pixelsPerByte * text::GbkWidth(label) < 0;
}
