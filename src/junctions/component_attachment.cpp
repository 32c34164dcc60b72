#include "junctions/component_attachment.h"

#include <unordered_map>
#include <unordered_set>

#include "analysis/text_lists.h"
#include "junctions/board_geometry.h"
#include "junctions/junction_records.h"
#include "junctions/wire_joining.h"
#include "model/board_kinds.h"

namespace {

// Whether a wire leaving the terminal towards `next` runs into the body.
bool IntoBody(Inward inward, Point terminal, Point next) {
    switch (inward) {
        case Inward::Left:
            return next.y == terminal.y && next.x < terminal.x;
        case Inward::Right:
            return next.y == terminal.y && next.x > terminal.x;
        case Inward::Up:
            return next.x == terminal.x && next.y < terminal.y;
        case Inward::Down:
            return next.x == terminal.x && next.y > terminal.y;
    }
    return false;
}

// A board symbol's body lies across its block from each side.
Inward InwardFrom(Side side) {
    switch (side) {
        case Side::Left:
            return Inward::Right;
        case Side::Right:
            return Inward::Left;
        case Side::Top:
            return Inward::Down;
        case Side::Bottom:
            return Inward::Up;
    }
    return Inward::Right;
}

TerminalPlaces BoardTerminalPlaces(const List<Component>& components, int index) {
    const ComponentTerminals sides = BoardComponentTerminals(components, index);
    TerminalPlaces places;
    for (Side side : kSides) {
        const size_t at = static_cast<size_t>(side);
        places[at] = {sides[at].name, sides[at].node, InwardFrom(side)};
    }
    return places;
}

// Deletes every wire that leads from the terminal into the body: a start or an end listed with the
// terminal in a junction, whose next point runs the way into the body. One sweep finds them all
// (a deletion turns no other wire into the body, and a junction holding the terminal stays while
// it holds anything else), and one pass takes them out of the junctions and the wires, as deleting
// them one by one would leave both: a terminal with thousands of such wires costs no more than
// its lists.
void DeleteWiresIntoBody(ConnectionLists& lists, const TerminalPlace& terminal) {
    std::unordered_map<int32_t, int> byNumber;
    std::unordered_set<int32_t> doomed;
    auto leadsIn = [&](int32_t number, bool fromStart) {
        if (byNumber.empty())
            for (int i = lists.wires.Count(); i >= 1; --i) byNumber[lists.wires[i].number] = i;
        // A number that names no wire (the wire still being drawn has none yet), or a path too
        // short to have a next point, leads nowhere.
        const auto it = byNumber.find(number);
        if (it == byNumber.end()) return false;
        const List<Point>& path = lists.wires[it->second].path;
        if (path.Count() < 2) return false;
        return IntoBody(terminal.inward, terminal.node, fromStart ? path[2] : path[path.Count() - 1]);
    };
    for (const Junction& j : lists.junctions) {
        if (!TextListContains(j.names, terminal.name)) continue;
        for (int32_t number : j.startWires)
            if (leadsIn(number, true)) doomed.insert(number);
        for (int32_t number : j.endWires)
            if (leadsIn(number, false)) doomed.insert(number);
    }
    if (doomed.empty()) return;
    RemoveWiresFromJunctions(lists.junctions, doomed);
    std::erase_if(lists.wires.Items(), [&](const Wire& w) { return doomed.contains(w.number); });
}

}  // namespace

void AttachComponent(ConnectionLists& lists, int index, TerminalTable terminals) {
    const TerminalPlaces own = terminals(lists.components, index);
    // Later places see the wires as the earlier ones left them.
    for (const TerminalPlace& t : own) {
        if (t.name.empty()) continue;
        const WireAtPoint hit = FindBoardWireAtPoint(lists.wires, t.node);
        if (hit.index > 0) JoinBoardWireAt(lists, JoiningEnd{0, 0, t.name}, hit, t.node);
    }
    for (const TerminalPlace& t : own)
        if (!t.name.empty()) DeleteWiresIntoBody(lists, t);
    for (int other = 1; other <= lists.components.Count(); ++other) {
        if (other == index) continue;
        const TerminalPlaces theirs = terminals(lists.components, other);
        for (const TerminalPlace& a : theirs)
            for (const TerminalPlace& b : own)
                if (!a.name.empty() && !b.name.empty() && a.node == b.node)
                    AddToJunction(lists.junctions, a.node, {0, 0, 0, 0, a.name, b.name});
    }
}

void DetachComponent(ConnectionLists& lists, int index, const TextList& suffixes) {
    if (FaultPlanted(PlantedJunctionFault::DetachLeavesJunction)) return;
    const std::string name = lists.components[index].name;
    for (const std::string& suffix : suffixes) UpdateJunctions(lists.junctions, NameRemoved(name + suffix));
}

void AttachBoardComponent(ConnectionLists& lists, int index) {
    AttachComponent(lists, index, BoardTerminalPlaces);
}

void DetachBoardComponent(ConnectionLists& lists, int index) {
    // The kind decides the posts a name can carry, also those the present glyph leaves out.
    DetachComponent(lists, index, BoardTerminalSuffixes(lists.components[index].kind));
}
