#pragma once
// The heating flask (50 g of kerosene warmed by its heater while current flows, back at room
// temperature as soon as it flows no more) and the powered-time clock.
#include <cstdint>

#include "model/records.h"

inline int FlaskHeatingTimeMs = 0;  // powered time shown by the clock, ms

// After an analysis: unpowered flasks back to 20 °C, every temperature within 20..80, the
// powered flag and, at each power-up, the clock from 0.
void SettleLabFlasks(List<Component>& components);

// One animation step of `elapsedMs`: 1 when something changed (the caller then redraws).
int HeatLabFlasks(int elapsedMs);
