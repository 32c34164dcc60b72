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
