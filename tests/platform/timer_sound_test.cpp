#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/app.h"
#include "platform/sound.h"
#include "platform/timer.h"

using namespace platform;

namespace {

// Runs the event loop for about `ms` milliseconds.
void RunFor(int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        ProcessEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

TEST(Timer, FiresWhileStartedAndNotAfterStop) {
    int ticks = 0;
    Timer t(10, [&] { ++ticks; });
    EXPECT_FALSE(t.IsActive());
    RunFor(40);
    EXPECT_EQ(ticks, 0);  // not before it is started
    t.Start();
    EXPECT_TRUE(t.IsActive());
    RunFor(120);
    EXPECT_GE(ticks, 3);
    t.Stop();
    int atStop = ticks;
    RunFor(40);
    EXPECT_EQ(ticks, atStop);
    EXPECT_EQ(t.Interval(), 10);
}

TEST(Timer, HandlerMayStopItsOwnTimer) {
    int ticks = 0;
    Timer t(1, nullptr);
    t.SetHandler([&] {
        ++ticks;
        t.Stop();
    });
    t.Start();
    RunFor(30);
    EXPECT_EQ(ticks, 1);
}

TEST(LoopingSound, PlaysAndStopsAndStaysQuietWhenMissing) {
    LoopingSound bell("sounds/bell.wav");
    EXPECT_TRUE(bell.Exists());
    EXPECT_FALSE(bell.IsPlaying());
    bell.PlayLoop();
    bell.PlayLoop();  // a second start keeps the one loop
    EXPECT_TRUE(bell.IsPlaying());
    bell.Stop();
    EXPECT_FALSE(bell.IsPlaying());

    LoopingSound none("sounds/no-such.wav");
    EXPECT_FALSE(none.Exists());
    none.PlayLoop();
    none.Stop();
}
