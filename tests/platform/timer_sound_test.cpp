#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <thread>

#include "platform/app.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "platform/window.h"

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

// A sound asked for during the start-up waits for this moment to open the sound device.
TEST(AfterFirstPaint, WaitsForAPaintedWindowAndTheLoopWaitingForEvents) {
    ForgetFirstPaintForTests();
    int runs = 0;
    AfterFirstPaint([&] { ++runs; });
    auto idle = [] {
        // The event loop, waiting for events until the timer ends it.
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    };
    idle();
    EXPECT_EQ(runs, 0);  // nothing painted yet

    WindowForm f;
    f.name = "PaintedWindow";
    f.controls = {{"字", ControlLabel, 10, 10, 50, 20, "字"}};
    CreateFormWindow(f)->Show();
    ProcessEvents();
    EXPECT_EQ(runs, 0);  // painted, but the start-up's events are not over
    idle();
    EXPECT_EQ(runs, 1);
    AfterFirstPaint([&] { ++runs; });
    EXPECT_EQ(runs, 2);  // at once from then on
    DestroyAllWindows();
    ProcessEvents();
}
