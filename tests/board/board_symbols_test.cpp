// The board's symbols: the glyph table's drawing columns, its pictures, and what one component
// draws with names and marks shown or hidden.
#include "board/board_symbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/board_pictures.h"
#include "board_fixture.h"
#include "junctions/glyph_table.h"

namespace {

using BoardSymbolsTest = BoardCanvasTest;

TEST(GlyphTableDrawing, EveryCodesStubsLieExactlyOnItsTerminalSides) {
    ASSERT_EQ(BoardGlyphTable().Count(), kGlyphCount);
    for (int code = 1; code <= kGlyphCount; ++code) {
        SCOPED_TRACE(code);
        const List<Side> stubs = GlyphStubSides(code);
        int terminals = 0;
        for (Side side : kSides) {
            const bool terminal = *GlyphSuffix(code, side) != '\0';
            terminals += terminal ? 1 : 0;
            EXPECT_EQ(stubs.Contains(side), terminal) << static_cast<int>(side);
        }
        EXPECT_EQ(stubs.Count(), terminals);  // each side once
    }
    EXPECT_TRUE(GlyphStubSides(0).IsEmpty());
    EXPECT_TRUE(GlyphStubSides(kGlyphCount + 1).IsEmpty());
}

TEST(GlyphTableDrawing, PicturesAreFiftyEightSquareBlackOnWhiteWithLeadsOnTheTerminalSides) {
    LoadBoardPictures();
    ASSERT_EQ(BoardPictures.Count(), kGlyphCount);
    for (int code = 1; code <= kGlyphCount; ++code) {
        SCOPED_TRACE(code);
        const platform::Picture& pic = BoardPictures[code];
        ASSERT_EQ(pic.Width(), 58);
        ASSERT_EQ(pic.Height(), 58);
        // Along each edge, the symbol reaches the edge only on rows or columns 28-29, and there
        // exactly where the side carries a terminal; the corners are pure white ground.
        for (Side side : kSides) {
            const bool terminal = *GlyphSuffix(code, side) != '\0';
            for (int i = 0; i < 58; ++i) {
                const int x = side == Side::Left ? 0 : side == Side::Right ? 57 : i;
                const int y = side == Side::Top ? 0 : side == Side::Bottom ? 57 : i;
                const bool lead = terminal && (i == 28 || i == 29);
                EXPECT_EQ(pic.PixelAt(x, y), lead ? 0 : 0x00FFFFFF) << static_cast<int>(side) << " at " << i;
            }
        }
        // Black strokes: no coloured pixel anywhere.
        for (int y = 0; y < 58; ++y)
            for (int x = 0; x < 58; ++x) {
                const int32_t p = pic.PixelAt(x, y);
                ASSERT_TRUE((p & 0xFF) == ((p >> 8) & 0xFF) && (p & 0xFF) == ((p >> 16) & 0xFF))
                    << x << "," << y;
            }
    }
    ReleaseBoardPictures();
}

TEST_F(BoardSymbolsTest, EveryStubEndsOnItsTerminalNode) {
    SwitchValues[DisplaySwitch::BoardNames] = 0;
    for (int code = 1; code <= kGlyphCount; ++code) {
        SCOPED_TRACE(code);
        BoardScene.components.Clear();
        AddComponent("电阻", code, 3, 3);
        back.Clear();
        const int x = 130, y = 131;  // the block's top-left node on the form's grid
        DrawBoardComponent(back, 1, x, y);
        const Point nodes[] = {{x, y + 30}, {x + 60, y + 30}, {x + 30, y}, {x + 30, y + 60}};
        for (Side side : kSides) {
            const Point n = nodes[static_cast<int>(side)];
            const bool terminal = *GlyphSuffix(code, side) != '\0';
            EXPECT_EQ(back.GetPixel(n.x, n.y), terminal ? 0 : 0x00FFFFFF) << static_cast<int>(side);
            // The lead runs on unbroken from the node into the picture.
            if (terminal) {
                const int dx = side == Side::Left ? 1 : side == Side::Right ? -1 : 0;
                const int dy = side == Side::Top ? 1 : side == Side::Bottom ? -1 : 0;
                for (int k = 0; k <= 6; ++k) EXPECT_EQ(back.GetPixel(n.x + k * dx, n.y + k * dy), 0) << k;
            }
        }
    }
}

TEST_F(BoardSymbolsTest, PartsInOrderAndNothingOutsideTheCodes) {
    SwitchValues[DisplaySwitch::BoardNames] = 0;
    AddComponent("电阻", 25, 0, 0, "R1");
    Record();
    DrawBoardComponent(back, 1, 100, 50);
    // The picture at (x + 1, y + 1) with its white left out, no text, then the two stubs.
    EXPECT_EQ(log.front(), "DrawPictureTransparent(101,51,16777215)");
    EXPECT_EQ(Count("Text("), 0);
    const std::vector<std::string> lines = Ops("Line(");
    EXPECT_EQ(lines, (std::vector<std::string>{"Line(99,80,101,80)", "Line(158,80,160,80)"}));
    EXPECT_GT(Find("SetPen(0,2,0)"), Find("DrawPictureTransparent("));
    EXPECT_EQ(back.Font().face, "华文中宋");  // the letter font is set all the same
    EXPECT_EQ(back.Font().size, 17);

    // A rheostat at code 37 has only its left and top stubs.
    BoardScene.components[1].glyph = 37;
    Record();
    DrawBoardComponent(back, 1, 100, 50);
    EXPECT_EQ(Ops("Line("), (std::vector<std::string>{"Line(99,80,101,80)", "Line(130,49,130,51)"}));

    for (int code : {0, kGlyphCount + 1, -1}) {
        BoardScene.components[1].glyph = code;
        Record();
        DrawBoardComponent(back, 1, 100, 50);
        EXPECT_TRUE(log.empty()) << code;
    }
}

TEST_F(BoardSymbolsTest, KindLettersWithNamesHidden) {
    SwitchValues[DisplaySwitch::BoardNames] = 0;
    struct Case {
        const char* kind;
        int glyph;
        const char* text;  // "" for none
    } cases[] = {
        {"电动机", 45, "Text(20,17,M)"},
        {"电动机", 46, "Text(20,17,M)"},
        {"流计单", 45, "Text(21,16,G)"},
        {"流表双", 46, "Text(23,17,A)"},
        {"压表双", 45, "Text(22,18,V)"},
        {"电灯", 21, ""},
        {"变阻器", 29, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.glyph));
        BoardScene.components.Clear();
        AddComponent(c.kind, c.glyph, 0, 0, "Label1");
        Record();
        DrawBoardComponent(back, 1, 0, 0);
        const std::vector<std::string> texts = Ops("Text(");
        EXPECT_EQ(texts, *c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{});
        EXPECT_EQ(back.Font().face, "华文中宋");
        EXPECT_EQ(back.Font().size, 17);
        EXPECT_EQ(back.Font().bold, 0);
    }
    // With names shown, an ammeter's letter comes from its label, not from here.
    SwitchValues[DisplaySwitch::BoardNames] = 1;
    BoardScene.components.Clear();
    AddComponent("流表双", 45, 0, 0, "A1");
    Record();
    DrawBoardComponent(back, 1, 0, 0);
    EXPECT_EQ(Find("Text(23,17,A)"), -1);
}

