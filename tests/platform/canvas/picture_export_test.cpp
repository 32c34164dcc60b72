/*
 * Draws small canvases, saves them as JPEG, BMP and GIF, then reads the files back through the
 * decoder or the size reader, so an encoder is judged by what a reader finds as well as by its
 * return value. The fixture gives each test a folder of its own, and the tests ending in an
 * emptiness check rely on nothing else being written there. Saves and size reads are expected to
 * return 1 on success and 0 on failure.
 */
#include "platform/canvas/picture_export.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/canvas/picture.h"

using namespace platform;

namespace {

// Opens in binary so that no byte is translated; a file that cannot be opened gives an empty
// string.
std::string ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// A drawing with a few colours, plus a smooth ramp so that GIF needs quantising.
void DrawSample(Canvas& c, bool ramp) {
    c.Clear(0x00FFFFFF);
    // Colours are 0x00BBGGRR, so this box is red and the line below it blue.
    c.FillRect(0, 0, 20, 10, 0x000000FF);
    c.SetPen(PenSolid, 2, 0x00FF0000);
    c.Line(0, 20, 60, 20);
    // Red follows x and green follows y, starting under the line at y = 20. On a 256 x 64 canvas,
    // pixel (200, 40) gets red 200 * 255 / 256 = 199 and green 120. A canvas of 30 rows or fewer
    // gets no ramp.
    if (ramp)
        for (int x = 0; x < c.Width(); ++x)
            for (int y = 30; y < c.Height(); ++y)
                c.SetPixel(x, y, (x * 255 / c.Width()) | ((y * 3 % 256) << 8));
}

}  // namespace

class PictureExport : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep tests running in parallel out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() /
              ("picture-export-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before TearDown may have left a folder of the same name, whose files
        // would break the emptiness checks.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Path(const std::string& name) { return (dir / name).string(); }
    std::filesystem::path dir;
};

TEST_F(PictureExport, EachFormatReadsBackWithTheCanvasSize) {
    // The sides differ, so an encoder or reader that swapped them would be caught.
    Canvas c(123, 77);
    DrawSample(c, true);
    struct Case {
        const char* name;
        // A plain function pointer: the JPEG saver's extra argument is bound by a lambda without
        // captures, which converts to it.
        int (*save)(const Canvas&, const std::string&);
    };
    const Case cases[] = {
        {"a.jpg", [](const Canvas& k, const std::string& p) { return SaveCanvasAsJpeg(k, p, 90); }},
        {"a.bmp", SaveCanvasAsBmp},
        {"a.gif", SaveCanvasAsGif},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_EQ(k.save(c, Path(k.name)), 1);
        int w = 0, h = 0;
        ASSERT_EQ(ReadImageFileSize(Path(k.name), w, h), 1);
        EXPECT_EQ(w, 123);
        EXPECT_EQ(h, 77);
    }
}

TEST_F(PictureExport, BmpIsExactTwentyFourBitPicture) {
    Canvas c(5, 3);  // odd width: rows are padded to four bytes
    DrawSample(c, false);
    // The sample's red box covers this whole canvas, so only this corner pixel, with three
    // different channel bytes, can reveal flipped rows or swapped channels.
    c.SetPixel(4, 2, 0x00123456);
    ASSERT_EQ(SaveCanvasAsBmp(c, Path("b.bmp")), 1);
    std::string bytes = ReadAll(Path("b.bmp"));
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);  // bits per pixel
    // Five pixels take 15 bytes, padded to 16; three rows after the 54 header bytes make 102.
    EXPECT_EQ(bytes.size(), 54u + 3 * 16);
    Picture back = DecodePicture(bytes);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(back.PixelAt(x, y), c.GetPixel(x, y)) << x << "," << y;
}

