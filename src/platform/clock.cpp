#include "platform/clock.h"

#include <chrono>
#include <mutex>
#include <random>
#include <utility>

namespace platform {
namespace {

std::mutex g_randomMutex;
std::function<double()> g_randomSource;
std::function<int64_t()> g_uptimeSource;  // only ever set from the event loop's thread

std::mt19937_64& Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

}  // namespace

int64_t UptimeMs() {
    if (g_uptimeSource) return g_uptimeSource();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

double RandomUnit() {
    std::function<double()> source;
    {
        std::lock_guard<std::mutex> lock(g_randomMutex);
        // The top 53 bits scaled by 2^-53: every double it gives is below 1, which a
        // uniform_real_distribution does not promise after rounding.
        if (!g_randomSource) return static_cast<double>(Engine()() >> 11) * 0x1.0p-53;
        source = g_randomSource;
    }
    return source();
}

void SetUptimeSource(std::function<int64_t()> source) {
    g_uptimeSource = std::move(source);
}

void SetRandomSource(std::function<double()> source) {
    std::lock_guard<std::mutex> lock(g_randomMutex);
    g_randomSource = std::move(source);
}

}  // namespace platform
