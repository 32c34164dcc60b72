#include "labview/path_smoothing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "drawing/primitives.h"

namespace {

// A curve through points near the integer limits overshoots them; its points stay at the limit.
int32_t Saturated(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

int64_t ThinPointListWithin(const List<Point>& points, int64_t room, List<Point>& out) {
    ThinPointList(points, out);
    const int64_t added = int64_t{out.Count()} - points.Count();
    if (added <= room) return added;
    out = points;
    return 0;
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
        int s = static_cast<int>(std::ceil(seg / spacing));
        if (s < 1) s = 1;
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
    out.Append(kept.back());
}
