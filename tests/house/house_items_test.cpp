// One household item: the glyph table and its pictures, the meters' counter digit, disc bar and
// pulse lamp, the name labels, the terminal ticks and the mains entry's flames.
#include <cstdio>
#include <string>
#include <vector>

#include "house/house_footprints.h"
#include "house/house_glyphs.h"
#include "house_canvas_fixture.h"
#include "labview/pictures.h"

namespace {

using HouseItemsTest = HouseCanvasTest;

// The item's corner at grid node (0, 0) of the form's canvas.
constexpr int X = 40, Y = 41;

// Builds the log entry of a drawing call from offsets to the item's corner. `rest` brings its own
// leading comma and closing bracket: At("Text", 21, 46, ",K)") gives "Text(61,87,K)". Coordinates
// inside `rest` are not shifted, so callers add X and Y there themselves.
std::string At(const char* op, int dx, int dy, const std::string& rest) {
    return std::string(op) + "(" + std::to_string(X + dx) + "," + std::to_string(Y + dy) + rest;
}

TEST_F(HouseItemsTest, EveryGlyphHasItsPictureAndEveryLeadEndsOnItsTick) {
    const List<HouseGlyphRow>& table = HouseGlyphTable();
    // The counts are asserted, not merely expected, because the loop below indexes both lists by
    // code.
    ASSERT_EQ(table.Count(), kHouseGlyphCount);
    // Codes run from 1 to the count, so the numbers just outside that range must find no row.
    EXPECT_EQ(FindHouseGlyphRow(0), nullptr);
    EXPECT_EQ(FindHouseGlyphRow(kHouseGlyphCount + 1), nullptr);
    ASSERT_EQ(HousePictures.Count(), kHouseGlyphCount);
    for (int code = 1; code <= kHouseGlyphCount; ++code) {
        SCOPED_TRACE(code);
        const HouseGlyphRow& row = table[code];
        // A row's position must equal its code, since the same number also picks the picture.
        EXPECT_EQ(row.code, code);
        // Pictures are 2 pixels less than their kind's footprint each way.
        const HouseFootprint footprint = HouseFootprintOf(row.kind);
        const int w = kGridCell * footprint.columns - 2, h = kGridCell * footprint.rows - 2;
        const platform::Picture& pic = HousePictures[code];
        ASSERT_EQ(pic.Width(), w);
        ASSERT_EQ(pic.Height(), h);
        EXPECT_EQ(row.width, w);
        EXPECT_EQ(row.height, h);
        // The picture's lead reaches the edge where each tick joins it.
        for (const HouseTick& t : row.ticks) {
            // A picture starts one pixel inside the item's corner, so offsets shift by one. An
            // Across tick starting at 58 meets picture column 57, the last of 58, and one starting
            // at -1 meets column 0. On the other axis the sample is taken at the offset less 2, so
            // a tick at 30 samples row 28, drawn at Y + 29.
            const int px = t.shape == TickShape::Across ? (t.dx < 0 ? 0 : t.dx - 1) : t.dx - 2;
            const int py = t.shape == TickShape::Down ? (t.dy < 0 ? 0 : t.dy - 1) : t.dy - 2;
            const int32_t p = pic.PixelAt(px, py);
            EXPECT_TRUE(p != -1 && p != 0xFFFFFF) << "tick at " << t.dx << "," << t.dy;
        }
    }
    ASSERT_EQ(HouseMeterDigitPictures.Count(), 5);
    for (const platform::Picture& digit : HouseMeterDigitPictures) {
        EXPECT_EQ(digit.Width(), 19);
        EXPECT_EQ(digit.Height(), 19);
    }
    EXPECT_EQ(HouseMeterLampPicture.Width(), 15);
    EXPECT_EQ(HouseMeterLampPicture.Height(), 15);
}

// The expected ends follow the rounded position plus 5 and plus 25, clipped to the window 50 to
// 100. Position 30 gives 35 to 55, shown as 50 to 55; position 80 gives 85 to 105, shown as 85 to
// 100. The bar appears from 25.5, one pixel step wide, and is gone at 95.5.
TEST_F(HouseItemsTest, TheMechanicalDiscBarMovesThroughItsWindow) {
    const int meter = AddItem("电能表", 3);
    struct Case {
        double position;
        int left, right;  // 0: no bar
    } cases[] = {
        {60, 65, 85},     {30, 50, 55}, {80, 85, 100}, {25.4, 0, 0}, {25.5, 50, 51},
        {95.4, 100, 100}, {95.5, 0, 0}, {0, 0, 0},     {-3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        HouseScene.components[meter].DiscPosition() = c.position;
        Record();
        DrawHouseComponent(back, meter, X, Y);
        // Without a bar the meter logs no rectangle whatsoever, so the count alone settles the
        // case.
        if (c.left == 0) {
            EXPECT_EQ(Count("Rectangle("), 0);
            continue;
        }
        EXPECT_EQ(Ops("Rectangle("), std::vector<std::string>{At("Rectangle", c.left, 93,
                                                                 "," + std::to_string(X + c.right) + "," +
                                                                     std::to_string(Y + 96) + ")")});
        // A rectangle takes the brush and pen selected at that moment, so both must turn red
        // first.
        EXPECT_LT(Find("SetBrush(1,255)"), Find("Rectangle("));
        EXPECT_LT(Find("SetPenColour(255)"), Find("Rectangle("));
    }
    // The bar shows whatever the load, in red, and the ticks after it are black again.
    StopRecording();
    back.Clear();
    HouseScene.components[meter].DiscPosition() = 60;
    HouseScene.components[meter].MeterLoad() = 0;
    DrawHouseComponent(back, meter, X, Y);
    // The point lies inside the bar for position 60, which spans 65 to 85 across and 93 to 96
    // down. Red is the low byte of a colour.
    EXPECT_EQ(back.GetPixel(X + 75, Y + 94), 0x0000FF);
    EXPECT_EQ(back.PenColour(), 0);
    EXPECT_EQ(back.PenWidth(), 2);
}

// The lamp is lit while the position, rounded with halves going up, is 25 to 90: 24.5 counts as 25
// and lights it, 90.5 counts as 91 and does not. Rounding halves to even would fail both cases. A
// load of 1e-7 counts as none.
TEST_F(HouseItemsTest, ThePulseLampLightsOnlyUnderLoad) {
    const int meter = AddItem("电能表", 37);
    // 16777215 is 0xFFFFFF, so white is the colour left out when the lamp is laid over the face.
    const std::string lamp = At("DrawPictureTransparent", 67, 90, ",16777215)");
    struct Case {
        double load, position;
        bool lit;
    } cases[] = {
        {20, 24, false},   {20, 24.5, true}, {20, 25, true}, {20, 60, true},    {20, 90.4, true},
        {20, 90.5, false}, {20, 91, false},  {0, 60, false}, {1e-7, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.load) + " at " + std::to_string(c.position));
        HouseScene.components[meter].MeterLoad() = c.load;
        HouseScene.components[meter].DiscPosition() = c.position;
        Record();
        DrawHouseComponent(back, meter, X, Y);
        EXPECT_EQ(Find(lamp) >= 0, c.lit);
        EXPECT_EQ(Count("Rectangle("), 0);  // no disc window on this face
    }
}

// The value must be a whole number from 1 to 5 within a small tolerance: 5 + 5e-8 still shows a
// digit, while 2.5 shows none rather than being rounded.
TEST_F(HouseItemsTest, CounterDigitsOneToFiveOnMetersOnly) {
    const int meter = AddItem("电能表", 3);
    const std::string digit = At("DrawPicture", 107, 40, ",1)");
    struct Case {
        double value;
        bool shown;
    } cases[] = {{3, true}, {1, true}, {5 + 5e-8, true}, {0, false}, {2.5, false}, {6, false}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        HouseScene.components[meter].CounterDigit() = c.value;
        Record();
        DrawHouseComponent(back, meter, X, Y);
        EXPECT_EQ(Count(digit), c.shown ? 1 : 0);
    }
    // The digit picture is the one of its value.
    StopRecording();
    back.Clear();
    HouseScene.components[meter].CounterDigit() = 3;
    DrawHouseComponent(back, meter, X, Y);
    // (9, 9) is the centre of the 19 by 19 digit. The list counts from 1, so index 3 is the
    // picture for value 3.
    EXPECT_EQ(back.GetPixel(X + 107 + 9, Y + 40 + 9), HouseMeterDigitPictures[3].PixelAt(9, 9));

    // Another kind shows neither digit nor disc, whatever its doubles hold.
    Component& lamp = HouseScene.components[AddItem("电灯", 21)];
    // On a meter, 3, 60 and 20 would be a valid digit, disc position and load.
    lamp.voltage = 3;
    lamp.ratedCurrent = 60;
    lamp.extra = 20;
    Record();
    // Lists count from 1, so Count() is the number of the item added last, here the lamp.
    DrawHouseComponent(back, HouseScene.components.Count(), X, Y);
    // Zero is the right count only because an item's own picture is logged under another operation
    // name.
    EXPECT_EQ(Count("DrawPicture("), 0);
    EXPECT_EQ(Count("Rectangle("), 0);
}

// The place depends on the glyph, not on the kind alone: 双掷 has its label at (20, 46) with glyph
// 11 but at (20, 1) with glyph 12. Each item is given the label K, so a missing text comes from
// the glyph.
TEST_F(HouseItemsTest, LabelsAtTheirGlyphsPoint) {
    struct Case {
        const char* kind;
        int glyph;
        int dx, dy;  // -1: no label
    } cases[] = {
        {"电灯", 22, 21, 46},     {"电灯", 35, 21, 46},   {"二孔插座", 33, 21, 58}, {"三孔插座", 34, 21, 58},
        {"电灯", 24, 41, 1},      {"开关", 7, 41, 1},     {"开关", 5, 20, 46},      {"双掷", 11, 20, 46},
        {"双掷", 12, 20, 1},      {"双掷", 15, 40, 20},   {"双掷", 18, 0, 20},      {"进户二线", 1, -1, -1},
        {"进户三线", 2, -1, -1},  {"电能表", 37, -1, -1}, {"接地", 4, -1, -1},      {"空气开关", 27, -1, -1},
        {"漏保开关", 30, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glyph);
        HouseScene.components.Clear();
        const int item = AddItem(c.kind, c.glyph, 0, 0, "K");
        Record();
        DrawHouseComponent(back, item, X, Y);
        // Glyph 18 has its label at offset 0, so only a negative offset can stand for no label.
        if (c.dx < 0)
            EXPECT_EQ(Count("Text("), 0);
        else
            EXPECT_EQ(Ops("Text("), std::vector<std::string>{At("Text", c.dx, c.dy, ",K)")});
    }
    // An ASCII label is bold at size 14 with its number as a subscript at size 10, 5 pixels lower.
    HouseScene.components.Clear();
    const int lamp = AddItem("电灯", 22, 0, 0, "L2");
    // An unrelated font is selected beforehand, so the label must choose its own to pass.
    back.SetFont(platform::FontOf("黑体", 9));
    Record();
    DrawHouseComponent(back, lamp, X, Y);
    const std::vector<std::string> texts = Ops("Text(");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], At("Text", 21, 46, ",L)"));
    // rfind limited to position 0 is a prefix test. The subscript starts 12 pixels after the L, at
    // X + 33.
    EXPECT_EQ(texts[1].rfind("Text(" + std::to_string(X + 21 + 12) + "," + std::to_string(Y + 51) + ",2)", 0),
              0u)
        << texts[1];
    EXPECT_GE(Find("SetFont(宋体,14"), 0);
    EXPECT_EQ(back.TextColour(), 0);

    // The switch is global; the fixture's Reset turns it on again for the next test.
    SwitchValues[DisplaySwitch::HouseNames] = 0;
    Record();
    DrawHouseComponent(back, lamp, X, Y);
    EXPECT_EQ(Count("Text("), 0);
}

