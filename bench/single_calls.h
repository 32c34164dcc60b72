#pragma once
// Benchmarks timed one call per repetition, reported as the median and the 99th percentile of the
// single calls (`_p50`, `_p99`) besides Google Benchmark's own aggregates.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "../tools/common/timing.h"

inline double Percentile(const std::vector<double>& v, double q) {
    std::vector<double> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    return QuantileOfSorted(sorted, q);
}

// One call per repetition, `repetitions` of them, in `unit`, with the p50 and p99 statistics.
inline benchmark::internal::Benchmark* SingleCalls(benchmark::internal::Benchmark* b, int repetitions,
                                                   benchmark::TimeUnit unit) {
    return b->Iterations(1)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true)
        ->Unit(unit)
        ->ComputeStatistics("p50", [](const std::vector<double>& v) { return Percentile(v, 0.5); })
        ->ComputeStatistics("p99", [](const std::vector<double>& v) { return Percentile(v, 0.99); });
}
