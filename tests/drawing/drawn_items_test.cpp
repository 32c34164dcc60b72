// The drawn items every editor shares: an annotation's lines as the one writer writes them.
#include "drawing/drawn_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/drawing_log.h"

namespace {

class DrawnItemsTest : public ::testing::Test {
  protected:
    platform::Canvas canvas{200, 120};
    DrawingLog drawn;

    void Record() {
        drawn.log.clear();
        canvas.SetRecorder(&drawn.log);
    }
    void TearDown() override { canvas.SetRecorder(nullptr); }
};

TEST_F(DrawnItemsTest, AnAnnotationIsWrittenLineByLineFromItsCorner) {
    Annotation a;
    a.left = 100;  // the writer places the lines where it is told, not at the stored place
    a.top = 50;
    a.lineHeight = 20;
    a.colour = 0x00FF00;
    a.font.face = "黑体";
    a.font.size = 12;
    a.font.italic = 1;
    struct Case {
        const char* what;
        std::string text;
        int64_t x, y;
        std::vector<std::string> texts;
    } cases[] = {
        {"one line", "one", 140, 91, {"Text(140,91,one)"}},
        {"an empty middle line counts",
         "one\r\n\r\nthree",
         140,
         91,
         {"Text(140,91,one)", "Text(140,131,three)"}},
        {"a final break adds none", "one\r\ntwo\r\n", 140, 91, {"Text(140,91,one)", "Text(140,111,two)"}},
        {"a lone LF stays in its line", "a\nb\r\nc", 140, 91, {"Text(140,91,a\nb)", "Text(140,111,c)"}},
        {"empty", "", 140, 91, {}},
        {"another corner", "one\r\ntwo", 7, 9, {"Text(7,9,one)", "Text(7,29,two)"}},
        // Far corners are held where canvas coordinates are drawn; the lines keep their spacing.
        {"far out",
         "one\r\ntwo",
         int64_t{1} << 40,
         -(int64_t{1} << 40),
         {"Text(4194304,-4194304,one)", "Text(4194304,-4194304,two)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        a.text = c.text;
        Record();
        WriteAnnotation(canvas, a, c.x, c.y);
        EXPECT_EQ(drawn.Ops("Text("), c.texts);
        // The font and colour are set even when nothing is written.
        EXPECT_EQ(canvas.Font().face, "黑体");
        EXPECT_EQ(canvas.Font().italic, 1);
        EXPECT_EQ(canvas.TextColour(), 0x00FF00);
    }
}

}  // namespace