// Ticks straddle the item's edge, from -1 to 1 on the near side and, for a 60-pixel item, from 58
// to 60 on the far side. Their order matters too, as the logged lines are compared as a sequence.
TEST_F(HouseItemsTest, TerminalTicksByGlyph) {
    struct Case {
        const char* kind;
        int glyph;
        std::vector<std::string> lines;  // offsets from the corner: "x1,y1,x2,y2"
    } cases[] = {
        {"接地", 4, {"30,-1,30,1"}},
        {"开关", 7, {"30,-1,30,1", "30,58,30,60"}},
        {"电灯", 21, {"-1,30,1,30", "58,30,60,30"}},
        {"三孔插座", 34, {"58,30,60,30", "-1,30,1,30", "30,-1,30,1"}},
        {"双掷", 14, {"-1,30,1,30", "58,30,60,30", "30,58,30,60"}},
        {"双掷", 19, {"30,-1,30,1", "30,58,30,60", "58,30,60,30"}},
        {"漏保开关", 31, {"30,-1,30,1", "60,-1,60,1", "30,88,30,90", "60,88,60,90"}},
        {"空气开关", 26, {"-1,30,1,30", "88,30,90,30", "-1,60,1,60", "88,60,90,60"}},
        {"电能表", 37, {"30,178,30,180", "60,178,60,180", "90,178,90,180", "120,178,120,180"}},
        {"进户二线", 1, {"88,30,90,30", "88,60,90,60"}},
        {"电灯", 0, {}},
        {"电灯", 38, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glyph);
        HouseScene.components.Clear();
        const int item = AddItem(c.kind, c.glyph);
        Record();
        DrawHouseComponent(back, item, X, Y);
        std::vector<std::string> expected;
        for (const std::string& l : c.lines) {
            int v[4];
            // For example "58,30,60,30" becomes "Line(98,71,100,71)".
            std::sscanf(l.c_str(), "%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3]);
            expected.push_back("Line(" + std::to_string(X + v[0]) + "," + std::to_string(Y + v[1]) + "," +
                               std::to_string(X + v[2]) + "," + std::to_string(Y + v[3]) + ")");
        }
        EXPECT_EQ(Ops("Line("), expected);
        if (c.lines.empty()) {
            EXPECT_TRUE(log.empty());  // a code without a row draws nothing at all
        }
    }
    // A 60-pixel item's picture covers x + 1 .. x + 58; its right tick reaches x + 60.
    HouseScene.components.Clear();
    const int lamp = AddItem("电灯", 21);
    StopRecording();
    back.Clear();
    DrawHouseComponent(back, lamp, X, Y);
    // The picture ends at X + 58, so black here can only come from the tick, and white one pixel
    // on shows where it stops.
    EXPECT_EQ(back.GetPixel(X + 60, Y + 30), 0);
    EXPECT_EQ(back.GetPixel(X + 61, Y + 30), 0xFFFFFF);
}

TEST_F(HouseItemsTest, FlamesReplaceTheMainsTicksAfterAShort) {
    // SetUp loads only the house pictures, so the lab tables are loaded here before the short is
    // drawn.
    LoadLabPictureTables();
    for (int glyph : {1, 2}) {
        SCOPED_TRACE(glyph);
        HouseScene.components.Clear();
        const int mains = AddItem(glyph == 1 ? "进户二线" : "进户三线", glyph);
        HouseShortCircuit = 1;
        Record();
        DrawHouseComponent(back, mains, X, Y);
        // The two flames are 30 pixels apart, like the two ticks at 30 and 60 that they replace.
        EXPECT_EQ(Ops("DrawPictureStretched("),
                  (std::vector<std::string>{At("DrawPictureStretched", 60, -25, ",35,57)"),
                                            At("DrawPictureStretched", 60, 5, ",35,57)")}));
        // The three-wire entry keeps its earth tick.
        EXPECT_EQ(Ops("Line("), glyph == 2 ? std::vector<std::string>{At("Line", 88, 90, ",130,131)")}
                                           : std::vector<std::string>{});

        // The same item is drawn again with the flag cleared, and its ticks must return: the short
        // is read at each drawing and leaves no mark on the item.
        HouseShortCircuit = 0;
        Record();
        DrawHouseComponent(back, mains, X, Y);
        EXPECT_EQ(Count("DrawPictureStretched("), 0);
        EXPECT_EQ(Count("Line("), glyph == 2 ? 3 : 2);
    }
    // The flame is drawn, not only asked for.
    StopRecording();
    back.Clear();
    HouseShortCircuit = 1;
    // The loop's last pass left the three-wire entry as the only item.
    DrawHouseComponent(back, HouseScene.components.Count(), X, Y);
    int coloured = 0;
    for (int y = Y - 25; y < Y + 32; ++y)
        for (int x = X + 60; x < X + 95; ++x) coloured += back.GetPixel(x, y) != 0xFFFFFF ? 1 : 0;
    // The scanned box is the upper flame's 35 by 57 pixels, 1995 in total, on a canvas cleared to
    // white.
    EXPECT_GT(coloured, 200);
}

}  // namespace
