#include <gtest/gtest.h>

#include "editing/shared_tools.h"
#include "lab_fixture.h"
#include "labedit/lab_tools.h"

namespace {

using ItemHits = LabTest;

TEST(PointNearSegment, ReachOfTenAlongEverySlopeAndDirection) {
    struct Case {
        Point p, a, b;
        int near;
    };
    const Case cases[] = {
        // Horizontal and vertical: within 10 across, nothing beyond the ends.
        {{50, 10}, {0, 0}, {100, 0}, 1},
        {{50, 11}, {0, 0}, {100, 0}, 0},
        {{101, 0}, {0, 0}, {100, 0}, 0},
        {{-5, 0}, {100, 0}, {0, 0}, 0},
        {{-10, 100}, {0, 100}, {0, 0}, 1},
        {{0, 101}, {0, 0}, {0, 100}, 0},
        // Sloped: the distance to the line, and only between the perpendiculars at the ends.
        {{50, 60}, {0, 0}, {100, 100}, 1},
        {{105, 105}, {0, 0}, {100, 100}, 0},
        {{0, 0}, {0, 0}, {100, 100}, 1},
        {{50, 60}, {100, 100}, {0, 0}, 1},
        {{-3, -3}, {100, 100}, {0, 0}, 0},
        {{50, 65}, {0, 0}, {100, 100}, 0},
        // Falling slopes, both directions.
        {{55, 55}, {0, 100}, {100, 0}, 1},
        {{-3, 103}, {0, 100}, {100, 0}, 0},
        {{103, -3}, {0, 100}, {100, 0}, 0},
        {{-3, 103}, {100, 0}, {0, 100}, 0},
        {{97, 3}, {100, 0}, {0, 100}, 1},
        // A segment of no length is near within 10 of its point.
        {{12, 12}, {5, 5}, {5, 5}, 1},
        {{13, 13}, {5, 5}, {5, 5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "P(" << c.p.x << "," << c.p.y << ") A(" << c.a.x << "," << c.a.y
                                        << ") B(" << c.b.x << "," << c.b.y << ")");
        EXPECT_EQ(IsPointNearSegment(c.p, c.a, c.b, 10), c.near);
    }
}

PenDrawing Drawing(std::initializer_list<List<Point>> strokes) {
    PenDrawing d;
    for (const List<Point>& s : strokes) d.strokes.Append(PenStroke{s, 0, 1});
    return d;
}

TEST(FindPenStroke, SegmentsInnerCornersAndOrigin) {
    const List<PenDrawing> drawings = {
        Drawing({{{500, 500}}, {{0, 0}, {100, 0}}}),  // a one-point stroke, then a line
        Drawing({{{0, 0}, {100, 0}, {100, 100}}}),
    };
    struct Case {
        int x, y;
        int drawing, stroke;
    };
    const Case cases[] = {
        {50, 8, 1, 2},     // the first drawing's line, before the second drawing's
        {100, 50, 2, 1},   // only the second drawing reaches down there
        {106, -6, 2, 1},   // beyond both segments, but near the inner corner point
        {500, 500, 0, 0},  // a stroke of one point is never found
        {-6, -6, 0, 0},    // an end point is no corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        int d = -1, s = -1;
        EXPECT_EQ(FindPenStrokeAt(c.x, c.y, drawings, d, s), c.drawing ? 1 : 0);
        EXPECT_EQ(d, c.drawing);
        EXPECT_EQ(s, c.stroke);
    }
    int d = 0, s = 0;
    EXPECT_EQ(FindPenStrokeAt(300, 200, drawings, d, s, 300, 200), 1);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(s, 2);
}

TEST(FindArrow, FirstArrowWhoseShaftIsNear) {
    List<Arrow> arrows;
    arrows.Append(Arrow{0, 0, 15, 3, 200, 200, 0, 0});  // no length
    arrows.Append(Arrow{0, 0, 15, 3, 0, 0, 100, 100});
    arrows.Append(Arrow{0, 0, 15, 3, 0, 100, 100, -100});
    struct Case {
        int x, y, origin, index;
    };
    const Case cases[] = {
        {207, 207, 0, 1}, {208, 208, 0, 0}, {50, 50, 0, 2},  // the crossing: the earlier arrow
        {90, 10, 0, 3},   {105, 105, 0, 0}, {150, 150, 50, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(FindArrowAt(arrows, c.x, c.y, c.origin, c.origin), c.index);
    }
}

TEST_F(ItemHits, AnnotationBoxesAreSearchedFromTheLastAndExcludeTheirEdges) {
    AddAnnotation(100, 50, 40, 20);
    AddAnnotation(120, 60, 40, 20);
    struct Case {
        int x, y, index;
    };
    const Case cases[] = {
        {101, 51, 1}, {130, 65, 2},  // the overlap: the later one
        {100, 60, 0}, {110, 50, 0},  // on the left and the top edges
        {139, 55, 1}, {140, 55, 0},  // just inside and on the right edge of the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(FindLabAnnotationAt(c.x, c.y), c.index);
    }
    EXPECT_EQ(FindAnnotationAt(LabScene.annotations, 111, 61, {10, 10}), 1);
}

}  // namespace
