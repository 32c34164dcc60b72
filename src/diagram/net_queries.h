#pragma once
// Small node queries shared by the diagram's reduction passes.
#include <string>
#include <string_view>

#include "analysis/nodes.h"
#include "platform/list.h"

// Appends the owners of the entries that contain "○", "●" or "◎" anywhere, nodes in order and
// entries in node order, each name once. The list is not emptied first.
void CollectThreeTerminalNames(const NodeList& nodes, TextList& names);

// The first entry when it differs from the terminal, else the second (empty when there is
// none). Callers pass the entries of a node of exactly two that holds the terminal.
std::string OtherMemberOfPair(const std::string& terminal, const TextList& entries);

// 1 when some node holds both terminals.
int SomeNodeHoldsBoth(const NodeList& nodes, const std::string& first, const std::string& second);

// 1 when some entry equals the part's name followed by "◎", "○" or "●".
int NodeTouchesComponent(const Node& node, const std::string& partName);

// The entry held beside the two terminals: needs both terminals and one other non-empty entry;
// the last such entry wins. Empty when there is none.
std::string ThirdMemberOfNode(const std::string& first, const std::string& second, const TextList& entries);

// A terminal read in place, for passes that index every entry: the owner and the pole of a text
// ending in "∧" (pole 1) or "∨" (pole 2), as ComponentOfTerminal and PoleSuffix give them; pole 0
// and an empty owner for any other text.
struct PoleView {
    std::string_view owner;
    int pole = 0;
};
PoleView ViewPole(std::string_view terminal);
// HasThreeTerminalMarker without copying.
bool HasThreeTerminalMarkerIn(std::string_view text);
// IsMergeableTerminal in the diagram's mode: a two-pole terminal with an owner, no three-terminal
// marker, not of the folded source.
bool IsDiagramMergeable(const PoleView& view, std::string_view terminal);
