// Lines of text far longer than a canvas (a label of a few kilobytes): shaped a piece at a time, and
// each piece kept, so that a redraw shapes nothing it shaped before.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "platform/canvas/canvas.h"
#include "platform/canvas/parts.h"
#include "platform/qt_bridge.h"

using namespace platform;

namespace {

constexpr int32_t Blue = 0x00FF0000;

// A line of `bytes` bytes or a few more, the unit repeated.
std::string Repeated(const std::string& unit, size_t bytes) {
    std::string line;
    while (line.size() < bytes) line += unit;
    return line;
}

struct LongLine {
    const char* what;
    std::string text;
};

const LongLine kLongLines[] = {
    {"letters", Repeated("AR0123456789abcdefghijklmnopqrstuvwxyz", 6000)},
    {"Chinese", Repeated("电阻器电流表", 6000)},
    {"letters and Chinese by turns", Repeated("Lx9电", 6000)},
    // A character cut where a piece would end, and bytes no character begins with.
    {"stray bytes", Repeated("ab\x80\x80\x80\x80\x80"
                             "c电",
                             6000)},
};

const QImage& Drawn(Canvas& c, int x, const std::string& text) {
    c.Clear();
    c.Text(x, 10, text);
    return CanvasRaster(c);
}

}  // namespace

// A long line is shaped once, piece by piece, when it is first measured, and each piece is kept: drawn
// again, where it was or scrolled anywhere along it, it shapes nothing. At every ratio, with the same
// pixels every time.
TEST(CanvasLongLines, APiecesShapingIsKeptAcrossRedraws) {
    for (double ratio : {1.0, 1.5, 2.0})
        for (const LongLine& line : kLongLines) {
            const std::string what = std::string(line.what) + " at " + std::to_string(ratio);
            // The shaping is the same at every ratio, and kept for every canvas: a text of its own.
            const std::string text = std::to_string(ratio) + line.text;
            Canvas c(300, 40);
            c.SetPixelRatio(ratio);
            c.SetFont(FontOf("宋体", 9));
            c.SetTextColour(Blue);
            const int64_t before = TextLinesShaped();
            const int width = c.TextWidth(text);
            ASSERT_GT(width, 6000) << what;  // the canvas shows a piece or two of it
            const QImage first = Drawn(c, 0, text);
            const int64_t shaped = TextLinesShaped() - before;
            // Its pieces of 1,024 bytes at most, those alike (in a line of a repeated text, or of
            // another ratio) shaped once.
            EXPECT_GE(shaped, 1) << what;
            EXPECT_LE(shaped, static_cast<int64_t>(text.size() / 1000 + 1)) << what;
            for (int x : {0, -width / 3, -width / 2, 10 - width, 0}) Drawn(c, x, text);
            EXPECT_EQ(Drawn(c, 0, text), first) << what;
            EXPECT_EQ(TextLinesShaped() - before, shaped) << what;
        }
}

// A long line's start shows what the same text cut short shows: its pieces are placed, shaped and
// decorated (the underline below the baseline, the strike-out through the letters) as a line of
// their own, at every ratio.
TEST(CanvasLongLines, ALongLinesStartShowsWhatAShortLineShows) {
    for (double ratio : {1.0, 1.5, 2.0})
        for (int style = 0; style < 4; ++style) {
            CanvasFont font = FontOf("宋体", 9);
            font.underline = style & 1;
            font.strikeOut = style & 2;
            const std::string line = Repeated("电阻R1 a-b", 5000), start = line.substr(0, 240);
            Canvas whole(200, 40), cut(200, 40);
            for (Canvas* c : {&whole, &cut}) {
                c->SetPixelRatio(ratio);
                c->SetFont(font);
                c->SetTextColour(Blue);
            }
            ASSERT_GT(cut.TextWidth(start), 400);
            // Its left end off the canvas: the painter may end a decoration a device pixel apart
            // where its other end lies elsewhere.
            EXPECT_EQ(Drawn(whole, -20, line), Drawn(cut, -20, start))
                << "style " << style << " at " << ratio;
        }
}
