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

#include "platform/canvas.h"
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
                    int width, const CanvasBox* clip = nullptr) {
    c.SetPixelRatio(ratio);
    c.Clear();
    c.SetPen(PenSolid, width, Blue);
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
