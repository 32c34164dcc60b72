// A canvas at a device pixel ratio other than 1 (a scaled screen): the same coordinates, a finer
// raster, sharp text and pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/clip_reach.h"
#include "platform/canvas/picture.h"
#include "platform/qt_bridge.h"

using namespace platform;

namespace {

constexpr int32_t White = 0x00FFFFFF;
constexpr int32_t Black = 0;
constexpr int32_t Red = 0x000000FF;

// Aligned 2 x 2 blocks of the raster's box (device pixels) whose four pixels are not all alike: a
// drawing merely enlarged from a raster of half the size has none.
int MixedBlocks(const QImage& raster, const QRect& box) {
    int mixed = 0;
    for (int y = box.top() & ~1; y + 1 <= box.bottom() && y + 1 < raster.height(); y += 2)
        for (int x = box.left() & ~1; x + 1 <= box.right() && x + 1 < raster.width(); x += 2) {
            const QRgb a = raster.pixel(x, y);
            if (raster.pixel(x + 1, y) != a || raster.pixel(x, y + 1) != a || raster.pixel(x + 1, y + 1) != a)
                ++mixed;
        }
    return mixed;
}

int NotWhite(const QImage& raster, const QRect& box) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if ((raster.pixel(x, y) & 0x00FFFFFF) != 0x00FFFFFF) ++n;
    return n;
}

// The memory of this process in RAM now, in bytes.
int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4096;
}

// The pixels of a clipped drawing that are neither as they were before it (outside the clip) nor
// the whole drawing's (inside it, where the clip lets the drawing write).
int PixelsNeitherBeforeNorWhole(const QImage& part, const QImage& before, const QImage& whole) {
    int wrong = 0;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            wrong += part.pixel(x, y) != before.pixel(x, y) && part.pixel(x, y) != whole.pixel(x, y);
    return wrong;
}

}  // namespace

TEST(CanvasRatio, TextAtRatioTwoIsDrawnWithDevicePixelsNotEnlarged) {
    Canvas c(160, 40);
    c.SetPixelRatio(2);
    EXPECT_EQ(c.PixelRatio(), 2);
    EXPECT_EQ(c.Width(), 160);
    EXPECT_EQ(c.Height(), 40);
    c.Clear(White);
    c.SetFont(FontOf("宋体", 9));
    c.SetTextColour(Black);
    c.Text(4, 4, "电灯L1 3.8V");
    const QImage& raster = CanvasRaster(c);
    ASSERT_EQ(raster.size(), QSize(320, 80));
    const QRect label(8, 8, 2 * c.TextWidth("电灯L1 3.8V"), 2 * c.TextHeight("电灯L1 3.8V"));
    ASSERT_GT(NotWhite(raster, label), 50);
    EXPECT_GT(MixedBlocks(raster, label), 40);
    EXPECT_EQ(NotWhite(raster, QRect(label.right() + 4, 0, 320 - label.right() - 4, 80)), 0);
    // The text is measured in canvas pixels, as at a ratio of 1.
    Canvas plain(160, 40);
    plain.SetFont(FontOf("宋体", 9));
    EXPECT_EQ(c.TextWidth("电灯L1 3.8V"), plain.TextWidth("电灯L1 3.8V"));
}

TEST(CanvasRatio, ShapesCoverTheSameCanvasPixelsAsAtRatioOne) {
    for (double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        Canvas c(60, 40);
        c.SetPixelRatio(ratio);
        c.Clear(White);
        c.FillRect(10, 10, 20, 15, Red);
        EXPECT_EQ(c.GetPixel(10, 10), Red);
        EXPECT_EQ(c.GetPixel(19, 14), Red);
        EXPECT_EQ(c.GetPixel(20, 14), White);
        EXPECT_EQ(c.GetPixel(9, 10), White);
        EXPECT_EQ(c.GetPixel(19, 15), White);
        c.SetPen(PenSolid, 1, Black);
        c.Line(5, 30, 15, 30);
        for (int x : {5, 10, 15}) EXPECT_EQ(c.GetPixel(x, 30), Black) << x;
        EXPECT_EQ(c.GetPixel(10, 29), White);
        EXPECT_EQ(c.GetPixel(10, 31), White);
        c.SetBrush(BrushNone);
        c.Rectangle(30, 5, 40, 12);
        EXPECT_EQ(c.GetPixel(30, 5), Black);
        EXPECT_EQ(c.GetPixel(39, 11), Black);
        EXPECT_EQ(c.GetPixel(35, 8), White);
        EXPECT_EQ(c.GetPixel(40, 8), White);
        c.SetPixel(50, 35, Red);
        EXPECT_EQ(c.GetPixel(50, 35), Red);
        EXPECT_EQ(c.GetPixel(51, 35), White);
    }
}

