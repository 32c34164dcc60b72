#include "platform/canvas/canvas.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/parts.h"
#include "platform/canvas/picture.h"
#include "platform/qt_bridge.h"
#include "platform/screen.h"

using namespace platform;

namespace {

constexpr int32_t White = 0x00FFFFFF;
constexpr int32_t Red = 0x000000FF;  // 0x00BBGGRR
constexpr int32_t Blue = 0x00FF0000;
constexpr int32_t Green = 0x0000FF00;

int CountNotWhite(const Canvas& c) {
    int n = 0;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.GetPixel(x, y) != White) ++n;
    return n;
}

}  // namespace

TEST(Canvas, StartsWhiteAndAnswersOutsideWithMinusOne) {
    Canvas c(10, 8);
    EXPECT_EQ(c.Width(), 10);
    EXPECT_EQ(c.Height(), 8);
    EXPECT_EQ(c.GetPixel(0, 0), White);
    EXPECT_EQ(c.GetPixel(9, 7), White);
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {10, 0}, {0, 8}})
        EXPECT_EQ(c.GetPixel(x, y), -1) << x << "," << y;
    c.SetPixel(3, 4, 0x00123456);
    EXPECT_EQ(c.GetPixel(3, 4), 0x00123456);  // colour order kept through the raster
    c.SetPixel(50, 50, Red);                  // outside: ignored
}

TEST(Canvas, ResizeKeepsContentAndFillsWithWhite) {
    Canvas c(4, 4);
    c.Clear(Red);
    c.Resize(6, 3);
    EXPECT_EQ(c.GetPixel(3, 2), Red);
    EXPECT_EQ(c.GetPixel(5, 0), White);
    EXPECT_EQ(c.GetPixel(0, 3), -1);
    // Sizes in a row before the next use: what a smaller one cut off comes back white, and a
    // clear needs nothing of before.
    c.Resize(2, 2);
    c.Resize(6, 6);
    EXPECT_EQ(c.GetPixel(1, 1), Red);
    EXPECT_EQ(c.GetPixel(3, 1), White);
    EXPECT_EQ(c.GetPixel(1, 4), White);
    c.Resize(8, 8);
    c.Clear(Green);
    EXPECT_EQ(c.GetPixel(1, 1), Green);
    // Back at the size it had, through a smaller one: the same raster, white where cut off.
    const uchar* raster = c.data()->image.constBits();
    c.Resize(3, 5);
    c.Resize(8, 8);
    EXPECT_EQ(c.GetPixel(2, 4), Green);
    for (auto [x, y] : {std::pair{3, 0}, {7, 4}, {0, 5}, {7, 7}})
        EXPECT_EQ(c.GetPixel(x, y), White) << x << "," << y;
    EXPECT_EQ(c.data()->image.constBits(), raster);
    c.Resize(4, 4);
    c.Resize(8, 8);
    c.Clear(Blue);
    EXPECT_EQ(c.GetPixel(7, 7), Blue);
    EXPECT_EQ(c.data()->image.constBits(), raster);
}

// Resized blank, a canvas holds nothing of its old raster: white at once, and no raster until drawn.
TEST(Canvas, ResizeBlankLetsTheContentGo) {
    Canvas c(4, 4);
    c.Clear(Red);
    c.ResizeBlank(6, 3);
    EXPECT_TRUE(c.data()->image.isNull());
    EXPECT_TRUE(c.data()->before.isNull());
    for (auto [x, y] : {std::pair{0, 0}, {3, 2}, {5, 0}}) EXPECT_EQ(c.GetPixel(x, y), White) << x << "," << y;
    c.Clear(Green);
    c.ResizeBlank(6, 3);  // the same size: nothing changes
    EXPECT_EQ(c.GetPixel(5, 2), Green);
}

// A canvas holds no raster until something draws on it or reads it; resized before that, it is a
// white canvas of the new size in every way its users can see.
TEST(Canvas, ResizedBeforeFirstUseIsAFreshWhiteCanvasOfTheNewSize) {
    Canvas lazy(621, 502);
    lazy.Resize(30, 20);
    lazy.Resize(40, 25);
    EXPECT_TRUE(lazy.data()->image.isNull());  // nothing written at the sizes it passed through
    EXPECT_EQ(lazy.Width(), 40);
    EXPECT_EQ(lazy.Height(), 25);
    EXPECT_EQ(CanvasImage(lazy).size(), QSize(40, 25));

    Canvas fresh(40, 25);
    for (Canvas* c : {&lazy, &fresh}) {
        c->SetPen(PenSolid, 2, Red);
        c->Line(0, 0, 39, 24);
    }
    EXPECT_EQ(CanvasImage(lazy), CanvasImage(fresh));
    EXPECT_EQ(lazy.GetPixel(39, 0), White);
    EXPECT_EQ(lazy.GetPixel(40, 0), -1);

    // Copied whole from, or onto, a canvas not yet drawn on.
    Canvas blankSource(40, 25), blankTarget(10, 10);
    blankTarget.Resize(40, 25);
    fresh.CopyFrom(blankSource, 0, 0);
    EXPECT_EQ(CountNotWhite(fresh), 0);
    blankTarget.CopyFrom(lazy, 0, 0);
    EXPECT_EQ(CanvasImage(blankTarget), CanvasImage(lazy));

    // The first thing written is a line of text or a square wire: each has a way of its own onto
    // the raster.
    const std::function<void(Canvas&)> firsts[] = {[](Canvas& c) {
                                                       c.SetFont(FontOf("宋体", 11, 1));
                                                       c.SetTextColour(Blue);
                                                       c.Text(5, 5, "R12");
                                                   },
                                                   [](Canvas& c) {
                                                       c.SetPen(PenSolid, 1, Red);
                                                       c.Polyline({{5, 5}, {40, 5}, {40, 20}});
                                                   }};
    for (const auto& first : firsts) {
        Canvas resized(621, 502), made(60, 30);
        resized.Resize(60, 30);
        first(resized);
        first(made);
        EXPECT_GT(CountNotWhite(made), 0);
        EXPECT_EQ(CanvasImage(resized), CanvasImage(made));
    }
}

