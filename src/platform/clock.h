#pragma once
// Time and random numbers.
#include <cstdint>
#include <functional>

namespace platform {

// Milliseconds of a steady clock (for intervals; never goes back).
int64_t UptimeMs();
// Replaces the source of UptimeMs (a test steps its own time, so a run replays exactly); nullptr
// restores the steady clock.
void SetUptimeSource(std::function<int64_t()> source);
// Uniform in [0, 1).
double RandomUnit();
// Replaces the source of RandomUnit (tests make it fixed); nullptr restores the default.
void SetRandomSource(std::function<double()> source);

}  // namespace platform
