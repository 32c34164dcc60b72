// A canvas kept as its colour and the runs of its other pixels gives, put on a canvas, the pixels a
// full copy gives, whole or within a clip, for a small part of the memory.
#include <gtest/gtest.h>

#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/qt_bridge.h"

using namespace platform;

namespace {

// A dotted grid on white, as the grid editors draw theirs, with a few other marks.
void Grid(Canvas& c) {
    c.Clear(0x00FFFFFF);
    c.SetPen(PenDot, 1, 0x00ECECEC);
    for (int y = 17; y < c.Height(); y += 30) c.Line(11, y, c.Width() - 20, y);
    for (int x = 11; x < c.Width(); x += 30) c.Line(x, 17, x, c.Height() - 15);
    c.SetPen(PenSolid, 3, 0x00FFFFFE);  // a shade off white: not the colour
    c.Line(0, 0, c.Width(), c.Height());
}

}  // namespace

TEST(CanvasCopyOverColour, PutsDownWhatAFullCopyPutsDownInAFewOfItsBytes) {
    const std::vector<std::vector<CanvasBox>> clips = {{}, {{33, 20, 401, 190}, {500, 200, 611, 333}}};
    for (double ratio : {1.0, 1.25, 1.75, 2.0})
        for (const auto& clip : clips) {
            SCOPED_TRACE(::testing::Message() << ratio << ", clip boxes " << clip.size());
            Canvas drawn(640, 360);
            drawn.SetPixelRatio(ratio);
            Grid(drawn);
            const CopyOverColour copy(drawn, 0x00FFFFFF);
            Canvas full(640, 360);
            full.SetPixelRatio(ratio);
            full.CopyFrom(drawn);
            EXPECT_TRUE(copy.Fits(full));
            const QImage& raster = CanvasRaster(drawn);
            EXPECT_LT(copy.Bytes(), static_cast<size_t>(raster.sizeInBytes()) / 4);
            Canvas a(640, 360), b(640, 360);
            for (Canvas* c : {&a, &b}) {
                c->SetPixelRatio(ratio);
                c->Clear(0x00102030);
                c->SetBrush(BrushSolid, 0x00A0B0C0);
                c->FillRect(100, 100, 300, 250, 0x00A0B0C0);
                if (!clip.empty()) c->SetClipBoxes(clip);
            }
            copy.PutOn(a);
            b.CopyFrom(full);
            EXPECT_TRUE(CanvasRaster(a) == CanvasRaster(b));
        }
    Canvas other(640, 361);
    EXPECT_FALSE(CopyOverColour(other, 0x00FFFFFF).Fits(Canvas(640, 360)));
}
