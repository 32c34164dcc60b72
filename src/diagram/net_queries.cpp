#include "diagram/net_queries.h"

#include <unordered_set>

#include "analysis/terminal_names.h"
#include "analysis/text_lists.h"
#include "diagram/pass_records.h"

PoleView ViewPole(std::string_view terminal) {
    if (terminal.ends_with(kPoleUp)) return {terminal.substr(0, terminal.size() - kPoleUp.size()), 1};
    if (terminal.ends_with(kPoleDown)) return {terminal.substr(0, terminal.size() - kPoleDown.size()), 2};
    return {};
}

bool HasThreeTerminalMarkerIn(std::string_view text) {
    // "○", "●" and "◎" share their first two bytes; a lead byte never matches inside another
    // character, so a byte match is a character match.
    for (size_t at = text.find("\xE2\x97"); at != std::string_view::npos && at + 2 < text.size();
         at = text.find("\xE2\x97", at + 1)) {
        const auto third = static_cast<unsigned char>(text[at + 2]);
        if (third == 0x8B || third == 0x8F || third == 0x8E) return true;
    }
    return false;
}

bool IsDiagramMergeable(const PoleView& view, std::string_view terminal) {
    return view.pole != 0 && !view.owner.empty() && view.owner != kDiagramSourceName &&
           !HasThreeTerminalMarkerIn(terminal);
}

void CollectThreeTerminalNames(const NodeList& nodes, TextList& names) {
    std::unordered_set<std::string> held(names.begin(), names.end());
    for (const Node& node : nodes)
        for (const std::string& entry : node.terminals) {
            if (!HasThreeTerminalMarkerIn(entry)) continue;
            std::string owner = ComponentOfTerminal(entry);
            if (held.insert(owner).second) names.Append(std::move(owner));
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
