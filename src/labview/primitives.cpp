#include "labview/primitives.h"

#include <cmath>
#include <vector>

#include "platform/text.h"

namespace {

// Halves away from zero, as the drawing rules mean them: a value like 15·sin 30° that lands a
// hair below .5 in binary still counts as the half it is.
int RoundHalfAway(double v) {
    return static_cast<int>(std::lround(v + std::copysign(1e-9, v)));
}

}  // namespace

int DrawPolyline(platform::Canvas& canvas, const List<Point>& points, int penWidth, int32_t penColour, int dx,
                 int dy, int dx2, int dy2) {
    canvas.SetPenWidth(penWidth);
    canvas.SetPenColour(penColour);
    int n = points.Count();
    if (n >= 2) {
        // One polyline with round joins looks like the separate round-capped lines and leaves no
        // notch at the bends of thick wires.
        std::vector<platform::CanvasPoint> shifted;
        shifted.reserve(static_cast<size_t>(n));
        int sx = dx + dx2, sy = dy + dy2;
        for (const Point& p : points) shifted.push_back({p.x + sx, p.y + sy});
        canvas.Polyline(shifted);
    }
    return n;
}

void DrawArrow(platform::Canvas& canvas, int kind, int32_t colour, int headLength, int shaftWidth, int startX,
               int startY, int dx, int dy) {
    canvas.SetPenColour(colour);
    canvas.SetBrush(platform::BrushSolid, colour);
    if (kind != 0 && kind != 1) return;

    const int tx = startX + dx, ty = startY + dy;
    double len = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    double ux = -1, uy = 0;  // a zero-length arrow points right
    if (len > 0) {
        ux = -dx / len;
        uy = -dy / len;
    }
    const double alpha = (kind == 0 ? 20.0 : 30.0) * 3.14159265358979323846 / 180.0;
    const double ca = std::cos(alpha), sa = std::sin(alpha);
    // Rotations of the back direction by +alpha and -alpha, scaled to the head length.
    const int c1x = tx + RoundHalfAway(headLength * (ux * ca - uy * sa));
    const int c1y = ty + RoundHalfAway(headLength * (ux * sa + uy * ca));
    const int c2x = tx + RoundHalfAway(headLength * (ux * ca + uy * sa));
    const int c2y = ty + RoundHalfAway(headLength * (-ux * sa + uy * ca));

    if (kind == 1) {
        canvas.SetPenWidth(shaftWidth);
        canvas.Line(startX, startY, tx, ty);
        canvas.Line(tx, ty, c1x, c1y);
        canvas.Line(tx, ty, c2x, c2y);
        return;
    }

    const int mx = (c1x + c2x) / 2, my = (c1y + c2y) / 2;  // truncated toward zero
    auto strictlyBetween = [](int v, int a, int b) { return (v > a && v < b) || (v > b && v < a); };
    if (strictlyBetween(mx, startX, tx) || strictlyBetween(my, startY, ty)) {
        if (shaftWidth < 4) {
            canvas.SetPenWidth(shaftWidth);
            canvas.Line(startX, startY, mx, my);
        } else {
            canvas.SetPenWidth(1);
            double sx = mx - startX, sy = my - startY;
            double sl = std::sqrt(sx * sx + sy * sy);
            double nx = -sy / sl, ny = sx / sl;
            const double ox = shaftWidth / 2.0 * nx, oy = shaftWidth / 2.0 * ny;
            // Each corner is rounded where it lies, not offset by a rounded half width: a band of
            // odd width then keeps its width (16 ± 2.5 gives rows 14 to 19, not 13 to 19).
            auto corner = [](int x, int y, double ddx, double ddy) {
                return platform::CanvasPoint{RoundHalfAway(x + ddx), RoundHalfAway(y + ddy)};
            };
            canvas.Polygon({corner(startX, startY, ox, oy), corner(mx, my, ox, oy), corner(mx, my, -ox, -oy),
                            corner(startX, startY, -ox, -oy)});
        }
    }
    canvas.SetPenWidth(1);
    canvas.Polygon({{tx, ty}, {c1x, c1y}, {c2x, c2y}});
}

double PointDistance(const Point& a, const Point& b) {
    double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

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
        if (ddx * ddx + ddy * ddy > 1600 + 1e-7) kept.push_back(points[i]);
    }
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

    bool any = false;
    Point last;
    for (int j = 1; j <= m - 1; ++j) {
        const D p0 = q[size_t(j) - 1], p1 = q[size_t(j)], p2 = q[size_t(j) + 1], p3 = q[size_t(j) + 2];
        double seg = std::sqrt((p2.x - p1.x) * (p2.x - p1.x) + (p2.y - p1.y) * (p2.y - p1.y));
        int s = static_cast<int>(std::ceil(seg / 5.0));
        if (s < 1) s = 1;
        for (int r = 0; r < s; ++r) {
            double t = static_cast<double>(r) / s, t2 = t * t, t3 = t2 * t;
            auto curve = [&](double a0, double a1, double a2, double a3) {
                return 0.5 * (2 * a1 + (a2 - a0) * t + (2 * a0 - 5 * a1 + 4 * a2 - a3) * t2 +
                              (3 * a1 - a0 - 3 * a2 + a3) * t3);
            };
            Point c{RoundHalfAway(curve(p0.x, p1.x, p2.x, p3.x)),
                    RoundHalfAway(curve(p0.y, p1.y, p2.y, p3.y))};
            if (!any || !(c == last)) {
                out.Append(c);
                last = c;
                any = true;
            }
        }
    }
    out.Append(kept.back());
}

std::string MaskCircuitPrompt(int flag, const std::string& text) {
    if (flag == 1 &&
        (text::Contains(text, "回路") || text::Contains(text, "畅通") || text::Contains(text, "短接")))
        return MaskedPromptText;
    return text;
}
