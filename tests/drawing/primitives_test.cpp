#include "drawing/primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/device_pixels.h"

namespace {

constexpr int32_t kWhite = 0x00FFFFFF;
constexpr int32_t kRed = 0x000000FF;

List<Point> Pts(std::initializer_list<Point> p) {
    return List<Point>(p);
}

struct ArrowCanvas {
    platform::Canvas canvas{80, 40};
    ArrowCanvas() { canvas.Clear(kWhite); }
    bool Inked(int x, int y) const { return canvas.GetPixel(x, y) == kRed; }
};

TEST(DrawArrow, FilledHeadWithThinShaftAsThePanelsPreviewIt) {
    ArrowCanvas a;
    std::vector<std::string> log;
    a.canvas.SetRecorder(&log);
    DrawArrow(a.canvas, 0, kRed, 15, 3, 0, 16, 48, 0);
    a.canvas.SetRecorder(nullptr);
    // Corners (34, 11) and (34, 21); the shaft ends at their midpoint.
    EXPECT_NE(std::find(log.begin(), log.end(), "Line(0,16,34,16)"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Polygon(48 16;34 11;34 21)"), log.end());
    EXPECT_TRUE(a.Inked(20, 16));
    EXPECT_TRUE(a.Inked(20, 15));
    EXPECT_TRUE(a.Inked(20, 17));
    EXPECT_FALSE(a.Inked(20, 13));
    EXPECT_FALSE(a.Inked(20, 19));
    EXPECT_TRUE(a.Inked(36, 13));  // inside the filled head
    EXPECT_TRUE(a.Inked(45, 16));
    EXPECT_FALSE(a.Inked(50, 16));  // nothing beyond the tip
    EXPECT_EQ(a.canvas.PenWidth(), 1);
    EXPECT_EQ(a.canvas.BrushStyle(), platform::BrushSolid);
    EXPECT_EQ(a.canvas.BrushColour(), kRed);
}

TEST(DrawArrow, WideShaftIsAFilledBand) {
    ArrowCanvas a;
    std::vector<std::string> log;
    a.canvas.SetRecorder(&log);
    DrawArrow(a.canvas, 0, kRed, 15, 5, 0, 16, 48, 0);
    a.canvas.SetRecorder(nullptr);
    for (const auto& op : log) EXPECT_EQ(op.rfind("Line(", 0), std::string::npos) << op;
    for (int y = 14; y <= 18; ++y) EXPECT_TRUE(a.Inked(20, y)) << y;
    EXPECT_FALSE(a.Inked(20, 10));
    EXPECT_FALSE(a.Inked(20, 22));

    // Every corner of the band is rounded where it lies (±2.5 from 16 gives 13.5 → 14 and
    // 18.5 → 19), so an odd width stays that wide whichever way the arrow points.
    struct Case {
        int sx, sy, dx, dy;
        std::string band;
    };
    const Case cases[] = {
        {0, 16, 48, 0, "Polygon(0 19;34 19;34 14;0 14)"},
        {16, 0, 0, 48, "Polygon(14 0;14 34;19 34;19 0)"},
    };
    for (const Case& c : cases) {
        platform::Canvas canvas(80, 80);
        std::vector<std::string> ops;
        canvas.SetRecorder(&ops);
        DrawArrow(canvas, 0, kRed, 15, 5, c.sx, c.sy, c.dx, c.dy);
        canvas.SetRecorder(nullptr);
        EXPECT_NE(std::find(ops.begin(), ops.end(), c.band), ops.end()) << c.band;
    }
}

TEST(DrawArrow, OpenHeadIsThreeLinesOfTheShaftWidth) {
    ArrowCanvas a;
    std::vector<std::string> log;
    a.canvas.SetRecorder(&log);
    DrawArrow(a.canvas, 1, kRed, 15, 3, 0, 16, 48, 0);
    a.canvas.SetRecorder(nullptr);
    // 30° corners: offsets (-12.99, ±7.5) rounded half away from zero.
    std::vector<std::string> lines;
    for (const auto& op : log)
        if (op.rfind("Line(", 0) == 0) lines.push_back(op);
    EXPECT_EQ(lines, (std::vector<std::string>{"Line(0,16,48,16)", "Line(48,16,35,8)", "Line(48,16,35,24)"}));
    EXPECT_EQ(a.canvas.PenWidth(), 3);
    EXPECT_TRUE(a.Inked(20, 17));

    // The head is open: a point between the barbs stays white, where kind 0 fills it.
    for (int kind : {0, 1}) {
        ArrowCanvas big;
        DrawArrow(big.canvas, kind, kRed, 30, 1, 0, 20, 70, 0);
        EXPECT_EQ(big.Inked(52, 16), kind == 0) << kind;
    }
}

TEST(DrawArrow, OtherKindsOnlySetTheColours) {
    ArrowCanvas a;
    a.canvas.SetPenWidth(7);
    DrawArrow(a.canvas, 2, kRed, 15, 3, 0, 16, 48, 0);
    for (int x = 0; x < 80; ++x)
        for (int y = 0; y < 40; ++y) ASSERT_EQ(a.canvas.GetPixel(x, y), kWhite);
    EXPECT_EQ(a.canvas.PenColour(), kRed);
    EXPECT_EQ(a.canvas.BrushColour(), kRed);
    EXPECT_EQ(a.canvas.PenWidth(), 7);
}

TEST(DrawArrow, DegenerateArrowsDrawAHeadWithoutShaft) {
    struct Case {
        int sx, dx, head;
    };
    for (Case c : {Case{50, 0, 15}, Case{10, 20, 30}}) {
        ArrowCanvas a;
        std::vector<std::string> log;
        a.canvas.SetRecorder(&log);
        DrawArrow(a.canvas, 0, kRed, c.head, 3, c.sx, 20, c.dx, 0);
        a.canvas.SetRecorder(nullptr);
        int polygons = 0;
        for (const auto& op : log) {
            EXPECT_EQ(op.rfind("Line(", 0), std::string::npos) << op;
            if (op.rfind("Polygon(", 0) == 0) ++polygons;
        }
        EXPECT_EQ(polygons, 1);
    }
    // The zero-length arrow points right: its head lies to the left of the tip.
    ArrowCanvas a;
    DrawArrow(a.canvas, 0, kRed, 15, 3, 50, 20, 0, 0);
    EXPECT_TRUE(a.Inked(42, 20));
    EXPECT_FALSE(a.Inked(58, 20));
}

TEST(DrawPolyline, SetsThePenShiftsThePointsAndCounts) {
    platform::Canvas canvas(50, 50);
    canvas.SetPenType(platform::PenDash);
    std::vector<std::string> log;
    canvas.SetRecorder(&log);
    List<Point> pts = Pts({{1, 2}, {10, 2}, {10, 20}});
    EXPECT_EQ(DrawPolyline(canvas, pts, 4, kRed, 1, 2, 10, 20), 3);
    EXPECT_EQ(log.back(), "Polyline(12 24;21 24;21 42)");
    EXPECT_EQ(canvas.PenWidth(), 4);
    EXPECT_EQ(canvas.PenColour(), kRed);
    EXPECT_EQ(canvas.PenType(), platform::PenDash);

    log.clear();
    EXPECT_EQ(DrawPolyline(canvas, Pts({{5, 5}}), 0, kRed), 1);
    EXPECT_EQ(DrawPolyline(canvas, List<Point>(), 0, kRed), 0);
    for (const auto& op : log) EXPECT_EQ(op.rfind("Polyline", 0), std::string::npos);
}

// Arrows of the largest head and shaft and pen strokes drawn across the canvas and far past its edges
// (the canvas passes over what lies outside it and strokes a line in parts where it lies outside)
// give, at ratios 1, 1.5 and 2, the pixels of the painter drawing every shape whole.
TEST(DrawArrow, ArrowsAndStrokesPastTheEdgesDrawThePaintersPixels) {
    const auto draw = [](platform::Canvas& c) {
        for (int kind : {0, 1})
            for (int size : {3, 30, 1000}) {
                DrawArrow(c, kind, kRed, size, size, -300, 10 + size / 30, 700, 25);
                DrawArrow(c, kind, 0x00FF0000, size, size / 3, 130, -900, -60, 1500);
                DrawArrow(c, kind, 0x0000FF00, size, 8, 5000, 5000, 90, 90);  // wholly outside
                DrawArrow(c, kind, 0x00808000, 40, 100, -50, -20, 200, 0);    // outside, its ink in
            }
        // A stroke crossing the canvas at every segment, turning inside it now and then, another
        // far outside with one segment through, and one from the far coordinates.
        List<Point> across, outside;
        for (int i = 0; i < 40; ++i) across.Append({i % 4 == 3 ? 50 : i % 2 ? 140 : -40, (i * 37) % 90});
        for (int i = 0; i < 30; ++i) outside.Append({-400 - 10 * i, 20 + 3 * i});
        outside.Append({300, 60});
        DrawPolyline(c, across, 10, 0x00008000);
        DrawPolyline(c, outside, 3, 0x00800080);
        DrawPolyline(c, List<Point>{{-20, 84}, {50, 84}, {120, 86}}, 10, 0x00404040);
        DrawWidePolyline(c, {{-(int64_t{1} << 40), 50}, {60, 40}, {int64_t{1} << 40, 1}}, 4, 0);
    };
    for (double ratio : {1.0, 1.5, 2.0}) {
        platform::Canvas canvas(100, 80), painter(100, 80);
        for (platform::Canvas* c : {&canvas, &painter}) {
            c->SetPixelRatio(ratio);
            c->Clear(kWhite);
        }
        draw(canvas);
        platform::SetPainterOnly(true);
        draw(painter);
        platform::SetPainterOnly(false);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x)
                ASSERT_EQ(canvas.GetPixel(x, y), painter.GetPixel(x, y)) << ratio << " at " << x << "," << y;
    }
}

// A line being drawn grows by a piece a move over the last picture; a redraw draws it whole. The
// two agree in every device pixel at every ratio and width (a line drawn again whole at each move
// keeps the round end of the last move under the next bend).
TEST(DrawDraftLine, APieceAMoveGivesTheRedrawsPixels) {
    List<Point> points;
    for (int i = 0; i < 24; ++i) points.Append({10 + 7 * i, i % 2 ? 15 : 60 + (i * 13) % 17});
    for (double ratio : {1.0, 1.5, 2.0})
        for (int width : {0, 3, 6, 10}) {
            platform::Canvas moves(200, 90), whole(200, 90);
            for (platform::Canvas* c : {&moves, &whole}) {
                c->SetPixelRatio(ratio);
                c->Clear(kWhite);
                c->SetPenType(platform::PenSolid);
            }
            List<Point> grown;
            for (const Point& p : points) {
                grown.Append(p);
                DrawDraftLineEnd(moves, grown, width, kRed, 5, 3);
            }
            DrawDraftLine(whole, points, width, kRed, 5, 3);
            EXPECT_EQ(DifferingPixels(DevicePixelsOf(moves), DevicePixelsOf(whole)), 0)
                << "ratio " << ratio << ", width " << width;
        }
}

}  // namespace
