#include "platform/canvas/picture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/files.h"
#include "platform/qt_bridge.h"

using namespace platform;

namespace {
constexpr int32_t Red = 0x000000FF;  // 0x00BBGGRR
constexpr int32_t Blue = 0x00FF0000;
}  // namespace

// Every carried pattern is 4 x 3: two red columns, then two blue ones; where the format
// holds transparency, the top-left pixel is transparent.
TEST(Picture, DecodesEveryCarriedFormat) {
    struct Case {
        const char* path;
        bool exactColours;
        bool transparentCorner;
    };
    const Case cases[] = {
        {"test/pattern.bmp", true, false},  {"test/pattern.png", true, true},
        {"test/pattern.gif", true, true},   {"test/pattern.ico", true, true},
        {"test/pattern.jpg", false, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.path);
        ASSERT_TRUE(CarriedExists(k.path));
        Picture p = LoadCarriedPicture(k.path);
        ASSERT_FALSE(p.IsEmpty());
        EXPECT_EQ(p.Width(), 4);
        EXPECT_EQ(p.Height(), 3);
        if (k.exactColours) {
            EXPECT_EQ(p.PixelAt(1, 2), Red);
            EXPECT_EQ(p.PixelAt(3, 1), Blue);
        } else {
            EXPECT_GT(p.PixelAt(1, 2) & 0xFF, 200);  // lossy: mostly red
            EXPECT_GT((p.PixelAt(3, 1) >> 16) & 0xFF, 200);
        }
        EXPECT_EQ(p.PixelAt(0, 0) == -1, k.transparentCorner);
        EXPECT_EQ(p.AlphaAt(0, 0), k.transparentCorner ? 0 : 255);
        EXPECT_EQ(p.PixelAt(4, 0), -1);
        EXPECT_EQ(p.AlphaAt(-1, 0), 0);
    }
}

TEST(Picture, SvgRendersAtTheAskedSizeWithAlpha) {
    Picture own = LoadCarriedPicture("test/pattern.svg");
    EXPECT_EQ(own.Width(), 4);  // its viewBox size when none is asked
    EXPECT_EQ(own.Height(), 3);
    Picture big = LoadCarriedPicture("test/pattern.svg", 40, 30);
    ASSERT_EQ(big.Width(), 40);
    ASSERT_EQ(big.Height(), 30);
    EXPECT_EQ(big.PixelAt(10, 20), Red);
    EXPECT_EQ(big.PixelAt(30, 20), Blue);
    EXPECT_EQ(big.PixelAt(3, 3), -1);  // the transparent corner
}

TEST(Picture, ScaledRasterAndCacheByPathAndSize) {
    Picture a = LoadCarriedPicture("test/pattern.bmp", 8, 6);
    EXPECT_EQ(a.Width(), 8);
    EXPECT_EQ(a.Height(), 6);
    Picture again = LoadCarriedPicture("test/pattern.bmp", 8, 6);
    EXPECT_EQ(a.data_, again.data_);  // decoded once
    EXPECT_NE(a.data_, LoadCarriedPicture("test/pattern.bmp").data_);
}

TEST(Picture, MissingOrDamagedGivesTheEmptyPicture) {
    EXPECT_TRUE(LoadCarriedPicture("test/no-such.png").IsEmpty());
    EXPECT_FALSE(CarriedExists("test/no-such.png"));
    EXPECT_EQ(CarriedBytes("test/no-such.png"), "");
    EXPECT_TRUE(DecodePicture("").IsEmpty());
    EXPECT_TRUE(DecodePicture("not a picture at all").IsEmpty());
    std::string png = CarriedBytes("test/pattern.png");
    ASSERT_GT(png.size(), 20u);
    EXPECT_TRUE(DecodePicture(png.substr(0, 20)).IsEmpty());  // truncated
    Picture empty;
    EXPECT_EQ(empty.Width(), 0);
    EXPECT_EQ(empty.PixelAt(0, 0), -1);
}

