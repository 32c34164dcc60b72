#include "diagram/render/primitives.h"

#include <gtest/gtest.h>

#include <string>

#include "diagram/render/diagram_globals.h"

namespace {

constexpr int32_t kWhite = 0x00FFFFFF;

// The rows of the canvas as text, "X" for a drawn pixel.
std::string Picture(const platform::Canvas& c, int x0, int y0, int w, int h) {
    std::string s;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) s += c.GetPixel(x, y) == kWhite ? '.' : 'X';
        s += '\n';
    }
    return s;
}

class DiagramPrimitives : public ::testing::Test {
  protected:
    void SetUp() override {
        canvas.SetPen(platform::PenSolid, 0, 0);
        DiagramCanvas = &canvas;
    }
    void TearDown() override { DiagramCanvas = nullptr; }
    platform::Canvas canvas{80, 60};
};

TEST_F(DiagramPrimitives, OnePixelWiresSetTheStartAndStopBeforeTheEndEitherWayRound) {
    DiagramLineH(10, 50, 20);
    DiagramLineH(50, 10, 30);
    DiagramLineV(5, 10, 40);
    DiagramLineV(7, 40, 10);
    EXPECT_EQ(Picture(canvas, 9, 20, 43, 1), "." + std::string(40, 'X') + "..\n");
    EXPECT_EQ(Picture(canvas, 9, 30, 43, 1), ".." + std::string(40, 'X') + ".\n");
    for (int y = 9; y <= 41; ++y) {
        EXPECT_EQ(canvas.GetPixel(5, y) != kWhite, y >= 10 && y <= 39) << y;
        EXPECT_EQ(canvas.GetPixel(7, y) != kWhite, y >= 11 && y <= 40) << y;
    }
    EXPECT_EQ(canvas.PenWidth(), 0);
}

TEST_F(DiagramPrimitives, ADotIsAFilledDiscOfThePenWidthAndNothingWithTheThinPen) {
    DiagramDot(20, 20);
    DiagramLineH(30, 30, 20);
    EXPECT_EQ(Picture(canvas, 0, 0, 80, 60), Picture(platform::Canvas(80, 60), 0, 0, 80, 60));

    canvas.SetPenWidth(5);
    DiagramDot(20, 20);
    EXPECT_EQ(Picture(canvas, 17, 17, 7, 7),
              ".......\n"
              "..XXX..\n"
              ".XXXXX.\n"
              ".XXXXX.\n"
              ".XXXXX.\n"
              "..XXX..\n"
              ".......\n");
    EXPECT_EQ(canvas.PenWidth(), 5);  // the pen is the caller's
}

TEST_F(DiagramPrimitives, NothingIsDrawnWithoutTheCanvas) {
    DiagramCanvas = nullptr;
    DiagramLineH(0, 10, 1);
    DiagramDot(3, 3);
    EXPECT_EQ(canvas.GetPixel(1, 1), kWhite);
}

TEST_F(DiagramPrimitives, AWireStoppingOnePixelShortOfAnotherIsJoinedToIt) {
    BeginJoiningDiagramWires();
    DiagramLineH(10, 20, 10);  // stops short of the wire from 21: joined
    DiagramLineH(21, 30, 10);
    DiagramLineH(50, 40, 12);  // drawn leftward, stops short of the upright at x 39: joined
    DiagramLineV(39, 5, 15);
    DiagramLineH(10, 20, 20);  // two pixels short: a real gap
    DiagramLineH(22, 30, 20);
    DiagramLineV(10, 30, 40);  // a corner whose two ends are left out stays as drawn
    DiagramLineH(20, 10, 40);
    DiagramLineH(40, 50, 30);    // a free end
    BeginJoiningDiagramWires();  // nested: only the outermost end joins
    DiagramLineV(60, 10, 20);
    DiagramLineH(55, 65, 21);
    EndJoiningDiagramWires();
    EXPECT_EQ(canvas.GetPixel(60, 20), kWhite);
    EndJoiningDiagramWires();
    EXPECT_EQ(Picture(canvas, 9, 10, 22, 1), "." + std::string(20, 'X') + ".\n");
    EXPECT_EQ(Picture(canvas, 38, 12, 14, 1), "." + std::string(12, 'X') + ".\n");
    EXPECT_EQ(Picture(canvas, 9, 20, 23, 1),
              "." + std::string(10, 'X') + ".." + std::string(8, 'X') + "..\n");
    EXPECT_EQ(canvas.GetPixel(10, 40), kWhite);
    EXPECT_EQ(canvas.GetPixel(50, 30), kWhite);
    EXPECT_NE(canvas.GetPixel(60, 20), kWhite);

    // Outside a join nothing is added.
    DiagramLineH(10, 20, 50);
    DiagramLineH(21, 30, 50);
    EXPECT_EQ(canvas.GetPixel(20, 50), kWhite);
}

TEST(SwapSideText, ExchangesLeftAndRightAndEmptiesAnythingElse) {
    EXPECT_EQ(SwapSideText("左"), "右");
    EXPECT_EQ(SwapSideText("右"), "左");
    EXPECT_EQ(SwapSideText(SwapSideText("左")), "左");
    for (const char* other : {"", "左右", "left"}) {
        EXPECT_EQ(SwapSideText(other), "") << other;
        EXPECT_EQ(SwapSideText(SwapSideText(other)), "") << other;
    }
}

}  // namespace
