// A lab larger than its window's view: a redraw draws where the view shows it, a scroll what it
// uncovers, and a picture saved of the canvas the rest, each with the device pixels of drawing the
// whole canvas.
#include <cmath>
#include <cstdint>

#include "analysis/lab_analysis.h"
#include "labview/pictures.h"
#include "labview/redraw.h"
#include "redraw_fixture.h"
#include "support/device_pixels.h"

namespace {

// A lab larger than its window's view is drawn where the view shows it: a whole redraw draws the
// part shown, a scroll draws what it uncovers, steps draw their boxes, and a picture saved of the
// canvas draws the rest; what each draws has the device pixels of drawing the whole canvas, at
// every ratio.
TEST_F(GeneratedLabTest, AViewOfTheLabIsDrawnWhereItShowsAndScrollingUncoversTheRest) {
    LoadLabPictureTables();
    constexpr uint32_t kUndrawn = 0x00125612;  // the same as a canvas's colour and as a device pixel
    const auto devicePart = [](const platform::Rect& r, double ratio) {
        return QRect(
            QPoint(static_cast<int>(std::floor(r.left * ratio)), static_cast<int>(std::floor(r.top * ratio))),
            QPoint(static_cast<int>(std::ceil((r.left + r.width) * ratio)) - 1,
                   static_cast<int>(std::ceil((r.top + r.height) * ratio)) - 1));
    };
    // Device pixels of `part` where the canvas differs from `whole`, and outside it where it was drawn.
    const auto differing = [](const DevicePixels& now, const DevicePixels& whole, const QRect& part) {
        int64_t n = 0;
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x) {
                const size_t i =
                    static_cast<size_t>(y) * static_cast<size_t>(now.width) + static_cast<size_t>(x);
                n += now.pixels[i] != whole.pixels[i];
            }
        return n;
    };
    const auto drawnOutside = [](const DevicePixels& now, const QRect& part) {
        int64_t n = 0;
        for (int y = 0; y < now.height; ++y)
            for (int x = 0; x < now.width; ++x)
                n += !part.contains(x, y) &&
                     now.pixels[static_cast<size_t>(y) * static_cast<size_t>(now.width) +
                                static_cast<size_t>(x)] != kUndrawn;
        return n;
    };
    platform::Rect view{310, 170, 500, 360};
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(ratio);
        canvas.SetPixelRatio(ratio);
        BuildLab(1);
        RunLabAnalysis();
        const auto whole = [&] {
            LabViewPort.shownCanvasArea = nullptr;
            ForgetLabDrawing();
            RedrawLabWindow(1);
            const DevicePixels pixels = DevicePixelsOf(canvas);
            LabViewPort.shownCanvasArea = [&view] { return view; };
            return pixels;
        };
        view = {310, 170, 500, 360};
        DevicePixels all = whole();
        canvas.Clear(kUndrawn);
        ForgetLabDrawing();
        RedrawLabWindow(1);
        EXPECT_EQ(0, differing(DevicePixelsOf(canvas), all, devicePart(view, ratio)));
        EXPECT_EQ(0, drawnOutside(DevicePixelsOf(canvas), devicePart(view, ratio)));
        // Scrolled right and down, then left past where it started: drawn as steps.
        const int64_t partial = LabPartialRedraws;
        for (const Point by : {Point{150, 90}, Point{-200, -30}}) {
            view.left += by.x;
            view.top += by.y;
            OnLabCanvasScrolled();
            EXPECT_EQ(0, differing(DevicePixelsOf(canvas), all, devicePart(view, ratio))) << by.x;
        }
        EXPECT_EQ(2, LabPartialRedraws - partial);
        // A step of the slider, where the view shows the lab.
        LabScene.components[2].setting = 80;
        RunLabAnalysis();
        RedrawLabWindow(1);
        const DevicePixels stepped = DevicePixelsOf(canvas);
        all = whole();
        EXPECT_EQ(0, differing(stepped, all, devicePart(view, ratio)));
        // The picture saved of the canvas: all of it.
        canvas.Clear(kUndrawn);
        ForgetLabDrawing();
        RedrawLabWindow(1);
        DrawWholeLabCanvas();
        EXPECT_EQ(0, DifferingPixels(DevicePixelsOf(canvas), all));
    }
    LabViewPort.shownCanvasArea = nullptr;
    canvas.SetPixelRatio(1);
    ForgetLabAnalysisState();
}

}  // namespace
