// Polylines the canvas strokes otherwise than the painter would, held to the painter's pixels at the
// ratios screens use: lines parted where they leave the canvas, and long lines stroked in pieces.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/qt_bridge.h"

using namespace platform;

namespace {

constexpr int32_t Blue = 0x00FF0000;

// The painter's own polyline at the ratio, with the pen the canvas's shapes use: what the canvas
// with SetPainterOnly draws.
QImage PaintersPolyline(double ratio, int w, int h, const std::vector<CanvasPoint>& points, int width) {
    QImage image(static_cast<int>(std::ceil(w * ratio)), static_cast<int>(std::ceil(h * ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter p(&image);
    QPen pen(ToQColor(Blue));
    pen.setWidth(width > 1 ? width : ratio == 1 ? 0 : 1);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    if (width <= 1 && ratio != 1) p.translate(0.5, 0.5);
    QPolygon poly;
    for (const CanvasPoint& pt : points) poly << QPoint(pt.x, pt.y);
    p.drawPolyline(poly);
    return image;
}

// The device pixels where two rasters of one size differ.
std::vector<QPoint> Differences(const QImage& a, const QImage& b) {
    std::vector<QPoint> out;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) out.emplace_back(x, y);
    return out;
}

// Whether the pixel lies on the edge of what is inked: among it and its eight neighbours some are
// white and some are not.
bool OnTheEdge(const QImage& image, QPoint at) {
    bool white = false, inked = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (!image.rect().contains(p)) continue;
            (image.pixel(p) == qRgb(255, 255, 255) ? white : inked) = true;
        }
    return white && inked;
}

// Draws on a fresh white canvas at the ratio, with the canvas as it draws or the painter alone.
const QImage& Drawn(Canvas& c, double ratio, bool painterOnly, const std::vector<CanvasPoint>& points,
                    int width, const CanvasBox* clip = nullptr, int type = PenSolid) {
    c.SetPixelRatio(ratio);
    c.Clear();
    c.SetPen(type, width, Blue);
    if (clip) c.SetClip(clip->left, clip->top, clip->right, clip->bottom);
    SetPainterOnly(painterOnly);
    c.Polyline(points);
    SetPainterOnly(false);
    c.ClearClip();
    return CanvasRaster(c);
}

}  // namespace

// A line that leaves the canvas (or the clip) and comes back is stroked in parts that meet where it
// lies outside, and parts wholly outside are passed over: at every width, at ratios 1, 1.5 and 2,
// clipped or not, the parts give exactly the pixels of the whole line.
TEST(CanvasStrokes, LinesPartedOutsideTheCanvasGiveTheWholeLinesPixels) {
    std::mt19937 random(3);
    const std::vector<CanvasBox> clips = {{0, 0, 0, 0}, {14, 9, 61, 40}};
    for (double ratio : {1.0, 1.5, 2.0})
        for (int width : {0, 1, 2, 3, 5, 10, 40})
            for (const CanvasBox& clip : clips)
                for (int k = 0; k < 25; ++k) {
                    // At most 17 points: never in pieces. Steps long enough to leave the canvas by
                    // more than the pen's reach and come back.
                    std::uniform_int_distribution<int> start(-60, 140), step(-70, 70);
                    std::vector<CanvasPoint> points{{start(random), start(random) - 20}};
                    const int count = 3 + static_cast<int>(random() % 15);
                    while (static_cast<int>(points.size()) < count)
                        points.push_back({points.back().x + step(random), points.back().y + step(random)});
                    Canvas parted(80, 50), whole(80, 50);
                    const CanvasBox* box = clip.right > 0 ? &clip : nullptr;
                    const QImage& a = Drawn(parted, ratio, false, points, width, box);
                    const QImage& b = Drawn(whole, ratio, true, points, width, box);
                    ASSERT_EQ(Differences(a, b).size(), 0u) << "ratio " << ratio << ", width " << width
                                                            << ", case " << k << (box ? ", clipped" : "");
                }
}

// A line whose segments cross one another all over the canvas, as a pen drawn back and forth across
// the view: the painter's filler takes time growing with the square of its points for such a stroke
// at every width where the pen is more than one device pixel wide (every width above 1, and widths
// 0 and 1 on a finer raster), and the canvas strokes it in pieces (of sixteen segments, or four for a
// thin pen). At every
// width the editors offer, in every pen style, at the ratios screens use, the pieces give the
// painter's pixels but for a few on the edge of the stroke within the pen's reach of a point where
// two pieces meet; the lines stroked whole (a one-pixel pen at ratio 1, pens of dashes or dots) give
// exactly the painter's pixels.
TEST(CanvasStrokes, CrossingLinesInPiecesDifferFromThePainterOnlyWherePiecesMeet) {
    struct Style {
        int type;
        const char* name;
    };
    const Style styles[] = {{PenSolid, "solid"},
                            {PenDash, "dash"},
                            {PenDot, "dot"},
                            {PenDashDot, "dash dot"},
                            {PenDashDotDot, "dash dot dot"}};
    std::mt19937 random(9);
    constexpr int kWidth = 120, kHeight = 90;
    for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
        for (int width = 0; width <= 10; ++width)
            for (const Style& style : styles)
                for (int k = 0; k < 2; ++k) {
                    // Back and forth across the canvas, inside it: every segment crosses most others.
                    std::uniform_int_distribution<int> y(6, kHeight - 7), margin(6, 20);
                    std::vector<CanvasPoint> points;
                    const size_t count = 34 + random() % 30;
                    while (points.size() < count)
                        points.push_back(
                            {points.size() % 2 ? kWidth - margin(random) : margin(random), y(random)});
                    Canvas pieces(kWidth, kHeight), whole(kWidth, kHeight);
                    const QImage& a = Drawn(pieces, ratio, false, points, width, nullptr, style.type);
                    const QImage& b = Drawn(whole, ratio, true, points, width, nullptr, style.type);
                    const std::string what = "ratio " + std::to_string(ratio) + ", width " +
                                             std::to_string(width) + ", " + style.name + ", case " +
                                             std::to_string(k);
                    const std::vector<QPoint> wrong = Differences(a, b);
                    const bool inPieces = style.type == PenSolid && (width > 1 || ratio != 1);
                    if (!inPieces) {
                        ASSERT_TRUE(wrong.empty()) << what;
                        continue;
                    }
                    // Within the pen's half width, its round edge and a device pixel of a meeting
                    // (a thin pen strokes the middle of its canvas pixels).
                    const double reach = (std::max(width, 1) / 2.0 + 1) * ratio + 1.5;
                    const double middle = width <= 1 ? 0.5 : 0;
                    const size_t piece = width <= 1 ? 4 : 16;
                    for (const QPoint& p : wrong) {
                        ASSERT_TRUE(OnTheEdge(b, p)) << what;
                        bool near = false;
                        for (size_t m = piece; m + 1 < points.size(); m += piece) {
                            const double dx = p.x() + 0.5 - (points[m].x + middle) * ratio,
                                         dy = p.y() + 0.5 - (points[m].y + middle) * ratio;
                            near = near || std::hypot(dx, dy) <= reach;
                        }
                        ASSERT_TRUE(near) << what << ": (" << p.x() << ", " << p.y() << ")";
                    }
                    const int meetings = static_cast<int>((count - 2) / piece);
                    ASSERT_LE(static_cast<int>(wrong.size()), 8 * meetings) << what;
                }
}

// A part of a redraw (the canvas clipped to what changed) draws there what the whole redraw draws: a
// long line's pieces meet at the same points whatever the clip, though the parts of the line it
// strokes are cut where the line leaves the clip.
TEST(CanvasStrokes, LinesInPiecesDrawTheSameClippedOrNot) {
    std::mt19937 random(13);
    const std::vector<CanvasBox> clips = {{30, 20, 90, 70}, {0, 0, 45, 120}, {101, 33, 160, 48}};
    for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
        for (int width : {0, 1, 2, 5, 10})
            for (int k = 0; k < 4; ++k) {
                // A walk that leaves each clip and comes back, over many pieces.
                std::uniform_int_distribution<int> step(-25, 25);
                std::vector<CanvasPoint> points{{80, 60}};
                while (points.size() < 90)
                    points.push_back({std::clamp(points.back().x + step(random), 0, 160),
                                      std::clamp(points.back().y + step(random), 0, 120)});
                Canvas whole(160, 120);
                const QImage all = Drawn(whole, ratio, false, points, width);
                for (const CanvasBox& clip : clips) {
                    Canvas part(160, 120);
                    const QImage& clipped = Drawn(part, ratio, false, points, width, &clip);
                    const QRect box(QPoint(static_cast<int>(std::floor(clip.left * ratio)),
                                           static_cast<int>(std::floor(clip.top * ratio))),
                                    QPoint(static_cast<int>(std::ceil(clip.right * ratio)) - 1,
                                           static_cast<int>(std::ceil(clip.bottom * ratio)) - 1));
                    int differing = 0;
                    for (const QPoint& p : Differences(all, clipped)) differing += box.contains(p);
                    ASSERT_EQ(differing, 0) << "ratio " << ratio << ", width " << width << ", case " << k
                                            << ", clip " << clip.left << "," << clip.top;
                }
            }
}

// A long line is stroked in pieces of sixteen segments, where it costs the painter far less; the
// pieces' round caps meet where the whole line has a round join, which the stroker flattens apart:
// a few pixels on the edge of the stroke differ where two pieces meet, at ratios 1, 1.5 and 2, and
// none elsewhere. With SetPainterOnly the line is the painter's own, stroked whole.
TEST(CanvasStrokes, LinesInPiecesDifferFromThePainterOnlyAtTheEdgeWherePiecesMeet) {
    std::mt19937 random(5);
    for (double ratio : {1.0, 1.5, 2.0})
        for (int width : {2, 3, 5, 10, 20})
            for (int k = 0; k < 30; ++k) {
                // A hand-drawn stroke: a walk of short steps inside the canvas.
                std::uniform_int_distribution<int> step(-9, 9);
                std::vector<CanvasPoint> points{{80, 60}};
                const size_t count = 18 + random() % 100;
                while (points.size() < count)
                    points.push_back({std::clamp(points.back().x + step(random), 0, 160),
                                      std::clamp(points.back().y + step(random), 0, 120)});
                Canvas pieces(160, 120), whole(160, 120);
                const QImage& a = Drawn(pieces, ratio, false, points, width);
                const QImage& b = Drawn(whole, ratio, true, points, width);
                const std::string what = "ratio " + std::to_string(ratio) + ", width " +
                                         std::to_string(width) + ", case " + std::to_string(k);
                ASSERT_TRUE(Differences(b, PaintersPolyline(ratio, 160, 120, points, width)).empty()) << what;
                const std::vector<QPoint> wrong = Differences(a, b);
                for (const QPoint& p : wrong) ASSERT_TRUE(OnTheEdge(b, p)) << what;
                const int meetings = static_cast<int>((count - 2) / 16);
                ASSERT_LE(static_cast<int>(wrong.size()), 8 * meetings) << what;
            }
}
