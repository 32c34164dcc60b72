#include <algorithm>
#include <cmath>

#include "editing/shared_tools.h"

namespace {

constexpr double kTolerance = 1e-7;
constexpr double kReach = 10;

// Coordinates arrive as doubles, so a stored point shifted by an origin never overflows.
double Distance(double ax, double ay, double bx, double by) {
    return std::hypot(ax - bx, ay - by);
}

bool Between(double v, double a, double b) {
    return v >= std::min(a, b) && v <= std::max(a, b);
}

// Near the segment: within t of it and between the two perpendiculars through its ends; a
// segment of zero length is tested by the distance to its point.
bool NearSegment(double px, double py, double ax, double ay, double bx, double by, double t) {
    if (ax == bx && ay == by) return Distance(px, py, ax, ay) - t <= kTolerance;
    if (ax == bx) return std::fabs(px - ax) - t <= kTolerance && Between(py, ay, by);
    if (ay == by) return std::fabs(py - ay) - t <= kTolerance && Between(px, ax, bx);
    const double k = (by - ay) / (bx - ax);
    if (std::fabs(k) <= kTolerance) return false;
    const double m = -1 / k;
    const double distance = std::fabs(k * px - py + (ay - k * ax)) / std::sqrt(k * k + 1);
    if (distance - t > kTolerance) return false;
    // The perpendiculars through A and B at px; which one lies above depends on the slope's
    // sign and on which end is further left.
    const double atA = m * (px - ax) + ay;
    const double atB = m * (px - bx) + by;
    const bool aIsLower = (k > 0) == (ax < bx);
    const double lower = aIsLower ? atA : atB;
    const double upper = aIsLower ? atB : atA;
    return py >= lower - kTolerance && py <= upper + kTolerance;
}

bool StrokeIsNear(const PenStroke& s, double x, double y, double ox, double oy) {
    const int n = s.points.Count();
    for (int k = 1; k <= n; ++k) {
        const double px = s.points[k].x + ox, py = s.points[k].y + oy;
        if (k >= 2) {
            const double qx = s.points[k - 1].x + ox, qy = s.points[k - 1].y + oy;
            if (NearSegment(x, y, qx, qy, px, py, kReach)) return true;
        }
        // A press just outside a corner finds the stroke although neither segment is near.
        if (k > 1 && k < n && Distance(x, y, px, py) <= kReach + kTolerance) return true;
    }
    return false;
}

}  // namespace

int IsPointNearSegment(Point p, Point a, Point b, double tolerance) {
    return NearSegment(p.x, p.y, a.x, a.y, b.x, b.y, tolerance) ? 1 : 0;
}

int FindPenStrokeAt(int x, int y, const List<PenDrawing>& drawings, int& drawing, int& stroke, int originX,
                    int originY) {
    drawing = stroke = 0;
    for (int i = 1; i <= drawings.Count(); ++i) {
        const List<PenStroke>& strokes = drawings[i].strokes;
        for (int j = 1; j <= strokes.Count(); ++j) {
            if (StrokeIsNear(strokes[j], x, y, originX, originY)) {
                drawing = i;
                stroke = j;
                return 1;
            }
        }
    }
    return 0;
}

int FindArrowAt(const List<Arrow>& arrows, int x, int y, int originX, int originY) {
    for (int i = 1; i <= arrows.Count(); ++i) {
        const Arrow& a = arrows[i];
        const double sx = static_cast<double>(a.startX) + originX,
                     sy = static_cast<double>(a.startY) + originY;
        if (NearSegment(x, y, sx, sy, sx + a.dx, sy + a.dy, kReach)) return i;
    }
    return 0;
}

int FindAnnotationAt(const List<Annotation>& annotations, int x, int y, Point origin) {
    for (int i = annotations.Count(); i >= 1; --i) {
        const Annotation& a = annotations[i];
        const double left = static_cast<double>(a.left) + origin.x,
                     top = static_cast<double>(a.top) + origin.y;
        if (left < x && x < left + a.width && top < y && y < top + a.height) return i;
    }
    return 0;
}
