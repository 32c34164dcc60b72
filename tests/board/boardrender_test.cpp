// The boardrender probe as a program: its exit codes, and the showcase scene as it draws it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "junctions/glyph_table.h"
#include "model/scene.h"
#include "model/scene_text.h"
#include "platform/canvas/canvas.h"
#include "platform/files.h"
#include "platform/canvas/picture.h"
#include "support/tool_run.h"
#include "support/test_paths.h"

namespace {

const std::string kTool = BinPath("boardrender");
const std::string kShowcase = SourcePath("tests/board/data/showcase.board.txt");

class BoardRenderTest : public ToolRunTest {
  protected:
    BoardRenderTest() : ToolRunTest(kTool) {}
};

TEST_F(BoardRenderTest, TheShowcase) {
    // The showcase holds every symbol but those of the other four source codes (a board holds
    // one source), two circle labels by length, wires in four directions and dots.
    std::string text;
    ASSERT_TRUE(platform::ReadWholeFile(kShowcase, text));
    Scene scene;
    ASSERT_EQ(ParseSceneText(text, Editor::Board, scene).status, ParseStatus::Complete);
    std::set<int> codes;
    for (const Component& c : scene.components) codes.insert(c.glyph);
    for (int code = 5; code <= 46; ++code) EXPECT_TRUE(codes.count(code)) << code;

    const std::string png = Path("showcase.png");
    ASSERT_EQ(Run("'" + kShowcase + "' '" + png + "'"), 0) << Err();
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(png, bytes));
    const platform::Picture pic = platform::DecodePicture(bytes);
    ASSERT_EQ(pic.Width(), 621);
    ASSERT_EQ(pic.Height(), 502);
    // The grid's corners, in the frame's colour, and nothing of it outside 40..580 x 41..461.
    EXPECT_EQ(pic.PixelAt(40, 461), 0xC0C0C0);
    EXPECT_EQ(pic.PixelAt(580, 461), 0xC0C0C0);
    for (int x = 0; x < 621; ++x) EXPECT_EQ(pic.PixelAt(x, 480), 0xFFFFFF) << x;
    for (int y = 0; y < 502; ++y) EXPECT_EQ(pic.PixelAt(600, y), 0xFFFFFF) << y;
    // The wire (2, 3)-(5, 3) and the dot at (4, 3).
    for (int x = 99; x <= 190; ++x) EXPECT_EQ(pic.PixelAt(x, 130), 0) << x;
    for (int y = 129; y <= 133; ++y)
        for (int x = 158; x <= 162; ++x) EXPECT_EQ(pic.PixelAt(x, y), 0) << x << "," << y;
    // Every stub ends on its terminal's node.
    for (const Component& c : scene.components) {
        const int x = 40 + 30 * c.x, y = 41 + 30 * c.y;
        const Point nodes[] = {{x, y + 30}, {x + 60, y + 30}, {x + 30, y}, {x + 30, y + 60}};
        for (Side side : kSides)
            if (*GlyphSuffix(c.glyph, side) != '\0') {
                const Point n = nodes[static_cast<int>(side)];
                // Black, or the colour of the wire drawn over it; never the ground or the grid.
                const int32_t p = pic.PixelAt(n.x, n.y);
                EXPECT_TRUE(p != 0xFFFFFF && p != 0xC0C0C0 && p != 0xECECEC)
                    << c.name << " side " << static_cast<int>(side);
            }
    }
}

TEST_F(BoardRenderTest, ExitCodes) {
    EXPECT_EQ(Run(""), 2);
    EXPECT_EQ(Run("'" + kShowcase + "'"), 2);
    EXPECT_EQ(Run("'" + Path("missing.txt") + "' '" + Path("out.png") + "'"), 1);
    EXPECT_NE(Err().find("cannot read"), std::string::npos);

    platform::WriteWholeFile(Path("lab.txt"), "SCENE|1|1‖\n");
    EXPECT_EQ(Run("'" + Path("lab.txt") + "' '" + Path("out.png") + "'"), 1);
    EXPECT_FALSE(Err().empty());

    // A record the reader refuses: not a whole board scene.
    platform::WriteWholeFile(Path("cut.txt"),
                             "SCENE|1|2‖\n■开关1|S1|1|开关|0|0|0|0|0|0|0|0|0|0|5|0|0|0|0‖\n■bad‖\n");
    EXPECT_EQ(Run("'" + Path("cut.txt") + "' '" + Path("out.png") + "'"), 1);
    EXPECT_NE(Err().find("record 2"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Path("out.png")));

    platform::WriteWholeFile(Path("empty.txt"), "SCENE|1|2‖\n");
    EXPECT_EQ(Run("'" + Path("empty.txt") + "' '" + Path("out.png") + "'"), 0);
    EXPECT_TRUE(std::filesystem::exists(Path("out.png")));
}

// Timing the redraw: one JSON line of the calls and two percentiles, no picture written; a count
// that is not one is refused.
TEST_F(BoardRenderTest, TimesTheRedraw) {
    const std::string out = Path("timing.json");
    ASSERT_EQ(Run("--time 20 '" + kShowcase + "' >'" + out + "'"), 0) << Err();
    std::string timed;
    ASSERT_TRUE(platform::ReadWholeFile(out, timed));
    ASSERT_EQ(0u, timed.find("{\"calls\": 20, \"p50_us\": ")) << timed;
    const size_t p50 = timed.find("\"p50_us\": "), p99 = timed.find("\"p99_us\": ");
    ASSERT_NE(std::string::npos, p99);
    EXPECT_GT(std::strtod(timed.c_str() + p50 + 10, nullptr), 0);
    EXPECT_LE(std::strtod(timed.c_str() + p50 + 10, nullptr), std::strtod(timed.c_str() + p99 + 10, nullptr));
    for (const char* bad : {"0", "x", "-3"}) {
        EXPECT_EQ(Run(std::string("--time '") + bad + "' '" + kShowcase + "'"), 1) << bad;
        EXPECT_NE(Err().find("not a number of calls"), std::string::npos) << bad;
    }
    EXPECT_EQ(Run("--time 5 '" + Path("missing.txt") + "'"), 1);
}

}  // namespace