// White cleared over a canvas that holds no raster of its own makes none (an empty lab's redraw
// faults no memory in); the canvas is white at its size to everything after, whatever it held
// before a resize or showed of another canvas.
TEST(Canvas, WhiteClearWithoutARasterMakesNone) {
    Canvas fresh(40, 25);
    Canvas resized(30, 30);  // pixels from before a resize, at another size
    resized.Clear(Red);
    resized.Resize(40, 25);
    Canvas shown(40, 25), shower(40, 25);  // showing a canvas with pixels
    shown.Clear(Blue);
    shower.Show(shown);
    for (Canvas* c : {&fresh, &resized, &shower}) {
        c->Clear(White);
        EXPECT_TRUE(c->data()->Blank());
        EXPECT_EQ(CountNotWhite(*c), 0);
        EXPECT_EQ(c->Width(), 40);
        c->SetPen(PenSolid, 2, Red);
        c->Line(0, 0, 39, 24);
    }
    Canvas never(40, 25);
    never.SetPen(PenSolid, 2, Red);
    never.Line(0, 0, 39, 24);
    for (Canvas* c : {&fresh, &resized, &shower}) EXPECT_EQ(CanvasImage(*c), CanvasImage(never));
    EXPECT_EQ(shown.GetPixel(0, 24), Blue);  // the canvas it showed is its own

    // Any other colour is written, and a canvas with a raster keeps it.
    Canvas red(4, 4);
    red.Clear(Red);
    EXPECT_FALSE(red.data()->Blank());
    EXPECT_EQ(red.GetPixel(3, 3), Red);
    red.Clear(White);
    EXPECT_FALSE(red.data()->Blank());
    EXPECT_EQ(CountNotWhite(red), 0);
}

// A canvas that starts showing another passes that one's next changes on to its control, also
// when the other changed before it was first shown: an empty board redrawn by a press, then its
// first part placed, repaints the part.
TEST(Canvas, ShowingACanvasPassesOnItsNextChanges) {
    for (bool blank : {true, false}) {
        SCOPED_TRACE(blank ? "blank" : "with a raster");
        Canvas back(40, 25), front(40, 25);
        QRegion repainted;
        front.data()->changed = [&repainted](const QRegion& damage) { repainted += damage; };
        back.Clear(blank ? White : Red);
        front.Show(back);
        repainted = QRegion();
        back.Clear(White);
        back.SetPen(PenSolid, 2, Red);
        back.Line(0, 12, 39, 12);
        front.Show(back);
        EXPECT_TRUE(repainted.contains(QPoint(20, 12)));
        EXPECT_EQ(front.GetPixel(20, 12), Red);
    }
}

TEST(Canvas, LineOfWidthZeroAndOneDrawsBothEndsOnePixelWide) {
    for (int width : {0, 1}) {
        Canvas c(20, 20);
        c.SetPen(PenSolid, width, Red);
        c.Line(2, 5, 12, 5);
        EXPECT_EQ(c.GetPixel(2, 5), Red) << width;
        EXPECT_EQ(c.GetPixel(12, 5), Red) << width;
        EXPECT_EQ(c.GetPixel(7, 4), White) << width;
        EXPECT_EQ(c.GetPixel(7, 6), White) << width;
        EXPECT_EQ(c.GetPixel(1, 5), White) << width;
        EXPECT_EQ(c.GetPixel(13, 5), White) << width;
        EXPECT_EQ(CountNotWhite(c), 11) << width;  // no antialiasing fringe
    }
}

TEST(Canvas, WidePenAndNullPen) {
    Canvas c(20, 20);
    c.SetPen(PenSolid, 3, Blue);
    c.Line(2, 10, 17, 10);
    EXPECT_EQ(c.GetPixel(10, 9), Blue);
    EXPECT_EQ(c.GetPixel(10, 11), Blue);
    EXPECT_EQ(c.GetPixel(10, 13), White);
    Canvas n(20, 20);
    n.SetPen(PenNull, 1, Blue);
    n.Line(0, 0, 19, 19);
    EXPECT_EQ(CountNotWhite(n), 0);
}

TEST(Canvas, RectangleOutlineAndInteriorLeaveRightAndBottomEdgesOut) {
    Canvas c(30, 30);
    c.SetPen(PenSolid, 1, Red);
    c.SetBrush(BrushSolid, Green);
    c.Rectangle(5, 5, 15, 12);
    EXPECT_EQ(c.GetPixel(5, 5), Red);
    EXPECT_EQ(c.GetPixel(14, 11), Red);  // last pixel of the box
    EXPECT_EQ(c.GetPixel(14, 8), Red);
    EXPECT_EQ(c.GetPixel(10, 5), Red);
    EXPECT_EQ(c.GetPixel(10, 8), Green);  // interior
    EXPECT_EQ(c.GetPixel(15, 8), White);
    EXPECT_EQ(c.GetPixel(10, 12), White);

    c.SetBrush(BrushNone);
    c.Rectangle(20, 20, 28, 28);
    EXPECT_EQ(c.GetPixel(24, 24), White);  // hollow without a brush
    EXPECT_EQ(c.GetPixel(20, 24), Red);

    c.FillRect(0, 0, 3, 3, Blue);
    EXPECT_EQ(c.GetPixel(2, 2), Blue);
    EXPECT_EQ(c.GetPixel(3, 3), White);
}

TEST(Canvas, EllipseFillsItsCentreAndNotItsBoxCorners) {
    Canvas c(40, 40);
    c.SetPen(PenSolid, 1, Red);
    c.SetBrush(BrushSolid, Blue);
    c.Ellipse(10, 10, 31, 31);
    EXPECT_EQ(c.GetPixel(20, 20), Blue);
    EXPECT_EQ(c.GetPixel(10, 10), White);
    EXPECT_EQ(c.GetPixel(30, 30), White);
    EXPECT_EQ(c.GetPixel(10, 20), Red);  // left edge of the outline
}

