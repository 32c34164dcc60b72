#pragma once
// The household glyph codes that say a state of their item besides its picture: a lamp's light,
// a breaker's or residual-current device's position, a meter's kind of display. The analysis
// writes them, the drawing, the meters' timer and the property panel read them. The values are
// the ones the scene files hold: they never change.
#include <cstdint>

// A lamp lying across, and standing upright: off, lit, dim.
inline constexpr int32_t kHouseLampOff = 21, kHouseLampLit = 22, kHouseLampDim = 35;
inline constexpr int32_t kHouseLampOffUpright = 23, kHouseLampLitUpright = 24, kHouseLampDimUpright = 36;

// An air breaker and a residual-current device, lying across and standing upright: closed
// (on), and tripped or switched off (the next code).
inline constexpr int32_t kHouseBreakerOn = 25, kHouseBreakerOff = 26;
inline constexpr int32_t kHouseBreakerOnUpright = 27, kHouseBreakerOffUpright = 28;
inline constexpr int32_t kHouseRcdOn = 29, kHouseRcdOff = 30;
inline constexpr int32_t kHouseRcdOnUpright = 31, kHouseRcdOffUpright = 32;

// The electricity meter with a turning disc, and the electronic one with a pulse lamp.
inline constexpr int32_t kHouseMeterDisc = 3, kHouseMeterElectronic = 37;
