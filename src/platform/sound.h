#pragma once
// One carried sound (a WAV below resources/) played in a loop. Where no audio device
// exists it is silent, and still answers whether it was asked to play.
#include <memory>
#include <string>

namespace platform {

struct LoopingSoundImpl;

class LoopingSound {
  public:
    explicit LoopingSound(const std::string& carriedPath);
    ~LoopingSound();
    LoopingSound(const LoopingSound&) = delete;
    LoopingSound& operator=(const LoopingSound&) = delete;

    // Starts the loop (nothing when it already plays) and stops it.
    void PlayLoop();
    void Stop();
    bool IsPlaying() const;
    // False when the carried sound is missing.
    bool Exists() const;

  private:
    std::unique_ptr<LoopingSoundImpl> d_;
};

}  // namespace platform
