#pragma once
// What the lab's analysis leaves for the drawing and the animation. Data only, below both, so that
// neither reaches the other's headers.
#include <string>

inline std::string LabPromptText;  // the last analysis message
inline int LabPowered = 0;         // 1 while a heating flask carries current
inline int ClockFrozen = 0;        // 1 while the flasks and the clock stand still