TEST(Canvas, ArcDrawsOnlyItsSweep) {
    Canvas c(41, 41);
    c.SetPen(PenSolid, 1, Red);
    // 0 degrees is three o'clock and a positive sweep runs clockwise: 0..90 is the lower right.
    c.Arc(0, 0, 41, 41, 0, 90);
    int lowerRight = 0, upperLeft = 0;
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x) {
            if (c.GetPixel(x, y) != Red) continue;
            if (x > 21 && y > 21) ++lowerRight;
            if (x < 19 && y < 19) ++upperLeft;
        }
    EXPECT_GT(lowerRight, 10);
    EXPECT_EQ(upperLeft, 0);
}

TEST(Canvas, PolygonIsFilledWithTheBrush) {
    Canvas c(40, 40);
    c.SetPen(PenSolid, 1, Red);
    c.SetBrush(BrushSolid, Green);
    c.Polygon({{5, 5}, {35, 5}, {20, 35}});
    EXPECT_EQ(c.GetPixel(20, 12), Green);
    EXPECT_EQ(c.GetPixel(20, 5), Red);
    EXPECT_EQ(c.GetPixel(5, 30), White);
    // Fewer than two points draw nothing.
    Canvas e(10, 10);
    e.Polygon({{5, 5}});
    EXPECT_EQ(CountNotWhite(e), 0);
}

TEST(Canvas, PictureAlphaBlendsOverWhiteAndTransparentColourIsLeftOut) {
    // A 2 x 1 SVG: left pixel opaque red, right pixel half-transparent blue.
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='2' height='1' viewBox='0 0 2 1'>"
        "<rect x='0' y='0' width='1' height='1' fill='#ff0000'/>"
        "<rect x='1' y='0' width='1' height='1' fill='#0000ff' fill-opacity='0.5'/></svg>";
    Picture pic = DecodePicture(svg, 2, 1);
    ASSERT_FALSE(pic.IsEmpty());
    Canvas c(4, 4);
    c.DrawPicture(pic, 1, 1);
    EXPECT_EQ(c.GetPixel(1, 1), Red);
    int32_t half = c.GetPixel(2, 1);
    EXPECT_NEAR(half & 0xFF, 128, 3);  // red of white halved
    EXPECT_EQ((half >> 16) & 0xFF, 255);
    EXPECT_EQ(c.GetPixel(0, 0), White);

    Canvas t(4, 4);
    t.Clear(Green);
    t.DrawPictureTransparent(pic, 0, 0, Red);
    EXPECT_EQ(t.GetPixel(0, 0), Green);  // the transparent colour leaves the canvas as it was
    EXPECT_NE(t.GetPixel(1, 0), Green);
}

TEST(Canvas, PictureStretch) {
    Canvas src(4, 2);
    src.FillRect(0, 0, 2, 2, Red);
    src.FillRect(2, 0, 4, 2, Blue);
    Picture pic = src.ToPicture();
    Canvas c(10, 10);
    c.DrawPictureStretched(pic, 0, 0, 8, 4);
    EXPECT_EQ(c.GetPixel(1, 1), Red);
    EXPECT_EQ(c.GetPixel(6, 2), Blue);
}

TEST(Canvas, TextChangesPixelsAndWidthsFollowTheText) {
    Canvas c(120, 40);
    c.SetTextColour(Red);
    CanvasFont f;
    f.face = "宋体";
    f.size = 12;
    c.SetFont(f);
    c.Text(2, 2, "电灯");
    EXPECT_GT(CountNotWhite(c), 20);
    EXPECT_GT(c.TextWidth("电灯"), c.TextWidth("a"));
    EXPECT_GT(c.TextWidth("a"), 0);
    EXPECT_EQ(c.TextHeight("a\r\nb"), 2 * c.TextHeight("a"));
    EXPECT_GE(c.TextHeight("a"), 16);  // 12 points at 96 dpi are 16 pixels
    // Transparent background: the pixels away from the glyphs stay white.
    EXPECT_EQ(c.GetPixel(110, 35), White);
}

// Text is drawn from lines and glyphs kept between calls: every pixel must be what drawing it the
// first time put there, in the faces and sizes the drawings use, and every width what the toolkit
// measures for the font (the layouts of the property panels and boxes rely on it).
TEST(Canvas, KeptTextDrawsTheSamePixelsAndMeasuresAsTheToolkit) {
    int compared = 0;
    for (const char* face : {"宋体", "Arial", "黑体"})
        for (double size : {8.0, 9.0, 10.0, 11.0, 14.0})
            for (int bold : {0, 1})
                for (int italic : {0, 1})
                    for (const char* text : {"R1", "L", "电灯12", "R=12.5Ω", "0.300A", "多用表", "fi AV x"}) {
                        CanvasFont f = FontOf(face, size, bold);
                        f.italic = italic;
                        ForgetKeptTexts();
                        Canvas c(120, 40);
                        c.SetFont(f);
                        c.SetTextColour(Blue);
                        c.Text(7, 5, text);
                        const QImage first = CanvasImage(c).copy();
                        c.Clear();
                        c.Text(7, 5, text);
                        ASSERT_EQ(first, CanvasImage(c)) << face << " " << size << " " << text;
                        EXPECT_EQ(QFontMetrics(QtFontFor(f)).horizontalAdvance(Q(text)), c.TextWidth(text))
                            << face << " " << size << " " << bold << italic << " " << text;
                        EXPECT_EQ(QFontMetrics(QtFontFor(f)).height(), c.TextHeight(text));
                        ++compared;
                    }
    EXPECT_EQ(3 * 5 * 2 * 2 * 7, compared);
}

