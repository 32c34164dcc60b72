#pragma once
// The leakage solve of one closed residual-current device: the circuit reduced around it, its
// four terminals located, and a table of twenty wirings deciding whether it trips, whether its
// test button works, or whether the wiring lies beyond the rules.
#include <cstdint>

#include "house/analysis/house_nets.h"

// Writes `trip` (1 the device trips) and answers 1 for irregular wiring, else 0. May set the
// device's TestButtonArmed to 1. The nets are those in which the device is examined: only the
// mains, the lamps and the device itself are elements in them.
int SolveLeakage(const HouseNetList& nets, int item, int32_t& trip);
