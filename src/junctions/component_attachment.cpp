#include "junctions/component_attachment.h"

#include "analysis/text_lists.h"
#include "junctions/board_geometry.h"
#include "junctions/junction_records.h"
#include "junctions/wire_joining.h"
#include "model/board_kinds.h"

namespace {

// Whether a wire leaving the terminal towards `next` runs into the symbol.
bool IntoSymbol(Side side, Point terminal, Point next) {
    switch (side) {
        case Side::Left:
            return next.y == terminal.y && next.x > terminal.x;
        case Side::Right:
            return next.y == terminal.y && next.x < terminal.x;
        case Side::Top:
            return next.x == terminal.x && next.y > terminal.y;
        case Side::Bottom:
            return next.x == terminal.x && next.y < terminal.y;
    }
    return false;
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
// into the symbol and answers true, or answers false when there is none.
bool DeleteOneWireIntoSymbol(ConnectionLists& lists, Side side, const TerminalSide& terminal) {
    for (const Junction& j : lists.junctions) {
        if (!TextListContains(j.names, terminal.name)) continue;
        int32_t doomed = 0;
        Point next;
        for (int32_t number : j.startWires)
            if (NeighbourOfEnd(lists.wires, number, true, next) && IntoSymbol(side, terminal.node, next)) {
                doomed = number;
                break;
            }
        if (doomed == 0)
            for (int32_t number : j.endWires)
                if (NeighbourOfEnd(lists.wires, number, false, next) &&
                    IntoSymbol(side, terminal.node, next)) {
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

void AttachBoardComponent(ConnectionLists& lists, int index) {
    const ComponentTerminals own = BoardComponentTerminals(lists.components, index);
    // Later sides see the wires as the earlier ones left them.
    for (const TerminalSide& t : own) {
        if (t.name.empty()) continue;
        const WireAtPoint hit = FindBoardWireAtPoint(lists.wires, t.node);
        if (hit.index > 0) JoinBoardWireAt(lists, JoiningEnd{0, 0, t.name}, hit, t.node);
    }
    for (Side side : kSides) {
        const TerminalSide& t = own[static_cast<size_t>(side)];
        if (t.name.empty()) continue;
        // A deletion rebuilds the junctions: sweep again until a sweep deletes nothing.
        while (DeleteOneWireIntoSymbol(lists, side, t)) continue;
    }
    for (int other = 1; other <= lists.components.Count(); ++other) {
        if (other == index) continue;
        const ComponentTerminals theirs = BoardComponentTerminals(lists.components, other);
        for (const TerminalSide& a : theirs)
            for (const TerminalSide& b : own)
                if (!a.name.empty() && !b.name.empty() && a.node == b.node)
                    AddToJunction(lists.junctions, a.node, {0, 0, 0, 0, a.name, b.name});
    }
}

void DetachBoardComponent(ConnectionLists& lists, int index) {
    const Component& c = lists.components[index];
    // The kind decides the posts a name can carry, also those the present glyph leaves out.
    for (const std::string& suffix : BoardTerminalSuffixes(c.kind))
        UpdateJunctions(lists.junctions, NameRemoved(c.name + suffix));
}