// A canvas copies what a line of text wrote last time where the pixels under it are the same
// again; every redraw must still show what a fresh canvas draws, whatever changed in between.
TEST(Canvas, TextWrittenAgainShowsWhatAFreshCanvasDraws) {
    struct Step {
        const char* what;
        std::function<void(Canvas&)> draw;
    };
    auto text = [](int x, int y, const char* s, int32_t colour) {
        return [=](Canvas& c) {
            c.SetFont(FontOf("宋体", 11, 1));
            c.SetTextColour(colour);
            c.Text(x, y, s);
        };
    };
    auto under = [](int32_t colour, auto then) {
        return [=](Canvas& c) {
            c.FillRect(0, 0, 14, 40, colour);
            then(c);
        };
    };
    const std::vector<Step> steps = {
        {"first", text(7, 5, "R12", Blue)},
        {"again", text(7, 5, "R12", Blue)},
        {"something under it", under(Green, text(7, 5, "R12", Blue))},
        {"something else under it", under(Red, text(7, 5, "R12", Blue))},
        {"back on white", text(7, 5, "R12", Blue)},
        {"renamed", text(7, 5, "R13", Blue)},
        {"recoloured", text(7, 5, "R13", Red)},
        {"moved", text(8, 5, "R13", Red)},
        {"twice in one redraw",
         [&](Canvas& c) {
             text(8, 5, "R13", Red)(c);
             text(8, 5, "R13", Red)(c);
         }},
        {"past the edges",
         [&](Canvas& c) {
             text(-6, -4, "R13", Red)(c);
             text(50, 30, "电灯12", Blue)(c);
         }},
        {"past the edges again",
         [&](Canvas& c) {
             text(-6, -4, "R13", Red)(c);
             text(50, 30, "电灯12", Blue)(c);
         }},
        {"wholly outside", text(-80, 60, "R13", Red)},
    };
    Canvas kept(64, 40);
    for (int round = 0; round < 2; ++round)
        for (const Step& step : steps) {
            Canvas fresh(64, 40);
            for (Canvas* c : {&kept, &fresh}) {
                c->Clear();
                step.draw(*c);
            }
            ASSERT_EQ(CanvasImage(fresh), CanvasImage(kept)) << step.what << " round " << round;
        }
}

namespace {

// The painter's own round-capped, round-joined polyline on white: what the canvas's strokes are
// held to. An empty clip clips nothing.
QImage PaintersPolyline(int w, int h, const std::vector<CanvasPoint>& points, int32_t colour, int width,
                        Qt::PenStyle style, const QRect& clip) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    if (!clip.isEmpty()) p.setClipRect(clip);
    QPen pen(ToQColor(colour));
    pen.setWidth(width);
    pen.setStyle(style);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    QPolygon poly;
    for (const CanvasPoint& pt : points) poly << QPoint(pt.x, pt.y);
    p.drawPolyline(poly);
    return image;
}

}  // namespace

// Thin solid polylines of horizontal and vertical runs are written without the painter; they must
// cover what the painter's own polyline covers, in every direction, near the edges and past them.
// Polylines of straight runs are written straight into the raster: at every width, with points
// repeated, runs going back over themselves, short runs and runs near or past the edges, they
// give the painter's own pixels.
TEST(Canvas, SquarePolylinesCoverWhatThePainterCovers) {
    const std::vector<std::vector<CanvasPoint>> cases = {
        {{5, 5}, {30, 5}, {30, 25}, {8, 25}, {8, 12}},  // right, down, left, up
        {{40, 30}, {40, 2}, {2, 2}},                    // up and left to near the edges
        {{10, 30}, {10, 37}, {59, 37}, {59, 20}},       // along the bottom and the right edge
        {{20, 20}, {70, 20}, {70, -9}, {20, -9}},       // out past the edge and back
        {{-5, 8}, {25, 8}},
        {{12, 14}, {12, 14}, {30, 14}, {30, 14}, {30, 30}, {30, 30}},  // points twice
        {{12, 14}, {30, 14}, {30, 14}, {30, 30}, {30, 30}, {29, 30}},
        {{12, 14}, {12, 14}},
        {{12, 14}, {30, 14}, {12, 14}, {12, 30}},  // back over itself
        {{17, 7}, {17, 10}, {17, 14}, {17, 5}, {17, 4}},
        {{31, 24}, {31, 28}, {30, 28}},  // a run of one pixel
        {{26, 12}, {31, 12}, {31, 4}, {27, 4}, {27, 7}, {26, 7}},
        {{3, 3}, {20, 9}, {20, 30}},                         // a slanting run
        {{10, 10}, {10, 11}, {11, 11}, {11, 30}, {13, 30}},  // runs of one and two pixels
        {{20, 8}, {20, 30}, {20, 12}, {50, 12}, {50, 12}, {20, 12}},
        {{6, 33}, {57, 33}, {57, 6}},  // up to the edges by the pen's width
    };
    for (int type : {PenSolid, PenDash})
        for (int width : {0, 1, 2, 3, 4, 5, 6})
            for (const auto& points : cases) {
                const QImage expected =
                    PaintersPolyline(64, 40, points, Red, width <= 1 ? 0 : width,
                                     type == PenSolid ? Qt::SolidLine : Qt::DashLine, QRect());
                Canvas c(64, 40);
                c.SetPen(type, width, Red);
                c.Polyline(points);
                EXPECT_EQ(expected, CanvasImage(c))
                    << type << " " << width << " " << points[0].x << "," << points[0].y;
            }
    // A wire of the widths the program offers is written without the painter at all (its stroker
    // costs tens of thousands of instructions per wire): the pixels above are then the writer's.
    for (int width = 2; width <= 6; ++width) {
        Canvas c(64, 40);
        c.SetPen(PenSolid, width, Red);
        c.Polyline({{10, 10}, {40, 10}, {40, 30}, {20, 30}, {20, 30}, {20, 12}});
        EXPECT_EQ(nullptr, c.data()->painter) << width;
    }
}