TEST(CanvasRatio, CarriedPicturesAreRasterisedAtTheRatio) {
    const Picture pic = LoadCarriedPicture("test/pattern.svg", 40, 30);
    ASSERT_FALSE(pic.IsEmpty());
    EXPECT_EQ(pic.Width(), 40);  // measured in canvas pixels whatever the screen
    const QImage& sharp = pic.data_->ImageAt(2);
    EXPECT_EQ(sharp.size(), QSize(80, 60));
    EXPECT_EQ(pic.data_->ImageAt(1.5).size(), QSize(60, 45));
    EXPECT_EQ(&pic.data_->ImageAt(1), &pic.data_->Image());

    Canvas c(60, 50);
    c.SetPixelRatio(2);
    c.Clear(White);
    c.DrawPicture(pic, 5, 5);
    const QImage& raster = CanvasRaster(c);
    // Drawn pixel for pixel from the finer raster: as the finer raster over white.
    QImage expected(80, 60, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QImage flat = sharp;
        flat.setDevicePixelRatio(1);
        QPainter p(&expected);
        p.drawImage(0, 0, flat);
    }
    QImage drawn = raster.copy(10, 10, 80, 60);
    drawn.setDevicePixelRatio(1);
    EXPECT_EQ(drawn, expected);
}

TEST(CanvasRatio, CopiesShowsPicturesAndResizesKeepTheRatio) {
    Canvas back(50, 30), front(50, 30);
    back.SetPixelRatio(2);
    front.SetPixelRatio(2);
    back.Clear(White);
    back.SetFont(FontOf("宋体", 9));
    back.Text(2, 2, "R1");
    front.Show(back);
    EXPECT_EQ(CanvasRaster(front), CanvasRaster(back));
    front.CopyFrom(back);
    EXPECT_EQ(CanvasRaster(front), CanvasRaster(back));

    // A picture of the canvas measures in canvas pixels and draws back as sharp as it was.
    const Picture shot = back.ToPicture();
    EXPECT_EQ(shot.Width(), 50);
    EXPECT_EQ(shot.Height(), 30);
    Canvas again(50, 30);
    again.SetPixelRatio(2);
    again.DrawPicture(shot, 0, 0);
    EXPECT_EQ(CanvasRaster(again), CanvasRaster(back));

    // Pictures written to files have the canvas's own size.
    EXPECT_EQ(CanvasImage(back).size(), QSize(50, 30));

    back.FillRect(40, 20, 50, 30, Red);
    back.Resize(60, 40);
    EXPECT_EQ(CanvasRaster(back).size(), QSize(120, 80));
    EXPECT_EQ(back.GetPixel(45, 25), Red);
    EXPECT_EQ(back.GetPixel(55, 35), White);
}

TEST(CanvasRatio, ChangingTheRatioKeepsTheContent) {
    Canvas c(40, 20);
    c.Clear(White);
    c.FillRect(0, 0, 20, 20, Red);
    c.SetPixelRatio(2);
    EXPECT_EQ(CanvasRaster(c).size(), QSize(80, 40));
    EXPECT_EQ(c.GetPixel(5, 5), Red);
    EXPECT_EQ(c.GetPixel(30, 5), White);
}

