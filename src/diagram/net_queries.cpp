#include "diagram/net_queries.h"

#include "analysis/terminal_names.h"
#include "analysis/text_lists.h"

void CollectThreeTerminalNames(const NodeList& nodes, TextList& names) {
    for (const Node& node : nodes)
        for (const std::string& entry : node.terminals) {
            if (!HasThreeTerminalMarker(entry)) continue;
            const std::string owner = ComponentOfTerminal(entry);
            if (!TextListContains(names, owner)) names.Append(owner);
        }
}

std::string OtherMemberOfPair(const std::string& terminal, const TextList& entries) {
    if (entries.IsEmpty()) return {};
    if (entries[1] != terminal) return entries[1];
    return entries.Count() >= 2 ? entries[2] : std::string();
}

int SomeNodeHoldsBoth(const NodeList& nodes, const std::string& first, const std::string& second) {
    // The empty text and the no-terminal marker stand in no node, whatever a node holds.
    auto holds = [](const Node& node, const std::string& t) {
        return !t.empty() && t != kNoTerminal && TextListContains(node.terminals, t);
    };
    for (const Node& node : nodes)
        if (holds(node, first) && holds(node, second)) return 1;
    return 0;
}

int NodeTouchesComponent(const Node& node, const std::string& partName) {
    for (const std::string& entry : node.terminals)
        if (entry == partName + "◎" || entry == partName + "○" || entry == partName + "●") return 1;
    return 0;
}

std::string ThirdMemberOfNode(const std::string& first, const std::string& second, const TextList& entries) {
    bool firstSeen = false, secondSeen = false, otherSeen = false;
    std::string kept;
    for (const std::string& entry : entries) {
        if (entry == first) firstSeen = true;
        if (entry == second) secondSeen = true;
        if (entry != first && entry != second && !entry.empty()) {
            otherSeen = true;
            kept = entry;
        }
    }
    return firstSeen && secondSeen && otherSeen ? kept : std::string();
}