TEST_F(BoardSymbolsTest, SliderMarksAndTheFontTheyLeave) {
    SwitchValues[DisplaySwitch::BoardMarks] = 1;
    struct Case {
        int glyph;
        int names;
        const char* mark;  // "" for none
        const char* face;
    } cases[] = {
        {29, 1, "Text(138,100,P)", "宋体"},
        {37, 1, "Text(138,100,P)", "宋体"},
        {38, 0, "Text(138,100,P)", "华文中宋"},
        {30, 1, "Text(138,144,P)", "宋体"},
        {40, 1, "Text(138,144,P)", "宋体"},
        {31, 0, "Text(105,110,P)", "华文中宋"},
        {31, 1, "Text(105,110,P)", "宋体"},
        {42, 1, "Text(105,110,P)", "宋体"},
        {32, 1, "Text(149,110,P)", "宋体"},
        {44, 0, "Text(149,110,P)", "华文中宋"},
        {21, 1, "", "宋体"},
        {21, 0, "", "华文中宋"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.glyph) + " names " + std::to_string(c.names));
        SwitchValues[DisplaySwitch::BoardNames] = c.names;
        BoardScene.components.Clear();
        AddComponent(c.glyph == 21 ? "电灯" : "变阻器", c.glyph, 0, 0, "R1");
        Record();
        DrawBoardComponent(back, 1, 100, 100);
        if (*c.mark) {
            EXPECT_NE(Find(c.mark), -1);
        }
        const std::vector<std::string> texts = Ops("Text(");
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                                [](const std::string& op) { return op.ends_with(",P)"); }),
                  *c.mark ? 1 : 0);
        // Marks shown: size 12 and bold are left, whatever the code; the face is the label's.
        EXPECT_EQ(back.Font().size, 12);
        EXPECT_EQ(back.Font().bold, 1);
        EXPECT_EQ(back.Font().face, c.face);
        EXPECT_EQ(back.TextColour(), 0);
    }
}

}  // namespace
