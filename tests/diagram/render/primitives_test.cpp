/*
 * Draws wires and dots through the global DiagramCanvas, which the primitives use instead of
 * taking a canvas argument, and reads the pixels back. The fixture points that global at a fresh
 * 80 by 60 canvas with a thin black pen. The later tests open and close a join around their wires,
 * because the missing pixels are filled in when the outermost join ends. The random test compares
 * that result with a plain search over all wires. The last test needs no canvas and checks the
 * swap of side texts.
 */
#include "diagram/render/primitives.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "diagram/render/diagram_globals.h"

namespace {

constexpr int32_t kWhite = 0x00FFFFFF;

// The rows of the canvas as text, "X" for a drawn pixel.
std::string Picture(const platform::Canvas& c, int x0, int y0, int w, int h) {
    std::string s;
    for (int y = y0; y < y0 + h; ++y) {
        // Any colour but white counts as drawn, so pictures compare shape and not colour.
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
    // The canvas dies with the fixture, so the global must not keep pointing at it.
    void TearDown() override { DiagramCanvas = nullptr; }
    platform::Canvas canvas{80, 60};
};

TEST_F(DiagramPrimitives, OnePixelWiresSetTheStartAndStopBeforeTheEndEitherWayRound) {
    DiagramLineH(10, 50, 20);
    DiagramLineH(50, 10, 30);
    DiagramLineV(5, 10, 40);
    DiagramLineV(7, 40, 10);
    // The strip covers x 9 to 51. The wire from 10 to 50 sets 10 to 49, leaving 50 and 51 white;
    // drawn from 50 to 10 it sets 50 down to 11, leaving 10 white.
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
    // A wire that starts where it stops covers no pixel, since its stop is left out.
    DiagramLineH(30, 30, 20);
    EXPECT_EQ(Picture(canvas, 0, 0, 80, 60), Picture(platform::Canvas(80, 60), 0, 0, 80, 60));

    canvas.SetPenWidth(5);
    DiagramDot(20, 20);
    // The strip starts at 17, so the disc fills 18 to 22 both ways, centred on 20, with its four
    // corners missing.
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
    // Both wires stop at (10, 40). The pixels beyond it, (10, 41) and (9, 40), are empty, so
    // neither wire has anything to be joined to.
    DiagramLineV(10, 30, 40);  // a corner whose two ends are left out stays as drawn
    DiagramLineH(20, 10, 40);
    DiagramLineH(40, 50, 30);    // a free end
    BeginJoiningDiagramWires();  // nested: only the outermost end joins
    // Stops at (60, 20), with (60, 21) covered by the next wire. The pixel must stay white after
    // the inner end and be set after the outer one.
    DiagramLineV(60, 10, 20);
    DiagramLineH(55, 65, 21);
    EndJoiningDiagramWires();
    EXPECT_EQ(canvas.GetPixel(60, 20), kWhite);
    EndJoiningDiagramWires();
    EXPECT_EQ(Picture(canvas, 9, 10, 22, 1), "." + std::string(20, 'X') + ".\n");
    EXPECT_EQ(Picture(canvas, 38, 12, 14, 1), "." + std::string(12, 'X') + ".\n");
    // Wires cover 10 to 19 and 22 to 29. The pixel beyond the stop at 20 is 21, which is empty, so
    // both stay white.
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

TEST_F(DiagramPrimitives, JoinsFoundAmongManyOverlappingWiresAreThoseOfAPixelByPixelSearch) {
    // Short and long wires drawn either way along few rows and columns, so that runs lie inside
    // and across one another; the joined picture must be the one a search of every wire gives.
    struct Wire {
        int x1, y1, x2, y2;
    };
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        auto below = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
        std::vector<Wire> wires;
        for (int k = 5 + below(40); k > 0; --k) {
            // Lines lie at 20 to 25, starts at 10 to 59 and lengths at 1 to 30, so no wire is
            // empty, but some run past the canvas edge.
            const int line = 20 + below(6), a = 10 + below(50), b = a + (below(2) ? 1 : -1) * (1 + below(30));
            wires.push_back(below(2) ? Wire{a, line, b, line} : Wire{line, a, line, b});
        }
        // Tells from the coordinates whether a wire covers a pixel, with the start included and
        // the stop left out: 10 to 15 covers 10 to 14, and 15 to 10 covers 15 down to 11. Pixels
        // off the canvas are answered as well.
        auto covers = [&](int x, int y) {
            for (const Wire& w : wires) {
                const int along = w.y1 == w.y2 ? x : y, across = w.y1 == w.y2 ? y : x;
                const int from = w.y1 == w.y2 ? w.x1 : w.y1, to = w.y1 == w.y2 ? w.x2 : w.y2;
                if (across == (w.y1 == w.y2 ? w.y1 : w.x1) &&
                    (from < to ? along >= from && along < to : along <= from && along > to))
                    return true;
            }
            return false;
        };
        platform::Canvas expected(80, 60);
        expected.SetPen(platform::PenSolid, 0, 0);
        DiagramCanvas = &expected;
        for (const Wire& w : wires) DiagramLine(w.x1, w.y1, w.x2, w.y2);
        for (const Wire& w : wires) {
            const int dx = w.x2 > w.x1   ? 1
                           : w.x2 < w.x1 ? -1
                                         : 0,
                      dy = w.y2 > w.y1   ? 1
                           : w.y2 < w.y1 ? -1
                                         : 0;
            // The search looks at the wires and not at pixels already added, so one join cannot
            // bring about another. A wire from 10 to 20 gets pixel 20 if no wire covers 20 and
            // some wire covers 21.
            if (!covers(w.x2, w.y2) && covers(w.x2 + dx, w.y2 + dy)) expected.SetPixel(w.x2, w.y2, 0);
        }
        canvas.Clear();
        DiagramCanvas = &canvas;
        BeginJoiningDiagramWires();
        for (const Wire& w : wires) DiagramLine(w.x1, w.y1, w.x2, w.y2);
        EndJoiningDiagramWires();
        ASSERT_EQ(Picture(canvas, 0, 0, 80, 60), Picture(expected, 0, 0, 80, 60)) << "seed " << seed;
    }
}

TEST(SwapSideText, ExchangesLeftAndRightAndEmptiesAnythingElse) {
    EXPECT_EQ(SwapSideText("左"), "右");
    EXPECT_EQ(SwapSideText("右"), "左");
    EXPECT_EQ(SwapSideText(SwapSideText("左")), "左");
    // Swapping twice restores the two single characters but loses any other text, even one that
    // contains both.
    for (const char* other : {"", "左右", "left"}) {
        EXPECT_EQ(SwapSideText(other), "") << other;
        EXPECT_EQ(SwapSideText(SwapSideText(other)), "") << other;
    }
}

}  // namespace
