#pragma once
// The heating flask (50 g of kerosene warmed by its heater while current flows, back at room
// temperature as soon as it flows no more) and the powered-time clock's run (model/lab_state.h).
#include <vector>

#include "model/lab_kinds.h"
#include "model/records.h"

// After an analysis: unpowered flasks back to 20 °C, every temperature within 20..80, the
// powered flag and, at each power-up, the clock from 0. `flasks` lists the flasks (1-based
// indices, from the analysis's kinds), so that no kind text is looked up again.
void SettleLabFlasks(List<Component>& components, const std::vector<int>& flasks);

// One animation step of `elapsedMs`: 1 when something changed (the caller then redraws).
int HeatLabFlasks(int elapsedMs);
