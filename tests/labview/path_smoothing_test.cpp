// The lab's path smoothing: the points a hand-made wire keeps, its samples, its bounds.
#include "labview/path_smoothing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

List<Point> Pts(std::initializer_list<Point> p) {
    return List<Point>(p);
}

TEST(ThinPointList, KeepsFarPointsAndSamplesEveryFivePixels) {
    List<Point> out;
    ThinPointList(Pts({{0, 0}, {100, 0}}), out);
    ASSERT_EQ(out.Count(), 21);
    for (int i = 1; i <= 21; ++i) EXPECT_EQ(out[i], (Point{5 * (i - 1), 0}));

    // Near points are dropped: (0,0) and (30,0) kept, sampled every 5 pixels.
    ThinPointList(Pts({{0, 0}, {10, 0}, {20, 0}, {30, 0}}), out);
    ASSERT_EQ(out.Count(), 7);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(out[i], (Point{5 * (i - 1), 0}));

    // (50, 0) is more than 40 from the start and is kept; the curve passes through it.
    ThinPointList(Pts({{0, 0}, {30, 0}, {50, 0}, {60, 0}}), out);
    EXPECT_EQ(out[1], (Point{0, 0}));
    EXPECT_TRUE(out.Contains(Point{50, 0}));
    EXPECT_FALSE(out.Contains(Point{30, 1}));
    EXPECT_EQ(out.Last(), (Point{60, 0}));
}

TEST(ThinPointList, SmallInputsAndEndPoints) {
    List<Point> out;
    ThinPointList(List<Point>(), out);
    EXPECT_EQ(out.Count(), 0);
    ThinPointList(Pts({{7, 8}}), out);
    EXPECT_EQ(out, Pts({{7, 8}}));
    ThinPointList(Pts({{3, 4}, {3, 4}}), out);
    EXPECT_EQ(out, Pts({{3, 4}, {3, 4}}));

    // A curving hand-drawn path: ends kept exactly, neighbours about 5 pixels apart.
    List<Point> path;
    for (int i = 0; i <= 60; ++i) path.Append(Point{i * 4, static_cast<int>(60 * std::sin(i / 10.0))});
    path.Append(Point{241, 7});
    ThinPointList(path, out);
    EXPECT_EQ(out[1], path[1]);
    EXPECT_EQ(out.Last(), path.Last());
    for (int i = 2; i < out.Count(); ++i) {
        double d = std::hypot(out[i].x - out[i - 1].x, out[i].y - out[i - 1].y);
        EXPECT_GT(d, 0.5);
        EXPECT_LT(d, 7.5) << i;
    }
}

TEST(ThinPointList, AFarFlungPathStaysBounded) {
    // Coordinates a file may hold: sampled every 5 pixels this would be 1.7e9 points.
    List<Point> out;
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    ThinPointList(Pts({{lo, 0}, {0, 5}, {hi, 0}}), out);
    EXPECT_LE(out.Count(), kMaxSmoothedPoints + 3);  // one rounded up per stretch, and the end
    EXPECT_EQ(out[1], (Point{lo, 0}));
    EXPECT_EQ(out.Last(), (Point{hi, 0}));

    // A path of 100,000 pixels is still sampled every 5 pixels.
    ThinPointList(Pts({{0, 0}, {100000, 0}}), out);
    ASSERT_EQ(out.Count(), 20001);
    EXPECT_EQ(out[2], (Point{5, 0}));
}

}  // namespace
