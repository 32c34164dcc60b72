#include "junctions/component_attachment.h"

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

// The point after a wire's first point (fromStart) or before its last one; false when the number
// names no wire (the wire still being drawn has none yet) or its path is too short to have one.
bool NeighbourOfEnd(const List<Wire>& wires, int32_t number, bool fromStart, Point& next) {
    const int index = FindWireByNumber(wires, number);
    if (index == 0) return false;
    const List<Point>& path = wires[index].path;
    if (path.Count() < 2) return false;
    next = fromStart ? path[2] : path[path.Count() - 1];
    return true;
}

// One sweep over the junctions holding the terminal: deletes the first wire found leading from it
// into the body and answers true, or answers false when there is none.
bool DeleteOneWireIntoBody(ConnectionLists& lists, const TerminalPlace& terminal) {
    for (const Junction& j : lists.junctions) {
        if (!TextListContains(j.names, terminal.name)) continue;
        int32_t doomed = 0;
        Point next;
        for (int32_t number : j.startWires)
            if (NeighbourOfEnd(lists.wires, number, true, next) &&
                IntoBody(terminal.inward, terminal.node, next)) {
                doomed = number;
                break;
            }
        if (doomed == 0)
            for (int32_t number : j.endWires)
                if (NeighbourOfEnd(lists.wires, number, false, next) &&
                    IntoBody(terminal.inward, terminal.node, next)) {
                    doomed = number;
                    break;
                }
        if (doomed == 0) continue;
        // The junction list is rebuilt here, so nothing of it is read afterwards.
        const int index = FindWireByNumber(lists.wires, doomed);
        UpdateJunctions(lists.junctions, WireRemoved(doomed));
        lists.wires.RemoveAt(index);
        return true;
    }
    return false;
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
    for (const TerminalPlace& t : own) {
        if (t.name.empty()) continue;
        // A deletion rebuilds the junctions: sweep again until a sweep deletes nothing.
        while (DeleteOneWireIntoBody(lists, t)) continue;
    }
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
    if (JunctionFaultForTests == PlantedJunctionFault::DetachLeavesJunction) return;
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