// At a ratio where an edge of a clip's box falls inside a device pixel (1.25, 1.5), the clip takes
// that device pixel whole: a clipped redraw writes every device pixel its boxes touch and no other,
// the painter's shapes, text, pictures (plain, keyed and stretched) and the canvas's own fills
// alike, and gives there the whole drawing's pixels (drawing everything, which holds what meets the
// boxes grown by a pixel). The painter scaled a picture under a clip of several boxes by another
// rule than under one box or none, a device pixel off at the picture's edges at 1.25.
TEST(CanvasRatio, AClipTakesEveryDevicePixelItsBoxesTouch) {
    const std::vector<std::vector<CanvasBox>> clips = {
        {{3, 5, 17, 22}},
        {{1, 1, 2, 2}},
        {{3, 5, 17, 22}, {17, 5, 25, 9}, {30, 20, 33, 27}},  // two meeting at an edge
    };
    const auto scene = [](Canvas& c, int32_t ground) {
        c.Clear(ground);
        c.SetPen(PenSolid, 1, Black);
        c.Line(0, 3, 39, 28);
        c.SetPen(PenSolid, 5, Red);
        c.Polyline({{2, 20}, {20, 6}, {36, 24}});
        c.SetBrush(BrushSolid, 0x00FF0000);
        c.Ellipse(8, 8, 30, 26);
        c.FillRect(16, 0, 19, 30, 0x0000FF00);
        c.SetFont(FontOf("宋体", 36));
        c.SetTextColour(Red);
        c.Text(1, -6, "电W");
        c.SetPixel(17, 21, Black);
        // Pictures at every column, so that some edge of one falls in every device pixel a box's
        // edge may share.
        static const Picture pic = [] {
            Canvas p(7, 9);
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 7; ++x) p.SetPixel(x, y, (x * 37 + y * 91) * 0x010203 & 0xFFFFFF);
            return p.ToPicture();
        }();
        for (int x = 0; x < 36; x += 5) c.DrawPicture(pic, x, (x * 3) % 21);
        for (int x = 1; x < 36; x += 5) c.DrawPictureTransparent(pic, x, (x * 7) % 21, 0);
        for (int x = 2; x < 36; x += 5) c.DrawPictureStretched(pic, x, (x * 5) % 21, 3, 7);
    };
    for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
        for (const std::vector<CanvasBox>& clip : clips) {
            SCOPED_TRACE(std::to_string(ratio) + ", boxes " + std::to_string(clip.size()));
            Canvas whole(40, 30), part(40, 30);
            whole.SetPixelRatio(ratio);
            part.SetPixelRatio(ratio);
            scene(whole, White);
            scene(part, 0x00C09020);
            const QImage before = CanvasRaster(part).copy();
            if (clip.size() == 1)
                part.SetClip(clip[0].left, clip[0].top, clip[0].right, clip[0].bottom);
            else
                part.SetClipBoxes(clip);
            scene(part, White);
            part.ClearClip();
            QRegion touched;
            for (const CanvasBox& b : clip)
                touched += QRect(QPoint(static_cast<int>(std::floor(b.left * ratio)),
                                        static_cast<int>(std::floor(b.top * ratio))),
                                 QPoint(static_cast<int>(std::ceil(b.right * ratio)) - 1,
                                        static_cast<int>(std::ceil(b.bottom * ratio)) - 1));
            const QImage &w = CanvasRaster(whole), &p = CanvasRaster(part);
            int wrong = 0;
            for (int y = 0; y < p.height(); ++y)
                for (int x = 0; x < p.width(); ++x)
                    wrong += p.pixel(x, y) != (touched.contains(QPoint(x, y)) ? w : before).pixel(x, y);
            EXPECT_EQ(0, wrong);
        }
}

