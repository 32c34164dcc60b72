// Short lines and small boxes written from their kept pixels: at every pixel ratio and place within
// a device pixel, near the canvas's edges and across it, clipped or not, a drawing writes the
// painter's own pixels, and a shape is stroked once, not at every drawing.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QImage>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/kept_by_bytes.h"
#include "platform/canvas/parts.h"
#include "platform/qt_bridge.h"

using namespace platform;

namespace {

constexpr int kWidth = 1400, kHeight = 90;

struct Shape {
    const char* name;
    std::function<void(Canvas&)> pen;
    std::function<void(Canvas&, int x, int y)> draw;
};

std::vector<Shape> Shapes() {
    std::vector<Shape> shapes;
    // The household's ticks (width 2), a thin pen's short slants, a wide pen's dot and a long slant.
    for (int width : {0, 2, 5}) {
        const auto pen = [width](Canvas& c) { c.SetPen(PenSolid, width, 0x00204080); };
        for (auto [dx, dy] :
             std::vector<std::pair<int, int>>{{2, 0}, {0, 2}, {0, 0}, {5, 3}, {-4, 7}, {40, -13}})
            shapes.push_back(
                {"line", pen, [dx, dy](Canvas& c, int x, int y) { c.Line(x, y, x + dx, y + dy); }});
    }
    // A pen (its type, width and colour) and a brush (BrushNone, or a solid colour).
    const auto penAndBrush = [](int penType, int width, int32_t colour, bool brushed, int32_t brush) {
        return [=](Canvas& c) {
            c.SetPen(penType, width, colour);
            if (brushed)
                c.SetBrush(BrushSolid, brush);
            else
                c.SetBrush(BrushNone);
        };
    };
    const auto box = [](int x1, int y1, int x2, int y2) {
        return [=](Canvas& c, int x, int y) { c.Rectangle(x + x1, y + y1, x + x2, y + y2); };
    };
    const auto ellipse = [](int x1, int y1, int x2, int y2) {
        return [=](Canvas& c, int x, int y) { c.Ellipse(x + x1, y + y1, x + x2, y + y2); };
    };
    // The household meter's disc bar (the ticks' pen), a thin outline, the widest pen kept (whose
    // corners reach furthest past the box), a box without a pen given corner to corner backwards;
    // a meter's pivot (a dot with an outline), a ring, and a dot without a pen.
    shapes.push_back({"bar", penAndBrush(PenSolid, 2, 0x000000FF, true, 0x000000FF), box(0, 0, 50, 3)});
    shapes.push_back({"outline", penAndBrush(PenSolid, 1, 0x00102030, false, 0), box(0, 0, 9, 11)});
    shapes.push_back({"thick outline", penAndBrush(PenSolid, 16, 0x00603010, false, 0), box(0, 0, 20, 9)});
    shapes.push_back({"filled", penAndBrush(PenNull, 1, 0, true, 0x0030C060), box(7, 6, 0, 0)});
    shapes.push_back({"pivot", penAndBrush(PenSolid, 1, 0x00000000, true, 0x00505050), ellipse(0, 0, 7, 7)});
    shapes.push_back({"ring", penAndBrush(PenSolid, 3, 0x00A02020, false, 0), ellipse(0, 0, 21, 13)});
    shapes.push_back({"dot", penAndBrush(PenNull, 1, 0, true, 0x0020A020), ellipse(5, 4, 0, 0)});
    return shapes;
}

// The bytes the allocator has handed out and not had back.
size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A ground every device pixel of which differs from its neighbours.
void Ground(Canvas& c) {
    c.Clear(0x00D0E0F0);
    c.SetPen(PenSolid, 1, 0x00906030);
    for (int x = -kHeight; x < kWidth; x += 3) c.Line(x, 0, x + kHeight, kHeight);
}

}  // namespace

// The kept shapes against the painter drawing the same shapes with the same clip. The places take every
// remainder of 4 in x and y (the places within a device pixel at 1.25 and 1.75), over the canvas's edges and
// across its width.
TEST(CanvasStamps, GiveThePaintersPixelsAtEveryRatioPlaceAndClip) {
    std::vector<std::pair<int, int>> places;
    for (int k = 0; k < 24; ++k) places.push_back({-3 + k * 59, k % 2 == 0 ? 3 + k % 4 : 46 + k % 4 + k % 3});
    places.push_back({kWidth - 2, 20});
    places.push_back({30, kHeight - 1});
    places.push_back({-6, -2});
    const std::vector<std::vector<CanvasBox>> clips = {
        {},
        {{100, 10, 700, 60}},
        {{1, 1, 400, 40}, {399, 45, 1300, 80}},
    };
    // 1.1 as well: the painter scales by a ratio in steps of 1/65536, not by the ratio itself.
    for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 1.1})
        for (const Shape& shape : Shapes())
            for (const std::vector<CanvasBox>& clip : clips) {
                if (ratio != 1.5 && clip.size() > 0 && std::string(shape.name) == "line") continue;
                SCOPED_TRACE(std::string(shape.name) + " at " + std::to_string(ratio) + ", clip boxes " +
                             std::to_string(clip.size()));
                Canvas kept(kWidth, kHeight), painted(kWidth, kHeight);
                for (Canvas* c : {&kept, &painted}) {
                    c->SetPixelRatio(ratio);
                    Ground(*c);
                    shape.pen(*c);
                }
                if (!clip.empty())
                    for (Canvas* c : {&kept, &painted}) c->SetClipBoxes(clip);
                // Twice: the second drawing is from what the first kept.
                for (int pass = 0; pass < 2; ++pass)
                    for (const auto& [x, y] : places) shape.draw(kept, x, y);
                SetPainterOnly(true);
                for (int pass = 0; pass < 2; ++pass)
                    for (const auto& [x, y] : places) shape.draw(painted, x, y);
                SetPainterOnly(false);
                const QImage &k = CanvasRaster(kept), &p = CanvasRaster(painted);
                int wrong = 0;
                for (int py = 0; py < k.height(); ++py)
                    for (int px = 0; px < k.width(); ++px) wrong += k.pixel(px, py) != p.pixel(px, py);
                EXPECT_EQ(0, wrong);
            }
}

