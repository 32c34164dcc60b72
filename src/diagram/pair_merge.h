#pragma once
// Two three-terminal elements whose three poles are pairwise joined become one three-terminal
// element "≡"; one whose poles then hang alone becomes a two-terminal "\", "/", "∴" or "∵".
#include <cstdint>
#include <string>

#include "analysis/nodes.h"
#include "analysis/pseudo_components.h"
#include "platform/list.h"

// 1 when at least one "≡" was made, else 0.
int MergeThreeTerminalPairs(NodeList& nodes, PseudoComponentTable& table, int32_t& counter);

// A final "○" becomes "●" and a final "●" becomes "○"; other names come back unchanged.
std::string SwapEndPole(const std::string& terminal);
// SwapEndPole on every entry.
void MirrorMembers(TextList& members);
