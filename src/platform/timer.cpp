/*
 * Wraps a QTimer so that each timeout calls a replaceable handler, unless one shared flag holds
 * all handlers back.
 */
#include "platform/timer.h"

#include <QTimer>

namespace platform {
namespace {
bool g_timersHeld = false;
}  // namespace

// Held timers keep ticking; timeouts that pass meanwhile are dropped, not made up later.
void HoldTimers(bool held) {
    g_timersHeld = held;
}

struct TimerImpl {
    QTimer timer;
    std::function<void()> handler;
};

Timer::Timer(int intervalMs, std::function<void()> handler) : d_(std::make_unique<TimerImpl>()) {
    // A negative interval such as -5 becomes 0, which fires whenever the event loop has nothing
    // else pending.
    d_->timer.setInterval(intervalMs < 0 ? 0 : intervalMs);
    d_->timer.setTimerType(Qt::PreciseTimer);
    d_->handler = std::move(handler);
    // The raw pointer stays valid because the connection ends with the QTimer inside the same
    // TimerImpl.
    TimerImpl* d = d_.get();
    QObject::connect(&d_->timer, &QTimer::timeout, [d] {
        // A copy: the handler may replace itself.
        auto h = d->handler;
        if (h && !g_timersHeld) h();
    });
}

Timer::~Timer() = default;

void Timer::Start() {
    d_->timer.start();
}
void Timer::Stop() {
    d_->timer.stop();
}
bool Timer::IsActive() const {
    return d_->timer.isActive();
}
int Timer::Interval() const {
    return d_->timer.interval();
}
void Timer::SetHandler(std::function<void()> handler) {
    d_->handler = std::move(handler);
}

}  // namespace platform
