/*
 * Checks how a component's label is split into main text and subscript, and where and in what font
 * the parts are drawn on each numbered canvas. The drawing tests run DrawComponentLabel on a
 * recording canvas and compare the logged text calls, so an expected string holds x, y and the
 * text written. The lean of the letter R hangs on a global, which ItalicR sets for one test.
 */
#include "labview/labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "labview/display_settings.h"
#include "labview/lab_view_state.h"

namespace {

// The text writes and font sizes of one label, in order.
std::vector<std::string> LabelOps(int canvasNumber, const std::string& label, int isAscii, int x, int y,
                                  int sizeFlag = 0, platform::Canvas* keep = nullptr) {
    platform::Canvas local(300, 100);
    platform::Canvas& canvas = keep ? *keep : local;
    std::vector<std::string> log, ops;
    canvas.SetRecorder(&log);
    DrawComponentLabel(canvas, canvasNumber, label, isAscii, x, y, sizeFlag);
    // The log is local, so a canvas passed in by the caller must let go of it before the return.
    canvas.SetRecorder(nullptr);
    for (const auto& op : log)
        if (op.rfind("Text(", 0) == 0) ops.push_back(op);
    return ops;
}

// The member initialiser reads the old value before the constructor body writes the new one; the
// destructor restores it even when a test returns early.
struct ItalicR {
    int saved = ItalicLetterR;
    explicit ItalicR(int v) { ItalicLetterR = v; }
    ~ItalicR() { ItalicLetterR = saved; }
};

TEST(SplitLabelSubscript, FinalXBeforeDigits) {
    struct Case {
        std::string label, main, sub;
    };
    // The final x is split off before digits are looked for, so "R12x" keeps its 12 in the main
    // text. A capital X comes back in lower case.
    const Case cases[] = {
        {"R12x", "R12", "x"}, {"Rx", "R", "x"},         {"RX", "R", "x"},     {"12", "", "12"},
        {"L2", "L", "2"},     {"灯泡12", "灯泡", "12"}, {"电源", "电源", ""}, {"", "", ""},
    };
    for (const Case& c : cases) {
        auto [m, s] = SplitLabelSubscript(c.label);
        EXPECT_EQ(m, c.main) << c.label;
        EXPECT_EQ(s, c.sub) << c.label;
    }
}

TEST(DrawComponentLabel, SubscriptOffsetsPerCanvas) {
    ItalicR off(0);
    struct Case {
        int canvas, ascii, sizeFlag;
        std::string label;
        std::vector<std::string> ops;
    };
    // Counting a Chinese character as 2 units, the larger size fits 7.7 pixels a unit, rounded,
    // plus 2: 灯泡 is 4 units, 30.8 rounds to 31, and the subscript starts at 33. The smaller size
    // fits 6 a unit, giving 24.
    const Case cases[] = {
        {3, 1, 0, "L2", {"Text(21,46,L)", "Text(33,51,2)"}},
        {4, 1, 0, "L1", {"Text(0,0,L)", "Text(8,3,1)"}},
        {4, 1, 0, "R1", {"Text(0,0,R)", "Text(10,3,1)"}},
        {4, 0, 0, "灯1", {"Text(0,0,灯)", "Text(12,2,1)"}},
        {2, 0, 0, "灯泡12", {"Text(0,0,灯泡)", "Text(33,3,12)"}},
        {2, 0, 0, "电灯灯泡6", {"Text(0,0,电灯灯泡)", "Text(64,3,6)"}},
        {2, 0, 0, "A电灯x", {"Text(0,0,A电灯)", "Text(41,3,x)"}},  // m = 5: 38.5 rounds to 39
        {2, 1, 0, "R12", {"Text(0,0,R)", "Text(12,5,12)"}},
        {1, 1, 1, "R12", {"Text(0,0,R)", "Text(12,5,12)"}},
        {1, 1, 0, "R12", {"Text(0,0,R)", "Text(10,3,12)"}},
        {1, 0, 1, "灯泡12", {"Text(0,0,灯泡)", "Text(33,3,12)"}},
        {1, 0, 0, "灯泡12", {"Text(0,0,灯泡)", "Text(24,2,12)"}},
        {3, 1, 0, "12", {"Text(23,51,12)"}},
        {2, 2, 0, "R1", {}},
        {4, 1, 0, "", {}},
    };
    for (const Case& c : cases) {
        // Away from canvas 3 the label sits at the origin, so the expected numbers are the offsets
        // themselves.
        int x = c.canvas == 3 ? 21 : 0, y = c.canvas == 3 ? 46 : 0;
        EXPECT_EQ(LabelOps(c.canvas, c.label, c.ascii, x, y, c.sizeFlag), c.ops)
            << "canvas " << c.canvas << " " << c.label;
    }
}

TEST(DrawComponentLabel, FontsAndTheLeaningR) {
    ItalicR on(1);
    platform::Canvas canvas(300, 100);
    // The diagram and the board lean a lone "R" one pixel to the left; the household never does.
    EXPECT_EQ(LabelOps(4, "R1", 1, 20, 10, 0, &canvas),
              (std::vector<std::string>{"Text(19,10,R)", "Text(30,13,1)"}));
    EXPECT_EQ(canvas.Font().italic, 0);
    // Only the main letter moves: from x = 20 the R goes to 19, while its subscript stays at 20 +
    // 12 = 32.
    EXPECT_EQ(LabelOps(2, "R1", 1, 20, 10), (std::vector<std::string>{"Text(19,10,R)", "Text(32,15,1)"}));
    EXPECT_EQ(LabelOps(1, "R1", 1, 20, 10, 1), (std::vector<std::string>{"Text(19,10,R)", "Text(32,15,1)"}));
    EXPECT_EQ(LabelOps(3, "R1", 1, 20, 10), (std::vector<std::string>{"Text(20,10,R)", "Text(32,15,1)"}));
    EXPECT_EQ(LabelOps(4, "RL1", 1, 20, 10), (std::vector<std::string>{"Text(20,10,RL)", "Text(36,13,1)"}));

    // Sizes and faces: the board writes 14 bold then 10; the lab uses the label font's face; the
    // diagram keeps its caller's face and switches bold off.
    std::vector<std::string> log;
    canvas.SetRecorder(&log);
    DrawComponentLabel(canvas, 2, "L2", 1, 0, 0);
    EXPECT_EQ(canvas.Font().face, "宋体");
    EXPECT_EQ(canvas.Font().size, 10);
    EXPECT_EQ(canvas.Font().bold, 0);
    log.clear();
    FontRecord saved = LabelFont;
    LabelFont.face = "黑体";
    DrawComponentLabel(canvas, 1, "L2", 1, 0, 0, 1);
    EXPECT_EQ(canvas.Font().face, "黑体");
    LabelFont = saved;
    platform::CanvasFont arial;
    arial.face = "Arial";
    arial.bold = 1;
    arial.underline = 1;
    canvas.SetFont(arial);
    DrawComponentLabel(canvas, 4, "L2", 0, 0, 0);
    EXPECT_EQ(canvas.Font().face, "Arial");
    EXPECT_EQ(canvas.Font().bold, 0);
    // Underline was set by the caller and must survive, unlike bold.
    EXPECT_EQ(canvas.Font().underline, 1);
    EXPECT_EQ(canvas.Font().size, 8);
    canvas.SetRecorder(nullptr);
}

}  // namespace