// The canvas pixels that share a device pixel with a box (ClipReach): drawing everything that
// meets them, clipped to the box, gives there the whole drawing's pixels. Each fill here covers
// its box exactly, one to every column and row, so a fill left out beside a box shows in the
// device pixel it shares with the box.
TEST(CanvasRatio, WhatMeetsTheClipReachOfABoxIsAllAClippedRedrawNeeds) {
    const struct {
        double ratio;
        CanvasBox box, reach;
    } reaches[] = {
        {1, {3, 5, 17, 22}, {3, 5, 17, 22}},    {2, {3, 5, 17, 22}, {3, 5, 17, 22}},
        {1.5, {2, 4, 6, 8}, {2, 4, 6, 8}},      {1.5, {1, 3, 5, 7}, {0, 2, 6, 8}},
        {1.25, {4, 8, 12, 16}, {4, 8, 12, 16}}, {1.25, {2, 3, 6, 5}, {1, 2, 7, 6}},
        {1.75, {4, 1, 8, 2}, {4, 0, 8, 3}},     {1.5, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& r : reaches) {
        Canvas c(40, 30);
        c.SetPixelRatio(r.ratio);
        const CanvasBox got = ClipReach(c, r.box);
        EXPECT_EQ(std::vector<int>({r.reach.left, r.reach.top, r.reach.right, r.reach.bottom}),
                  std::vector<int>({got.left, got.top, got.right, got.bottom}))
            << r.ratio << ": " << r.box.left << "," << r.box.top << "," << r.box.right << "," << r.box.bottom;
    }

    std::vector<std::pair<CanvasBox, int32_t>> fills;
    for (int x = 0; x < 40; ++x) fills.push_back({{x, 0, x + 1, 15}, x % 2 ? Red : 0x00FF0000});
    for (int y = 15; y < 30; ++y) fills.push_back({{0, y, 40, y + 1}, y % 2 ? Black : 0x0000FF00});
    const auto draw = [&fills](Canvas& c, const std::vector<CanvasBox>& only) {
        for (const auto& [b, colour] : fills) {
            bool meets = only.empty();
            for (const CanvasBox& o : only)
                meets =
                    meets || (b.left < o.right && o.left < b.right && b.top < o.bottom && o.top < b.bottom);
            if (meets) c.FillRect(b.left, b.top, b.right, b.bottom, colour);
        }
    };
    const std::vector<std::vector<CanvasBox>> clips = {
        {{3, 5, 17, 22}}, {{1, 1, 2, 2}}, {{5, 3, 6, 26}, {9, 12, 30, 13}}, {{3, 5, 17, 22}, {17, 5, 25, 9}}};
    for (double ratio : {1.25, 1.5, 1.75})
        for (const std::vector<CanvasBox>& clip : clips) {
            SCOPED_TRACE(std::to_string(ratio) + ", boxes " + std::to_string(clip.size()));
            Canvas whole(40, 30), part(40, 30);
            whole.SetPixelRatio(ratio);
            part.SetPixelRatio(ratio);
            whole.Clear(White);
            draw(whole, {});
            part.Clear(0x00C09020);
            const QImage before = CanvasRaster(part).copy();
            std::vector<CanvasBox> reach;
            for (const CanvasBox& b : clip) reach.push_back(ClipReach(part, b));
            part.SetClipBoxes(clip);
            part.Clear(White);
            draw(part, reach);
            part.ClearClip();
            EXPECT_EQ(0, PixelsNeitherBeforeNorWhole(CanvasRaster(part), before, CanvasRaster(whole)));
        }
}

// A wide picture with a raster of its own at the ratio (as a carried picture renders one, a size
// not quite the ratio's), drawn under a clip that cuts into it from the left or the top, or under a
// clip of several boxes: within the clip, the pixels of the picture drawn whole. The painter stepped
// through the picture from where the clip let it start, and a column far from the cut came out a
// source pixel off at 1.75.
TEST(CanvasRatio, APictureTheClipCutsHasTheWholeDrawingsPixels) {
    static const Picture wide = [] {
        Picture pic = Canvas(175, 6).ToPicture();
        pic.data_->render = [](double ratio) {
            QImage im(static_cast<int>(std::lround(175 * ratio)), static_cast<int>(std::lround(6 * ratio)),
                      QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < im.height(); ++y)
                for (int x = 0; x < im.width(); ++x)
                    im.setPixel(x, y, 0xFF000000 | ((x * 0x0B0701 + y * 0x000F30) & 0xFFFFFF));
            return im;
        };
        return pic;
    }();
    std::vector<std::vector<CanvasBox>> clips;
    for (int cut = 0; cut < 180; cut += 3) clips.push_back({{cut, 1 + cut % 4, 190, 9}});
    clips.push_back({{0, 0, 50, 10}, {70, 0, 190, 10}});
    // From the picture's kept copy at the ratio, and by the painter, as a picture too large for a
    // kept copy or past their budget is drawn.
    for (const bool painter : {false, true})
        for (double ratio : {1.25, 1.5, 1.75, 2.0})
            for (const std::vector<CanvasBox>& clip : clips) {
                SCOPED_TRACE(std::to_string(ratio) + ", from " + std::to_string(clip.back().left) +
                             (painter ? ", by the painter" : ""));
                SetPainterOnly(painter);
                Canvas whole(190, 10), part(190, 10);
                whole.SetPixelRatio(ratio);
                part.SetPixelRatio(ratio);
                whole.Clear(White);
                whole.DrawPicture(wide, 3, 2);
                part.Clear(Red);
                const QImage before = CanvasRaster(part).copy();
                part.SetClipBoxes(clip);
                part.Clear(White);
                part.DrawPicture(wide, 3, 2);
                part.ClearClip();
                SetPainterOnly(false);
                ASSERT_EQ(0, PixelsNeitherBeforeNorWhole(CanvasRaster(part), before, CanvasRaster(whole)));
            }
}

// A picture of 176 pixels (exactly the ratio's size at 1.5) lying across the canvas's left edge, cut
// by a clip from its left, came out a device pixel off the whole drawing at 1.5 (2,034 device pixels
// of the first clip) while the layer it is scaled into was drawn by another transform than the
// raster's.
TEST(CanvasRatio, APictureAcrossTheLeftEdgeHasTheWholeDrawingsPixelsWhereTheClipCutsIt) {
    const auto wide = [](int width) {
        Picture pic = Canvas(width, 6).ToPicture();
        pic.data_->render = [width](double ratio) {
            QImage im(static_cast<int>(std::lround(width * ratio)), static_cast<int>(std::lround(6 * ratio)),
                      QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < im.height(); ++y)
                for (int x = 0; x < im.width(); ++x)
                    im.setPixel(x, y,
                                qPremultiply((static_cast<QRgb>(x * 29 + y * 71) % 256) << 24 |
                                             ((x * 0x0B0701 + y * 0x000F30) & 0xFFFFFF)));
            return im;
        };
        return pic;
    };
    const Picture pictures[] = {wide(175), wide(176)};
    std::vector<std::vector<CanvasBox>> clips;
    for (int cut = 0; cut < 180; cut += 3) clips.push_back({{cut, 1 + cut % 4, 190, 9}});
    clips.push_back({{0, 0, 50, 10}, {70, 0, 190, 10}});
    for (double ratio : {1.25, 1.5, 1.75, 2.0})
        for (const Picture& picture : pictures)
            for (const std::vector<CanvasBox>& clip : clips) {
                SCOPED_TRACE(std::to_string(ratio) + ", width " + std::to_string(picture.Width()) +
                             ", from " + std::to_string(clip.back().left));
                Canvas whole(190, 10), part(190, 10);
                whole.SetPixelRatio(ratio);
                part.SetPixelRatio(ratio);
                whole.Clear(White);
                whole.DrawPicture(picture, -25, 2);
                part.Clear(Red);
                const QImage before = CanvasRaster(part).copy();
                part.SetClipBoxes(clip);
                part.Clear(White);
                part.DrawPicture(picture, -25, 2);
                part.ClearClip();
                ASSERT_EQ(0, PixelsNeitherBeforeNorWhole(CanvasRaster(part), before, CanvasRaster(whole)));
            }
}

// A large raster is white where nothing drew without white written there: a lab spread over its
// largest extent draws only the part its window shows, and white written over the rest faulted in
// every page of a raster of hundreds of megabytes. Every way of reading and keeping the pixels
// still finds white there: a read of a part, a single pixel, the whole raster, a resize, a canvas
// that showed it and is drawn on, a copy from it and a change of ratio. The reference canvas was
// written white all over first.
TEST(CanvasRatio, WhereNothingDrewARasterIsWhiteWithoutWhiteWrittenThere) {
    for (const double ratio : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        Canvas lazy(2000, 1500), eager(2000, 1500);
        for (Canvas* c : {&lazy, &eager}) {
            c->SetPixelRatio(ratio);
            if (c == &eager) c->Clear(Black);
            c->Clear(White);
        }
        const auto draw = [](Canvas& c, const QRect& box) {
            c.SetClip(box.left(), box.top(), box.right() + 1, box.bottom() + 1);
            // The painter first: it stays open from one clip to the next.
            c.SetAntialias(true);
            c.SetPen(PenSolid, 3, Black);
            c.Arc(box.left() - 30, box.top() - 30, box.left() + 90, box.top() + 90, 0, 270);
            c.SetAntialias(false);
            c.FillRect(box.left() - 20, box.top() + 10, box.left() + 40, box.top() + 30, Red);
            c.SetFont(FontOf("宋体", 9));
            c.Text(box.left() + 3, box.top() + 3, "R1=5Ω");
            c.ClearClip();
        };
        const int64_t whitenedBefore = RasterPixelsWhitened();
        // Two boxes one after the other, the painter open from the first to the second.
        for (Canvas* c : {&lazy, &eager}) {
            draw(*c, QRect(101, 77, 300, 200));
            draw(*c, QRect(700, 500, 300, 200));
        }
        const int64_t clipDevicePixels =
            static_cast<int64_t>(2 * std::ceil(302 * ratio) * std::ceil(202 * ratio));
        EXPECT_LE(RasterPixelsWhitened() - whitenedBefore, clipDevicePixels);

        // Read in parts (as a window repaints), by the pixel and whole.
        const QRect part(90, 60, 420, 300);
        const QImage& shownPart = CanvasRasterWithin(lazy, part);
        const QRect devicePart(static_cast<int>(part.left() * ratio), static_cast<int>(part.top() * ratio),
                               static_cast<int>(part.width() * ratio),
                               static_cast<int>(part.height() * ratio));
        EXPECT_EQ(shownPart.copy(devicePart), CanvasRaster(eager).copy(devicePart));
        EXPECT_EQ(lazy.GetPixel(1500, 1200), White);
        EXPECT_EQ(lazy.GetPixel(110, 95), Red);
        EXPECT_LE(RasterPixelsWhitened() - whitenedBefore, 3 * clipDevicePixels);

        // A resize keeps what was drawn, and the rest is white; a drawing across the old edge.
        Canvas lazyShown(2000, 1500), eagerShown(2000, 1500);
        lazyShown.SetPixelRatio(ratio);
        eagerShown.SetPixelRatio(ratio);
        lazyShown.Show(lazy);
        eagerShown.Show(eager);
        for (Canvas* c : {&lazy, &eager}) {
            c->Resize(2200, 1400);
            draw(*c, QRect(1900, 1300, 250, 90));
        }
        // A canvas that showed one and is drawn on takes its pixels over, unwritten as they were.
        for (Canvas* c : {&lazyShown, &eagerShown}) draw(*c, QRect(1000, 700, 100, 100));
        EXPECT_LE(RasterPixelsWhitened() - whitenedBefore, 6 * clipDevicePixels);
        // A copy of a part.
        Canvas lazyCopy(500, 400), eagerCopy(500, 400);
        lazyCopy.SetPixelRatio(ratio);
        eagerCopy.SetPixelRatio(ratio);
        lazyCopy.CopyFrom(lazy, -1800, -1200);
        eagerCopy.CopyFrom(eager, -1800, -1200);
        EXPECT_EQ(CanvasRaster(lazyCopy), CanvasRaster(eagerCopy));

        EXPECT_EQ(CanvasRaster(lazy), CanvasRaster(eager));
        EXPECT_EQ(CanvasRaster(lazyShown), CanvasRaster(eagerShown));
        // A change of ratio scales what is there, white included.
        lazyShown.SetPixelRatio(ratio == 2 ? 1 : 2);
        eagerShown.SetPixelRatio(ratio == 2 ? 1 : 2);
        EXPECT_EQ(CanvasRaster(lazyShown), CanvasRaster(eagerShown));
    }
}

// ... and takes no memory there: the raster of a lab's largest extent at ratio 2 (200 MB) with a
// view's part drawn and read takes a few megabytes.
TEST(CanvasRatio, ALargeRasterTakesMemoryWhereItIsDrawnAndRead) {
    Canvas c(4096, 3072);
    c.SetPixelRatio(2);
    c.Clear(White);
    const int64_t before = ResidentBytes();
    c.SetClip(1000, 800, 1600, 1200);
    c.FillRect(1100, 900, 1200, 1000, Red);
    c.ClearClip();
    EXPECT_EQ(CanvasRasterWithin(c, QRect(900, 700, 800, 600)).size(), QSize(8192, 6144));
    EXPECT_EQ(c.GetPixel(4000, 3000), White);
    EXPECT_LT(ResidentBytes() - before, 40 << 20);
}
