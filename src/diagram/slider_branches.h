#pragma once
// A three-terminal element with open branches hanging on its poles, each on a node of its own,
// folds with them into "!" or "$" (one branch; the rest stays two-terminal) or "^" or "~"
// (two branches; only one pole stays connected).
#include <cstdint>
#include <string>

#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"

// The open branch on a terminal: the other entry of the terminal's node when that node holds
// exactly two entries, the entry is no pole of the folded source and its far pole is open;
// else "".
std::string OpenPartner(const NodeList& nodes, const std::string& terminal);

// 1 when at least one element was folded, else 0.
int ReduceSliderBranches(NodeList& nodes, PseudoComponentTable& table, int32_t& counter);
