#pragma once
// A redraw of 10,000 parts of one kind (the parts' limit) stacked within the view, at the pixel
// ratios screens are scaled by (1, 1.25, 1.5, 1.75, 2), with the canvas as it draws or with the
// painter drawing everything (`painterOnly`). Nearly all of such a redraw is the parts' pictures:
// it shows what a picture costs a redraw at each ratio. The parts stand at places of every phase
// within a device pixel the ratio has. The first redraw is timed apart as `first_ms`
// (largest_items.h):
//   bench_redraw_house --benchmark_filter='StackedPictures/175/0/'
#include <benchmark/benchmark.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "largest_items.h"
#include "platform/canvas/canvas.h"
#include "single_calls.h"

// Arguments: the ratio in hundredths, and 1 for the painter only.
inline void StackedPictureCases(benchmark::internal::Benchmark* b) {
    for (int ratio : {100, 125, 150, 175, 200})
        for (int painterOnly : {0, 1}) b->Args({ratio, painterOnly});
    SingleCalls(b, 3, benchmark::kMillisecond);
}

// Builds the stacked parts with `build` on canvases at the case's ratio (once per case), then times
// `redraw`.
inline void RedrawStackedPictures(benchmark::State& state, std::initializer_list<platform::Canvas*> canvases,
                                  const std::function<void()>& build, const std::function<void()>& redraw,
                                  const std::string& parts) {
    const double ratio = static_cast<double>(state.range(0)) / 100;
    // Apart from the other cases' keys (largest_items.h).
    const int64_t key = 3000000 + state.range(0) * 10 + state.range(1);
    platform::SetPainterOnly(state.range(1) == 1);
    RedrawFirstAndWarm(state, canvases, key, ratio, build, redraw,
                       parts + (state.range(1) == 1 ? ", painter only" : ""));
    // The label shows the ratio to a tenth only.
    state.counters["ratio"] = ratio;
    platform::SetPainterOnly(false);
}