// Straight lines are written as the rectangle the stroker fills: every width, direction and
// length, near the edges and across a clip, gives the painter's own pixels.
TEST(Canvas, StraightLinesCoverWhatThePainterCovers) {
    const std::vector<std::array<int, 4>> lines = {
        {10, 20, 50, 20}, {50, 20, 10, 20}, {30, 5, 30, 35}, {30, 35, 30, 5}, {12, 9, 13, 9},
        {12, 9, 12, 10},  {0, 0, 63, 0},    {63, 39, 63, 0}, {2, 38, 60, 38}, {-5, 17, 20, 17},
        {41, 30, 41, 60}, {10, 20, 40, 22},  // slanting: the painter's own
    };
    for (int width : {0, 1, 2, 3, 4, 5, 8})
        for (const auto& [x1, y1, x2, y2] : lines)
            for (bool clipped : {false, true}) {
                QImage expected(64, 40, QImage::Format_RGB32);
                expected.fill(Qt::white);
                {
                    QPainter p(&expected);
                    if (clipped) p.setClipRect(QRect(QPoint(11, 6), QPoint(44, 21)));
                    QPen pen(ToQColor(Blue));
                    pen.setWidth(width <= 1 ? 0 : width);
                    pen.setCapStyle(Qt::RoundCap);
                    pen.setJoinStyle(Qt::RoundJoin);
                    p.setPen(pen);
                    p.drawLine(x1, y1, x2, y2);
                }
                Canvas c(64, 40);
                if (clipped) c.SetClip(11, 6, 45, 22);
                c.SetPen(PenSolid, width, Blue);
                c.Line(x1, y1, x2, y2);
                c.ClearClip();
                EXPECT_EQ(expected, CanvasImage(c))
                    << "width " << width << " from " << x1 << "," << y1 << " to " << x2 << "," << y2
                    << (clipped ? " clipped" : "");
            }
}

// Shapes slid across the edge of a clip, from wholly outside to inside, with thin and wide pens,
// antialiased or not: within the clip the pixels are those of the whole drawing, outside it
// nothing changes. A polygon around the clip whose outline misses it still fills it.
TEST(Canvas, ShapesNearAClipDrawThereWhatTheWholeDrawingDraws) {
    using Draw = std::function<void(Canvas&, int)>;  // the shape, moved right by the offset
    const std::vector<std::pair<const char*, Draw>> shapes = {
        {"line", [](Canvas& c, int d) { c.Line(d, 10, d + 14, 52); }},
        {"point", [](Canvas& c, int d) { c.Line(d + 6, 30, d + 6, 30); }},
        {"polyline",
         [](Canvas& c, int d) {
             c.Polyline({{d, 4}, {d + 9, 4}, {d + 9, 40}, {d - 30, 55}});
         }},
        {"square polyline",
         [](Canvas& c, int d) {
             c.Polyline({{d, 8}, {d, 30}, {d + 12, 30}, {d + 12, 50}});
         }},
        {"long wire passing by",
         [](Canvas& c, int d) {
             c.Polyline({{d, 2}, {d, 58}, {d + 150, 58}});
         }},
        {"ellipse", [](Canvas& c, int d) { c.Ellipse(d, 18, d + 11, 29); }},
        {"arc", [](Canvas& c, int d) { c.Arc(d, 12, d + 20, 40, 0, 120); }},
        {"polygon",
         [](Canvas& c, int d) {
             c.Polygon({{d, 10}, {d + 12, 20}, {d + 3, 45}});
         }},
        {"polygon around",
         [](Canvas& c, int d) {
             c.Polygon({{d - 90, -20}, {d + 90, -20}, {d, 90}});
         }},
    };
    // One box, or several that overlap and one apart (each pixel of them drawn once: a blended
    // shape drawn twice would be darker where they overlap), or many small ones in bands down the
    // canvas, some a pixel high, that a shape crosses several of.
    const std::vector<std::vector<CanvasBox>> clips = {
        {{60, 15, 100, 45}},
        {{60, 15, 100, 45}, {80, 30, 120, 50}, {64, 10, 70, 60}, {10, 50, 30, 60}},
        {{60, 2, 70, 8},
         {90, 5, 110, 12},
         {62, 20, 75, 26},
         {100, 24, 130, 40},
         {58, 44, 66, 62},
         {85, 50, 95, 56},
         {20, 30, 150, 31},
         {70, 57, 140, 58}},
    };
    for (const std::vector<CanvasBox>& clip : clips) {
        std::vector<bool> inClip(160 * 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 160; ++x)
                for (const CanvasBox& b : clip)
                    inClip[y * 160 + x] =
                        inClip[y * 160 + x] || (x >= b.left && x < b.right && y >= b.top && y < b.bottom);
        for (const auto& [name, draw] : shapes)
            for (int width : {1, 2, 5})
                for (bool antialias : {false, true})
                    for (int d = 20; d <= 110; ++d) {
                        Canvas whole(160, 64), clipped(160, 64);
                        for (Canvas* c : {&whole, &clipped}) {
                            c->SetAntialias(antialias);
                            c->SetPen(PenSolid, width, Red);
                            c->SetBrush(BrushSolid, Blue);
                        }
                        draw(whole, d);
                        const uint64_t revision = clipped.Revision();
                        if (clip.size() == 1)
                            clipped.SetClip(clip[0].left, clip[0].top, clip[0].right, clip[0].bottom);
                        else
                            clipped.SetClipBoxes(clip);
                        draw(clipped, d);
                        clipped.ClearClip();
                        EXPECT_NE(revision, clipped.Revision()) << name;
                        // The rasters read whole: a pixel read at a time costs most of the sweep.
                        const QImage &wholeImage = CanvasImage(whole), &clippedImage = CanvasImage(clipped);
                        int wrong = 0;
                        for (int y = 0; y < 64; ++y)
                            for (int x = 0; x < 160; ++x)
                                wrong += clippedImage.pixel(x, y) !=
                                         (inClip[y * 160 + x] ? wholeImage.pixel(x, y) : qRgb(255, 255, 255));
                        ASSERT_EQ(0, wrong) << name << ", width " << width << ", antialias " << antialias
                                            << ", at " << d << ", boxes " << clip.size();
                    }
    }
}

