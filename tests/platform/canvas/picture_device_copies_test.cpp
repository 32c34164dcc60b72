// Pictures drawn from their kept device copies: at every pixel ratio and every place within a
// device pixel, clipped or not, near the canvas's edges or far past them, a drawing writes the
// painter's own pixels, and a picture is keyed and scaled once, not at every drawing.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegion>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/parts.h"
#include "platform/canvas/picture.h"
#include "platform/qt_bridge.h"
#include "support/device_pixels.h"

using namespace platform;

namespace {

constexpr int32_t Green = 0x0000FF00;  // 0x00BBGGRR
constexpr int kWidth = 48, kHeight = 36;

// An odd-sized picture (its sharper rasters are scaled by the painter at 1.25, 1.5 and 1.75) of
// slanted, antialiased edges, a partly transparent disc, a fully transparent corner and a patch of
// the key's colour.
const char* const kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='23' height='17' viewBox='0 0 23 17'>"
    "<rect x='0' y='0' width='18' height='17' fill='#ffffff'/>"
    "<rect x='2' y='2' width='6' height='5' fill='#00ff00'/>"
    "<path d='M1 16 L21 1 L22 9 Z' fill='#3050a0'/>"
    "<circle cx='14' cy='11' r='5.5' fill='#d02020' fill-opacity='0.6'/>"
    "<rect x='9.5' y='1.3' width='3.4' height='3.1' fill='#101010'/></svg>";

// The picture as the program carries one: its sharper rasters rendered at the ratio.
Picture Carried() {
    const Picture pic = DecodePicture(kSvg, 23, 17);
    pic.data_->render = [](double ratio) {
        return DecodePicture(kSvg, static_cast<int>(std::lround(23 * ratio)),
                             static_cast<int>(std::lround(17 * ratio)))
            .data_->Image();
    };
    return pic;
}

// A picture without a sharper raster: the painter enlarges its pixels.
Picture Plain() {
    return DecodePicture(kSvg, 23, 17);
}

// A ground every device pixel of which differs from its neighbours.
void Ground(Canvas& c) {
    c.Clear(0x00D0E0F0);
    c.SetPen(PenSolid, 1, 0x00203040);
    for (int x = -kHeight; x < kWidth; x += 3) c.Line(x, 0, x + kHeight, kHeight);
}

using Drawing = std::function<void(Canvas&, const Picture&, int x, int y)>;

// Every device pixel the boxes touch at the ratio.
QRegion DeviceClip(const std::vector<CanvasBox>& boxes, double ratio) {
    QRegion region;
    for (const CanvasBox& b : boxes)
        region += QRect(
            QPoint(static_cast<int>(std::floor(b.left * ratio)), static_cast<int>(std::floor(b.top * ratio))),
            QPoint(static_cast<int>(std::ceil(b.right * ratio)) - 1,
                   static_cast<int>(std::ceil(b.bottom * ratio)) - 1));
    return region;
}

}  // namespace

