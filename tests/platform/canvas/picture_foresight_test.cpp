// Foreseen pictures: a stack of pictures, with other drawings between them, gives the pixels of
// drawing each whole, at every ratio, clipped or not, while writing only what shows; a picture not
// drawn as foreseen is told, so that the drawing is made again.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/parts.h"
#include "platform/canvas/picture.h"
#include "platform/qt_bridge.h"

using namespace platform;

namespace {

constexpr int kWidth = 90, kHeight = 60;

// An odd-sized picture of an opaque body with slanted, antialiased edges, a partly transparent
// disc and a fully transparent corner; its sharper rasters are scaled by the painter.
const char* const kSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='23' height='17' viewBox='0 0 23 17'>"
    "<rect x='0' y='0' width='18' height='12' fill='#f0f0f0'/>"
    "<path d='M1 16 L21 1 L22 9 Z' fill='#3050a0'/>"
    "<circle cx='14' cy='11' r='5.5' fill='#d02020' fill-opacity='0.6'/></svg>";

Picture Carried() {
    const Picture pic = DecodePicture(kSvg, 23, 17);
    pic.data_->render = [](double ratio) {
        return DecodePicture(kSvg, static_cast<int>(std::lround(23 * ratio)),
                             static_cast<int>(std::lround(17 * ratio)))
            .data_->Image();
    };
    return pic;
}

// The places of a stack: over each other at every place within a device pixel, and over the
// canvas's edges.
std::vector<std::pair<int, int>> Stack() {
    std::vector<std::pair<int, int>> places;
    for (int k = 0; k < 40; ++k) places.push_back({-8 + k * 7 % 90, -5 + k * 11 % 60});
    places.push_back({20, 20});
    places.push_back({20, 20});
    return places;
}

// An opaque lid laid over part of the stack last.
Picture Lid() {
    return DecodePicture(
        "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='30'>"
        "<rect x='0' y='0' width='40' height='30' fill='#604020'/></svg>",
        40, 30);
}

// Draws the stack, a line and a second picture between each two of it, then the lid at (10, 10).
// Each part is foreseen with the box of all it draws; foreseen, a part the later pictures hide
// whole is left out. Returns how many were.
int DrawStack(Canvas& c, const Picture& pic, const Picture& other, const Picture& lid, bool foresee) {
    c.Clear(0x00D0E0F0);
    std::vector<std::pair<int, int>> places = Stack();
    places.insert(places.end(), {{12, 11}, {14, 17}, {19, 12}});  // under the lid
    std::vector<ForeseenPicture> foreseen;
    for (const auto& [x, y] : places) foreseen.push_back({&pic, x, y, {x, y, x + 31, y + 17}});
    foreseen.push_back({&lid, 10, 10, {10, 10, 50, 40}});
    if (foresee) c.ForeseePictures(foreseen);
    int hidden = 0;
    for (size_t k = 0; k < places.size(); ++k) {
        if (foresee && c.ForeseenHidden(k)) {
            ++hidden;
            continue;
        }
        const auto [x, y] = places[k];
        c.DrawPicture(pic, x, y);
        c.SetPen(PenSolid, 1, 0x00206020);
        c.Line(x, y + 3, x + 30, y + 9);
        c.DrawPicture(other, x + 5, y + 2);
    }
    c.DrawPicture(lid, 10, 10);
    EXPECT_TRUE(c.EndForeseenPictures());
    return hidden;
}

}  // namespace

TEST(PictureForesight, GivesThePixelsOfEveryPictureDrawnWhole) {
    const Picture pic = Carried(), other = DecodePicture(kSvg, 9, 7), lid = Lid();
    const std::vector<std::vector<CanvasBox>> clips = {
        {}, {{5, 3, 47, 41}}, {{1, 1, 25, 30}, {25, 9, 85, 57}}};
    for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
        for (const std::vector<CanvasBox>& clip : clips) {
            SCOPED_TRACE(std::to_string(ratio) + ", clip boxes " + std::to_string(clip.size()));
            Canvas foreseen(kWidth, kHeight), whole(kWidth, kHeight);
            for (Canvas* c : {&foreseen, &whole}) {
                c->SetPixelRatio(ratio);
                if (!clip.empty()) c->SetClipBoxes(clip);
            }
            const int64_t before = ForeseenPixelsWritten();
            // At least the parts under the lid are left out (with a clip, those whose drawn part
            // lies under it too).
            EXPECT_GE(DrawStack(foreseen, pic, other, lid, true), 3);
            const int64_t written = ForeseenPixelsWritten() - before;
            DrawStack(whole, pic, other, lid, false);
            EXPECT_EQ(ForeseenPixelsWritten() - before, written);
            EXPECT_GT(written, 0);
            EXPECT_TRUE(CanvasRaster(foreseen) == CanvasRaster(whole));
        }
}

