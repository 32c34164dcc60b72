#pragma once
// The warm-call timing the probes share (`--time N FILE`): one call first, so that the first
// call's own work (pictures decoded, structures sized, texts laid out) is left out of the rest,
// then N timed calls, of which the median and the 99th percentile are printed in microseconds as
// one JSON line, in wall time and in the process's processor time (which a loaded machine does not
// inflate), with the first call's two times:
//   {"calls": N, "p50_us": ..., "p99_us": ..., "cpu_p50_us": ..., "cpu_p99_us": ...,
//    "first_us": ..., "first_cpu_us": ...}
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <tuple>
#include <utility>
#include <vector>

// The number of calls of `--time N`: a whole number from 1 to 10^8; false for anything else.
inline bool ParseCallCount(const char* text, long& calls) {
    char* end = nullptr;
    calls = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && calls >= 1 && calls <= 100000000;
}

struct CallTimes {
    double p50 = 0, p99 = 0;         // microseconds of wall time
    double cpuP50 = 0, cpuP99 = 0;   // microseconds of processor time
    double first = 0, firstCpu = 0;  // the first, untimed call's
};

// The value at quantile q of sorted times: the element at q * count, the last for q near 1.
inline double QuantileOfSorted(const std::vector<double>& sorted, double q) {
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(q * static_cast<double>(sorted.size())))];
}

// One call's wall and processor time, in microseconds.
template <typename Call>
std::pair<double, double> TimeOneCall(Call& call) {
    const std::clock_t cpu = std::clock();
    const auto start = std::chrono::steady_clock::now();
    call();
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::micro>(end - start).count(),
            static_cast<double>(std::clock() - cpu) * 1e6 / CLOCKS_PER_SEC};
}

// Calls `call` once, then `calls` times timed; `before`, run ahead of each timed call, is not timed.
template <typename Call, typename Before>
CallTimes TimeWarmCalls(long calls, Call call, Before before) {
    CallTimes t;
    std::tie(t.first, t.firstCpu) = TimeOneCall(call);
    std::vector<double> micros, cpuMicros;
    micros.reserve(static_cast<size_t>(calls));
    cpuMicros.reserve(static_cast<size_t>(calls));
    for (long i = 0; i < calls; ++i) {
        before(i);
        const auto [wall, cpu] = TimeOneCall(call);
        micros.push_back(wall);
        cpuMicros.push_back(cpu);
    }
    std::sort(micros.begin(), micros.end());
    std::sort(cpuMicros.begin(), cpuMicros.end());
    t.p50 = QuantileOfSorted(micros, 0.5);
    t.p99 = QuantileOfSorted(micros, 0.99);
    t.cpuP50 = QuantileOfSorted(cpuMicros, 0.5);
    t.cpuP99 = QuantileOfSorted(cpuMicros, 0.99);
    return t;
}

template <typename Call>
CallTimes TimeWarmCalls(long calls, Call call) {
    return TimeWarmCalls(calls, call, [](long) {});
}

inline void PrintCallTimes(long calls, const CallTimes& t) {
    std::printf(
        "{\"calls\": %ld, \"p50_us\": %.3f, \"p99_us\": %.3f, \"cpu_p50_us\": %.3f, "
        "\"cpu_p99_us\": %.3f, \"first_us\": %.3f, \"first_cpu_us\": %.3f}\n",
        calls, t.p50, t.p99, t.cpuP50, t.cpuP99, t.first, t.firstCpu);
}
