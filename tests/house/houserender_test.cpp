// The houserender probe as a program: its exit codes, and the three sample households as it
// draws them after one analysis.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "house/house_glyphs.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/files.h"
#include "platform/canvas/picture.h"
#include "support/tool_run.h"
#include "support/test_paths.h"

namespace {

const std::string kTool = BinPath("houserender");
const std::string kData = SourcePath("tests/house/data/");

class HouseRenderTest : public ToolRunTest {
  protected:
    HouseRenderTest() : ToolRunTest(kTool) {}
    // Draws a sample household and answers its picture and its scene as read.
    platform::Picture Render(const std::string& name, Scene& scene) {
        std::string text;
        EXPECT_TRUE(platform::ReadWholeFile(kData + name, text));
        EXPECT_EQ(ParseSceneText(text, Editor::House, scene).status, ParseStatus::Complete);
        const std::string png = Path(name + ".png");
        EXPECT_EQ(Run("'" + kData + name + "' '" + png + "'"), 0) << Err();
        std::string bytes;
        EXPECT_TRUE(platform::ReadWholeFile(png, bytes));
        return platform::DecodePicture(bytes);
    }
};

bool Reddish(int32_t p) {
    return (p & 0xFF) > 180 && ((p >> 16) & 0xFF) < 120;
}
bool Greenish(int32_t p) {
    return ((p >> 8) & 0xFF) > 120 && (p & 0xFF) < 100;
}

TEST_F(HouseRenderTest, TheShowcaseWiredAndAnalysed) {
    Scene scene;
    const platform::Picture pic = Render("showcase.house.txt", scene);
    ASSERT_EQ(pic.Width(), 621);
    ASSERT_EQ(pic.Height(), 502);
    // The grid's corner; nothing outside the grid but the items' own margins.
    EXPECT_EQ(pic.PixelAt(40, 461), 0xECECEC);
    for (int x = 0; x < 621; ++x) EXPECT_EQ(pic.PixelAt(x, 495), 0xFFFFFF) << x;
    // Lamps lit (yellow), dim (pale, a red cross) and off (white), below their crosses' centres.
    const int lit = 40 + 13 * 30 + 30, dim = 40 + 7 * 30 + 30, off = 40 + 10 * 30 + 30,
              row = 41 + 10 * 30 + 30;
    const int32_t litFill = pic.PixelAt(lit, row + 8), dimFill = pic.PixelAt(dim, row + 8);
    EXPECT_TRUE((litFill & 0xFF) > 200 && ((litFill >> 8) & 0xFF) > 180 && ((litFill >> 16) & 0xFF) < 80)
        << litFill;
    EXPECT_TRUE((dimFill & 0xFF) > 200 && ((dimFill >> 16) & 0xFF) > 150) << dimFill;
    EXPECT_TRUE(Reddish(pic.PixelAt(dim, row))) << pic.PixelAt(dim, row);
    EXPECT_EQ(pic.PixelAt(off, row + 8) & 0xF0F0F0, 0xF0F0F0);
    EXPECT_EQ(pic.PixelAt(off, row), 0);
    // Every terminal tick is drawn: black, or the colour of the wire over it; never the ground.
    for (const Component& c : scene.components) {
        const HouseGlyphRow* glyph = FindHouseGlyphRow(c.glyph == 23 ? 24 : c.glyph);
        ASSERT_NE(glyph, nullptr);
        for (const HouseTick& t : glyph->ticks) {
            const int x = 40 + 30 * c.x + t.dx + (t.shape == TickShape::Across ? 1 : 0);
            const int y = 41 + 30 * c.y + t.dy + (t.shape == TickShape::Down ? 1 : 0);
            const int32_t p = pic.PixelAt(x, y);
            EXPECT_TRUE(p != 0xFFFFFF && p != 0xECECEC) << c.name << " at " << x << "," << y;
        }
    }
}

TEST_F(HouseRenderTest, ABreakerSwitchedOffAndOneTripped) {
    Scene scene;
    const platform::Picture pic = Render("breakers.house.txt", scene);
    // The indicator of each breaker: red "合" while on, green "分" when off by hand or tripped.
    const auto indicator = [&](int item) {
        const Component& c = scene.components[item];
        return pic.PixelAt(40 + 30 * c.x + 1 + 39, 41 + 30 * c.y + 1 + 70);
    };
    ASSERT_EQ(scene.components[3].kind, "空气开关");
    EXPECT_TRUE(Reddish(indicator(3))) << indicator(3);
    EXPECT_TRUE(Greenish(indicator(4))) << indicator(4);
    EXPECT_EQ(scene.components[5].glyph, 25);  // closed in the file, tripped by the analysis
    EXPECT_TRUE(Greenish(indicator(5))) << indicator(5);
}

TEST_F(HouseRenderTest, FlamesAtTheMainsAfterAShort) {
    Scene scene;
    const platform::Picture pic = Render("short.house.txt", scene);
    ASSERT_EQ(scene.components[1].glyph, 2);
    int flame = 0;
    for (int y = 41 - 25; y < 41 + 5 + 57; ++y)
        for (int x = 100; x < 135; ++x)
            flame += Reddish(pic.PixelAt(x, y)) && ((pic.PixelAt(x, y) >> 8) & 0xFF) > 60;
    EXPECT_GT(flame, 300);
    EXPECT_EQ(pic.PixelAt(129, 131), 0);  // the earth tick stays
}

TEST_F(HouseRenderTest, ExitCodes) {
    EXPECT_EQ(Run(""), 2);
    EXPECT_EQ(Run("'" + Path("missing.txt") + "' '" + Path("out.png") + "'"), 1);
    EXPECT_NE(Err().find("cannot read"), std::string::npos);

    platform::WriteWholeFile(Path("board.txt"), "SCENE|1|2‖\n");
    EXPECT_EQ(Run("'" + Path("board.txt") + "' '" + Path("out.png") + "'"), 1);
    EXPECT_FALSE(Err().empty());

    // A record the reader refuses: not a whole household scene, and no picture.
    platform::WriteWholeFile(Path("cut.txt"),
                             "SCENE|1|3‖\n■接地1|接地1|0|接地|0|0|0|0|0|0|0|0|0|0|4|60|60|0|0‖\n■bad‖\n");
    EXPECT_EQ(Run("'" + Path("cut.txt") + "' '" + Path("out.png") + "'"), 1);
    EXPECT_NE(Err().find("record 2"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Path("out.png")));

    platform::WriteWholeFile(Path("empty.txt"), "SCENE|1|3‖\n");
    EXPECT_EQ(Run("'" + Path("empty.txt") + "' '" + Path("out.png") + "'"), 0) << Err();
    EXPECT_TRUE(std::filesystem::exists(Path("out.png")));
}

// Timing the redraw: one JSON line of the calls and two percentiles, no picture written; a count
// that is not one is refused.
TEST_F(HouseRenderTest, TimesTheRedraw) {
    const std::string out = Path("timing.json");
    ASSERT_EQ(Run("--time 20 '" + kData + "showcase.house.txt" + "' >'" + out + "'"), 0) << Err();
    std::string timed;
    ASSERT_TRUE(platform::ReadWholeFile(out, timed));
    ASSERT_EQ(0u, timed.find("{\"calls\": 20, \"p50_us\": ")) << timed;
    const size_t p50 = timed.find("\"p50_us\": "), p99 = timed.find("\"p99_us\": ");
    ASSERT_NE(std::string::npos, p99);
    EXPECT_GT(std::strtod(timed.c_str() + p50 + 10, nullptr), 0);
    EXPECT_LE(std::strtod(timed.c_str() + p50 + 10, nullptr), std::strtod(timed.c_str() + p99 + 10, nullptr));
    for (const char* bad : {"0", "x", "-3"}) {
        EXPECT_EQ(Run(std::string("--time '") + bad + "' '" + kData + "showcase.house.txt" + "'"), 1) << bad;
        EXPECT_NE(Err().find("not a number of calls"), std::string::npos) << bad;
    }
    EXPECT_EQ(Run("--time 5 '" + Path("missing.txt") + "'"), 1);
}

}  // namespace
