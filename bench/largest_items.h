#pragma once
// One redraw of the costliest drawn items within the limits (drawn_items.h), all in view, in each
// style, at the pixel ratios of a screen scaled by 1, 1.5 and 2, with the canvas as it draws or with
// the painter drawing everything (`painterOnly`). Each repetition is one whole redraw; the first
// redraw (texts laid out, glyphs rasterised) is timed apart as `first_ms`, processor time, and is
// cold only in a process that runs one case:
//   bench_redraw_board --benchmark_filter='LargestItems/4/20/0/'
// `peak_mb` is the process's peak memory so far. The first redraw's time is also written on the
// standard error as soon as it is known.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>

#include "drawn_items.h"
#include "platform/canvas/canvas.h"
#include "single_calls.h"
#include "thread_clock.h"

// Arguments: the items (LargestItems), the ratio in tenths, and 1 for the painter only.
inline void LargestItemsCases(benchmark::internal::Benchmark* b) {
    for (int which = 0; which < kLargestItemsKinds; ++which)
        for (int ratio : {10, 15, 20})
            for (int painterOnly : {0, 1}) b->Args({which, ratio, painterOnly});
    SingleCalls(b, 3, benchmark::kMillisecond);
}

// The first redraw and the warm ones, functions of their own so that a profile may count them alone:
//   valgrind --tool=callgrind --toggle-collect='FirstRedraw*' bench_redraw_board --benchmark_filter=...
[[gnu::noinline]] inline double FirstRedraw(const std::function<void()>& redraw) {
    const double start = ThreadSeconds();
    redraw();
    return ThreadSeconds() - start;
}
[[gnu::noinline]] inline void WarmRedraw(const std::function<void()>& redraw) {
    redraw();
}

// Builds a scene with `build` on canvases at `ratio` (once per `key`), then times `redraw`: the first
// redraw apart, as `first_ms`, then each repetition.
inline void RedrawFirstAndWarm(benchmark::State& state, std::initializer_list<platform::Canvas*> canvases,
                               int64_t key, double ratio, const std::function<void()>& build,
                               const std::function<void()>& redraw, const std::string& label) {
    static int64_t built = -1;
    static double firstSeconds = 0;
    if (built != key) {
        for (platform::Canvas* c : canvases) c->SetPixelRatio(ratio);
        build();
        firstSeconds = FirstRedraw(redraw);
        built = key;
        // Seen at once: a slow case may be stopped before its warm redraws end.
        std::fprintf(stderr, "first redraw: %.0f ms\n", firstSeconds * 1000);
    }
    for (auto _ : state) WarmRedraw(redraw);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["first_ms"] = firstSeconds * 1000;
    state.counters["peak_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
    char at[32];
    std::snprintf(at, sizeof at, " at %g", ratio);
    state.SetLabel(label + at);
}

// Builds the scene with `build` on canvases at the case's ratio (once per case), then times
// `redraw`.
inline void RedrawLargestItems(benchmark::State& state, std::initializer_list<platform::Canvas*> canvases,
                               const std::function<void(LargestItems)>& build,
                               const std::function<void()>& redraw) {
    const auto which = static_cast<LargestItems>(state.range(0));
    const double ratio = static_cast<double>(state.range(1)) / 10;
    const int64_t key = state.range(0) * 1000 + state.range(1) * 10 + state.range(2);
    platform::SetPainterOnly(state.range(2) == 1);
    RedrawFirstAndWarm(
        state, canvases, key, ratio, [&] { build(which); }, redraw,
        std::string(NameOf(which)) + (state.range(2) == 1 ? ", painter only" : ""));
    platform::SetPainterOnly(false);
}

// The wide ink's cases (WideInk), likewise, but with the ratio in hundredths: a screen scaled by 1.25
// or 1.75 strokes a thin line otherwise than one scaled by 1.5 or 2.
inline void WideInkCases(benchmark::internal::Benchmark* b) {
    for (int which = 0; which < kWideInkKinds; ++which)
        for (int ratio : {100, 125, 150, 175, 200})
            for (int painterOnly : {0, 1}) b->Args({which, ratio, painterOnly});
    SingleCalls(b, 3, benchmark::kMillisecond);
}

// Builds the wide ink of case `which` with `build` on canvases at the case's ratio (once per case),
// then times `redraw`.
inline void RedrawWideInk(benchmark::State& state, std::initializer_list<platform::Canvas*> canvases,
                          const std::function<void(WideInk)>& build, const std::function<void()>& redraw) {
    const auto which = static_cast<WideInk>(state.range(0));
    const double ratio = static_cast<double>(state.range(1)) / 100;
    // Apart from the drawn items' keys.
    const int64_t key = 2000000 + state.range(0) * 10000 + state.range(1) * 10 + state.range(2);
    platform::SetPainterOnly(state.range(2) == 1);
    RedrawFirstAndWarm(
        state, canvases, key, ratio, [&] { build(which); }, redraw,
        std::string(NameOf(which)) + (state.range(2) == 1 ? ", painter only" : ""));
    platform::SetPainterOnly(false);
}
