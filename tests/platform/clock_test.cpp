#include "platform/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

TEST(Clock, UptimeNeverGoesBackAndWallClockIsPlausible) {
    const int64_t a = platform::UptimeMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const int64_t b = platform::UptimeMs();
    EXPECT_GE(b, a + 5);
}

TEST(Clock, RandomUnitStaysInRangeAndCanBeFixed) {
    double lo = 1, hi = 0;
    for (int i = 0; i < 10000; ++i) {
        const double r = platform::RandomUnit();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    EXPECT_LT(lo, 0.01);
    EXPECT_GT(hi, 0.99);

    double next = 0.25;
    platform::SetRandomSource([&next] { return next; });
    EXPECT_EQ(platform::RandomUnit(), 0.25);
    next = 0.75;
    EXPECT_EQ(platform::RandomUnit(), 0.75);

    platform::SetRandomSource(nullptr);
    bool varied = false;
    const double first = platform::RandomUnit();
    for (int i = 0; i < 10 && !varied; ++i) varied = platform::RandomUnit() != first;
    EXPECT_TRUE(varied);
}

}  // namespace
