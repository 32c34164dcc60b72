// The board's texts: component labels by glyph code and the circle symbols' labels by length.
#include "board/board_labels.h"

#include <gtest/gtest.h>

#include <string>

#include "board_fixture.h"
#include "platform/text.h"

namespace {

using BoardLabelsTest = BoardCanvasTest;

// A recorded op against a pattern whose "*" stands for the x of a label's subscript, which follows
// the measured width of the main part.
bool Matches(const std::string& op, const std::string& pattern) {
    // Each "*" of the pattern stands for a whole number.
    size_t at = 0, from = 0;
    for (size_t star = pattern.find('*'); star != std::string::npos; star = pattern.find('*', from)) {
        const std::string piece = pattern.substr(from, star - from);
        if (op.compare(at, piece.size(), piece) != 0) return false;
        at += piece.size();
        const size_t digits = op.find_first_not_of("0123456789", at);
        if (digits == at || digits == std::string::npos) return false;
        at = digits;
        from = star + 1;
    }
    return op.substr(at) == pattern.substr(from);
}

TEST_F(BoardLabelsTest, LabelsByCode) {
    struct Case {
        const char* kind;
        std::vector<int> glyphs;
        int dx, dy;  // -1: no label
    } cases[] = {
        {"开关", {5, 6, 7, 8}, 41, 1},
        {"电灯", {21, 22}, 41, 1},
        {"二极管", {33, 34, 35, 36}, 41, 1},
        {"双掷", {9, 10, 11}, 20, 40},
        {"电铃", {23}, 20, 40},
        {"变阻器", {29, 37, 38}, 20, 40},
        {"双掷", {12, 13, 14}, 20, 1},
        {"电阻", {25}, 20, 1},
        {"电阻箱", {27}, 20, 1},
        {"变阻器", {30, 39, 40}, 20, 1},
        {"双掷", {15, 16, 17}, 40, 20},
        {"电阻", {26}, 40, 20},
        {"电阻箱", {28}, 40, 20},
        {"变阻器", {31, 41, 42}, 40, 20},
        {"双掷", {18, 19, 20}, 0, 20},
        {"电铃", {24}, 0, 20},
        {"变阻器", {32, 43, 44}, 0, 20},
        {"电源", {1, 2, 3, 4}, -1, -1},
        {"交流电源", {47, 48}, -1, -1},
    };
    for (const Case& c : cases)
        for (int glyph : c.glyphs) {
            SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(glyph));
            BoardScene.components.Clear();
            AddComponent(c.kind, glyph, 0, 0, "Q");
            back.SetFont(platform::FontOf("黑体", 30, 1));
            back.SetTextColour(0xFF);
            Record();
            DrawBoardComponentLabel(back, 1, 200, 100);
            const std::vector<std::string> texts = Ops("Text(");
            if (c.dx < 0)
                EXPECT_TRUE(texts.empty());
            else
                EXPECT_EQ(texts, std::vector<std::string>{"Text(" + std::to_string(200 + c.dx) + "," +
                                                          std::to_string(100 + c.dy) + ",Q)"});
            // Italic, strike-out and underline off, "宋体", black, also where nothing is written.
            EXPECT_EQ(back.Font().face, "宋体");
            EXPECT_EQ(back.Font().italic + back.Font().strikeOut + back.Font().underline, 0);
            EXPECT_EQ(back.TextColour(), 0);
        }
}

TEST_F(BoardLabelsTest, CircleLabelsByGbkWidth) {
    struct Case {
        const char* kind;
        const char* label;
        std::vector<std::string> texts;
    } cases[] = {
        {"电动机", "", {}},
        {"流表双", "a", {"Text(23,17,a)"}},  // lower case kept, at the capital's place
        {"电动机", "M", {"Text(20,17,M)"}},
        {"流计单", "g", {"Text(21,16,g)"}},
        {"压表双", "V", {"Text(22,18,V)"}},
        {"流表双", "X", {"Text(22,17,X)"}},
        // Two bytes sit inside, centred on the circle as measured (its own test), with no letter.
        {"流表双", "A1", {"Text(*,*,A)", "Text(*,*,1)"}},
        {"电动机", "电", {"Text(*,*,电)"}},  // one Chinese character: two bytes
        {"电动机", "M12", {"Text(20,17,M)", "Text(41,1,M)", "Text(*,6,12)"}},
        {"电动机", "马达", {"Text(20,17,M)", "Text(41,1,马达)"}},
        {"压表双", "V10", {"Text(22,18,V)", "Text(41,1,V)", "Text(*,6,10)"}},
    };
    for (const Case& c : cases)
        for (int glyph : {45, 46}) {
            SCOPED_TRACE(std::string(c.kind) + " '" + c.label + "' " + std::to_string(glyph));
            BoardScene.components.Clear();
            AddComponent(c.kind, glyph, 0, 0, c.label);
            Record();
            DrawBoardComponentLabel(back, 1, 0, 0);
            const std::vector<std::string> texts = Ops("Text(");
            ASSERT_EQ(texts.size(), c.texts.size());
            for (size_t i = 0; i < texts.size(); ++i) EXPECT_TRUE(Matches(texts[i], c.texts[i])) << texts[i];
            // A letter of its own is written in "华文中宋" 17.
            if (text::GbkWidth(c.label) == 1) {
                EXPECT_EQ(back.Font().face, "华文中宋");
                EXPECT_EQ(back.Font().size, 17);
                EXPECT_EQ(back.Font().bold, 0);
            }
        }
}

}  // namespace
