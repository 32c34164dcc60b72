// A thing moved over a kept picture of a canvas: each step changes the canvas only inside the boxes
// the thing left and takes, and leaves the device pixels a drawing of the whole gives.
#include "platform/canvas/kept_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/canvas.h"
#include "support/device_pixels.h"
#include "support/drawing_log.h"

using namespace platform;

namespace {

// A ground of lines and text under the thing, which is a slanted bold word on a filled circle.
void DrawGround(Canvas& c) {
    c.Clear(0x00FFFFFF);
    c.SetPen(PenSolid, 3, 0x00C08000);
    for (int x = 0; x < 240; x += 17) c.Line(x, 0, 240 - x, 180);
    c.SetFont(FontOf("宋体", 12));
    c.SetTextColour(0);
    c.Text(10, 60, "背景文字 ground");
}

void DrawThing(Canvas& c, int x, int y) {
    c.SetPen(PenSolid, 1, 0x000000FF);
    c.SetBrush(BrushSolid, 0x0000FF00);
    c.Ellipse(x, y, x + 31, y + 23);
    CanvasFont font = FontOf("黑体", 14, 1);
    font.italic = 1;
    c.SetFont(font);
    c.SetTextColour(0x00FF0000);
    c.Text(x + 3, y + 4, "移动");
}

CanvasBox ThingBox(int x, int y) {
    return {x - 6, y - 6, x + 44, y + 30};
}

// The boxes of the SetClip operations in the log.
std::vector<CanvasBox> Clips(const DrawingLog& log) {
    std::vector<CanvasBox> out;
    for (const std::string& op : log.Ops("SetClip(")) {
        CanvasBox b;
        std::sscanf(op.c_str(), "SetClip(%d,%d,%d,%d)", &b.left, &b.top, &b.right, &b.bottom);
        out.push_back(b);
    }
    return out;
}

}  // namespace

TEST(KeptPicture, AStepChangesOnlyTheBoxesLeftAndTakenAndGivesTheWholeDrawing) {
    for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        Canvas canvas(240, 180), whole(240, 180);
        canvas.SetPixelRatio(ratio);
        whole.SetPixelRatio(ratio);
        KeptPicture kept;
        DrawGround(canvas);
        const auto thing = [](int x, int y) {
            return MovingThing{ThingBox(x, y),
                               [x, y](Canvas& c, int dx, int dy) { DrawThing(c, x + dx, y + dy); }};
        };
        kept.KeepAndDraw(canvas, thing(21, 33), {});
        // Overlapping, apart, partly off the right and bottom edges (whose last device pixels lie
        // past a whole canvas pixel at 1.5), and off the top left.
        const CanvasBox was[] = {ThingBox(21, 33), ThingBox(30, 41), ThingBox(151, 97), ThingBox(223, 165)};
        const int to[][2] = {{30, 41}, {151, 97}, {223, 165}, {-13, -9}};
        for (int i = 0; i < 4; ++i) {
            const int x = to[i][0], y = to[i][1];
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            DrawingLog log;
            canvas.SetRecorder(&log.log);
            ASSERT_TRUE(kept.Move(canvas, thing(x, y)));
            canvas.SetRecorder(nullptr);
            // Every change is clipped, to at most two boxes within a step of 4 of those the thing
            // left and takes, each starting from the kept pixels; nothing else is drawn on.
            EXPECT_LE(log.Count("SetClip("), 2);
            bool clipped = false;
            for (const std::string& op : log.log) {
                if (op.rfind("SetClip(", 0) == 0) clipped = true;
                if (op == "ClearClip") clipped = false;
                EXPECT_TRUE(clipped || op == "ClearClip") << op;
            }
            EXPECT_EQ(log.Count("SetClip("), log.Count("CopyFrom("));
            const CanvasBox now = ThingBox(x, y), before = was[i];
            for (const CanvasBox& b : Clips(log)) {
                EXPECT_GE(b.left, std::min(now.left, before.left) - 4);
                EXPECT_GE(b.top, std::min(now.top, before.top) - 4);
                EXPECT_LE(b.right, std::max(now.right, before.right) + 4);
                EXPECT_LE(b.bottom, std::max(now.bottom, before.bottom) + 4);
            }
            DrawGround(whole);
            DrawThing(whole, x, y);
            EXPECT_EQ(DifferingPixels(DevicePixelsOf(canvas), DevicePixelsOf(whole)), 0);
        }
    }
}