TEST(Canvas, CopyMakesFrontEqualToBack) {
    Canvas back(50, 40), front(50, 40);
    back.SetPen(PenSolid, 2, Blue);
    back.Line(0, 0, 49, 39);
    back.SetBrush(BrushSolid, Green);
    back.Ellipse(10, 10, 30, 30);
    front.CopyFrom(back);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(front.GetPixel(x, y), back.GetPixel(x, y)) << x << "," << y;

    Canvas small(10, 10);
    small.CopyFrom(back, 2, 3);  // other sizes copy at an offset
    EXPECT_EQ(small.GetPixel(2, 3), back.GetPixel(0, 0));
}

// A canvas that shows another holds no pixels of its own until it is drawn on.
TEST(Canvas, ShowFollowsTheSourceUntilDrawnOn) {
    auto drawn = [](Canvas& c) {
        c.SetPen(PenSolid, 3, Blue);
        c.Line(0, 0, 29, 19);
    };
    Canvas reference(30, 20);
    drawn(reference);
    const QImage picture = CanvasImage(reference);

    {  // It shows the source as the source is drawn; drawing on it leaves the source alone.
        Canvas back(30, 20), front(30, 20);
        front.Show(back);
        drawn(back);
        EXPECT_EQ(CanvasImage(front), picture);
        EXPECT_EQ(front.ToPicture().Width(), 30);
        front.SetPixel(0, 19, Red);
        EXPECT_EQ(CanvasImage(back), picture);
        EXPECT_EQ(front.GetPixel(0, 19), Red);
        EXPECT_EQ(front.GetPixel(15, 10), back.GetPixel(15, 10));
        back.Clear(Green);
        EXPECT_EQ(front.GetPixel(15, 10), Blue);
    }
    {  // Resized alike, it goes on showing the source; at a size of its own, or with the source
       // gone, it keeps what it showed (also on a canvas that shows it in turn).
        Canvas back(30, 20), front(30, 20), third(30, 20);
        drawn(back);
        front.Show(back);
        third.Show(front);
        back.Resize(40, 25);
        front.Resize(40, 25);
        EXPECT_EQ(CanvasImage(front).size(), QSize(40, 25));
        EXPECT_EQ(front.GetPixel(15, 10), Blue);
        EXPECT_EQ(front.GetPixel(35, 22), White);
        front.Resize(30, 20);
        EXPECT_EQ(CanvasImage(front), picture);
        EXPECT_EQ(CanvasImage(third), picture);
        auto gone = std::make_unique<Canvas>(30, 20);
        front.Show(*gone);
        drawn(*gone);
        gone.reset();
        EXPECT_EQ(CanvasImage(front), picture);
        EXPECT_EQ(CanvasImage(third), picture);
    }
    {  // Shown back and forth, or copied onto what shows it: nothing loops, nothing is lost.
        Canvas back(30, 20), front(30, 20), small(10, 10);
        drawn(back);
        front.Show(back);
        back.Show(front);
        back.CopyFrom(front);
        EXPECT_EQ(CanvasImage(front), picture);
        small.Show(back);  // another size: a copy
        back.Clear(Green);
        EXPECT_EQ(small.GetPixel(0, 0), Blue);
    }
}

// What a canvas control is told to repaint: the clip of a change made while clipped, else the whole
// canvas, once per clip however many operations draw in it; a canvas that shows another is told,
// when it shows it again, what changed there since, and nothing when nothing did.
TEST(Canvas, ARepaintCoversWhatChangedAndNoMore) {
    Canvas back(60, 40), front(60, 40);
    std::vector<QRegion> repaints;
    front.data()->changed = [&repaints](const QRegion& r) { repaints.push_back(r); };
    front.Show(back);
    ASSERT_EQ(1u, repaints.size());
    EXPECT_EQ(QRegion(0, 0, 60, 40), repaints[0]);

    repaints.clear();
    back.SetClipBoxes({{5, 5, 15, 12}, {40, 20, 50, 30}});
    back.Clear(Green);
    back.SetPen(PenSolid, 4, Red);
    for (int y = 0; y < 40; y += 5) back.Line(0, y, 59, y);
    back.SetClip(20, 30, 25, 35);
    back.SetPixel(21, 31, Blue);
    back.ClearClip();
    front.Show(back);
    ASSERT_EQ(1u, repaints.size());
    EXPECT_EQ(QRegion(5, 5, 10, 7) + QRegion(40, 20, 10, 10) + QRegion(20, 30, 5, 5), repaints[0]);

    repaints.clear();
    front.Show(back);  // nothing changed since
    EXPECT_TRUE(repaints.empty());
    back.Line(0, 0, 10, 10);
    back.Line(0, 5, 10, 15);
    front.Show(back);
    ASSERT_EQ(1u, repaints.size());
    EXPECT_EQ(QRegion(0, 0, 60, 40), repaints[0]);

    // Drawn on directly: told once per clip until it repaints.
    Canvas shown(60, 40);
    repaints.clear();
    shown.data()->changed = [&repaints](const QRegion& r) { repaints.push_back(r); };
    shown.SetClip(1, 2, 11, 12);
    shown.Clear(Blue);
    shown.SetPixel(3, 3, Red);
    shown.ClearClip();
    shown.SetPixel(50, 30, Red);
    shown.SetPixel(51, 30, Red);
    ASSERT_EQ(2u, repaints.size());
    EXPECT_EQ(QRegion(1, 2, 10, 10), repaints[0]);
    EXPECT_EQ(QRegion(0, 0, 60, 40), repaints[1]);
    shown.data()->passedOn = 0;  // as after a repaint
    shown.SetPixel(52, 30, Red);
    EXPECT_EQ(3u, repaints.size());
    shown.data()->changed = nullptr;
    front.data()->changed = nullptr;
}