// The drawing from the kept copies against the painter drawing the same picture whole (unclipped):
// equal inside the clip's device pixels, the ground outside them.
TEST(PictureDeviceCopies, GiveThePaintersPixelsAtEveryRatioPlaceAndClip) {
    const std::vector<std::pair<const char*, Drawing>> drawings = {
        {"plain", [](Canvas& c, const Picture& p, int x, int y) { c.DrawPicture(p, x, y); }},
        {"keyed",
         [](Canvas& c, const Picture& p, int x, int y) { c.DrawPictureTransparent(p, x, y, Green); }},
        {"stretched",
         [](Canvas& c, const Picture& p, int x, int y) { c.DrawPictureStretched(p, x, y, 9, 29); }},
        {"thin", [](Canvas& c, const Picture& p, int x, int y) { c.DrawPictureStretched(p, x, y, 3, 1); }},
    };
    // Every place within a device pixel at 1.25 and 1.75 (x and y at each remainder of 4), near and
    // over each edge, and far past the canvas where the device coordinates leave an int.
    const std::vector<std::pair<int, int>> places = {
        {12, 8},
        {13, 9},
        {14, 10},
        {15, 11},
        {-9, -6},
        {-22, 3},
        {kWidth - 12, kHeight - 8},
        {kWidth - 1, 5},
        {kWidth, 0},
        {0, kHeight},
        {INT_MAX - 5, 3},
        {3, INT_MAX - 20},
        {INT_MIN + 5, INT_MIN + 5},
        {-1200000000, 10},
        {1100000000, 1100000000},
    };
    const std::vector<std::vector<CanvasBox>> clips = {
        {},
        {{5, 3, 27, 21}},
        {{1, 1, 15, 30}, {15, 9, 45, 17}, {30, 25, 47, 35}},
    };
    // 1.1 as well: the painter scales by a ratio in steps of 1/65536, not by the ratio itself.
    for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 1.1})
        for (const auto& [kind, picture] :
             std::vector<std::pair<const char*, Picture>>{{"carried", Carried()}, {"enlarged", Plain()}})
            for (const auto& [name, draw] : drawings)
                for (const auto& [x, y] : places)
                    for (const std::vector<CanvasBox>& clip : clips) {
                        SCOPED_TRACE(std::string(kind) + " " + name + " at " + std::to_string(ratio) + ", (" +
                                     std::to_string(x) + ", " + std::to_string(y) + "), clip boxes " +
                                     std::to_string(clip.size()));
                        Canvas kept(kWidth, kHeight), painted(kWidth, kHeight);
                        for (Canvas* c : {&kept, &painted}) {
                            c->SetPixelRatio(ratio);
                            Ground(*c);
                        }
                        const QImage ground = CanvasRaster(kept).copy();
                        if (!clip.empty()) kept.SetClipBoxes(clip);
                        draw(kept, picture, x, y);
                        // Twice: the second drawing is from what the first kept.
                        draw(kept, picture, x, y);
                        kept.ClearClip();
                        SetPainterOnly(true);
                        draw(painted, picture, x, y);
                        draw(painted, picture, x, y);
                        SetPainterOnly(false);
                        const QRegion in =
                            clip.empty() ? QRegion(CanvasRaster(kept).rect()) : DeviceClip(clip, ratio);
                        const QImage &k = CanvasRaster(kept), &p = CanvasRaster(painted);
                        int wrong = 0;
                        for (int py = 0; py < k.height(); ++py)
                            for (int px = 0; px < k.width(); ++px)
                                wrong += k.pixel(px, py) !=
                                         (in.contains(QPoint(px, py)) ? p : ground).pixel(px, py);
                        EXPECT_EQ(0, wrong);
                    }
}

// A wide picture standing across the canvas's left edge (the lab's battery of four cells, its left
// end off the canvas): the painter, which draws it where its copy is not kept (past the budget),
// stepped through its pixels from where the raster's edge cut it and showed another column at its
// right end than its kept copy, which holds it whole. Painted, clipped or not, it is its copy.
TEST(PictureDeviceCopies, AWidePictureAcrossTheLeftEdgeIsPaintedAsItsCopy) {
    const Picture battery = LoadCarriedPicture("lab/c28-cells4-d0.svg", 288, 34);
    ASSERT_FALSE(battery.IsEmpty());
    // Where the painter's columns and the copy's parted.
    const struct {
        double ratio;
        int x;
    } places[] = {{1.25, -70}, {1.5, -71}, {1.5, -69}, {1.75, -70}, {1.75, -88}};
    for (const auto& [ratio, x] : places)
        for (const bool clipped : {false, true}) {
            SCOPED_TRACE(std::to_string(ratio) + " at " + std::to_string(x) + (clipped ? ", clipped" : ""));
            Canvas kept(360, 50), painted(360, 50);
            for (Canvas* c : {&kept, &painted}) {
                c->SetPixelRatio(ratio);
                c->Clear(0x00FFFFFF);
                // A box from within the picture to past its right end: the clip cuts it too.
                if (clipped) c->SetClipBoxes({{150, 0, 300, 50}});
            }
            kept.DrawPicture(battery, x, 8);
            SetPainterOnly(true);
            painted.DrawPicture(battery, x, 8);
            SetPainterOnly(false);
            EXPECT_EQ(0, DifferingPixels(DevicePixelsOf(kept), DevicePixelsOf(painted)));
        }
}

// A redraw draws its pictures again as it drew them before: nothing is keyed or scaled again. Each
// place within a device pixel has its own copy; a picture that goes takes its copies along.
TEST(PictureDeviceCopies, AreMadeOncePerPictureRatioAndPlace) {
    struct Case {
        double ratio;
        std::vector<std::pair<int, int>> places;
        int64_t made;  // keyed rasters and copies
    };
    const std::vector<Case> cases = {
        {1, {{3, 4}, {10, 11}, {-5, 20}}, 2},  // one keyed raster, one copy: every place is whole
        {2, {{3, 4}, {10, 11}, {-5, 20}}, 2},  // likewise
        {1.5, {{3, 4}, {5, 6}, {10, 12}}, 3},  // halves in x, whole in y, then both whole
        {1.25, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, 5},  // the four quarters, then 5 as 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        Canvas canvas(kWidth, kHeight);
        canvas.SetPixelRatio(c.ratio);
        canvas.Clear(0x00FFFFFF);
        const size_t bytes = KeptPictureBytes();
        {
            const Picture pic = Carried();
            const int64_t before = PicturesPrepared();
            for (int redraw = 0; redraw < 3; ++redraw)
                for (const auto& [x, y] : c.places) canvas.DrawPictureTransparent(pic, x, y, Green);
            EXPECT_EQ(PicturesPrepared() - before, c.made);
            EXPECT_GT(KeptPictureBytes(), bytes);
        }
        EXPECT_EQ(KeptPictureBytes(), bytes);
    }
}