// Anything but the kept picture's own steps that drew on the canvas, or a new size or ratio, makes
// the picture stale: the step is refused and the canvas left as it is.
TEST(KeptPicture, AStepIsRefusedOnceTheCanvasChangedOtherwise) {
    const std::vector<std::pair<const char*, void (*)(Canvas&)>> changes = {
        {"drawn on", [](Canvas& c) { c.FillRect(0, 0, 5, 5, 0); }},
        {"resized", [](Canvas& c) { c.Resize(250, 180); }},
        {"another ratio", [](Canvas& c) { c.SetPixelRatio(2); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        Canvas canvas(240, 180);
        KeptPicture kept;
        DrawGround(canvas);
        const auto thing = [](int x, int y) {
            return MovingThing{ThingBox(x, y),
                               [x, y](Canvas& c, int dx, int dy) { DrawThing(c, x + dx, y + dy); }};
        };
        kept.KeepAndDraw(canvas, thing(21, 33), {});
        EXPECT_TRUE(kept.Move(canvas, thing(25, 33)));
        change(canvas);
        const DevicePixels before = DevicePixelsOf(canvas);
        EXPECT_FALSE(kept.Move(canvas, thing(90, 50)));
        EXPECT_EQ(DevicePixelsOf(canvas), before);
        kept.Release();
        EXPECT_FALSE(kept.Held());
    }
}

namespace {

// A thing of shapes alone, counting its drawings: a wide zigzag over a filled box, with a box of
// another colour lying over it that stays where it is. `side` sets its size.
struct Shapes {
    int side = 60;
    int drawn = 0, overDrawn = 0;
    static void Draw(Canvas& c, int x, int y, int side) {
        c.SetBrush(BrushSolid, 0x0000C0FF);
        c.SetPen(PenSolid, 1, 0x0000C0FF);
        c.Rectangle(x, y, x + side, y + side / 2);
        c.SetPen(PenSolid, 9, 0x00800080);
        std::vector<CanvasPoint> zigzag;
        for (int i = 0; i <= 12; ++i) zigzag.push_back({x + side * i / 12, y + (i % 2 ? side : 0)});
        c.Polyline(zigzag);
    }
    MovingThing At(int x, int y) {
        return {{x - 5, y - 5, x + side + 6, y + side + 6},
                [this, x, y](Canvas& c, int dx, int dy) {
                    ++drawn;
                    Draw(c, x + dx, y + dy, side);
                },
                true};
    }
    std::vector<LyingOver> Over() {
        return {{{100, 70, 130, 90},
                 [this](Canvas& c, int dx, int dy) {
                     ++overDrawn;
                     c.FillRect(100 + dx, 70 + dy, 130 + dx, 90 + dy, 0x00008000);
                 },
                 true}};
    }
};

}  // namespace

// A thing of shapes is drawn once onto a layer that each step shifts (once for each half device
// pixel it may lie at, at a ratio of 1.5), and what lies over it once; each step gives the pixels
// a drawing of the whole gives. A thing larger than the canvas is drawn again only where a step
// brings into view what its layer left out.
TEST(KeptPicture, AThingOfShapesIsShiftedAsDrawnOnceAndGivesTheWholeDrawing) {
    struct Case {
        int side;
        std::vector<std::pair<int, int>> to;
        int mostDrawings[3];  // at ratios 1, 1.5, 2, the keeping's drawing included
    };
    const Case cases[] = {
        {60, {{30, 41}, {31, 41}, {151, 97}, {152, 98}, {3, 120}, {100, 70}, {29, 40}}, {1, 4, 1}},
        {700,
         {{-40, -30}, {-120, -90}, {-121, -91}, {-300, -200}, {-460, -520}, {-461, -520}, {-20, 0}},
         {6, 8, 6}},
    };
    const double ratios[] = {1.0, 1.5, 2.0};
    for (const Case& c : cases)
        for (int r = 0; r < 3; ++r) {
            SCOPED_TRACE("side " + std::to_string(c.side) + " ratio " + std::to_string(ratios[r]));
            Canvas canvas(240, 180), whole(240, 180);
            canvas.SetPixelRatio(ratios[r]);
            whole.SetPixelRatio(ratios[r]);
            Shapes shapes{c.side};
            KeptPicture kept;
            DrawGround(canvas);
            kept.KeepAndDraw(canvas, shapes.At(21, 33), shapes.Over());
            for (const auto& [x, y] : c.to) {
                SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
                ASSERT_TRUE(kept.Move(canvas, shapes.At(x, y)));
                DrawGround(whole);
                Shapes::Draw(whole, x, y, c.side);
                whole.FillRect(100, 70, 130, 90, 0x00008000);
                EXPECT_EQ(DifferingPixels(DevicePixelsOf(canvas), DevicePixelsOf(whole)), 0);
            }
            EXPECT_LE(shapes.drawn, c.mostDrawings[r]);
            EXPECT_EQ(shapes.overDrawn, 1);  // onto its layer, when kept
        }
}

namespace {

// The device pixels of what is drawn on a canvas of key colour at the ratio.
DevicePixels Alone(double ratio, const std::function<void(Canvas&)>& draw) {
    Canvas c(240, 180);
    c.SetPixelRatio(ratio);
    c.Clear(0x00123412);
    draw(c);
    return DevicePixelsOf(c);
}

}  // namespace

// A thing that covers many pixels is drawn once, whatever the ratio: where a step of a canvas pixel
// is not a whole device pixel, its layer (the thing as drawn where it was kept) is put at the
// nearest whole device pixel, over the ground and under what lies over it.
TEST(KeptPicture, AThingOfMuchInkIsDrawnOnceAtEveryRatioAndPutAtTheNearestDevicePixel) {
    const std::vector<std::pair<int, int>> to = {{30, 41}, {31, 41}, {32, 43}, {151, 97}, {3, 120}, {29, 40}};
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(ratio);
        Canvas canvas(240, 180);
        canvas.SetPixelRatio(ratio);
        Shapes shapes{60};
        KeptPicture kept;
        DrawGround(canvas);
        const auto at = [&shapes](int x, int y) {
            MovingThing t = shapes.At(x, y);
            t.ink = int64_t{1} << 30;
            return t;
        };
        kept.KeepAndDraw(canvas, at(21, 33), shapes.Over());
        const DevicePixels ground = Alone(ratio, DrawGround);
        const DevicePixels thing = Alone(ratio, [](Canvas& c) { Shapes::Draw(c, 21, 33, 60); });
        const DevicePixels over = Alone(ratio, [](Canvas& c) { c.FillRect(100, 70, 130, 90, 0x00008000); });
        for (const auto& [x, y] : to) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            ASSERT_TRUE(kept.Move(canvas, at(x, y)));
            const int sx = static_cast<int>(std::lround((x - 21) * ratio)),
                      sy = static_cast<int>(std::lround((y - 33) * ratio));
            DevicePixels expected = ground;
            for (int v = 0; v < expected.height; ++v)
                for (int u = 0; u < expected.width; ++u) {
                    const size_t i = static_cast<size_t>(v) * expected.width + u;
                    const int tu = u - sx, tv = v - sy;
                    if (over.pixels[i] != 0x123412)
                        expected.pixels[i] = over.pixels[i];
                    else if (tu >= 0 && tv >= 0 && tu < thing.width && tv < thing.height &&
                             thing.pixels[static_cast<size_t>(tv) * thing.width + tu] != 0x123412)
                        expected.pixels[i] = thing.pixels[static_cast<size_t>(tv) * thing.width + tu];
                }
            EXPECT_EQ(DifferingPixels(DevicePixelsOf(canvas), expected), 0);
        }
        EXPECT_EQ(shapes.drawn, 1);
        EXPECT_EQ(shapes.overDrawn, 1);
    }
}

// A canvas far larger than the part its window shows keeps a picture of that part only, and a step
// that finds the view moved past it is refused.
TEST(KeptPicture, OnlyThePartShownIsKept) {
    Canvas canvas(4096, 3072);
    canvas.SetPixelRatio(2);
    canvas.Clear(0x00FFFFFF);
    Shapes shapes{3000};
    KeptPicture kept;
    const CanvasBox view{1000, 800, 2200, 1600};
    kept.KeepAndDraw(canvas, shapes.At(100, 100), shapes.Over(), view);
    ASSERT_TRUE(kept.Move(canvas, shapes.At(130, 90), view));
    // The kept part, the thing's layer over it with its margin, and the layer of what lies over it.
    const int64_t viewBytes = int64_t{1200 * 2} * (800 * 2) * 4;
    const int64_t layerBytes = int64_t{(1200 + 256) * 2} * ((800 + 256) * 2) * 4;
    EXPECT_LE(kept.KeptBytes(), 2 * viewBytes + layerBytes);
    EXPECT_EQ(shapes.drawn, 1);
    EXPECT_FALSE(kept.Move(canvas, shapes.At(140, 90), {1000, 1800, 2200, 2600}));
}