TEST(Canvas, CopyModesCombineWithTheDestination) {
    struct Case {
        int mode;
        int32_t dst, src, expect;
    };
    const Case cases[] = {
        {CopySource, 0x00123456, 0x00ABCDEF, 0x00ABCDEF}, {CopyAnd, 0x00FF00FF, 0x000F0F0F, 0x000F000F},
        {CopyOr, 0x00F00000, 0x0000000F, 0x00F0000F},     {CopyXor, 0x00FFFFFF, 0x000000FF, 0x00FFFF00},
        {CopyInvert, 0x00000000, 0x0000FF00, 0x00FF00FF},
    };
    for (const auto& k : cases) {
        Canvas dst(2, 2), src(2, 2);
        dst.Clear(k.dst);
        src.Clear(k.src);
        dst.CopyFrom(src, 0, 0, k.mode);
        EXPECT_EQ(dst.GetPixel(1, 1), k.expect) << "mode " << k.mode;
    }
}

TEST(Canvas, SnapshotDoesNotFollowLaterDrawing) {
    Canvas c(5, 5);
    Picture before = c.ToPicture();
    c.Clear(Red);
    EXPECT_EQ(before.PixelAt(2, 2), White);
    EXPECT_EQ(c.ToPicture().PixelAt(2, 2), Red);
}

TEST(Canvas, RecorderLogsOperationsWithArguments) {
    std::vector<std::string> log;
    Canvas c(10, 10);
    c.SetRecorder(&log);
    c.SetPen(PenSolid, 2, Red);
    c.Line(1, 2, 3, 4);
    c.Text(0, 0, "电");
    c.SetRecorder(nullptr);
    c.Line(0, 0, 1, 1);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "SetPen(0,2,255)");
    EXPECT_EQ(log[1], "Line(1,2,3,4)");
    EXPECT_EQ(log[2], "Text(0,0,电)");
}

// Large text in every style the editors offer and wide pens, at the pixel ratios screens use: a
// redraw cut to a clip gives inside it exactly what the whole redraw gives and leaves the rest, and
// the canvas's own writers give the painter's pixels (glyphs blended from kept masks: an edge pixel
// may differ by one level of a channel, where the painter's fill rounds an outline's point apart
// from the mask's place; no more than one pixel in a hundred the text inks).
TEST(Canvas, ClippedAndPainterAloneRedrawsGiveTheWholeRedrawsPixelsAtEveryRatio) {
    const auto font = [](double size, int bold, int italic, int underline, int strikeOut) {
        CanvasFont f = FontOf("宋体", size, bold);
        f.italic = italic;
        f.underline = underline;
        f.strikeOut = strikeOut;
        return f;
    };
    using Draw = std::function<void(Canvas&)>;
    const auto text = [](CanvasFont f, const char* t) {
        return [f, t](Canvas& c) {
            c.SetFont(f);
            c.SetTextColour(Red);
            c.Text(-7, 3, t);
            c.SetTextColour(Blue);
            c.Text(60, 41, t);
        };
    };
    const auto pen = [](int width, std::vector<CanvasPoint> points) {
        return [width, points](Canvas& c) {
            c.SetPen(PenSolid, width, Blue);
            c.Polyline(points);
        };
    };
    const std::vector<std::pair<const char*, Draw>> cases = {
        {"plain 72", text(font(72, 0, 0, 0, 0), "电灯Wg")},
        {"bold 48", text(font(48, 1, 0, 0, 0), "电阻R1")},
        {"italic 36", text(font(36, 0, 1, 0, 0), "开关Wg")},
        {"underlined 48", text(font(48, 0, 0, 1, 0), "电源Wg")},
        {"struck out 72", text(font(72, 0, 0, 0, 1), "电表")},
        {"lines 12", text(font(12, 0, 0, 1, 0), "第一行\n第二行 Wg\r\n第三行")},
        {"lines 48", text(font(48, 1, 0, 0, 1), "电灯\n开关")},
        {"pen 100", pen(100, {{20, 30}, {150, 60}, {60, 110}, {90, -30}})},
        {"pen 10", pen(10, {{10, 10}, {170, 10}, {170, 140}, {40, 70}})},
        {"pen 11 square", pen(11, {{20, 20}, {20, 120}, {150, 120}})},
    };
    const CanvasBox box{30, 24, 120, 100};  // whole device pixels at every ratio below
    for (double ratio : {1.0, 1.5, 2.0})
        for (const auto& [name, draw] : cases) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(ratio));
            Canvas whole(180, 150), clipped(180, 150), alone(180, 150);
            for (Canvas* c : {&whole, &clipped, &alone}) {
                c->SetPixelRatio(ratio);
                c->Clear(0x00C09020);
            }
            draw(whole);
            clipped.SetClip(box.left, box.top, box.right, box.bottom);
            draw(clipped);
            clipped.ClearClip();
            SetPainterOnly(true);
            draw(alone);
            SetPainterOnly(false);
            const QImage &w = CanvasRaster(whole), &k = CanvasRaster(clipped), &a = CanvasRaster(alone);
            ASSERT_EQ(w.size(), QSize(static_cast<int>(180 * ratio), static_cast<int>(150 * ratio)));
            const QRect in(
                QPoint(static_cast<int>(box.left * ratio), static_cast<int>(box.top * ratio)),
                QPoint(static_cast<int>(box.right * ratio) - 1, static_cast<int>(box.bottom * ratio) - 1));
            const QRgb ground = w.pixel(w.width() - 1, w.height() - 1);
            int wrongClipped = 0, inked = 0, differ = 0, worst = 0;
            for (int y = 0; y < w.height(); ++y)
                for (int x = 0; x < w.width(); ++x) {
                    const QRgb want = w.pixel(x, y);
                    wrongClipped += k.pixel(x, y) != (in.contains(x, y) ? want : ground);
                    inked += want != ground;
                    if (a.pixel(x, y) == want) continue;
                    ++differ;
                    for (int shift : {0, 8, 16})
                        worst = std::max(worst, std::abs(int((want >> shift) & 0xFF) -
                                                         int((a.pixel(x, y) >> shift) & 0xFF)));
                }
            ASSERT_GT(inked, 0);
            EXPECT_EQ(0, wrongClipped);
            EXPECT_LE(worst, 1);
            EXPECT_LE(differ, inked / 100);
        }
}

