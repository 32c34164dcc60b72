// How long the copy of the hidden lab canvas onto the visible one takes: it runs on every
// mouse move that changes the picture.
#include <benchmark/benchmark.h>

#include "platform/canvas/canvas.h"

static void BM_CopyBackToFront(benchmark::State& state) {
    platform::Canvas back(842, 621), front(842, 621);
    back.Clear(0x00E0E0E0);
    back.SetPen(platform::PenSolid, 3, 0x000000FF);
    back.Line(0, 0, 841, 620);
    for (auto _ : state) {
        front.CopyFrom(back);
        benchmark::DoNotOptimize(front.GetPixel(10, 10));
    }
}
BENCHMARK(BM_CopyBackToFront);

// The same with a few drawing operations first, as a redraw of a small scene does.
static void BM_RedrawAndCopy(benchmark::State& state) {
    platform::Canvas back(842, 621), front(842, 621);
    for (auto _ : state) {
        back.Clear();
        back.SetPen(platform::PenSolid, 3, 0x00000000);
        for (int i = 0; i < 20; ++i) back.Line(10 * i, 0, 10 * i + 200, 400);
        back.SetBrush(platform::BrushSolid, 0x0000FF00);
        back.Ellipse(100, 100, 200, 180);
        front.CopyFrom(back);
        benchmark::DoNotOptimize(front.GetPixel(10, 10));
    }
}
BENCHMARK(BM_RedrawAndCopy);

BENCHMARK_MAIN();
