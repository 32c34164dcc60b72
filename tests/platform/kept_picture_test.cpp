// A thing moved over a kept picture of a canvas: each step changes the canvas only inside the boxes
// the thing left and takes, and leaves the device pixels a drawing of the whole gives.
#include "platform/kept_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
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
            return [x, y](Canvas& c, int dx, int dy) { DrawThing(c, x + dx, y + dy); };
        };
        kept.KeepAndDraw(canvas, ThingBox(21, 33), thing(21, 33));
        // Overlapping, apart, partly off the right and bottom edges (whose last device pixels lie
        // past a whole canvas pixel at 1.5), and off the top left.
        const CanvasBox was[] = {ThingBox(21, 33), ThingBox(30, 41), ThingBox(151, 97), ThingBox(223, 165)};
        const int to[][2] = {{30, 41}, {151, 97}, {223, 165}, {-13, -9}};
        for (int i = 0; i < 4; ++i) {
            const int x = to[i][0], y = to[i][1];
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
            DrawingLog log;
            canvas.SetRecorder(&log.log);
            ASSERT_TRUE(kept.Move(canvas, ThingBox(x, y), thing(x, y)));
            canvas.SetRecorder(nullptr);
            // Every change is clipped, to boxes within a step of 4 of those the thing left and takes.
            EXPECT_EQ(log.Count("SetClip("), log.Count("CopyFrom(")) << log.log.size();
            EXPECT_EQ(log.log.size(), 3 * log.Ops("SetClip(").size());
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
        kept.KeepAndDraw(canvas, ThingBox(21, 33),
                         [](Canvas& c, int dx, int dy) { DrawThing(c, 21 + dx, 33 + dy); });
        EXPECT_TRUE(kept.Move(canvas, ThingBox(25, 33),
                              [](Canvas& c, int dx, int dy) { DrawThing(c, 25 + dx, 33 + dy); }));
        change(canvas);
        const DevicePixels before = DevicePixelsOf(canvas);
        EXPECT_FALSE(kept.Move(canvas, ThingBox(90, 50),
                               [](Canvas& c, int dx, int dy) { DrawThing(c, 90 + dx, 50 + dy); }));
        EXPECT_EQ(DevicePixelsOf(canvas), before);
        kept.Release();
        EXPECT_FALSE(kept.Held());
    }
}