// Past the budget a picture without a kept copy is drawn by the painter, to the same pixels, and
// nothing more is kept; the copies go with their pictures.
TEST(PictureDeviceCopies, PastTheBudgetArePaintedAndKeepNothingMore) {
    Canvas canvas(kWidth, kHeight), painted(kWidth, kHeight);
    for (Canvas* c : {&canvas, &painted}) {
        c->SetPixelRatio(1.5);
        Ground(*c);
    }
    const size_t bytes = KeptPictureBytes();
    {
        // Stretched over boxes of many sizes, each kept apart: the budget fills.
        const Picture pic = Plain();
        int64_t made = PicturesPrepared();
        int size = 300;
        // Up to 666 a copy is small enough to be kept (a million device pixels at 1.5).
        for (; size < 666; ++size) {
            canvas.DrawPictureStretched(pic, -size / 2, -size / 3, size, size);
            if (PicturesPrepared() == made) break;
            made = PicturesPrepared();
        }
        ASSERT_LT(size, 666) << "the budget never filled";
        // As large as the one that found the budget full, where it shows otherwise.
        Ground(canvas);
        const int x = -size / 2 + 7, y = -size / 3 + 5;
        SetPainterOnly(true);
        painted.DrawPictureStretched(pic, x, y, size, size);
        SetPainterOnly(false);
        canvas.DrawPictureStretched(pic, x, y, size, size);
        EXPECT_EQ(PicturesPrepared(), made);
        EXPECT_EQ(CanvasRaster(canvas), CanvasRaster(painted));
    }
    // Its copies went with it; filling the budget may have let older values go too.
    EXPECT_LE(KeptPictureBytes(), bytes);
}

// Each of the blends of picture pixels gives the painter's pixels: every alpha with premultiplied
// channels up to it over every shade, in rows of every length around the steps of four and eight
// pixels (the last few of a row through a mask). A blend the processor lacks is passed over.
TEST(PictureDeviceCopies, EveryBlendOfARowGivesThePaintersPixels) {
    uint32_t seed = 7;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    using Blend = void (*)(QRgb*, const QRgb*, int);
    std::vector<std::pair<const char*, Blend>> blends = {{"scalar", BlendOverRowScalar}};
#if defined(__SSE2__)
    blends.emplace_back("sse2", BlendOverRowSse2);
#endif
#if QUORVANE_BLEND_AVX2
    if (ProcessorHasAvx2()) blends.emplace_back("avx2", BlendOverRowAvx2);
#endif
    for (int width : {1, 3, 4, 5, 7, 8, 9, 15, 16, 17, 256, 301}) {
        QImage source(width, 256, QImage::Format_ARGB32_Premultiplied),
            ground(width, 256, QImage::Format_RGB32);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < width; ++x) {
                // Every alpha along the long rows; elsewhere random alphas, and in the lower half
                // pieces of eight fully transparent, opaque or random pixels.
                const int piece = y < 128 ? 2 : (x / 8 + y) % 3;
                const int a = width >= 256 ? x & 255
                              : piece == 0 ? 0
                              : piece == 1 ? 255
                                           : static_cast<int>(next() & 255);
                const auto channel = [&] {
                    return a == 0 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(a + 1));
                };
                source.setPixel(x, y, qRgba(channel(), channel(), channel(), a));
                ground.setPixel(x, y, qRgb(y, static_cast<int>(next() & 255), (x * 37 + y) & 255));
            }
        QImage painted = ground.copy();
        {
            QPainter p(&painted);
            p.drawImage(0, 0, source);
        }
        for (const auto& [name, blend] : blends) {
            QImage blended = ground.copy();
            for (int y = 0; y < 256; ++y)
                blend(reinterpret_cast<QRgb*>(blended.scanLine(y)),
                      reinterpret_cast<const QRgb*>(source.constScanLine(y)), width);
            EXPECT_EQ(blended, painted) << name << ", rows of " << width;
        }
    }
}