TEST_F(PictureExport, GifKeepsFewColoursExactAndQuantisesMany) {
    Canvas few(40, 30);
    DrawSample(few, false);
    ASSERT_EQ(SaveCanvasAsGif(few, Path("few.gif")), 1);
    Picture p = DecodePicture(ReadAll(Path("few.gif")));
    ASSERT_EQ(p.Width(), 40);
    EXPECT_EQ(p.PixelAt(5, 5), 0x000000FF);
    EXPECT_EQ(p.PixelAt(30, 25), 0x00FFFFFF);

    // The ramp gives thousands of colours here, far beyond the 256 a GIF palette holds.
    Canvas many(256, 64);
    DrawSample(many, true);
    ASSERT_EQ(SaveCanvasAsGif(many, Path("many.gif")), 1);
    Picture q = DecodePicture(ReadAll(Path("many.gif")));
    ASSERT_EQ(q.Width(), 256);
    // A quantised colour stays near the original.
    int32_t want = many.GetPixel(200, 40), got = q.PixelAt(200, 40);
    // Channels are compared one by one, since a small change in blue is a huge one in the packed
    // number.
    for (int shift : {0, 8, 16}) EXPECT_NEAR((got >> shift) & 0xFF, (want >> shift) & 0xFF, 24) << shift;
}

// Neither format can hold a side beyond 65,535 pixels: such a picture is a failed save, never a file
// whose sides were cut short.
TEST_F(PictureExport, JpegAndGifRefuseASideTheirFormatCannotHold) {
    // Each canvas is too long on one side only, so width and height are both tested.
    Canvas wide(70000, 2), tall(2, 70000);
    for (Canvas* c : {&wide, &tall}) {
        EXPECT_EQ(SaveCanvasAsJpeg(*c, Path("w.jpg"), 80), 0);
        EXPECT_EQ(SaveCanvasAsGif(*c, Path("w.gif")), 0);
        EXPECT_EQ(SaveCanvasAsBmp(*c, Path("w.bmp")), 1);
        // Removed so that the final check sees only what the refused saves might have left.
        std::filesystem::remove(Path("w.bmp"));
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

// What PictureFormatHolds answers is what the encoders write, at the longest side each takes and
// one pixel beyond it.
TEST_F(PictureExport, EachFormatHoldsExactlyTheSidesItsEncoderWrites) {
    const struct {
        PictureFormat format;
        int side;
        bool holds;
    } cases[] = {
        {PictureFormat::Jpeg, 65500, true},
        {PictureFormat::Jpeg, 65501, false},
        {PictureFormat::Gif, 65535, true},
        {PictureFormat::Gif, 65536, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        EXPECT_EQ(PictureFormatHolds(c.format, c.side, 2), c.holds);
        EXPECT_EQ(PictureFormatHolds(c.format, 2, c.side), c.holds);
        Canvas wide(c.side, 2);
        // Both formats share a name without an extension, so the size reader has only the content
        // to go by.
        const std::string path = Path("side");
        const int written =
            c.format == PictureFormat::Jpeg ? SaveCanvasAsJpeg(wide, path, 80) : SaveCanvasAsGif(wide, path);
        EXPECT_EQ(written, c.holds ? 1 : 0);
        int w = 0, h = 0;
        EXPECT_EQ(ReadImageFileSize(path, w, h), c.holds ? 1 : 0);
        EXPECT_EQ(w, c.holds ? c.side : 0);
        // A file left from side 65500 would otherwise be read in the refused 65501 case; removing
        // an absent file does no harm.
        std::filesystem::remove(path);
    }
    // A BMP's size in bytes is a 32-bit number: rows of 3 bytes a pixel padded to 4, and the header.
    EXPECT_TRUE(PictureFormatHolds(PictureFormat::Bmp, 4, (kLargestBmpBytes - 54) / 12));
    EXPECT_FALSE(PictureFormatHolds(PictureFormat::Bmp, 4, (kLargestBmpBytes - 54) / 12 + 1));
    // Needs 3,000,000,054 bytes, which is past the signed 32-bit range but within the unsigned
    // one.
    EXPECT_TRUE(PictureFormatHolds(PictureFormat::Bmp, 1000000, 1000));
}

TEST_F(PictureExport, UnwritablePathReportsFailureAndLeavesNoFile) {
    Canvas c(10, 10);
    const std::string bad = Path("no-such-folder/x.bmp");
    EXPECT_EQ(SaveCanvasAsBmp(c, bad), 0);
    EXPECT_EQ(SaveCanvasAsJpeg(c, bad, 80), 0);
    EXPECT_EQ(SaveCanvasAsGif(c, bad), 0);
    EXPECT_EQ(SaveCanvasAsGif(c, ""), 0);
    int w = 0, h = 0;
    EXPECT_EQ(ReadImageFileSize(bad, w, h), 0);
    // Also fails if a saver created the missing folder.
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}
