#pragma once
// A periodic timer of the event loop: the handler runs every interval while it is started.
#include <functional>
#include <memory>

namespace platform {

struct TimerImpl;

class Timer {
  public:
    Timer(int intervalMs, std::function<void()> handler);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void Start();
    void Stop();
    bool IsActive() const;
    int Interval() const;
    void SetHandler(std::function<void()> handler);

  private:
    std::unique_ptr<TimerImpl> d_;
};

// While held, no timer's handler runs when its interval passes: a test that must replay exactly
// calls the handlers itself instead of leaving them to the wall clock.
void HoldTimers(bool held);

}  // namespace platform
