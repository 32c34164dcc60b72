#pragma once
// A three-terminal element with two-terminal elements wired across pairs of its own poles
// (its two ends, ○ and the slider, ● and the slider) folds with them into one three-terminal
// element of a box-drawing kind.
#include <cstdint>

#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"

// 1 when at least one record was made, else 0.
int ReduceBridgedThreeTerminals(NodeList& nodes, PseudoComponentTable& table, int32_t& counter);
