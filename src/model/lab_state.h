#pragma once
// What the lab's analysis leaves for the drawing and the animation. Data only, below both, so that
// neither reaches the other's headers.
#include <cstdint>
#include <string>

inline std::string LabPromptText;  // the last analysis message

// The powered-time clock as the heating flasks run it (its drawing: labview/powered_clock.h).
inline int LabPowered = 0;         // 1 while a heating flask carries current
inline int ClockFrozen = 0;        // 1 while the flasks and the clock stand still
inline int64_t PoweredTimeMs = 0;  // how long they have been powered since the last power-up
