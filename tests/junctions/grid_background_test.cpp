// A grid editor's background is drawn once for a size, ratio and grid, then copied: the copy gives
// the device pixels drawing it anew gives, and whatever it was drawn for that changes draws it anew.
#include "junctions/grid_background.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/device_pixels.h"

namespace {

// Counts the calls of the two painters below. GridBackground calls a painter just when it draws
// anew, so the test reads from this whether a Paint drew or copied.
int linesDrawn = 0;

void DottedLines(platform::Canvas& canvas, const GridGeometry& g) {
    ++linesDrawn;
    canvas.SetPen(platform::PenDot, 1, 0x00ECECEC);
    for (int i = 0; i <= g.rows; ++i)
        canvas.Line(g.left, g.top + kGridCell * i, g.left + kGridCell * g.columns, g.top + kGridCell * i);
    for (int j = 0; j <= g.columns; ++j)
        canvas.Line(g.left + kGridCell * j, g.top, g.left + kGridCell * j, g.top + kGridCell * g.rows);
}

// Differs from DottedLines both as a function and in its pixels, with another colour and a single
// line, so a stale copy would show in the comparison as well as in the count.
void DarkLines(platform::Canvas& canvas, const GridGeometry& g) {
    ++linesDrawn;
    canvas.SetPen(platform::PenDot, 1, 0x00404040);
    canvas.Line(g.left, g.top, g.left + kGridCell * g.columns, g.top);
}

DevicePixels DrawnAnew(int width, int height, double ratio, const GridGeometry& g,
                       GridBackground::Lines lines) {
    // The count is put back at the end, so drawing the reference picture is not taken for a redraw
    // by the background under test.
    const int drawn = linesDrawn;
    platform::Canvas c(width, height);
    c.SetPixelRatio(ratio);
    c.Clear(0x00FFFFFF);
    lines(c, g);
    linesDrawn = drawn;
    return DevicePixelsOf(c);
}

}  // namespace

TEST(GridBackground, IsDrawnOnceForWhatItShowsAndCopiedAsDrawn) {
    // The second grid differs from the first in its origin alone, which must be enough to make the
    // kept picture out of date.
    const GridGeometry grid{40, 41, 8, 5}, other{20, 20, 8, 5};
    struct Change {
        const char* what;
        std::function<void(platform::Canvas&, GridGeometry&, GridBackground::Lines&)> apply;
    };
    // Each entry alters one thing the picture depends on. The new ratio, 1.25, is none of the
    // ratios the loop starts from, so it is a real change in every round.
    const std::vector<Change> changes = {
        {"the canvas's size",
         [](platform::Canvas& c, GridGeometry&, GridBackground::Lines&) { c.Resize(300, 231); }},
        {"the ratio",
         [](platform::Canvas& c, GridGeometry&, GridBackground::Lines&) { c.SetPixelRatio(1.25); }},
        {"the grid", [&other](platform::Canvas&, GridGeometry& g, GridBackground::Lines&) { g = other; }},
        {"the lines", [](platform::Canvas&, GridGeometry&, GridBackground::Lines& l) { l = DarkLines; }},
    };
    for (const double ratio : {1.0, 1.5, 2.0})
        for (const Change& change : changes) {
            SCOPED_TRACE(change.what + std::string(" at ") + std::to_string(ratio));
            GridBackground background;
            platform::Canvas canvas(300, 230);
            canvas.SetPixelRatio(ratio);
            GridGeometry g = grid;
            GridBackground::Lines lines = DottedLines;
            linesDrawn = 0;
            background.Paint(canvas, g, lines);
            // If the second Paint did not cover the whole canvas, this rectangle would survive and
            // the pixel comparison below would fail.
            canvas.FillRect(50, 50, 90, 90, 0x000000FF);  // the scene over it
            background.Paint(canvas, g, lines);
            // Two paints with the same size, ratio, grid and lines: the first draws, the second
            // copies.
            EXPECT_EQ(linesDrawn, 1);
            EXPECT_EQ(DevicePixelsOf(canvas), DrawnAnew(300, 230, ratio, g, lines));
            change.apply(canvas, g, lines);
            background.Paint(canvas, g, lines);
            EXPECT_EQ(linesDrawn, 2);
            // Size and ratio are read back from the canvas, since the change may just have altered
            // them, for instance the height from 230 to 231.
            EXPECT_EQ(DevicePixelsOf(canvas),
                      DrawnAnew(canvas.Width(), canvas.Height(), canvas.PixelRatio(), g, lines));
            // Null lines are a valid argument: the canvas is still cleared, and Held() turns false
            // because the kept picture is let go.
            background.Paint(canvas, g, nullptr);  // the grid hidden: white, and nothing kept
            EXPECT_FALSE(background.Held());
            EXPECT_EQ(canvas.GetPixel(40, 41), 0x00FFFFFF);
        }
}
