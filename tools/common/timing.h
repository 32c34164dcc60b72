#pragma once
// The warm-call timing the probes share (`--time N FILE`): one call first, untimed, so that the
// first call's own work (pictures decoded, structures sized) is left out, then N timed calls, of
// which the median and the 99th percentile are printed in microseconds as one JSON line:
//   {"calls": N, "p50_us": ..., "p99_us": ...}
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

// The number of calls of `--time N`: a whole number from 1 to 10^8; false for anything else.
inline bool ParseCallCount(const char* text, long& calls) {
    char* end = nullptr;
    calls = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && calls >= 1 && calls <= 100000000;
}

struct CallTimes {
    double p50 = 0, p99 = 0;  // microseconds
};

// The value at quantile q of sorted times: the element at q * count, the last for q near 1.
inline double QuantileOfSorted(const std::vector<double>& sorted, double q) {
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(q * static_cast<double>(sorted.size())))];
}

// Calls `call` once, then `calls` times timed; `before`, run ahead of each timed call, is not timed.
template <typename Call, typename Before>
CallTimes TimeWarmCalls(long calls, Call call, Before before) {
    call();
    std::vector<double> micros;
    micros.reserve(static_cast<size_t>(calls));
    for (long i = 0; i < calls; ++i) {
        before(i);
        const auto start = std::chrono::steady_clock::now();
        call();
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    return {QuantileOfSorted(micros, 0.5), QuantileOfSorted(micros, 0.99)};
}

template <typename Call>
CallTimes TimeWarmCalls(long calls, Call call) {
    return TimeWarmCalls(calls, call, [](long) {});
}

inline void PrintCallTimes(long calls, const CallTimes& t) {
    std::printf("{\"calls\": %ld, \"p50_us\": %.3f, \"p99_us\": %.3f}\n", calls, t.p50, t.p99);
}