// A redraw draws its shapes again as it drew them before: nothing is stroked again. Each shape,
// place, pen and brush has its own copy; a shape the stroke writers or the painter draw (smoothed,
// dashed, long) is not kept.
TEST(CanvasStamps, AreMadeOncePerShapePenAndPlace) {
    struct Case {
        const char* name;
        double ratio;
        std::function<void(Canvas&)> draw;
        int64_t made;
    };
    const std::vector<Case> cases = {
        {"ticks at 2", 2,
         [](Canvas& c) {
             c.SetPen(PenSolid, 2, 0x00010101);
             for (int x : {3, 10, 30}) c.Line(x, 5, x + 2, 5), c.Line(x, 9, x, 11);
         },
         6},
        {"ticks at 1.5", 1.5,
         [](Canvas& c) {
             c.SetPen(PenSolid, 2, 0x00020202);
             for (int x : {3, 4, 5, 6}) c.Line(x, 5, x + 2, 5);
         },
         4},
        {"two colours", 1.25,
         [](Canvas& c) {
             for (int32_t colour : {0x00030303, 0x00FF0003, 0x00030303}) {
                 c.SetPen(PenSolid, 2, colour);
                 c.Line(4, 4, 6, 4);
             }
         },
         2},
        {"bars and boxes", 2,
         [](Canvas& c) {
             c.SetPen(PenSolid, 2, 0x000404FF);
             c.SetBrush(BrushSolid, 0x000404FF);
             c.Rectangle(5, 5, 55, 8);
             c.Rectangle(15, 25, 65, 28);
             c.SetBrush(BrushNone);
             c.Rectangle(5, 5, 55, 8);
         },
         3},
        {"pivots", 2,
         [](Canvas& c) {
             c.SetPen(PenSolid, 1, 0x00050505);
             c.SetBrush(BrushSolid, 0x00050505);
             c.Ellipse(5, 5, 12, 12);
             c.Ellipse(25, 5, 32, 12);
         },
         2},
        {"not kept", 1.5,
         [](Canvas& c) {
             c.SetPen(PenDash, 2, 0);
             c.Line(4, 4, 30, 4);
             c.SetPen(PenSolid, 2, 0);
             c.Line(4, 4, 100, 4);
             c.SetAntialias(true);
             c.Line(4, 4, 6, 4);
             c.SetAntialias(false);
         },
         0},
    };
    // Each case's colours its own: nothing of it is kept from another test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(120, 40);
        canvas.SetPixelRatio(c.ratio);
        canvas.Clear(0x00FFFFFF);
        const int64_t before = ShapesStamped();
        for (int redraw = 0; redraw < 3; ++redraw) c.draw(canvas);
        EXPECT_EQ(ShapesStamped() - before, c.made);
    }
}

// A shape is stamped from a raster of its own reach: a screen-sized canvas at a ratio of 2 (a
// household window on a large screen) keeps no second raster of its size for its shapes, as it did.
TEST(CanvasStamps, AShapeOnALargeCanvasIsStampedWithoutARasterOfTheCanvasSize) {
    for (double ratio : {2.0, 1.75}) {
        SCOPED_TRACE(ratio);
        Canvas canvas(1900, 1050);
        canvas.SetPixelRatio(ratio);
        canvas.Clear(0x00FFFFFF);
        canvas.SetPen(PenSolid, 2, 0x00060606 + static_cast<int>(ratio * 4));
        canvas.Line(0, 0, 1000, 0);  // too long to keep: the raster is made
        const int64_t stamped = ShapesStamped();
        const size_t before = HeapInUse();
        canvas.Line(1500, 900, 1502, 900);
        canvas.Line(1500, 910, 1500, 912);
        EXPECT_EQ(ShapesStamped() - stamped, 2);
        EXPECT_LT(HeapInUse(), before + (size_t{1} << 20));
    }
}
