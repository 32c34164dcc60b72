#pragma once
// The load an electricity meter measures: the circuit as the meter sees it (earth kept apart,
// its neutral passed through, closed breakers, other meters and unlit lamps as joints), reduced
// to the one element between its "出∧" and its "入∨"; ten times that resistance, truncated.
#include <cstdint>

#include "analysis/nodes.h"
#include "house/analysis/house_nets.h"

// The figure for the meter `item` from its load nets; 0 when no load can be valued.
int32_t ComputeMeterLoad(const HouseNetList& nets, int item);

// Ten times the value in ohms, truncated toward zero; the largest int32 when that is not finite
// or does not fit (a scene text can give a lamp any resistance).
int32_t MeterFigure(double ohms);
