#pragma once
// A "!" or "$" that later gets an open branch on one of its two poles becomes the "^" or "~"
// that the slider rule would have made with both branches present.
#include <cstdint>

#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"

// Changes the records in place (they keep their names and numbers). 1 when at least one
// record was changed, else 0. The counter is not used.
int ExtendSliderBranches(NodeList& nodes, PseudoComponentTable& table, int32_t& counter);