// A picture rasterised at build time must show what rendering its SVG shows, to the last bit of
// every faint antialiased edge pixel (the caption's text has many), in both forms, and a bad bake
// must say so.
TEST(Picture, BakedPictureIsTheRenderedOneBitForBit) {
    const std::string dir = testing::TempDir();
    EXPECT_EQ(BakedPictureName("lab/tool-01-source.svg", 71, 23), "baked/lab+tool-01-source.svg@71x23.argb");
    EXPECT_EQ(BakedPictureName("lab/tool-01-source.svg", 71, 23, 2),
              "baked/lab+tool-01-source.svg@71x23@2x.png");
    for (int ratio : {1, 2}) {
        SCOPED_TRACE(ratio);
        const std::string file = dir + "/tool-01-x" + std::to_string(ratio);
        ASSERT_EQ(BakeCarriedPicture("lab/tool-01-source.svg", 71, 23, file, ratio), 1);
        std::string bytes;
        ASSERT_EQ(ReadWholeFile(file, bytes), 1);
        const Picture baked = DecodeBakedPicture(bytes);
        const Picture rendered =
            DecodePicture(CarriedBytes("lab/tool-01-source.svg"), 71 * ratio, 23 * ratio);
        ASSERT_FALSE(baked.IsEmpty());
        ASSERT_FALSE(rendered.IsEmpty());
        const QImage& a = baked.data_->Image();
        const QImage& b = rendered.data_->Image();
        EXPECT_EQ(a.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(a, b);
        EXPECT_EQ(baked.data_->Visible(), rendered.data_->Visible());
        int faint = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                faint += qAlpha(b.pixel(x, y)) > 0 && qAlpha(b.pixel(x, y)) < 64;
        EXPECT_GT(faint, 10);
    }

    EXPECT_EQ(BakeCarriedPicture("lab/no-such-picture.svg", 71, 23, dir + "/none.png"), 0);
    EXPECT_EQ(BakeCarriedPicture("lab/tool-01-source.svg", 71, 23, dir + "/no/such/folder/x.png"), 0);
    EXPECT_TRUE(DecodeBakedPicture("not a png").IsEmpty());
}

// A picture baked at ratio 1 is drawn from its bytes where they lie, on the 4-byte boundary Qt
// reads words on, and from a copy off it; bytes that are not a whole baked picture give none.
TEST(Picture, BakedPixelsAreUsedWhereTheyLie) {
    const std::string bytes = BakePicture("lab/tool-01-source.svg", 71, 23);
    ASSERT_EQ(bytes.size(), 32u + 71 * 23 * 4);
    const Picture in = BakedPictureInPlace(bytes.data(), bytes.size());
    ASSERT_FALSE(in.IsEmpty());
    EXPECT_EQ(in.data_->Image().constBits(), reinterpret_cast<const uchar*>(bytes.data()) + 32);
    const Picture rendered = DecodePicture(CarriedBytes("lab/tool-01-source.svg"), 71, 23);
    EXPECT_EQ(in.data_->Image(), rendered.data_->Image());
    EXPECT_EQ(in.data_->Visible(), rendered.data_->Visible());
    // The copy DecodeBakedPicture makes does not lean on the bytes it was given.
    EXPECT_NE(DecodeBakedPicture(bytes).data_->Image().constBits(), in.data_->Image().constBits());

    const std::string shifted = " " + bytes;
    const Picture moved = BakedPictureInPlace(shifted.data() + 1, bytes.size());
    ASSERT_FALSE(moved.IsEmpty());
    EXPECT_NE(moved.data_->Image().constBits(), reinterpret_cast<const uchar*>(shifted.data()) + 33);
    EXPECT_EQ(moved.data_->Image(), in.data_->Image());

    auto withField = [&](int index, int32_t value) {
        std::string b = bytes;
        std::memcpy(b.data() + 4 + 4 * index, &value, sizeof value);
        return b;
    };
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"one byte short", bytes.substr(0, bytes.size() - 1)},
        {"one pixel long", bytes + "abcd"},
        {"header only", bytes.substr(0, 32)},
        {"no width", withField(0, 0)},
        {"height past its pixels", withField(1, 24)},
        {"visible box outside", withField(2, 70)},
        {"negative visible width", withField(4, -1)},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.what);
        EXPECT_TRUE(BakedPictureInPlace(d.bytes.data(), d.bytes.size()).IsEmpty());
        EXPECT_TRUE(DecodeBakedPicture(d.bytes).IsEmpty());
    }
}

// A program that carries a baked picture draws it at that size without rendering its SVG.
TEST(Picture, CarriedPictureTakesItsBakedPixels) {
    static const std::string bytes = BakePicture("test/pattern.svg", 20, 15);
    ASSERT_FALSE(bytes.empty());
    static const std::string name = BakedPictureName("test/pattern.svg", 20, 15);
    const BakedBytes table[] = {{name.c_str(), bytes.data(), bytes.size()}};
    ASSERT_TRUE(CarryBakedPictures(table, 1));
    const Picture p = LoadCarriedPicture("test/pattern.svg", 20, 15);
    ASSERT_FALSE(p.IsEmpty());
    EXPECT_EQ(p.data_->Image().constBits(), reinterpret_cast<const uchar*>(bytes.data()) + 32);
    EXPECT_EQ(p.PixelAt(5, 10), Red);
    EXPECT_EQ(p.PixelAt(15, 10), Blue);
}