// Fifty opaque pictures at one place write one picture's pixels.
TEST(PictureForesight, WritesWhatShows) {
    const Picture pic = DecodePicture(
        "<svg xmlns='http://www.w3.org/2000/svg' width='13' height='9'>"
        "<rect x='0' y='0' width='13' height='9' fill='#102030'/></svg>",
        13, 9);
    for (double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        Canvas canvas(kWidth, kHeight);
        canvas.SetPixelRatio(ratio);
        canvas.Clear(0x00FFFFFF);
        std::vector<ForeseenPicture> one(1, {&pic, 20, 20}), fifty(50, {&pic, 20, 20});
        int64_t before = ForeseenPixelsWritten();
        canvas.ForeseePictures(one);  // one picture alone is drawn as ever
        canvas.DrawPicture(pic, 20, 20);
        EXPECT_TRUE(canvas.EndForeseenPictures());
        EXPECT_EQ(ForeseenPixelsWritten(), before);
        canvas.ForeseePictures({{&pic, 20, 20}, {&pic, 60, 20}});  // apart: both whole
        canvas.DrawPicture(pic, 20, 20);
        canvas.DrawPicture(pic, 60, 20);
        EXPECT_TRUE(canvas.EndForeseenPictures());
        const int64_t alone = (ForeseenPixelsWritten() - before) / 2;
        before = ForeseenPixelsWritten();
        canvas.ForeseePictures(fifty);
        for (int k = 0; k < 50; ++k) canvas.DrawPicture(pic, 20, 20);
        EXPECT_TRUE(canvas.EndForeseenPictures());
        EXPECT_EQ(ForeseenPixelsWritten() - before, alone);
    }
}

// A picture left out, drawn out of order or after the clip changed is told at the end.
TEST(PictureForesight, TellsAPictureNotDrawnAsForeseen) {
    const Picture pic = Carried(), other = DecodePicture(kSvg, 9, 7);
    Canvas canvas(kWidth, kHeight);
    canvas.SetPixelRatio(1.5);
    const std::vector<ForeseenPicture> foreseen = {{&pic, 10, 10}, {&other, 12, 12}, {&pic, 14, 10}};
    const auto drawn = [&](const std::vector<int>& order, bool clip) {
        canvas.Clear(0x00FFFFFF);
        canvas.ForeseePictures(foreseen);
        for (int i : order) {
            if (clip && i == 2) canvas.SetClip(0, 0, 40, 40);
            canvas.DrawPicture(*foreseen[static_cast<size_t>(i)].picture, foreseen[static_cast<size_t>(i)].x,
                               foreseen[static_cast<size_t>(i)].y);
        }
        const bool kept = canvas.EndForeseenPictures();
        canvas.ClearClip();
        return kept;
    };
    EXPECT_TRUE(drawn({0, 1, 2}, false));
    EXPECT_FALSE(drawn({0, 1}, false));
    EXPECT_FALSE(drawn({0, 2, 1}, false));
    EXPECT_FALSE(drawn({1, 0, 2}, false));
    EXPECT_FALSE(drawn({0, 1, 2}, true));
}

// The kept device copies a drawing's foresight found may be dropped before the drawing comes to
// their pictures: keyed rasters drawn between them (as a part's overlays are) are kept past the
// budget, the copies used longest ago going first. The pieces found are written all the same.
TEST(PictureForesight, APictureWhoseCopyWasDroppedIsWrittenAsFound) {
    std::vector<Picture> stacked, keyed;
    for (int k = 0; k < 24; ++k) {
        const std::string colour = std::to_string(40 + k * 5);
        const auto svg = [&](const std::string& fill) {
            return "<svg xmlns='http://www.w3.org/2000/svg' width='600' height='600'>"
                   "<rect x='0' y='0' width='600' height='400' fill='" +
                   fill +
                   "'/>"
                   "<circle cx='300' cy='450' r='140' fill='rgb(200," +
                   colour + ",40)' fill-opacity='0.5'/></svg>";
        };
        stacked.push_back(DecodePicture(svg("rgb(" + colour + ",90,160)"), 600, 600));
        keyed.push_back(DecodePicture(svg("#ffffff"), 600, 600));
    }
    const auto draw = [&](Canvas& c, bool foresee) {
        c.SetPixelRatio(1.5);
        c.Clear(0x00D0E0F0);
        std::vector<ForeseenPicture> foreseen;
        for (size_t k = 0; k < stacked.size(); ++k) {
            const int at = static_cast<int>(k) * 7;
            foreseen.push_back({&stacked[k], at, at, {at, at, at + 600, at + 600}});
        }
        if (foresee) c.ForeseePictures(foreseen);
        for (size_t k = 0; k < foreseen.size(); ++k) {
            c.DrawPicture(*foreseen[k].picture, foreseen[k].x, foreseen[k].y);
            c.DrawPictureTransparent(keyed[k], foreseen[k].x + 3, foreseen[k].y + 200, 0x00FFFFFF);
        }
        return !foresee || c.EndForeseenPictures();
    };
    Canvas foreseen(800, 800), whole(800, 800);
    EXPECT_TRUE(draw(foreseen, true));
    EXPECT_TRUE(draw(whole, false));
    EXPECT_EQ(CanvasRaster(foreseen), CanvasRaster(whole));
}