// An underline or strike-out that a clip cuts keeps, inside the clip, the device pixels of the
// whole line, wherever its ends fall within a device pixel: the painter rounded the start of a line
// the clip cut short apart from the same line drawn whole, so a dragged part's redraw left an
// annotation's underline a device pixel longer than a whole redraw.
TEST(Canvas, ADecorationCutByTheClipKeepsTheWholeLinesPixels) {
    const char* const text = "很长的一段注释文字，超出方框的宽度";
    for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
        for (int style = 1; style <= 3; ++style)
            for (int x = 150; x < 160; ++x) {
                CanvasFont f = FontOf("宋体", 9);
                f.underline = style & 1;
                f.strikeOut = style & 2;
                Canvas whole(400, 100), clipped(400, 100);
                for (Canvas* c : {&whole, &clipped}) {
                    c->SetPixelRatio(ratio);
                    c->Clear(0x00FFFFFF);
                    c->SetFont(f);
                    c->SetTextColour(0);
                }
                whole.Text(x, 30, text);
                // The line's start inside the clip and its right part outside, the clip of several
                // boxes, as a drag's damage is.
                clipped.SetClipBoxes({{68, 0, 312, 58}, {68, 58, 354, 110}, {185, 110, 354, 155}});
                clipped.Text(x, 30, text);
                clipped.ClearClip();
                const QImage &w = CanvasRaster(whole), &k = CanvasRaster(clipped);
                const QRect in(0, 0, static_cast<int>(312 * ratio), static_cast<int>(58 * ratio));
                int wrong = 0;
                for (int y = 0; y < in.height(); ++y)
                    for (int dx = static_cast<int>(std::ceil(68 * ratio)); dx < in.width(); ++dx)
                        wrong += w.pixel(dx, y) != k.pixel(dx, y);
                EXPECT_EQ(wrong, 0) << "style " << style << " at x " << x << ", ratio " << ratio;
            }
}

// Each face the program names resolves to the family that a look-up in the whole list of
// installed families gives: the first installed of the face's stand-ins, else the face itself where
// it is installed (in any case), else a Chinese book face for a Chinese name and a sans face for
// the rest.
TEST(Canvas, FaceNamesResolveAsInTheListOfEveryFamily) {
    QStringList installed;
    for (const std::string& f : FontFamilies()) installed.push_back(Q(f));
    const auto has = [&](const QString& f) { return installed.contains(f, Qt::CaseInsensitive); };
    const auto first = [&](std::initializer_list<const char*> names, const char* fallback) {
        for (const char* n : names)
            if (has(QString::fromUtf8(n))) return QString::fromUtf8(n);
        return QString::fromUtf8(fallback);
    };
    const QString serifCjk = first({"Noto Serif CJK SC", "AR PL UMing CN", "Noto Sans CJK SC"}, "serif");
    const QString sansCjk = first({"Noto Sans CJK SC", "WenQuanYi Micro Hei", "Noto Serif CJK SC"}, "sans");
    const QString sans = first({"Liberation Sans", "DejaVu Sans", "Noto Sans"}, "sans-serif");
    const QString serif = first({"Liberation Serif", "DejaVu Serif", "Noto Serif"}, "serif");
    // A Chinese name stands for itself where it is installed, else for the Chinese book face.
    const auto chinese = [&](const char* name) {
        return has(QString::fromUtf8(name)) ? QString::fromUtf8(name) : serifCjk;
    };
    const QString someInstalled = installed.isEmpty() ? QString() : installed.first();
    struct Row {
        std::string face;
        QString family;
    };
    const std::vector<Row> rows = {
        {"", serifCjk},
        {"宋体", chinese("宋体")},
        {"新宋体", chinese("新宋体")},
        {"楷体_GB2312", chinese("楷体_GB2312")},
        {"黑体", sansCjk},
        {"微软雅黑", sansCjk},
        {"幼圆", sansCjk},
        {"Arial", sans},
        {"Tahoma", sans},
        {"Verdana", sans},
        {"MS Sans Serif", sans},
        {"Times New Roman", serif},
        {"No Such Face", sans},
        {"no such face", sans},
        {S(someInstalled), someInstalled},
        {S(someInstalled.toUpper()), someInstalled},
        {S(someInstalled.toLower()), someInstalled},
    };
    for (const Row& r : rows) EXPECT_EQ(S(MapFaceName(r.face)), S(r.family)) << r.face;
}

// The SSE2 blend of glyph coverage gives the scalar blend's pixels: rows of every length around
// its eight pixels a step, coverage of nothing, all and every level between, mixed and in runs, over
// pixels of every shade.
TEST(Canvas, TheSse2BlendGivesTheScalarBlendsPixels) {
#if defined(__SSE2__)
    uint32_t seed = 5;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int width : {1, 7, 8, 9, 16, 23, 64, 301})
        for (int kind = 0; kind < 4; ++kind)
            for (QRgb colour : {qRgb(255, 0, 0), qRgb(1, 254, 128), qRgb(0, 0, 0), qRgb(255, 255, 255)}) {
                std::vector<uchar> cover(static_cast<size_t>(width));
                std::vector<QRgb> under(static_cast<size_t>(width));
                for (int x = 0; x < width; ++x) {
                    const uint32_t r = next();
                    // Random levels, runs of none and all, or every level in turn.
                    cover[x] = kind == 0   ? static_cast<uchar>(r & 0xFF)
                               : kind == 1 ? ((x / 8) % 2 ? 255 : 0)
                               : kind == 2 ? static_cast<uchar>(x % 256)
                                           : static_cast<uchar>((x / 8) % 3 == 0 ? 0 : r & 0xFF);
                    under[x] = 0xFF000000 | (next() & 0xFFFFFF);
                }
                std::vector<QRgb> scalar = under, sse2 = under;
                BlendRowScalar(scalar.data(), cover.data(), width, colour);
                BlendRowSse2(sse2.data(), cover.data(), width, colour);
                ASSERT_EQ(scalar, sse2) << width << " " << kind;
            }
#else
    GTEST_SKIP() << "built without SSE2";
#endif
}
