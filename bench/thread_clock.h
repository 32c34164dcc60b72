#pragma once
// The processor time of the calling thread, for benchmarks that time what the main thread does for
// one user action, whatever else runs on the machine.
#include <ctime>

inline double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
